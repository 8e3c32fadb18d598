// UNDO LAST in the Necromancer's window: each kind of history entry taken
// back with its level, reserve, quest count and attribute points, the
// Golden Bird and Lam Esen's Tome around it, and the all-or-nothing rule for
// plans whose captions or attribute history cannot be undone.

#include "rules/core/misc_state.h"
#include "tests/windows/necro_window_support.h"

namespace skw::testing {
namespace {

// Adds a whole-plan comparison to the window fixture: a test takes one snapshot before undo() and
// another after, and the two must be equal when the undo was refused.
class NecroUndoTest : public NecroWindowTest {
protected:
    // Everything an undo may change, to tell that a refused one changed nothing.
    struct Snapshot {
        std::vector<std::string> history, attributes, points;
        std::string charLevel, skillLevel, reserved, den, book, izual;
        int levelUps, reservedPoints, attributePoints, attributesSpent, goldenBirds, denCount, bookCount, izualCount;
        std::vector<std::string> values;  // Strength, Dexterity, Vitality, Energy as shown
        bool marks;
        // The defaulted comparison takes in each field above. A field added here must also be
        // filled in snapshot(), because the ints and the bool have no initial value of their own
        // and would compare as garbage.
        bool operator==(const Snapshot&) const = default;
    };
    // Reads what the user sees as text and the plan's counters as numbers. Keeping captions as
    // strings lets a label holding "abc" or nothing at all be compared exactly, where a conversion
    // to a number could hide a change.
    Snapshot snapshot() {
        Snapshot s;
        s.history = history();
        s.attributes = attributeHistory();
        // One entry per skill in the table's order, so a change to a neighbouring skill's label
        // shows up as well as one to the skill being undone.
        for (const NecroSkill& k : necroSkills()) s.points.push_back(points(k.tree, k.index));
        SkillTreeForm& w = win();
        s.charLevel = w.lbl_CharLevel->Caption();
        s.skillLevel = w.lbl_SkillLevel->Caption();
        s.reserved = w.lbl_Reserved->Caption();
        s.den = caption("mnu_DenOfEvil");
        s.book = caption("mnu_BookOfSkill");
        s.izual = caption("mnu_DeathOfIzual");
        const MiscState& m = misc();
        s.levelUps = m.LevelUps;
        s.reservedPoints = m.ReservedPoints;
        s.attributePoints = m.AttributePoints;
        s.attributesSpent = m.AttributesSpent;
        s.goldenBirds = m.GoldenBirdCount;
        s.denCount = m.DenOfEvilCount;
        s.bookCount = m.BookOfSkillCount;
        s.izualCount = m.DeathOfIzualCount;
        // The four values live in the attribute dialog and not in the plan's state, so a partly
        // applied take-back could show here while the counters still agree.
        for (Attribute a : {Attribute::Strength, Attribute::Dexterity, Attribute::Vitality, Attribute::Energy})
            s.values.push_back(dialog().valueLabel(a).Caption());
        s.marks = w.img_NewAtts->Visible();
        return s;
    }
};

TEST_F(NecroUndoTest, AnEmptyOrBlankHistoryChangesNothingAndRunsNoMilestones) {
    SkillTreeForm& w = shown();
    atLevel(5);  // a milestone run here would open row 6
    undo();
    // atLevel() moves the level without recolouring the rows, so the caption is still white at
    // level 5 unless undo ran the milestones.
    EXPECT_EQ(rowColour("lbl_Level6"), kWhiteText);
    EXPECT_EQ(misc().LevelUps, 4);
    EXPECT_FALSE(noticeShown());

    atLevel(3);  // a milestone run here would announce Den of Evil
    // An entry of spaces counts as no entry: undo neither removes it nor takes a level back.
    w.lb_SkillsPerLevel->AddItem("   ");
    undo();
    EXPECT_EQ(history(), std::vector<std::string>{"   "});
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(misc().LevelUps, 2);
}

TEST_F(NecroUndoTest, ALevelPointGoesBackWithItsLevelAndItsFivePoints) {
    SkillTreeForm& w = shown();
    // Level 1 to 2 earns five unspent points, so the undo can take all five from the unspent ones
    // and needs no allocation.
    spend(kBone, 0);
    undo();
    EXPECT_EQ(points(kBone, 0), "0");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    // Undo words this label in its own way. Load writes "Skill Points: 0" and a spend writes
    // "Skill Points:  1", so the expected text depends on which of them ran last.
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Level 0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(w.img_NewAtts->Visible());
    EXPECT_FALSE(w.lbl_NewAttributes->Visible());
    EXPECT_TRUE(history().empty());
}

TEST_F(NecroUndoTest, AllFivePointsAllocatedAreTakenOutOfTheAttributes) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    // With nothing left unspent, the whole take-back of five has to come from the allocations:
    // Vitality goes from 15 to 20 here and back to 15 on undo.
    allocateInDialog(Attribute::Vitality, 5);
    ASSERT_EQ(misc().AttributePoints, 0);
    ASSERT_EQ(value(Attribute::Vitality), 20);
    undo();
    EXPECT_EQ(value(Attribute::Vitality), 15);
    EXPECT_TRUE(attributeHistory().empty());
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(points(kBone, 0), "0");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_FALSE(w.img_NewAtts->Visible());
}

// The five points taken back come from the unspent ones first, and only the shortfall comes off
// the end of the attribute history.
TEST_F(NecroUndoTest, UnspentPointsGoFirstThenTheNewestAllocations) {
    shown();
    spend(kBone, 0);
    spend(kBone, 0);  // 10 points
    allocateInDialog(Attribute::Strength, 2);
    allocateInDialog(Attribute::Dexterity, 2);
    allocateInDialog(Attribute::Energy);
    allocateInDialog(Attribute::Vitality);
    allocateInDialog(Attribute::Energy);  // 3 left
    undo();
    // Of the five to take back, the 3 unspent go first. The other 2 are the newest allocations,
    // entry 7 (Energy) and entry 6 (Vitality), which leaves 7 - 2 = 5 spent.
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 5);
    EXPECT_EQ(attributeHistory(),
              (std::vector<std::string>{"1: Strength", "2: Strength", "3: Dexterity", "4: Dexterity", "5: Energy"}));
    // Energy started at 25 and had two allocations. Only the later one is taken back, so 26
    // remains.
    EXPECT_EQ(value(Attribute::Energy), 26);
    EXPECT_EQ(value(Attribute::Vitality), 15);
    EXPECT_EQ(value(Attribute::Strength), 17);
    EXPECT_EQ(value(Attribute::Dexterity), 27);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    EXPECT_EQ(level(), 2);
}

TEST_F(NecroUndoTest, EnoughUnspentPointsLeaveTheAllocations) {
    SkillTreeForm& w = shown();
    for (int k = 0; k < 3; ++k) spend(kBone, 0);
    // Three levels earn 15 points and 3 are allocated. The 12 unspent cover the five taken back,
    // so 7 stay and Strength keeps its 15 + 3 = 18.
    allocateInDialog(Attribute::Strength, 3);  // 12 left
    undo();
    EXPECT_EQ(misc().AttributePoints, 7);
    EXPECT_EQ(attributeHistory().size(), 3u);
    EXPECT_EQ(value(Attribute::Strength), 18);
    EXPECT_TRUE(w.img_NewAtts->Visible());
}

TEST_F(NecroUndoTest, ALevelPointMadeAtATomeLevelTakesBackTenPoints) {
    shown();
    for (int tome : {22, 39, 50}) {
        SCOPED_TRACE(tome);
        // Each pass needs a fresh plan, since the level, the points and both histories would
        // otherwise carry over from the Tome level before.
        win().lbl_Reset_Click();
        atLevel(tome - 1);
        spend(kBone, 0);
        // Five points for the level and five from the Tome. The undo has to take back both lots:
        // the 2 unspent and then all 8 allocations.
        ASSERT_EQ(misc().AttributePoints, 10);
        allocateInDialog(Attribute::Vitality, 8);  // 2 unspent
        undo();
        EXPECT_EQ(level(), tome - 1);
        EXPECT_EQ(misc().AttributePoints, 0);
        EXPECT_EQ(misc().AttributesSpent, 0);
        EXPECT_EQ(value(Attribute::Vitality), 15);
        EXPECT_TRUE(attributeHistory().empty());
    }
}

TEST_F(NecroUndoTest, UndoingTheGoldenBirdLevelLowersTheCount) {
    shown();
    atLevel(19);
    // Level 19 to 20 reaches the first Golden Bird level, and the undo leaves that level again, so
    // the count drops to 0 and stays there.
    spend(kBone, 0);
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(level(), 19);

    // An entry that kept the level gets its count back from the milestones.
    atLevel(38);
    // Set by hand, because atLevel() passes the bird levels without counting them. The milestones
    // set the count that belongs to a level, so level 38 gives 2 again whatever the undo lowered
    // it to.
    misc().GoldenBirdCount = 2;
    menu(kBone, 0, "mnu_DenOfEvil");
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 2);
    EXPECT_EQ(noticeText(), kGoldenBird);
}

TEST_F(NecroUndoTest, AQuestEntryGivesBackItsPointAndKeepsTheLevel) {
    SkillTreeForm& w = shown();
    // clang-format off
    const struct {
        const char* item;
        int taken;
        // The caption names the difficulty of the next point to take. Den of Evil and Book of
        // Skill give one point per difficulty, while Death of Izual gives two: after undoing the
        // third Izual point the count is 2, so the next one is Nightmare.
        const char* captionAfter;
    } cases[] = {
        {"mnu_DenOfEvil", 1, "&Den Of Evil (Normal)"},
        {"mnu_DenOfEvil", 3, "&Den Of Evil (Hell)"},
        {"mnu_BookOfSkill", 1, "&Book of Skill (Normal)"},
        {"mnu_BookOfSkill", 2, "&Book of Skill (Nightmare)"},
        {"mnu_DeathOfIzual", 1, "&Death of Izual (Normal)"},
        {"mnu_DeathOfIzual", 2, "&Death of Izual (Normal)"},
        {"mnu_DeathOfIzual", 3, "&Death of Izual (Nightmare)"},
        {"mnu_DeathOfIzual", 6, "&Death of Izual (Hell)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.taken));
        w.lbl_Reset_Click();
        // Level 60 is neither a Tome level (22, 39, 50) nor a Golden Bird level (20, 38, 48), so
        // no milestone adds attribute points and the count of 0 below holds.
        atLevel(60);
        // Each call puts one quest point into Amplify Damage, so the skill's label, the history
        // and the quest's counter all stand at c.taken before the undo.
        for (int k = 0; k < c.taken; ++k) menu(kCurse, 0, c.item);
        undo();
        // The item is turned into a std::string first, because comparing two const char pointers
        // would compare addresses and not the text.
        const int count = std::string(c.item) == "mnu_DenOfEvil"     ? misc().DenOfEvilCount
                          : std::string(c.item) == "mnu_BookOfSkill" ? misc().BookOfSkillCount
                                                                     : misc().DeathOfIzualCount;
        EXPECT_EQ(count, c.taken - 1);
        EXPECT_EQ(caption(c.item), c.captionAfter);
        EXPECT_EQ(points(kCurse, 0), std::to_string(c.taken - 1));
        EXPECT_EQ(history().size(), std::size_t(c.taken - 1));
        EXPECT_EQ(level(), 60);
        EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");  // from the reset: the level caption is not touched
        EXPECT_EQ(misc().AttributePoints, 0);
        EXPECT_FALSE(misc().DenOfEvilPending || misc().BookOfSkillPending || misc().DeathOfIzualPending);
    }
}

// A quest entry keeps its level, so at a Tome level the undo takes five attribute points away and
// the milestones then grant five again. The total stays the same, but allocations that were needed
// for the take-away come back as unspent points.
TEST_F(NecroUndoTest, AQuestEntryAtATomeLevelTurnsMissingAllocationsIntoUnspentPoints) {
    shown();
    atLevel(22);
    // 7 points, 5 of them put into Energy, leave 2 unspent. The take-away uses those 2 and the 3
    // newest allocations, so Energy falls from 30 to 27. The Tome's five then make 5 unspent, and
    // 2 + 5 is the original 7.
    misc().AttributePoints = 7;
    allocateInDialog(Attribute::Energy, 5);  // 2 unspent
    menu(kBone, 0, "mnu_DenOfEvil");
    undo();
    EXPECT_EQ(points(kBone, 0), "0");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(level(), 22);
    EXPECT_EQ(value(Attribute::Energy), 27);
    EXPECT_EQ(attributeHistory().size(), 2u);
    EXPECT_EQ(misc().AttributesSpent, 2);
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_EQ(noticeText(), kTome);
}

TEST_F(NecroUndoTest, AReservedSpendGoesBackIntoTheReserve) {
    SkillTreeForm& w = shown();
    click(*w.lbl_ReserveButton);
    // Spending from the reserve raises no level and earns no attribute points, so the undo must
    // leave level 2 and its five points alone and only return the point to the reserve.
    menu(kBone, 1, "mnu_UseReserve");
    undo();
    EXPECT_EQ(points(kBone, 1), "0");
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 1");
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 2");
    EXPECT_EQ(misc().AttributePoints, 5);
    // The space at the end belongs to the entry's text. The comparison is exact, so it has to
    // stay.
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Reserved For Later "});
}

TEST_F(NecroUndoTest, APointKeptForLaterTakesItsLevelAndReserveBack) {
    SkillTreeForm& w = shown();
    click(*w.lbl_ReserveButton);
    // Two reserve clicks make level 3 with 2 points in reserve and 10 attribute points. Each undo
    // takes one level, one reserved point and five attribute points.
    click(*w.lbl_ReserveButton);
    undo();
    EXPECT_EQ(misc().LevelUps, 1);
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 1");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 2");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Level 1");
    EXPECT_EQ(misc().AttributePoints, 5);
    undo();
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 0");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(w.img_NewAtts->Visible());
    for (const NecroSkill& s : necroSkills()) EXPECT_EQ(points(s.tree, s.index), "0") << s.name;
}

TEST_F(NecroUndoTest, UndoWalksTheHistoryBackNewestFirst) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    spend(kBone, 0);
    click(*w.lbl_ReserveButton);
    menu(kCurse, 0, "mnu_UseReserve");
    menu(kSummon, 1, "mnu_DenOfEvil");
    spend(kSummon, 1);
    std::vector<std::string> all = history();
    ASSERT_EQ(all,
              (std::vector<std::string>{"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 2: Teeth", "Clvl 4 Reserved For Later ",
                                        "Reserved Slvl 1: Amplify Damage", "Den Of Evil: Normal Slvl 1: Raise Skeleton",
                                        "Clvl 5 Slvl 2: Raise Skeleton"}));
    // The plan stands at level 5 with six entries, but only the four "Clvl" ones made a level.
    // Undoing the last gives 4, the Den of Evil and reserve entries keep 4, and the remaining
    // three go to 3, 2 and 1.
    const int levels[] = {4, 4, 4, 3, 2, 1};
    for (int k = 0; k < 6; ++k) {
        undo();
        all.pop_back();
        EXPECT_EQ(history(), all);
        EXPECT_EQ(level(), levels[k]);
    }
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    for (const NecroSkill& s : necroSkills()) EXPECT_EQ(points(s.tree, s.index), "0") << s.name;
}

// ---- Lam Esen's Tome ----

TEST_F(NecroUndoTest, FallingOntoATomeLevelEarnsNoTome) {
    shown();
    for (int tome : {22, 39, 50}) {
        SCOPED_TRACE(tome);
        win().lbl_Reset_Click();
        atLevel(tome);
        // The spend leaves the Tome level, for example 22 to 23, and earns five points. The undo
        // lands on 22 again and takes those five. A Tome grant on landing would leave 5 and not 0.
        spend(kBone, 0);
        ASSERT_EQ(misc().AttributePoints, 5);
        undo();
        EXPECT_EQ(level(), tome);
        EXPECT_EQ(misc().AttributePoints, 0);
        EXPECT_NE(noticeText(), kTome);
    }
}

TEST_F(NecroUndoTest, AReservedSpendAtATomeLevelUndoesInBalance) {
    SkillTreeForm& w = shown();
    for (int tome : {22, 39, 50}) {
        SCOPED_TRACE(tome);
        w.lbl_Reset_Click();
        atLevel(tome);
        misc().ReservedPoints = 1;
        // Both values are set by hand, as atLevel() grants nothing. With 8 unspent the undo goes 8
        // - 5 = 3 and the Tome's grant brings it back to 8 without reaching for any allocation.
        misc().AttributePoints = 8;
        menu(kBone, 1, "mnu_UseReserve");
        ASSERT_EQ(misc().AttributePoints, 8);
        undo();
        EXPECT_EQ(misc().AttributePoints, 8);
        EXPECT_EQ(misc().ReservedPoints, 1);
        EXPECT_EQ(points(kBone, 1), "0");
        EXPECT_EQ(noticeText(), kTome);  // the take-away at the level and its re-grant
    }
}

// ---- All or nothing ----

TEST_F(NecroUndoTest, ASkillLabelThatCannotBeLoweredLeavesThePlanUntouched) {
    shown();
    // Not a number, already at zero, not whole, empty and negative: none of these can go down by
    // one to a valid count.
    for (const char* bad : {"abc", "0", "1.5", "", "-1"}) {
        SCOPED_TRACE(std::string("label '") + bad + "'");
        win().lbl_Reset_Click();
        spend(kBone, 0);
        spend(kCurse, 0);
        // All ten points are allocated, so an undo that took attribute points back before checking
        // the skill label would already have changed Dexterity and its history.
        allocateInDialog(Attribute::Dexterity, 10);
        // Amplify Damage is the newest entry, so this is the label the undo has to lower. It is
        // spoilt only after the spends, which write to it themselves.
        pts(kCurse, 0).setCaption(bad);
        const Snapshot before = snapshot();
        undo();
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(points(kCurse, 0), bad);
    }
}

// The undo must establish that the whole take-back is possible before it changes anything. The
// cases fail at different depths: at the first entry, at a later one, when the entries run out,
// and in the second of two take-backs.
TEST_F(NecroUndoTest, AnAttributeHistoryThatRunsShortLeavesThePlanUntouched) {
    SkillTreeForm& w = shown();
    // clang-format off
    const struct {
        const char* what;
        // At level 11 five points are needed: with 2 unspent, three entries are read and the third
        // from the end is "2: Luck". At level 22 two lots of five are needed: 7 unspent cover the
        // first and leave 2, and the two entries bring only 4 of the second five.
        int level;  // of the entry undone
        int unspent;
        std::vector<std::string> entries;
    } cases[] = {
        {"three entries for five", 11, 0, {"1: Strength", "2: Vitality", "3: Energy"}},
        {"the newest names no attribute", 11, 0,
         {"1: Strength", "2: Strength", "3: Strength", "4: Strength", "5: Strength", "6: Luck"}},
        {"an older one names no attribute", 11, 2, {"1: Strength", "2: Luck", "3: Energy", "4: Energy"}},
        {"the second take-back at a Tome level", 22, 7, {"1: Strength", "2: Strength"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.lbl_Reset_Click();
        // One level below the wanted one, so that the spend writes its entry at c.level.
        atLevel(c.level - 1);
        spend(kBone, 0);
        ui::ListBox& list = *dialog().lb_Attributes;
        list.Clear();
        for (const std::string& e : c.entries) list.AddItem(e);
        // The list and both counters are replaced after the spend, which would add its own
        // attribute points to them. The spent count matches the number of entries, so the entries
        // are the only thing that can stop the undo.
        misc().AttributesSpent = int(c.entries.size());
        misc().AttributePoints = c.unspent;
        const Snapshot before = snapshot();
        undo();
        EXPECT_TRUE(snapshot() == before);
    }
}

TEST_F(NecroUndoTest, AnAttributeValueThatCannotBeLoweredLeavesThePlanUntouched) {
    SkillTreeForm& w = shown();
    const struct {
        const char* vitality;
        // The last case needs two steps: 1 can go down to 0 but not further. A check of only the
        // first step would let it through and leave the value half lowered.
        int allocations;  // to Vitality, the newest of the five taken back
    } cases[] = {{"abc", 1}, {"0", 1}, {"", 1}, {"2.5", 1}, {"1", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Vitality '") + c.vitality + "'");
        w.lbl_Reset_Click();
        spend(kBone, 0);
        allocateInDialog(Attribute::Strength, 5 - c.allocations);
        // Vitality is allocated last because the undo works from the newest entry back and so
        // meets the spoilt value.
        allocateInDialog(Attribute::Vitality, c.allocations);
        dialog().lbl_Vitality->setCaption(c.vitality);
        const Snapshot before = snapshot();
        undo();
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(dialog().lbl_Vitality->Caption(), c.vitality);
    }
    // A value that can take the lowering: the undo goes through.
    w.lbl_Reset_Click();
    spend(kBone, 0);
    allocateInDialog(Attribute::Vitality, 5);
    // Five take-backs bring 5 down to exactly 0, the lowest value that is still accepted.
    dialog().lbl_Vitality->setCaption("5");
    undo();
    EXPECT_EQ(dialog().lbl_Vitality->Caption(), "0");
    EXPECT_EQ(level(), 1);
}

TEST_F(NecroUndoTest, AnEntryNamingNoSkillOfThisWindowIsUndoneWithoutALabel) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    w.lb_SkillsPerLevel->Clear();
    // The entry has the form of a level point but names a skill this window lacks. Teeth keeps its
    // 1, since no label matches, while the level, its attribute points and the entry still go.
    w.lb_SkillsPerLevel->AddItem("Clvl 2 Slvl 1: Leap");
    undo();
    EXPECT_EQ(points(kBone, 0), "1");
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_TRUE(history().empty());

    atLevel(10);
    // The entry is added by hand without a quest spend, so the counter is raised by hand too,
    // giving the undo something to lower.
    misc().DenOfEvilCount = 1;
    w.lb_SkillsPerLevel->AddItem("Den Of Evil: Normal Slvl 1: Jab");
    undo();
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Normal)");
    EXPECT_EQ(level(), 10);
    EXPECT_TRUE(history().empty());
    // Teeth is left out because it still holds the point from the first half of the test.
    for (const NecroSkill& s : necroSkills())
        if (s.tree != kBone || s.index != 0) EXPECT_EQ(points(s.tree, s.index), "0") << s.name;
}

}  // namespace
}  // namespace skw::testing
