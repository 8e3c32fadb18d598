// The right-click menu of the Necromancer's window: reserving a point and
// spending it, the quest points with their entries, captions and give-backs,
// and which quest items the menu offers.

#include "rules/core/misc_state.h"
#include "tests/windows/necro_window_support.h"

namespace skw::testing {
namespace {

using Offered = std::vector<std::string>;
// This is the whole menu while no quest item is offered. A quest group brings its own separator,
// so a menu with quest items has two "-" entries and this one has a single "-".
const Offered kBaseMenu = {"&Reserve Skill Point", "&Use Reserved Point", "-", "&Skill Stats"};

// ---- Reserved points through the menu ----

TEST_F(NecroWindowTest, ReserveAndUseAPointThroughTheRightClickMenu) {
    SkillTreeForm& w = shown();
    menu(kBone, 1, "mnu_ReservePoint");
    ASSERT_EQ(fakes->popups->shown.size(), 1u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");
    EXPECT_EQ(fakes->popups->shown[0].offered, kBaseMenu);
    EXPECT_EQ(misc().SelectedTree, "NecroBone");
    EXPECT_EQ(misc().SelectedSkill, 1);
    // The right press stores the number of points the skill holds along with its tree and index,
    // so an untouched skill gives 0.
    EXPECT_EQ(misc().SelectedSkillLevel, 0);
    // Reserving a point takes a level just as spending one does: one level up turns level 1 into
    // "Level 2" and brings 5 attribute points, while the skill itself stays at 0.
    EXPECT_EQ(misc().LevelUps, 1);
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 1");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 2");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Level 1");
    // Entries are compared character for character, so the space after "Later" is part of the
    // expected text.
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Reserved For Later "});
    EXPECT_EQ(points(kBone, 1), "0");
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_TRUE(w.img_NewAtts->Visible());

    menu(kBone, 1, "mnu_UseReserve");
    EXPECT_EQ(points(kBone, 1), "1");
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Reserved For Later ", "Reserved Slvl 1: Bone Armor"}));
    // The list counts from 0, so index 1 is the second entry, the one just added.
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 1);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 0");
    // The level was gained when the point was reserved. Spending it later must not count a second
    // time, so the level stays at 2 and the attribute points stay at 5.
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 2");
    EXPECT_EQ(misc().LevelUps, 1);
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_FALSE(misc().UseReserve);

    // Nothing left in reserve: a notice, no point, no refusal.
    menu(kBone, 1, "mnu_UseReserve");
    EXPECT_EQ(noticeText(), kNoReserve);
    EXPECT_TRUE(noticeShown());
    // The timer is already running when it is read, so the check is a lower bound and not an exact
    // time.
    EXPECT_GE(w.tim_Unavail.remainingMs(), 4700);
    EXPECT_EQ(points(kBone, 1), "1");
    EXPECT_EQ(history().size(), 2u);
    EXPECT_FALSE(misc().UseReserve);
    EXPECT_FALSE(misc().ClickRefused);
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_EQ(misc().UnavailMessage, "");  // the empty reserve is no refusal reason
}

TEST_F(NecroWindowTest, SpendingOrMissingAReservedPointRunsTheMilestones) {
    shown();
    atLevel(5);
    misc().ReservedPoints = 1;
    // Spending from the reserve leaves the level at 5, yet the click still has to run the level's
    // checks. The colour of the level 6 row shows that it did.
    menu(kBone, 0, "mnu_UseReserve");
    EXPECT_EQ(rowColour("lbl_Level6"), kPale);

    // Both the window and the state behind misc() start over, so that nothing from the spent point
    // above carries into the case with an empty reserve.
    ui::Forms::unloadAll();
    resetMisc();
    shown();
    atLevel(3);
    menu(kBone, 0, "mnu_UseReserve");
    // The empty-reserve notice first, then the level's announcement over it.
    EXPECT_EQ(noticeText(), "Den Of Evil (Normal) quest skill point is now available.  Right click to use.");
    // atLevel() sets a level without the attribute points that real level ups bring, and a missed
    // reserved point adds none either.
    EXPECT_EQ(misc().AttributePoints, 0);
}

TEST_F(NecroWindowTest, TheReservePointButtonNamesTheLeftTree) {
    SkillTreeForm& w = shown();
    // Three points make the stored skill level differ from the 0 of an untouched skill, so the
    // checks below can tell whether the button rewrites it.
    setPoints(kCurse, 4, 3);
    rightPress(pic(kCurse, 4));  // dismissed
    EXPECT_EQ(misc().SelectedTree, "NecroCurse");
    EXPECT_EQ(misc().SelectedSkill, 4);
    EXPECT_EQ(misc().SelectedSkillLevel, 3);
    click(*w.lbl_ReserveButton);
    EXPECT_EQ(misc().SelectedTree, "NecroSummon");
    EXPECT_EQ(misc().SelectedSkill, 0);
    // The button replaces the tree and the index but not the skill level: the 3 read from the
    // curse is still there.
    EXPECT_EQ(misc().SelectedSkillLevel, 3);
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Reserved For Later "});
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 1");
}

TEST_F(NecroWindowTest, TheMenuActsOnThePicturePressedLast) {
    SkillTreeForm& w = shown();
    // This puts one point in reserve, without which the menu choice below would only bring the
    // empty-reserve notice.
    click(*w.lbl_ReserveButton);
    rightPress(pic(kSummon, 0));
    // The 20 points make a stale selection visible: a choice that still acted on this picture
    // would meet the maximum instead of adding a first point to the curse.
    setPoints(kBone, 0, 20);
    rightPress(pic(kBone, 0));
    EXPECT_EQ(misc().SelectedSkillLevel, 20);
    menu(kCurse, 0, "mnu_UseReserve");
    EXPECT_EQ(points(kCurse, 0), "1");
    EXPECT_EQ(points(kSummon, 0), "0");
    EXPECT_EQ(history().back(), "Reserved Slvl 1: Amplify Damage");
}

TEST_F(NecroWindowTest, AReservedPointIsHeldToTheCurrentLevel) {
    SkillTreeForm& w = shown();
    // Each click gains a level and keeps its point, so four clicks give level 1 + 4 = 5, four
    // reserved points and 4 * 5 = 20 attribute points.
    for (int k = 0; k < 4; ++k) click(*w.lbl_ReserveButton);  // level 5
    menu(kSummon, 2, "mnu_UseReserve");
    expectRefused(kCapText, "0", kSummon, 2, 4, 4, 20);
    // A refused spend takes nothing out of the reserve.
    EXPECT_EQ(misc().ReservedPoints, 4);

    click(*w.lbl_ReserveButton);  // level 6
    // The flag is cleared by hand so that the second attempt starts without the mark of the first
    // refusal.
    misc().ClickRefused = false;
    menu(kSummon, 2, "mnu_UseReserve");
    EXPECT_EQ(points(kSummon, 2), "1");
    EXPECT_EQ(history().back(), "Reserved Slvl 1: Clay Golem");
    // The fifth click raised the reserve to 5, and the accepted spend brings it back to 4. The
    // level stays at the 6 that click reached.
    EXPECT_EQ(misc().ReservedPoints, 4);
    EXPECT_EQ(level(), 6);
}

// ---- Quest points through the menu ----

TEST_F(NecroWindowTest, ADenOfEvilPointGoesToTheSkillWithoutALevel) {
    SkillTreeForm& w = shown();
    click(*w.lbl_ReserveButton);
    click(*w.lbl_ReserveButton);  // level 3 announces the quest
    EXPECT_EQ(noticeText(), "Den Of Evil (Normal) quest skill point is now available.  Right click to use.");
    // Kept to show that the quest click does not start the notice's time again: a restart would
    // leave more time than was left here.
    const int timerBefore = w.tim_Unavail.remainingMs();

    menu(kBone, 0, "mnu_DenOfEvil");
    EXPECT_EQ(fakes->popups->shown.back().offered, (Offered{"&Reserve Skill Point", "&Use Reserved Point", "-",
                                                            "&Den Of Evil (Normal)", "-", "&Skill Stats"}));
    EXPECT_EQ(points(kBone, 0), "1");
    EXPECT_EQ(history().back(), "Den Of Evil: Normal Slvl 1: Teeth");
    // The two reserve entries hold indexes 0 and 1, so the quest's entry is selected at 2.
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 2);
    EXPECT_EQ(misc().DenOfEvilCount, 1);
    EXPECT_FALSE(misc().DenOfEvilPending);
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Nightmare)");
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 3");
    // These are the 2 * 5 points of the two reserve clicks. The quest point adds none, as it
    // brings no level.
    EXPECT_EQ(misc().AttributePoints, 10);
    // The open notice stays as it was.
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(noticeText(), "Den Of Evil (Normal) quest skill point is now available.  Right click to use.");
    EXPECT_LE(w.tim_Unavail.remainingMs(), timerBefore);

    // The quest's one Normal point is taken: not offered again before level 25.
    rightPress(pic(kBone, 0));
    EXPECT_EQ(fakes->popups->shown.back().offered, kBaseMenu);
}

TEST_F(NecroWindowTest, EachQuestWritesItsEntriesAndNamesItsNextDifficulty) {
    shown();
    atLevel(60);
    // The caption is the one the item carries after the step, so it names the next point's
    // difficulty. Izual gives two points per difficulty, so its caption changes after the second
    // and the fourth: a count of 1 still reads Normal, 2 reads Nightmare. After the last point a
    // caption stays at Hell.
    struct Step {
        int tree, index;
        const char* item;
        const char* entry;
        const char* caption;
    };
    // clang-format off
    const Step steps[] = {
        // Death of Izual first: its entry is its own whatever came before.
        {kSummon, 0, "mnu_DeathOfIzual", "Izual Quest Point:(1) Normal Slvl 1: Skeleton Mastery", "&Death of Izual (Normal)"},
        {kSummon, 0, "mnu_DeathOfIzual", "Izual Quest Point:(2) Normal Slvl 2: Skeleton Mastery", "&Death of Izual (Nightmare)"},
        {kSummon, 0, "mnu_DeathOfIzual", "Izual Quest Point:(1) Nightmare Slvl 3: Skeleton Mastery", "&Death of Izual (Nightmare)"},
        {kSummon, 0, "mnu_DeathOfIzual", "Izual Quest Point:(2) Nightmare Slvl 4: Skeleton Mastery", "&Death of Izual (Hell)"},
        {kSummon, 0, "mnu_DeathOfIzual", "Izual Quest Point:(1) Hell Slvl 5: Skeleton Mastery", "&Death of Izual (Hell)"},
        {kSummon, 0, "mnu_DeathOfIzual", "Izual Quest Point:(2) Hell Slvl 6: Skeleton Mastery", "&Death of Izual (Hell)"},
        {kCurse, 0, "mnu_BookOfSkill", "Book of Skill: Normal Slvl 1: Amplify Damage", "&Book Of Skill (Nightmare)"},
        {kCurse, 0, "mnu_BookOfSkill", "Book of Skill: Nightmare Slvl 2: Amplify Damage", "&Book Of Skill (Hell)"},
        {kCurse, 0, "mnu_BookOfSkill", "Book of Skill: Hell Slvl 3: Amplify Damage", "&Book Of Skill (Hell)"},
        {kBone, 1, "mnu_DenOfEvil", "Den Of Evil: Normal Slvl 1: Bone Armor", "&Den Of Evil (Nightmare)"},
        {kBone, 1, "mnu_DenOfEvil", "Den Of Evil: Nightmare Slvl 2: Bone Armor", "&Den Of Evil (Hell)"},
        {kBone, 1, "mnu_DenOfEvil", "Den Of Evil: Hell Slvl 3: Bone Armor", "&Den Of Evil (Hell)"},
    };
    // clang-format on
    std::vector<std::string> expected;
    // The steps build on each other in one window, so their order matters: the skill levels in the
    // entries run on from step to step, and the full history is compared each time to show that
    // earlier entries stay unchanged.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.entry);
        menu(s.tree, s.index, s.item);
        expected.push_back(s.entry);
        EXPECT_EQ(history(), expected);
        EXPECT_EQ(caption(s.item), s.caption);
    }
    EXPECT_EQ(misc().DeathOfIzualCount, 6);
    EXPECT_EQ(misc().BookOfSkillCount, 3);
    EXPECT_EQ(misc().DenOfEvilCount, 3);
    EXPECT_FALSE(misc().DeathOfIzualPending || misc().BookOfSkillPending || misc().DenOfEvilPending);
    EXPECT_EQ(level(), 60);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(noticeShown());
    // Every quest done: no quest item, no separator for them.
    rightPress(pic(kBone, 1));
    EXPECT_EQ(fakes->popups->shown.back().offered, kBaseMenu);
}

TEST_F(NecroWindowTest, QuestItemsAreOfferedWhileTheLevelHasUnlockedMorePoints) {
    shown();
    const std::string den = "&Den Of Evil (Normal)", book = "&Book Of Skill (Normal)",
                      izual = "&Death of Izual (Normal)";
    // clang-format off
    const struct {
        // The three counts are points already taken, and an item is offered while the level has
        // unlocked more than that. Level 3 unlocks one Den Of Evil point: a count of 0 offers it,
        // a count of 1 does not, and the item returns at level 25 for the second.
        int level, den, book, izual;
        Offered quests;
    } cases[] = {
        {1, 0, 0, 0, {}},
        {3, 0, 0, 0, {den}},
        {3, 1, 0, 0, {}},
        {24, 1, 1, 2, {}},
        {25, 1, 1, 2, {den}},
        {14, 1, 0, 0, {}},
        {15, 1, 0, 0, {book}},
        {23, 1, 1, 1, {izual}},
        {39, 2, 2, 2, {}},
        {40, 2, 2, 2, {izual}},
        {41, 2, 2, 4, {den}},
        {45, 3, 2, 4, {book}},
        {59, 3, 3, 4, {izual}},
        {99, 0, 0, 0, {den, book, izual}},
        {99, 3, 3, 6, {}},  // right after all three were shown
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        atLevel(c.level);
        // One window serves all the rows, so each row writes every count. The menu has to be
        // worked out anew at each press, or items shown for one row would linger in the next.
        misc().DenOfEvilCount = c.den;
        misc().BookOfSkillCount = c.book;
        misc().DeathOfIzualCount = c.izual;
        // The press only opens the menu and chooses nothing, so the counts stay as the row set
        // them.
        rightPress(pic(kCurse, 0));
        Offered expected = {"&Reserve Skill Point", "&Use Reserved Point"};
        if (!c.quests.empty()) {
            expected.push_back("-");
            expected.insert(expected.end(), c.quests.begin(), c.quests.end());
        }
        expected.push_back("-");
        expected.push_back("&Skill Stats");
        EXPECT_EQ(fakes->popups->shown.back().offered, expected);
        EXPECT_EQ(frm_Menu().mnu_ReserveSpacer().Visible(), !c.quests.empty());
    }
}

TEST_F(NecroWindowTest, ARefusedQuestPointIsGivenBack) {
    SkillTreeForm& w = shown();
    // clang-format off
    const struct {
        const char* item;
        int countBefore;
        // The caption must fit the count that was restored: for Izual, 2 gives Nightmare and both
        // 4 and 5 give Hell. A returned Book point writes "of" in lower case, unlike the "Of" seen
        // when the item is offered, and the comparison is exact.
        const char* captionAfter;
    } cases[] = {
        {"mnu_DenOfEvil", 0, "&Den Of Evil (Normal)"},
        {"mnu_DenOfEvil", 1, "&Den Of Evil (Nightmare)"},
        {"mnu_DenOfEvil", 2, "&Den Of Evil (Hell)"},
        {"mnu_BookOfSkill", 0, "&Book of Skill (Normal)"},
        {"mnu_BookOfSkill", 1, "&Book of Skill (Nightmare)"},
        {"mnu_DeathOfIzual", 0, "&Death of Izual (Normal)"},
        {"mnu_DeathOfIzual", 2, "&Death of Izual (Nightmare)"},
        {"mnu_DeathOfIzual", 4, "&Death of Izual (Hell)"},
        {"mnu_DeathOfIzual", 5, "&Death of Izual (Hell)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " after " + std::to_string(c.countBefore));
        // The window is shared by the rows, so it is reset before the level and the count are set
        // for the next one.
        w.lbl_Reset_Click();
        atLevel(60);
        // A reference to the live counter, not a copy, so that the check after the click reads
        // what the click left there.
        int& count = std::string(c.item) == "mnu_DenOfEvil"     ? misc().DenOfEvilCount
                     : std::string(c.item) == "mnu_BookOfSkill" ? misc().BookOfSkillCount
                                                                : misc().DeathOfIzualCount;
        count = c.countBefore;
        misc().ClickRefused = false;
        menu(kSummon, 9, c.item);  // Revive with nothing in Raise Skeletal Mage
        // The expected text comes from the skill's own first requirement. Level 60 stands for 59
        // level ups, and the refused click must leave that and the 0 points alone.
        expectRefused(necroSkill(kSummon, 9).needs[0].refusal, "0", kSummon, 9, 0, 59, 0);
        EXPECT_EQ(count, c.countBefore);
        EXPECT_EQ(caption(c.item), c.captionAfter);
        EXPECT_FALSE(misc().DenOfEvilPending || misc().BookOfSkillPending || misc().DeathOfIzualPending);
    }
}

TEST_F(NecroWindowTest, AQuestPointMeetsTheMaximumAndTheLevelLimitToo) {
    SkillTreeForm& w = shown();
    atLevel(60);
    setPoints(kBone, 0, 20);
    menu(kBone, 0, "mnu_DenOfEvil");
    expectRefused(kMaxPoints, "20", kBone, 0, 0, 59, 0);
    EXPECT_EQ(misc().DenOfEvilCount, 0);

    atLevel(99);
    // This skill holds no points, so the maximum per skill cannot be the cause and the refusal
    // comes from level 99 itself.
    menu(kBone, 1, "mnu_BookOfSkill");
    expectRefused(kMaxLevel, "0", kBone, 1, 0, 98, 0);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
}

TEST_F(NecroWindowTest, AQuestPointAtALevelSixSkillIsJudgedLikeALevelPoint) {
    shown();
    atLevel(5);
    // At level 5 a reserved point is refused for this skill, which takes one at level 6. A quest
    // point passes here because it is judged like a level point, whose click would itself reach
    // level 6, though the level stays at 5.
    menu(kSummon, 2, "mnu_DenOfEvil");
    EXPECT_EQ(points(kSummon, 2), "1");
    EXPECT_EQ(history(), std::vector<std::string>{"Den Of Evil: Normal Slvl 1: Clay Golem"});
    EXPECT_EQ(level(), 5);
}

}  // namespace
}  // namespace skw::testing
