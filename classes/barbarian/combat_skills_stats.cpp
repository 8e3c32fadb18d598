// Statistics sheets of the Barbarian's Combat Skills tree, by skill index.

#include "classes/barbarian/barbarian_stats.h"

namespace skw {

// clang-format off
constexpr StatSheets kBarbarianCSStats = {{
    // 0
    SkillStatSheet{"Current Skill: Bash",
                   {
                       StatRow{"Damage",
                               {"+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10",
                                "+11", "+12", "+13", "+14", "+15", "+16", "+17", "+18", "+19", "+20"}},
                       integerSteps<50, 145, 5>("Damage + (%)"),
                       integerSteps<20, 115, 5>("Attack + (%)"),
                       sameRow("Mana Cost", "2"),
                   }},
    // 1
    SkillStatSheet{"Current Skill: Leap",
                   {
                       StatRow{"Radius (Yards)",
                               {"4.6", "7.3", "8.6", "10.0", "11.3", "12.0", "12.6", "13.3", "14.0", "14.0",
                                "14.6", "14.6", "15.3", "16.0", "16.0", "16.0", "16.6", "16.6", "16.6", "16.6"}},
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 2
    SkillStatSheet{"Current Skill: Double Swing",
                   {
                       integerSteps<15, 110, 5>("Attack + (%)"),
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 3
    SkillStatSheet{"Current Skill: Stun",
                   {
                       integerSteps<15, 110, 5>("Attack + (%)"),
                       StatRow{"Duration (In Seconds)",
                               {"1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4", "2.6", "2.8", "3.0",
                                "3.2", "3.4", "3.6", "3.8", "4.0", "4.2", "4.4", "4.6", "4.8", "5.0"}},
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                   }},
    // 4
    SkillStatSheet{"Current Skill: Double Throw",
                   {
                       integerSteps<20, 210, 10>("Attack + (%)"),
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 5
    SkillStatSheet{"Current Skill: Leap Attack",
                   {
                       sameRow("Radius (Yards)", "NA"),
                       StatRow{"Attack + (%)",
                               {"50", "60", "80", "95", "110", "125", "140", "155", "170", "185",
                                "200", "215", "230", "245", "260", "275", "290", "305", "320", "335"}},
                       integerSteps<100, 670, 30>("Damage + (%)"),
                       sameRow("Mana Cost", "9"),
                   }},
    // 6
    SkillStatSheet{"Current Skill: Concentrate",
                   {
                       integerSteps<25, 120, 5>("Attack + (%)"),
                       integerSteps<30, 220, 10>("Defense +(%)"),
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Frenzy",
                   {
                       integerSteps<10, 200, 10>("Attack + (%)"),
                       integerSteps<2, 21, 1>("Duration (In Seconds)"),
                       sameRow("Mana Cost", "2"),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: Whirlwind",
                   {
                       StatRow{"Attack + (%)",
                               {"+0", "+5", "+10", "+15", "+20", "+25", "+30", "+35", "+40", "+45",
                                "+50", "+55", "+60", "+65", "+70", "+75", "+80", "+85", "+90", "+95"}},
                       StatRow{"Damage %",
                               {"-50", "-42", "-34", "-26", "-18", "-10", "-2", "+6", "+14", "+22",
                                "+30", "+38", "+46", "+54", "+62", "+70", "+78", "+86", "+92", "+100"}},
                       integerSteps<25, 44, 1>("Mana Cost"),
                       notUsedRow(),
                   }},
    // 9
    SkillStatSheet{"Current Skill: Beserk",
                   {
                       integerSteps<56, 360, 16>("Attack + (%)"),
                       integerSteps<56, 246, 10>("Magic Damage + (%)"),
                       StatRow{"Duration (In Seconds)",
                               {"2.7", "2.4", "2.2", "2.1", "2.0", "1.9", "1.8", "1.7", "1.6", "1.6",
                                "1.6", "1.5", "1.5", "1.4", "1.4", "1.4", "1.4", "1.3", "1.3", "1.3"}},
                       sameRow("Mana Cost", "5"),
                   }},
}};
// clang-format on

}  // namespace skw
