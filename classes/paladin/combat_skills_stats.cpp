// Statistics sheets of the Paladin's combat skills, by skill index.

#include "classes/paladin/paladin_stats.h"

namespace skw {

using paladin_stats::integerSteps;

// clang-format off
constexpr StatSheets kPaladinComStats = {{
    // 0
    SkillStatSheet{"Current Skill: Sacrifice",
                   {
                       sameRow("Damage to Self (%)", "8"),
                       integerSteps<20, 115, 5>("Attack Rating + (%)"),
                       integerSteps<180, 408, 12>("Damage (%)"),
                       notUsedRow(),
                   }},
    // 1
    SkillStatSheet{"Current Skill: Smite",
                   {
                       integerSteps<15, 300, 15>("Damage + (%)"),
                       StatRow{"Stun (In Seconds)",
                               {"0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4",
                                "2.6", "2.8", "3.0", "3.2", "3.4", "3.6", "3.8", "4.0", "4.2", "4.4"}},
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                   }},
    // 2
    SkillStatSheet{"Current Skill: Holy Bolt",
                   {
                       StatRow{"Magic Damage",
                               {"8- 16", "14- 22", "20- 28", "26- 34", "32- 40", "39- 46", "44- 52", "50- 58", "56- 64", "62- 70",
                                "68- 76", "74- 82", "80- 88", "86- 94", "92- 100", "98- 106", "104- 112", "110- 118", "116- 124", "122- 130"}},
                       StatRow{"Healing",
                               {"1- 6", "3- 8", "5- 10", "7- 12", "9- 14", "11- 16", "13- 18", "15- 20", "17- 22", "19- 24",
                                "21- 26", "23- 28", "25- 30", "27- 32", "29- 34", "31- 36", "33- 38", "35- 40", "37- 42", "39- 44"}},
                       sameRow("Mana Cost", "4"),
                       notUsedRow(),
                   }},
    // 3
    SkillStatSheet{"Current Skill: Zeal",
                   {
                       integerSteps<10, 105, 5>("Attack + (%)"),
                       integerSteps<2, 21, 1>("Number of Hits"),
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                   }},
    // 4
    SkillStatSheet{"Current Skill: Charge",
                   {
                       integerSteps<100, 575, 25>("Damage + (%)"),
                       integerSteps<50, 335, 15>("Attack + (%)"),
                       sameRow("Mana Cost", "9"),
                       notUsedRow(),
                   }},
    // 5
    SkillStatSheet{"Current Skill: Vengeance",
                   {
                       StatRow{"Cold Length",
                               {"1.2", "1.8", "2.4", "3.0", "3.6", "4.2", "4.8", "5.4", "6.0", "6.6",
                                "7.2", "7.8", "8.4", "9.0", "9.6", "10.2", "10.8", "11.4", "12.0", "12.6"}},
                       integerSteps<35, 130, 5>("Elemental Damage + (%)"),
                       sameRow("Attack + (%)", "20"),
                       StatRow{"Mana Cost",
                               {"4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5",
                                "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0", "12.0", "13.0", "13.0"}},
                   }},
    // 6
    SkillStatSheet{"Current Skill: Blessed Hammer",
                   {
                       StatRow{"Damage",
                               {"12- 16", "20- 24", "28- 32", "36- 40", "44- 48", "52- 56", "60- 64", "68- 72", "76- 80", "84- 88",
                                "92- 96", "100- 104", "108- 112", "116- 120", "124- 128", "132- 136", "140- 144", "148- 152", "156- 160", "164- 168"}},
                       StatRow{"Mana Cost",
                               {"5.0", "5.2", "5.5", "5.7", "6.0", "6.2", "6.5", "6.7", "7.0", "7.2",
                                "7.5", "7.7", "8.0", "8.2", "8.5", "8.7", "9.0", "9.2", "9.5", "9.7"}},
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Conversion",
                   {
                       StatRow{"Chance to Convert (%)",
                               {"11", "20", "27", "33", "37", "41", "44", "46", "49", "51",
                                "53", "54", "56", "57", "58", "60", "60", "61", "62", "63"}},
                       StatRow{"Duration (In Seconds)",
                               {"20", "32", "40", "50", "60", "70", "80", "90", "100", "110",
                                "120", "130", "140", "150", "160", "170", "180", "190", "200", "210"}},
                       sameRow("Mana Cost", "4"),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: Holy Shield",
                   {
                       integerSteps<30, 220, 10>("Duration (In Seconds)"),
                       integerSteps<25, 310, 15>("Defense + (%)"),
                       StatRow{"Chance to Block + (%)",
                               {"8", "10", "12", "13", "15", "16", "16", "17", "18", "18",
                                "19", "19", "20", "20", "20", "21", "21", "21", "21", "21"}},
                       sameRow("Mana Cost", "35"),
                   }},
    // 9
    SkillStatSheet{"Current Skill: Fist of Heavens",
                   {
                       StatRow{"Holy Bolt Damage",
                               {"1- 16", "1- 22", "1- 28", "1- 34", "1- 40", "1- 46", "1- 52", "1- 58", "1- 64", "1- 70",
                                "1- 76", "1- 82", "1- 88", "1- 94", "1- 100", "1- 106", "1- 112", "1- 118", "1- 124", "1- 130"}},
                       StatRow{"Lightning Damage",
                               {"1- 40", "9- 48", "17- 56", "25- 64", "33- 72", "41- 80", "49- 88", "57- 96", "65- 104", "73- 112",
                                "81- 120", "89- 128", "97- 130", "105- 144", "113- 152", "121- 160", "129- 168", "137- 176", "145- 184", "153- 192"}},
                       integerSteps<25, 63, 2>("Mana Cost"),
                       notUsedRow(),
                   }},
}};
// clang-format on

}  // namespace skw
