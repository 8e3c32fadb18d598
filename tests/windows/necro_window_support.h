#pragma once
// The Necromancer's class window as his tests drive it: the shared class
// window fixture with a stand-in start window, and his skills, texts and
// colours as the user meets them.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/windows/class_window_fixture.h"

namespace skw::testing {

// Tree numbers of the Necromancer's window.
inline constexpr int kSummon = 1, kBone = 2, kCurse = 3;

// A row's caption has this colour once the next level point can reach the row, that is from one
// level below it: row 6 turns pale at level 5. Red is in the highest byte.
inline constexpr std::uint32_t kPale = 0xFFEFB0;  // RGB(255,239,176)
// A row's caption stays this colour while the row is still more than one level away.
inline constexpr std::uint32_t kWhiteText = 0xFFFFFF;

// The notices here are compared letter for letter, so spacing counts, such as the two spaces after
// "skill." in this one.
inline constexpr const char* kMaxPoints =
    "No more points may be added to this skill.  Maximum points are 20 per skill.";
// Ends in a space that is part of the text. At level 99 this notice also comes before the one for
// an empty reserve.
inline constexpr const char* kMaxLevel = "Character has reached maximum allowable level(99). ";
// Given below level 99 when a reserved point is asked for and none is left.
inline constexpr const char* kNoReserve = "You have no skill points in reserve.";
inline constexpr const char* kCapText = "Skill point cap is limited to 1 point per level the skill has been available.";
// Appears when a level point reaches level 22, 39 or 50, and also when an undo that keeps such a
// level has the Tome's points granted again.
inline constexpr const char* kTome = "Lam Esen's Tome quest stat points are now available.";
// Appears at levels 20, 38 and 48. The wording is what the window shows, so it has to be kept as
// it is.
inline constexpr const char* kGoldenBird = "Golden Bird(+20 life potion) quest are now added to you total life.";

// Builds the notice for a row that is still closed, with the row's level in it twice. The part in
// brackets reflects the rule that the point which makes the level may already go into the row: at
// level 5 a click on a row 6 skill is accepted and makes level 6.
inline std::string notYetOpen(int row) {
    const std::string r = std::to_string(row);
    return "Not available yet, you must be character level " + r + " first (or just getting level " + r + ").";
}

// The Necromancer's skills as the user meets them: name, row, the skills
// that must hold a point first (in the order they are asked for) with the
// notice each one gives, the picture's place and its tooltip.
struct NeedsSkill {
    // Counted within the same tree as the skill that has the need, which is why no tree number is
    // stored.
    int index;
    const char* refusal;
};

struct NecroSkill {
    // tree counts from 1 and index from 0, ten skills to a tree. necroSkill() depends on both.
    int tree, index;
    const char* name;
    // The character level that opens the skill: 1, 6, 12, 18, 24 or 30.
    int row;
    // The order matters where there are two, because the first one that is missing gives the
    // notice. Revive, for example, asks for Raise Skeletal Mage before Iron Golem.
    std::vector<NeedsSkill> needs;
    // The picture's own corner. The outline drawn on hover starts 20 units further left and up:
    // Bone Spear at 5205, 2850 is framed from 5185, 2830.
    int left, top;
    const char* tooltip;
};

// The table is built on the first call and shared by all test files that include this header, so
// references into it stay valid for the whole run. Entries must stay grouped by tree and sorted by
// index, ten to a tree, since necroSkill() computes the position and does not search.
inline const std::vector<NecroSkill>& necroSkills() {
    // clang-format off
    static const std::vector<NecroSkill> skills = {
        {kSummon, 0, "Skeleton Mastery", 1, {}, 1575, 390, "(Passive) Increases skeleton and revived quality."},
        {kSummon, 1, "Raise Skeleton", 1, {}, 3210, 390,
         "Cast on a corpse of a slain monster to raise a skeleton warrior that fights for you."},
        {kSummon, 2, "Clay Golem", 6, {}, 2400, 1200, "Creates golem to fight for caster."},
        {kSummon, 3, "Golem Mastery", 12,
         {{2, "Not available yet, you must have at least one skill point in Clay Golem"}}, 1575, 2010,
         "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its hit points."},
        {kSummon, 4, "Raise Skeletal Mage", 12,
         {{1, "Not available yet, you must have at least one skill point in Raise Skeleton"}}, 3210, 2010,
         "Reanimates skeletal mage from target corpse."},
        {kSummon, 5, "Blood Golem", 18,
         {{2, "Not available yet, you must have at least one skill point in Clay Golem"}}, 2400, 2850,
         "A golem that shares health and damage."},
        {kSummon, 6, "Summon Resistance", 24,
         {{3, "Not available yet, you must have at least one skill point in Golem Mastery"}}, 1575, 3705,
         "(Passive) Summoned monsters gain resistance."},
        {kSummon, 7, "Iron Golem", 24,
         {{5, "Not available yet, you must have at least one skill point in Blood Golem"}}, 2400, 3705,
         "Creates a golem from an item."},
        {kSummon, 8, "Fire Golem", 30,
         {{7, "Not available yet, you must have at least one skill point in Iron Golem"}}, 2400, 4530,
         "Creates a fire golem."},
        {kSummon, 9, "Revive", 30,
         {{4, "Not available yet, you must have at least one skill point in Raise Skeletal Mage"},
          {7, "Not available yet, you must have at least one skill point in Iron Golem"}},
         3210, 4530, "Raise a monster that fights for you."},

        {kBone, 0, "Teeth", 1, {}, 5205, 390, "Fires multiple teeth missiles."},
        {kBone, 1, "Bone Armor", 1, {}, 6060, 390, "Create a damage-absorbing bone shell."},
        {kBone, 2, "Poison Dagger", 6, {}, 4365, 1200, "Next dagger attack poisons target."},
        {kBone, 3, "Corpse Explosion", 6, {{0, "Not available yet, you must have at least one skill point in Teeth"}},
         5205, 1200, "Turn a corpse into a bomb."},
        {kBone, 4, "Bone Wall", 12, {{1, "Not available yet, you must have at least one skill point in Bone Armor"}},
         6060, 2010, "Creates an impassable barrier."},
        {kBone, 5, "Poison Explosion", 18,
         {{2, "Not available yet, you must have at least one skill point in Poison Dagger"},
          {3, "Not available yet, you must have at least one skill point in Corpse Explosion"}},
         4365, 2850, "Turn a corpse into a poison gas bomb."},
        {kBone, 6, "Bone Spear", 18,
         {{3, "Not available yet, you must have at least one skill point in Corpse Explosion"}}, 5205, 2850,
         "Cast a bone missile."},
        {kBone, 7, "Bone Prison", 24,
         {{4, "Not available yet, you must have at least one skill point in Bone Wall"},
          {6, "Not available yet, you must have at least one skill point in Bone Spear"}},
         6060, 3705, "Creates a bone barrier around target."},
        {kBone, 8, "Poison Nova", 30,
         {{5, "Not available yet, you must have at least one skill point in Poison Explosion"}}, 4380, 4530,
         "Cast an expanding ring of poison."},
        {kBone, 9, "Bone Spirit", 30, {{6, "Not available yet, you must have at least one skill point in Bone Spear"}},
         5205, 4530, "A seeking missile of bone"},

        {kCurse, 0, "Amplify Damage", 1, {}, 7950, 390,
         "Curse a group of enemies, increasing the non-magic damage they receive."},
        {kCurse, 1, "Dim Vision", 6, {}, 7185, 1200, "Curse a group of enemies, reducing their vision radius"},
        {kCurse, 2, "Weaken", 6,
         {{0, "Not available yet, you must have at least one skill point in Amplify Damage"}}, 8745, 1200,
         "Curse a group of enemies, reducing their ability to do damage."},
        {kCurse, 3, "Iron Maiden", 12,
         {{0, "Not available yet, you must have at least one skill point in Amplify Damage"}}, 7935, 2010,
         "Curse a group of enemies, causing them to harm themselves when harming others."},
        {kCurse, 4, "Terror", 12, {{2, "Not available yet, you must have at least one skill point in Weaken"}},
         8745, 2010, "Afflicted runs away in terror."},
        {kCurse, 5, "Confuse", 18, {{1, "Not available yet, you must have at least one skill point in Dim Vision"}},
         7185, 2850, "Afflicted attack random targets."},
        {kCurse, 6, "Life Tap", 18, {{3, "Not available yet, you must have at least one skill point in Iron Maiden"}},
         7935, 2850, "Afflicted returns life to attacker."},
        {kCurse, 7, "Attract", 24, {{5, "Not available yet, you must have at least one skill point in Confuse"}},
         7185, 3705, "Afflicted becomes universal target."},
        {kCurse, 8, "Decrepify", 24, {{4, "Not available yet, you must have at least one skill point in Terror"}},
         8745, 3705, "Weakens the joints of afflicted."},
        {kCurse, 9, "Lower Resist", 30,
         {{6, "Not available yet, you must have at least one skill point in Life Tap"},
          {8, "Not available yet, you must have at least one skill point in Decrepify"}},
         7950, 4530, "Lowers the afflicted resistance to magic."},
    };
    // clang-format on
    return skills;
}

// Bone Spear, tree 2 and index 6, is at (2 - 1) * 10 + 6 = 16. The index must be 0 to 9: at()
// checks only the whole table's range, so a larger index would land in the next tree.
inline const NecroSkill& necroSkill(int tree, int index) { return necroSkills().at((tree - 1) * 10 + index); }

// His window's load starts the plan at level 1. Every case here leaves for
// a stand-in start window.
class NecroWindowTest : public ClassWindowTest<"frm_NecroSkill", "Necromancer"> {
protected:
    // The base class is set up first, and both replacements are in place before a test opens the
    // window.
    void SetUp() override {
        ClassWindowTest::SetUp();
        useStartStandIn();
        // A draw source that runs dry answers near the top of the range, so a
        // faulty run ends in a visible failure instead of drawing tree 1 forever.
        fakes->random->fallback = 0.99;
    }
};

}  // namespace skw::testing
