// The reader's skill-name tables as it has always tested them: for each class
// the label arrays and the thirty names in the order the reader tries them.
// Written out here by hand, so a change to a tree's names or to the order the
// tables are made in shows up as a difference from these.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/format/plan_skill_names.h"

namespace skw {
namespace {

// One class's table as literals, so that the comparison does not depend on the code that builds
// the real ones. Window and label names are part of it, because the reader's table carries them
// beside the skills.
struct ExpectedNames {
    CharClass charClass;
    const char* classWindow;
    // Ordered by tree number, which starts at 1: position 0 belongs to tree 1, as in the Amazon's
    // "lbl_AmazonJS" for the tree that begins with Jab.
    std::array<const char*, 3> pointsLabels;
    // The order of this list is the order in which the names are tried, and it is not always the
    // index order. A name that begins with another one stands before it: the Barbarian's Leap
    // Attack, index 5, comes before Leap, index 1, and the Sorceress's Lightning Mastery, index 9,
    // before Lightning, index 4. Sorting these entries by index would let the shorter name match
    // first and raise the wrong skill.
    std::vector<SkillNameTest> tests;
};

// clang-format off
const ExpectedNames kExpected[] = {
    {CharClass::Amazon,
     "frm_AmazonSkill",
     {"lbl_AmazonJS", "lbl_AmazonPM", "lbl_AmazonBC"},
     {
         {1, 0, "Jab"},
         {1, 1, "Power Strike"},
         {1, 2, "Poison Javelin"},
         {1, 3, "Impale"},
         {1, 4, "Lightning Bolt"},
         {1, 5, "Charged Strike"},
         {1, 6, "Plague Javelin"},
         {1, 7, "Fend"},
         {1, 8, "Lightning Strike"},
         {1, 9, "Lightning Fury"},
         {2, 0, "Inner Sight"},
         {2, 1, "Critical Strike"},
         {2, 2, "Dodge"},
         {2, 3, "Slow Missiles"},
         {2, 4, "Avoid"},
         {2, 5, "Penetrate"},
         {2, 6, "Duplicate"},
         {2, 7, "Evade"},
         {2, 8, "Valkyrie"},
         {2, 9, "Pierce"},
         {3, 0, "Magic Arrow"},
         {3, 1, "Fire Arrow"},
         {3, 2, "Cold Arrow"},
         {3, 3, "Multi-Shot Arrow"},
         {3, 4, "Exploding Arrow"},
         {3, 5, "Ice Arrow"},
         {3, 6, "Guided Arrow"},
         {3, 7, "Strafing Arrow"},
         {3, 8, "Immolating Arrow"},
         {3, 9, "Freezing Arrow"},
     }},
    {CharClass::Barbarian,
     "frm_BarbarianSkill",
     {"lbl_BarbarianCM", "lbl_BarbarianWC", "lbl_BarbarianCS"},
     {
         {1, 0, "Sword Mastery"},
         {1, 1, "Axe Mastery"},
         {1, 2, "Mace Mastery"},
         {1, 3, "Pole-Arm Mastery"},
         {1, 4, "Throwing Mastery"},
         {1, 5, "Spear Mastery"},
         {1, 6, "Increase Stamina"},
         {1, 7, "Iron Skin"},
         {1, 8, "Increase Speed"},
         {1, 9, "Natural Resistance"},
         {2, 0, "Howl"},
         {2, 1, "Find Health Potion"},
         {2, 2, "Taunt"},
         {2, 3, "Shout"},
         {2, 4, "Find Item"},
         {2, 5, "Battlecry"},
         {2, 6, "Battle Orders"},
         {2, 7, "Grim Ward"},
         {2, 8, "War Cry"},
         {2, 9, "Battle Command"},
         {3, 0, "Bash"},
         {3, 5, "Leap Attack"},
         {3, 1, "Leap"},
         {3, 2, "Double Swing"},
         {3, 3, "Stun"},
         {3, 4, "Double Throw"},
         {3, 6, "Concentrate"},
         {3, 7, "Frenzy"},
         {3, 8, "Whirlwind"},
         {3, 9, "Beserker"},
     }},
    {CharClass::Necromancer,
     "frm_NecroSkill",
     {"lbl_NecroSummon", "lbl_NecroBonePoison", "lbl_NecroCurse"},
     {
         {1, 0, "Skeleton Mastery"},
         {1, 1, "Raise Skeleton"},
         {1, 2, "Clay Golem"},
         {1, 3, "Golem Mastery"},
         {1, 4, "Raise Skeletal Mage"},
         {1, 5, "Blood Golem"},
         {1, 6, "Summon Resistance"},
         {1, 7, "Iron Golem"},
         {1, 8, "Fire Golem"},
         {1, 9, "Revive"},
         {2, 0, "Teeth"},
         {2, 1, "Bone Armor"},
         {2, 2, "Poison Dagger"},
         {2, 3, "Corpse Explosion"},
         {2, 4, "Bone Wall"},
         {2, 5, "Poison Explosion"},
         {2, 6, "Bone Spear"},
         {2, 7, "Bone Prison"},
         {2, 8, "Poison Nova"},
         {2, 9, "Bone Spirit"},
         {3, 0, "Amplify Damage"},
         {3, 1, "Dim Vision"},
         {3, 2, "Weaken"},
         {3, 3, "Iron Maiden"},
         {3, 4, "Terror"},
         {3, 5, "Confuse"},
         {3, 6, "Life Tap"},
         {3, 7, "Attract"},
         {3, 8, "Decrepify"},
         {3, 9, "Lower Resist"},
     }},
    {CharClass::Paladin,
     "frm_Paladin",
     {"lbl_PaladinOffensive", "lbl_PaladinCombat", "lbl_PaladinDefensive"},
     {
         {1, 0, "Might"},
         {1, 1, "Holy Fire"},
         {1, 2, "Thorns"},
         {1, 3, "Blessed Aim"},
         {1, 4, "Concentration"},
         {1, 5, "Holy Freeze"},
         {1, 6, "Holy Shock"},
         {1, 7, "Sanctuary"},
         {1, 8, "Fanaticism"},
         {1, 9, "Conviction"},
         {2, 0, "Sacrafice"},
         {2, 1, "Smite"},
         {2, 2, "Holy Bolt"},
         {2, 3, "Zeal"},
         {2, 4, "Charge"},
         {2, 5, "Vengance"},
         {2, 6, "Blessed Hammer"},
         {2, 7, "Conversion"},
         {2, 8, "Holy Shield"},
         {2, 9, "Fist of Heavens"},
         {3, 0, "Prayer"},
         {3, 1, "Resist Fire"},
         {3, 2, "Defiance"},
         {3, 3, "Resist Cold"},
         {3, 4, "Cleansing"},
         {3, 5, "Resist Lightning"},
         {3, 6, "Vigor"},
         {3, 7, "Meditation"},
         {3, 8, "Redemption"},
         {3, 9, "Salvation"},
     }},
    {CharClass::Sorceress,
     "frm_Sorceress",
     {"lbl_SorceressFire", "lbl_SorceressLightning", "lbl_SorceressCold"},
     {
         {1, 0, "Fire Bolt"},
         {1, 1, "Warmth"},
         {1, 2, "Inferno"},
         {1, 3, "Blaze"},
         {1, 4, "Fireball"},
         {1, 5, "Firewall"},
         {1, 6, "Enchant"},
         {1, 7, "Meteor"},
         {1, 8, "Fire Mastery"},
         {1, 9, "Hydra"},
         {2, 0, "Charged Bolt"},
         {2, 1, "Static Field"},
         {2, 2, "Telekinesis"},
         {2, 3, "Nova"},
         {2, 9, "Lightning Mastery"},
         {2, 4, "Lightning"},
         {2, 5, "Chain Lightning"},
         {2, 6, "Teleport"},
         {2, 7, "Thunderstorm"},
         {2, 8, "Energy Shield"},
         {3, 0, "Ice Bolt"},
         {3, 1, "Frozen Armor"},
         {3, 2, "Frost Nova"},
         {3, 3, "Ice Blast"},
         {3, 4, "Shiver Armor"},
         {3, 5, "Glacier Spike"},
         {3, 6, "Blizzard"},
         {3, 7, "Chilling Armor"},
         {3, 8, "Frozen Orb"},
         {3, 9, "Cold Mastery"},
     }},
};
// clang-format on

class PlanSkillNamesOf : public ::testing::TestWithParam<ExpectedNames> {};

// Runs once per class, with that class's expected table as the parameter. A deliberate change to a
// skill name, a label or the order of the tests has to be made in the literals above as well; a
// change made by accident fails here with the position of the first difference and of those after
// it.
TEST_P(PlanSkillNamesOf, AreTheTablesTheReaderHasAlwaysUsed) {
    const ExpectedNames& want = GetParam();
    // The table is looked up by the expected class, and the next check makes sure that it also
    // names that class itself.
    const PlanSkillNames& names = planSkillNames(want.charClass);
    EXPECT_EQ(names.charClass, want.charClass);
    // The names are char pointers, so STREQ is needed to compare their characters; EXPECT_EQ would
    // compare the addresses.
    EXPECT_STREQ(names.classWindow, want.classWindow);
    // Streams the position from 0 to 2 into the message, since the three labels share one source
    // line.
    for (int t = 0; t < 3; ++t) EXPECT_STREQ(names.pointsLabels[t], want.pointsLabels[t]) << t;
    // Fatal, because the loop below uses one index for both lists; if the reader's table were
    // shorter, it would read past the end.
    ASSERT_EQ(want.tests.size(), names.tests.size());
    // Compares position by position and not as sets, so two swapped entries fail even though no
    // name is missing. For the Barbarian, position 21 has to be Leap Attack and position 22 Leap.
    for (std::size_t k = 0; k < want.tests.size(); ++k) {
        // Tree, index and name are checked apart, so a failure tells whether an entry has moved or
        // just its spelling has changed. The number in the message counts from 0 through the whole
        // list, so with ten skills to a tree, tree 2 begins at position 10.
        EXPECT_EQ(names.tests[k].treeNumber, want.tests[k].treeNumber) << "test " << k;
        EXPECT_EQ(names.tests[k].index, want.tests[k].index) << "test " << k;
        EXPECT_STREQ(names.tests[k].name, want.tests[k].name) << "test " << k;
    }
}

// ValuesIn makes one test instance from each element of kExpected, so a further table added there
// is run without a change here.
INSTANTIATE_TEST_SUITE_P(FiveClasses, PlanSkillNamesOf, ::testing::ValuesIn(kExpected),
                         [](const ::testing::TestParamInfo<ExpectedNames>& info) {
                             // Names each instance after its class and not by its number, so a
                             // failing class can be read off the test's name. GoogleTest accepts
                             // just letters, digits and underscores in such a name and wants no
                             // two alike, so className must return a single word that differs from
                             // class to class.
                             return std::string(className(info.param.charClass));
                         });

}  // namespace
}  // namespace skw
