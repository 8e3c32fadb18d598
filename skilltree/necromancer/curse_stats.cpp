// Statistics sheets of the Necromancer's Curse tree, by skill index.

#include "skilltree/necromancer/necromancer_stats.h"

namespace skw {

// clang-format off
constexpr StatSheets kNecroCurseStats = {{
    // 0
    SkillStatSheet{"Current Skill: Amplify Damage",
                   {
                       StatRow{"Radius (Yards)",
                               {"2.0", "2.6", "3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0",
                                "8.6", "9.3", "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6"}},
                       StatRow{"Duration (In Seconds)",
                               {"8", "11", "14", "17", "20", "23", "26", "29", "32", "35",
                                "38", "41", "44", "47", "50", "53", "56", "59", "62", "65"}},
                       sameRow("Damage Returned (%)", "100"),
                       sameRow("Mana Cost", "4"),
                   }},
    // 1
    SkillStatSheet{"Current Skill: Dim Vision",
                   {
                       StatRow{"Radius (Yards)",
                               {"2.6", "3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6",
                                "9.3", "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3"}},
                       StatRow{"Duration (In Seconds)",
                               {"7", "9", "11", "13", "15", "17", "19", "21", "23", "25",
                                "27", "29", "31", "33", "35", "37", "39", "41", "43", "45"}},
                       sameRow("Mana Cost", "9"),
                       notUsedRow(),
                   }},
    // 2
    SkillStatSheet{"Current Skill: Weaken",
                   {
                       StatRow{"Radius (Yards)",
                               {"6.0", "6.6", "7.3", "8.0", "8.6", "9.3", "10.0", "10.6", "11.3", "12.0",
                                "12.6", "13.3", "14.0", "14.6", "15.3", "16.0", "16.6", "17.3", "18.0", "18.6"}},
                       StatRow{"Duration (In Seconds)",
                               {"14.0", "16.4", "18.8", "21.2", "23.6", "26.0", "28.4", "30.8", "33.2", "35.6",
                                "38.0", "40.4", "42.8", "45.2", "47.6", "50.0", "52.4", "54.8", "57.2", "59.6"}},
                       sameRow("Target's Damage (%)", "-33"),
                       sameRow("Mana Cost", "4"),
                   }},
    // 3
    SkillStatSheet{"Current Skill: Iron Maiden",
                   {
                       StatRow{"Damage Returned (%)",
                               {"200", "225", "250", "275", "300", "325", "350", "375", "400", "425",
                                "450", "475", "500", "525", "550", "575", "600", "625", "650", "675"}},
                       StatRow{"Duration (In Seconds)",
                               {"12.0", "14.4", "16.8", "19.2", "21.6", "24.0", "26.4", "28.8", "31.2", "33.6",
                                "36.0", "38.4", "40.8", "43.2", "45.6", "48.0", "50.4", "52.8", "55.2", "57.6"}},
                       sameRow("Radius (Yards)", "4.6"),
                       sameRow("Mana Cost", "5"),
                   }},
    // 4
    SkillStatSheet{"Current Skill: Terror",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
                                "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"}},
                       sameRow("Radius (Yards)", "2.6"),
                       sameRow("Mana Cost", "7"),
                       notUsedRow(),
                   }},
    // 5
    SkillStatSheet{"Current Skill: Confuse",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"10", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                                "30", "32", "34", "36", "38", "40", "42", "44", "46", "48"}},
                       StatRow{"Radius (Yards)",
                               {"4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6", "9.3", "10.0",
                                "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3", "16.0", "16.6"}},
                       sameRow("Mana Cost", "13"),
                       notUsedRow(),
                   }},
    // 6
    SkillStatSheet{"Current Skill: Life Tap",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"16.0", "18.4", "20.8", "23.2", "25.6", "28.0", "30.4", "32.8", "35.2", "37.6",
                                "40.0", "42.4", "44.8", "47.2", "49.6", "52.0", "54.4", "56.8", "59.2", "61.6"}},
                       StatRow{"Radius (Yards)",
                               {"2.6", "3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6",
                                "9.3", "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3"}},
                       sameRow("Attacker Healed % of Attack", "50"),
                       sameRow("Mana Cost", "9"),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Attract",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"12.0", "15.6", "19.2", "22.8", "26.4", "30.0", "33.6", "37.2", "40.8", "44.4",
                                "48.0", "51.6", "55.2", "58.8", "62.4", "66.0", "69.6", "73.2", "76.8", "80.4"}},
                       sameRow("Radius", "6.0"),
                       sameRow("Mana Cost", "17"),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: Decrepify",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"2.0", "2.2", "2.4", "2.6", "2.8", "3.0", "3.2", "3.4", "3.6", "3.8",
                                "4.0", "4.2", "4.4", "4.6", "4.8", "5.0", "5.2", "5.4", "5.6", "5.8"}},
                       StatRow{"Radius",
                               {"2.6", "3.3", "4.0", "4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6",
                                "9.3", "10.0", "10.6", "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3"}},
                       sameRow("Mana Cost", "11"),
                       notUsedRow(),
                   }},
    // 9
    SkillStatSheet{"Current Skill: Lower Resist",
                   {
                       StatRow{"Duration (In Seconds)",
                               {"20", "22", "24", "26", "28", "30", "32", "34", "36", "38",
                                "40", "42", "44", "46", "48", "50", "52", "54", "56", "58"}},
                       StatRow{"Resist All Reduced (%)",
                               {"31", "37", "40", "44", "47", "49", "51", "52", "54", "55",
                                "56", "57", "58", "59", "60", "61", "61", "61", "62", "62"}},
                       StatRow{"Radius (Yards)",
                               {"4.6", "5.3", "6.0", "6.6", "7.3", "8.0", "8.6", "9.3", "10.0", "10.6",
                                "11.3", "12.0", "12.6", "13.3", "14.0", "14.6", "15.3", "16.0", "16.6", "17.3"}},
                       sameRow("Mana Cost", "22"),
                   }},
}};
// clang-format on

}  // namespace skw
