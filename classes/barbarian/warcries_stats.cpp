// Statistics sheets of the Barbarian's Warcries tree, by skill index.

#include "classes/barbarian/barbarian_stats.h"

namespace skw {

// clang-format off
constexpr StatSheets kBarbarianWCStats = {{
    // 0
    SkillStatSheet{"Current Skill: Howl",
                   {
                       StatRow{"Enemy Runs (Yards)",
                               {"16.0", "19.3", "22.6", "26.0", "29.3", "32.6", "36.0", "39.3", "42.6", "46.0",
                                "49.3", "52.6", "56.0", "59.3", "62.6", "66.0", "69.3", "72.6", "76.0", "79.3"}},
                       integerSteps<3, 22, 1>("Enemy Runs (Seconds)"),
                       sameRow("Mana Cost", "4"),
                       notUsedRow(),
                   }},
    // 1
    SkillStatSheet{"Current Skill: Find Health Potion",
                   {
                       StatRow{"Chance to find (%)",
                               {"15", "27", "36", "44", "50", "55", "59", "62", "66", "68",
                                "71", "73", "75", "77", "78", "80", "81", "82", "83", "84"}},
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 2
    SkillStatSheet{"Current Skill: Taunt",
                   {
                       integerSteps<5, 43, 2>("Target's Damage Decrease (%)"),
                       integerSteps<5, 43, 2>("Target's Attack Rating Decrease (%)"),
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                   }},
    // 3
    SkillStatSheet{"Current Skill: Shout",
                   {
                       integerSteps<100, 290, 10>("Defense Bonus (%)"),
                       integerSteps<16, 54, 2>("Duration (In Seconds)"),
                       sameRow("Mana Cost", "6"),
                       notUsedRow(),
                   }},
    // 4
    SkillStatSheet{"Current Skill: Find Item",
                   {
                       StatRow{"Chance to Find (%)",
                               {"14", "21", "26", "31", "35", "38", "40", "42", "44", "45",
                                "47", "48", "50", "51", "51", "53", "53", "54", "54", "55"}},
                       sameRow("Mana Cost", "7"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 5
    SkillStatSheet{"Current Skill: Battle Cry",
                   {
                       StatRow{"Duration (Seconds)",
                               {"12.0", "14.4", "16.8", "19.2", "21.6", "24.0", "26.2", "28.8", "31.2", "33.6",
                                "36.0", "38.4", "40.8", "43.2", "45.6", "48.0", "50.4", "52.8", "55.2", "57.6"}},
                       integerSteps<50, 88, 2>("Target's Defense - (%)"),
                       integerSteps<25, 44, 1>("Target's Damage - (%)"),
                       sameRow("Mana Cost", "5"),
                   }},
    // 6
    SkillStatSheet{"Current Skill: Battle Orders",
                   {
                       StatRow{"Max Stamina/Mana Increase (%)",
                               {"40", "44", "47", "50", "52", "54", "55", "56", "58", "58",
                                "59", "60", "61", "61", "62", "63", "63", "63", "64", "64"}},
                       StatRow{"Duration (In Seconds)",
                               {"30", "36", "42", "48", "5", "60", "66", "72", "78", "84",
                                "90", "96", "102", "108", "114", "120", "126", "132", "138", "144"}},
                       sameRow("Mana Cost", "5"),
                       notUsedRow(),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Grim Ward",
                   {
                       StatRow{"Radius (Yards)",
                               {"2.0", "2.6", "3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0",
                                "8.6", "9.3", "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.4", "14.6"}},
                       sameRow("Duration (In Seconds)", "40"),
                       sameRow("Mana Cost", "4"),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: War Cry",
                   {
                       StatRow{"Damage",
                               {"15- 20", "20- 25", "25- 30", "30- 35", "35- 40", "40- 45", "45- 50", "50- 55", "55- 60", "60- 65",
                                "65- 70", "70- 75", "75- 80", "80- 85", "85- 90", "90- 95", "95- 100", "100- 105", "105- 110", "110- 115"}},
                       StatRow{"Stun Length (In Seconds)",
                               {"1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4", "2.6", "2.8",
                                "3.0", "3.2", "3.4", "3.6", "3.8", "4.0", "4.2", "4.4", "4.6", "4.8"}},
                       integerSteps<17, 36, 1>("Mana Cost"),
                       notUsedRow(),
                   }},
    // 9
    SkillStatSheet{"Current Skill: Battle Command",
                   {
                       integerSteps<12, 88, 4>("Duration (In Seconds)"),
                       sameRow("Mana Cost", "11"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
}};
// clang-format on

}  // namespace skw
