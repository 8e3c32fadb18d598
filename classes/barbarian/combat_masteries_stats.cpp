// Statistics sheets of the Barbarian's Combat Masteries tree, by skill index.

#include "classes/barbarian/barbarian_stats.h"

namespace skw {

namespace {

// Sword, Axe and Mace Mastery show the same rows under their own titles.
// clang-format off
constexpr std::array<StatRow, 4> kSwordAxeMaceRows{{
    integerSteps<28, 123, 5>("Damage + (%)"),
    StatRow{"Attack + (%)",
            {"26", "36", "44", "52", "60", "68", "76", "84", "92", "100",
             "108", "116", "124", "132", "140", "148", "156", "164", "172", "180"}},
    notUsedRow(),
    notUsedRow(),
}};
// clang-format on

// So do Polearm, Throwing and Spear Mastery.
// clang-format off
constexpr std::array<StatRow, 4> kPolearmThrowingSpearRows{{
    integerSteps<30, 125, 5>("Damage + (%)"),
    integerSteps<30, 182, 8>("Attack + (%)"),
    notUsedRow(),
    notUsedRow(),
}};
// clang-format on

}  // namespace

// clang-format off
constexpr StatSheets kBarbarianCMStats = {{
    // 0
    SkillStatSheet{"Current Skill: Sword Mastery (Passive)", kSwordAxeMaceRows},
    // 1
    SkillStatSheet{"Current Skill: Axe Mastery (Passive)", kSwordAxeMaceRows},
    // 2
    SkillStatSheet{"Current Skill: Mace Mastery (Passive)", kSwordAxeMaceRows},
    // 3
    SkillStatSheet{"Current Skill: Polearm Mastery (Passive)", kPolearmThrowingSpearRows},
    // 4
    SkillStatSheet{"Current Skill: Throwing Mastery (Passive)", kPolearmThrowingSpearRows},
    // 5
    SkillStatSheet{"Current Skill: Spear Mastery (Passive)", kPolearmThrowingSpearRows},
    // 6
    SkillStatSheet{"Current Skill: Increase Stamina (Passive)",
                   {
                       integerSteps<30, 315, 15>("Stamina Bonus (%)"),
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 7
    SkillStatSheet{"Current Skill: Iron Skin (Passive)",
                   {
                       integerSteps<30, 220, 10>("Increase Defense Rating (%)"),
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 8
    SkillStatSheet{"Current Skill: Increase Speed (Passive)",
                   {
                       StatRow{"Walk/Run Speed Bonus (%)",
                               {"13", "18", "22", "25", "28", "30", "32", "33", "35", "36",
                                "37", "38", "39", "40", "40", "41", "41", "42", "42", "43"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
    // 9
    SkillStatSheet{"Current Skill: Natural Resistance (Passive)",
                   {
                       StatRow{"Increase Resist All (%)",
                               {"12", "21", "28", "35", "40", "44", "47", "49", "52", "54",
                                "56", "58", "60", "61", "62", "64", "64", "65", "65", "67"}},
                       notUsedRow(),
                       notUsedRow(),
                       notUsedRow(),
                   }},
}};
// clang-format on

}  // namespace skw
