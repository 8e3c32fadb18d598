// Statistics sheets of the Amazon's Passive and Magic tree, by skill index.

#include "classes/amazon/amazon_stats.h"

namespace skw {

// clang-format off
constexpr StatSheets kAmazonPMStats = {{
    // 0
    SkillStatSheet{"Current Skill: Inner Sight",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"8", "12", "16", "20", "24", "28", "32", "36", "40", "44",
                                "48", "52", "56", "60", "64", "68", "72", "74", "76", "80"}},
                       StatRow{"Enemy Defense",
                               {"-46", "-50", "-54", "-57", "-60", "-62", "-63", "-64", "-66", "-67",
                                "-68", "-69", "-70", "-70", "-71", "-72", "-72", "-72", "-73", "-73"}},
                       sameRow("Radius (Yards)", "13.3"),
                       sameRow("Mana Cost", "5"),
                   }},
    // 1
    SkillStatSheet{"Current Skill: Critical Strike (Passive)",
                   {
                       StatRow{"Chance for 2x Damage (%)",
                               {"16", "25", "32", "38", "42", "46", "49", "51", "54", "56",
                                "58", "59", "61", "62", "63", "65", "65", "66", "67", "68"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 2
    SkillStatSheet{"Current Skill: Dodge (Passive)",
                   {
                       StatRow{"Chance to Dodge Melee (%)",
                               {"18", "24", "29", "34", "37", "40", "42", "44", "46", "47",
                                "49", "50", "51", "52", "52", "54", "54", "55", "55", "56"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 3
    SkillStatSheet{"Current Skill: Slow Missiles",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"12", "18", "24", "30", "36", "42", "48", "54", "60", "66",
                                "72", "78", "84", "90", "96", "102", "108", "114", "120", "126"}},
                       sameRow("Radius (Yards)", "13.3"),
                       sameRow("Enemy Ranged Attacts Slowed (%)", "33"),
                       sameRow("Mana Cost", "5"),
                   }},
    // 4
    SkillStatSheet{"Current Skill: Avoid (Passive)",
                   {
                       StatRow{"Chance to Dodge Missle (%)",
                               {"24", "31", "36", "41", "45", "48", "50", "52", "54", "55",
                                "57", "58", "60", "61", "61", "63", "63", "64", "64", "65"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 5
    SkillStatSheet{"Current Skill: Penetrate (Passive)",
                   {
                       StatRow{"Bonus to Attack Rating for Ranged Attacks (%)",
                               {"35", "45", "55", "65", "75", "85", "95", "105", "115", "125",
                                "135", "145", "155", "165", "175", "185", "195", "205", "215", "225"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 6
    SkillStatSheet{"Current Skill: Decoy",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"10", "15", "20", "25", "30", "35", "40", "45", "50", "55",
                                "60", "65", "70", "75", "80", "85", "90", "95", "100", "105"}},
                       StatRow{"Mana Cost",
                               {"19", "18", "17", "16", "16", "15", "14", "13", "13", "12",
                                "11.5", "10.7", "10", "9.2", "8.5", "7.7", "7", "6.2", "5.5", "4.7"}},
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Evade (Passive)",
                   {
                       StatRow{"Chance to Dodge Any Attack (%)",
                               {"18", "24", "29", "34", "37", "40", "42", "44", "46", "47",
                                "49", "50", "51", "52", "52", "54", "54", "55", "55", "56"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: Valkyrie",
                   {
                       StatRow{"Hit Points",
                               {"362", "422", "483", "543", "604", "664", "721", "785", "845", "906",
                                "966", "1026", "1087", "1147", "1208", "1268", "1328", "1389", "1449", "1510"}},
                       StatRow{"Damage (%)",
                               {"0", "20", "40", "60", "80", "100", "120", "140", "160", "180",
                                "200", "220", "240", "260", "280", "300", "320", "340", "360", "380"}},
                       StatRow{"Attack and Defense Bonus (%)",
                               {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45",
                                "50", "55", "60", "65", "70", "75", "80", "85", "90", "95"}},
                       StatRow{"Mana Cost",
                               {"25", "29", "33", "37", "41", "45", "49", "53", "57", "61",
                                "65", "69", "73", "77", "81", "85", "89", "93", "97", "101"}},
                   }},
    // 9
    SkillStatSheet{"Current Skill: Pierce (Passive)",
                   {
                       StatRow{"Chance missles Pass Through Target (%)",
                               {"23", "34", "42", "49", "55", "59", "63", "65", "69", "71",
                                "73", "75", "77", "79", "80", "82", "82", "83", "84", "85"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
}};
// clang-format on

}  // namespace skw
