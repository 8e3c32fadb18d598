// Statistics sheets of the Sorceress's lightning tree, by skill index.

#include "classes/sorceress/sorceress_stats.h"

namespace skw {

// clang-format off
constexpr StatSheets kSorceressLightningStats = {{
    // 0
    SkillStatSheet{"Current Skill: Charged Bolt",
                   {
                       StatRow{"Damage",
                               {"2- 4", "2- 4", "3- 5", "3- 5", "4- 6", "4- 6", "5- 7", "5- 7", "6- 8", "6- 8",
                                "7- 9", "7- 9", "8- 10", "8- 10", "9- 11", "9- 11", "10- 12", "10- 12", "11- 13", "11- 13"}},
                       StatRow{"Number of Bolts",
                               {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"}},
                       StatRow{"Mana Cost",
                               {"3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5",
                                "8.0", "8.5", "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0", "12.5"}},
                       notUsedRow(),
                   }},
    // 1
    SkillStatSheet{"Current Skill: Static Field",
                   {
                       StatRow{"Radius (Yards)",
                               {"3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6", "9.3",
                                "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3", "16.0"}},
                       sameRow("Damage (%)", "25"),
                       sameRow("Mana Cost", "9"),
                       notUsedRow(),
                   }},
    // 2
    SkillStatSheet{"Current Skill: Telekinesis",
                   {
                       StatRow{"Damage",
                               {"1- 2", "2- 3", "3- 4", "4- 5", "5- 6", "6- 7", "7- 8", "8- 9", "9- 10", "10- 11",
                                "11- 12", "12- 13", "13- 14", "14- 15", "15- 16", "16- 17", "17- 18", "18- 19", "19- 20", "20- 21"}},
                       sameRow("Mana Cost", "7"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 3
    SkillStatSheet{"Current Skill: Nova",
                   {
                       StatRow{"Damage",
                               {"1- 20", "8- 27", "15- 34", "22- 41", "29- 48", "36- 55", "43- 62", "50- 69", "57- 76", "64- 83",
                                "71- 90", "78- 97", "85- 104", "92- 111", "99- 118", "106- 125", "113- 132", "120- 139", "127- 146", "134- 153"}},
                       StatRow{"Mana Cost",
                               {"15", "16", "17", "18", "19", "20", "21", "22", "23", "24",
                                "25", "26", "27", "28", "29", "30", "31", "32", "33", "34"}},
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 4
    SkillStatSheet{"Current Skill: Lightning",
                   {
                       StatRow{"Damage",
                               {"1- 40", "1- 48", "1- 56", "1- 64", "1- 72", "1- 80", "1- 88", "1- 96", "1- 104", "1- 112",
                                "1- 120", "1- 128", "1- 136", "1- 144", "1- 152", "1- 160", "1- 168", "1- 176", "1- 184", "1- 192"}},
                       StatRow{"Mana Cost",
                               {"8.0", "8.5", "9.0", "9.5", "10.0", "10.5", "11.0", "11.5", "12.0", "12.0",
                                "13.0", "13.0", "14.0", "14.0", "15.0", "15.0", "16.0", "16.0", "17.0", "17.0"}},
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 5
    SkillStatSheet{"Current Skill: Chain Lightning",
                   {
                       StatRow{"Damage",
                               {"1- 40", "1- 50", "1- 60", "1- 70", "1- 80", "1- 90", "1- 100", "1- 110", "1- 120", "1- 130",
                                "1- 140", "1- 150", "1- 160", "1- 170", "1- 180", "1- 190", "1- 200", "1- 210", "1- 220", "1- 230"}},
                       StatRow{"Mana Cost",
                               {"9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
                                "19", "20", "21", "22", "23", "24", "25", "26", "27", "28"}},
                       sameRow("Number of Tagets Hit", "5"),
                       notUsedRow(),
                   }},
    // 6
    SkillStatSheet{"Current Skill: Teleport",
                   {
                       StatRow{"Mana Cost",
                               {"24", "23", "22", "21", "20", "19", "18", "17", "16", "15",
                                "14", "13", "12", "11", "10", "9", "8", "7", "6", "5"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Thunderstorm",
                   {
                       StatRow{"Damage",
                               {"1- 100", "11- 110", "21- 120", "31- 130", "41- 140", "51- 150", "61- 160", "71- 170", "81- 180", "91- 190",
                                "101- 200", "111- 210", "121- 220", "131- 230", "141- 240", "151- 250", "161- 260", "171- 270", "181- 280", "191- 290"}},
                       StatRow{"Duration (In Seconds)",
                               {"32", "40", "48", "56", "64", "72", "80", "88", "96", "104",
                                "112", "120", "128", "136", "144", "152", "160", "168", "176", "184"}},
                       sameRow("Mana Cost", "19"),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: Energy Shield",
                   {
                       StatRow{"Damage Absorbed (%)",
                               {"15", "23", "30", "35", "40", "43", "46", "48", "51", "52",
                                "54", "56", "57", "58", "59", "61", "61", "62", "63", "63"}},
                       StatRow{"Duration (In Seconds)",
                               {"144", "192", "240", "288", "336", "384", "432", "480", "528", "576",
                                "624", "672", "720", "768", "816", "864", "912", "960", "1008", "1056"}},
                       sameRow("Mana Cost", "5"),
                       notUsedRow(),
                   }},
    // 9
    SkillStatSheet{"Current Skill: Lightning Mastery (Passive)",
                   {
                       StatRow{"Lightning Cost Reduced (%)",
                               {"15", "23", "30", "35", "40", "43", "46", "48", "51", "52",
                                "54", "56", "57", "58", "59", "61", "61", "62", "63", "63"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
}};
// clang-format on

}  // namespace skw
