// The Necromancer's class window driven as a user drives it: its first look,
// spending points with left clicks, the notice line, the level-99 rule and
// the milestones around the click. The refusals of his trees run with the
// other classes' over the table of the five.

#include <chrono>
#include <thread>

#include "rules/core/misc_state.h"
#include "tests/windows/necro_window_support.h"

namespace skw::testing {
namespace {

// ---- The window as it opens ----

TEST_F(NecroWindowTest, LoadStartsAFreshLevelOnePlan) {
    // Leftovers are planted before the window opens, so the zeros below show that loading clears
    // them and not merely that they began as zero.
    misc().LevelUps = 7;
    misc().ReservedPoints = 3;
    SkillTreeForm& w = shown();

    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(w.Caption(), "Vauldrin II Skillwright (Necromancer)");
    EXPECT_EQ(w.WidthTwips(), 12000);
    EXPECT_EQ(w.HeightTwips(), 9000);
    // Load writes a colon here, while later level changes write "Level 2" without one.
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level: 1");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 0");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points: 0");
    EXPECT_FALSE(w.lbl_SkillLevel->Visible());
    EXPECT_EQ(w.lb_SkillsPerLevel->ListCount(), 0);
    EXPECT_FALSE(w.lbl_UnAvail->Visible());
    EXPECT_FALSE(w.tim_Unavail.Enabled());
    // -1 means the timer is not running. Its interval is already set, so a notice only has to
    // start it.
    EXPECT_EQ(w.tim_Unavail.remainingMs(), -1);
    EXPECT_EQ(w.tim_Unavail.Interval(), 5000);
    EXPECT_FALSE(w.lbl_NewAttributes->Visible());
    EXPECT_FALSE(w.img_NewAtts->Visible());
    EXPECT_EQ(w.lbl_Description->Caption(), "");
    // The outline waits beyond the window's left edge, so no picture is framed until the first
    // hover moves it.
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), 370);
    for (const NecroSkill& s : necroSkills()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(points(s.tree, s.index), "0");
        EXPECT_EQ(pts(s.tree, s.index).ForeColor(), 0xA88F79u);
    }
    EXPECT_EQ(rowColour("lbl_Level1"), kPale);
    // At level 1 the next point makes level 2, so no row above the first is within reach.
    for (const char* row : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(rowColour(row), kWhiteText) << row;
    EXPECT_EQ(label("lbl_Char").Caption(), "Necromancer");
    EXPECT_EQ(label("lbl_Summon").Caption(), "Summon Skills");
    EXPECT_EQ(label("lbl_PB").Caption(), "Poison / Bone Skills");
    EXPECT_EQ(label("Label1").Caption(), "Curse Skills");
    EXPECT_EQ(label("lbl_Level1").Caption(), "[  Level 1  ]");
    EXPECT_EQ(label("lbl_Level30").Caption(), "[  Level 30  ]");
}

TEST_F(NecroWindowTest, SkillPicturesStandInTheirGridWithTheirTooltips) {
    shown();
    for (const NecroSkill& s : necroSkills()) {
        SCOPED_TRACE(s.name);
        ui::Picture& p = pic(s.tree, s.index);
        EXPECT_EQ(p.Left(), s.left);
        EXPECT_EQ(p.Top(), s.top);
        EXPECT_EQ(p.Width(), 540);
        EXPECT_EQ(p.Height(), 555);
        EXPECT_EQ(p.ToolTipText(), s.tooltip);
    }
}

// ---- Spending with left clicks ----

TEST_F(NecroWindowTest, LeftClicksSpendLevelPointsAndWriteTheHistory) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    EXPECT_EQ(points(kBone, 0), "1");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 2");
    // A spend writes two spaces before the number, unlike the caption set at load.
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points:  1");
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_TRUE(w.lbl_NewAttributes->Visible());
    EXPECT_TRUE(w.img_NewAtts->Visible());
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Slvl 1: Teeth"});
    // The newest entry is selected after each spend, so the index is always one less than the
    // number of entries.
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 0);

    spend(kBone, 0);
    EXPECT_EQ(misc().ClickedSkillPoints, 1);  // the points before the click
    spend(kSummon, 1);
    spend(kCurse, 0);
    EXPECT_EQ(rowColour("lbl_Level6"), kPale);  // level 5: the next point reaches row 6
    spend(kSummon, 2);                          // Clay Golem, row 6, the point that makes level 6
    spend(kBone, 3);                            // Corpse Explosion after Teeth
    // Clvl is the level the point made and Slvl the skill's points after it, so the second point
    // in Teeth reads "Clvl 3 Slvl 2".
    EXPECT_EQ(history(), (std::vector<std::string>{
                             "Clvl 2 Slvl 1: Teeth",
                             "Clvl 3 Slvl 2: Teeth",
                             "Clvl 4 Slvl 1: Raise Skeleton",
                             "Clvl 5 Slvl 1: Amplify Damage",
                             "Clvl 6 Slvl 1: Clay Golem",
                             "Clvl 7 Slvl 1: Corpse Explosion",
                         }));
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 5);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 7");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points:  6");
    EXPECT_EQ(misc().LevelUps, 6);
    // Six level points at five each, with no Tome level passed on the way.
    EXPECT_EQ(misc().AttributePoints, 30);
    EXPECT_EQ(points(kBone, 0), "2");
    // The click keeps the attribute dialog as it is: never opened, not created.
    EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
}

// The dialog is opened at 5 points and must read 10 after the next spend, without being opened
// again.
TEST_F(NecroWindowTest, ALevelPointRefreshesAnOpenAttributeDialogsPoints) {
    shown();
    spend(kBone, 0);
    AttributeForm& d = dialog();  // created now, hidden
    spend(kBone, 1);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 10");
}

TEST_F(NecroWindowTest, OnlyACompletedLeftClickSpends) {
    shown();
    // A press without its release must not spend, whichever button is used, and only the right
    // button brings up the menu.
    press(pic(kBone, 0), Qt::MiddleButton);
    press(pic(kBone, 0), Qt::LeftButton);
    EXPECT_EQ(points(kBone, 0), "0");
    EXPECT_TRUE(fakes->popups->shown.empty());
    rightPress(pic(kBone, 0));  // the menu is dismissed
    EXPECT_EQ(fakes->popups->shown.size(), 1u);
    EXPECT_EQ(points(kBone, 0), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    click(pic(kBone, 0));
    EXPECT_EQ(points(kBone, 0), "1");
}

TEST_F(NecroWindowTest, ALevelPointHidesAnOpenNoticeAtOnce) {
    SkillTreeForm& w = shown();
    // Revive is in row 30, so at level 1 the click is refused and leaves a notice on show for the
    // next spend to hide.
    spend(kSummon, 9);
    ASSERT_TRUE(noticeShown());
    spend(kBone, 0);
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(w.tim_Unavail.Enabled());
}

// ---- The notice line ----

TEST_F(NecroWindowTest, TheNoticeLineHidesFiveSecondsAfterTheLatestNotice) {
    SkillTreeForm& w = shown();
    spend(kSummon, 9);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(noticeText(), notYetOpen(30));
    // The layer's timer is a coarse one, which may shift a wake-up by 5%
    // (250 ms of the 5000), so the waits below are longer than that.
    const int first = w.tim_Unavail.remainingMs();
    // 5% either way makes 4750 to 5250 ms. The lower bound allows 50 ms more for the time between
    // the click and this reading.
    EXPECT_GE(first, 4700);
    EXPECT_LE(first, 5250);

    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const int waited = w.tim_Unavail.remainingMs();
    // The 600 ms wait takes even the longest start, 5250, down to 4650. A reading of 4700 or more
    // after the second notice therefore proves that the count began again.
    EXPECT_LE(waited, 5250 - 550);
    spend(kCurse, 4);  // Terror: a second notice restarts the count
    EXPECT_EQ(noticeText(), notYetOpen(12));
    EXPECT_GE(w.tim_Unavail.remainingMs(), 4700);

    // Sets the timer off at once, so the test need not wait out the five seconds.
    w.tim_Unavail.fire();
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(w.tim_Unavail.Enabled());
    EXPECT_EQ(w.tim_Unavail.remainingMs(), -1);
    EXPECT_EQ(noticeText(), notYetOpen(12));  // only hidden
}

// ---- Level 99 ----

TEST_F(NecroWindowTest, AtLevelNinetyNineOnlyAReservedPointIsSpent) {
    SkillTreeForm& w = shown();
    atLevel(98);
    // Keeping a point for later makes a level just as spending one does, so this takes the plan
    // from 98 to 99 and fills the reserve for the steps below.
    click(*w.lbl_ReserveButton);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 99");
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 99 Reserved For Later "});
    EXPECT_EQ(misc().ReservedPoints, 1);
    click(*w.lbl_ReserveButton);  // nothing at all at 99
    menu(kBone, 0, "mnu_ReservePoint");
    EXPECT_EQ(history().size(), 1u);
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_EQ(misc().LevelUps, 98);

    spend(kBone, 0);
    // The refused click leaves everything as it was: no point in Teeth, one history entry, 98
    // level-ups and five attribute points.
    expectRefused(kMaxLevel, "0", kBone, 0, 1, 98, 5);

    // Cleared by hand, so that the later check on the flag speaks for the reserve spend alone and
    // not for the refusal before it.
    misc().ClickRefused = false;
    menu(kBone, 0, "mnu_UseReserve");
    EXPECT_EQ(points(kBone, 0), "1");
    EXPECT_EQ(history().back(), "Reserved Slvl 1: Teeth");
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 0");
    EXPECT_FALSE(misc().ClickRefused);
    EXPECT_EQ(level(), 99);

    // With the reserve empty the level limit refuses, not the empty reserve.
    menu(kBone, 0, "mnu_UseReserve");
    // The history now counts 2 because the reserve spend wrote an entry. The level-ups and
    // attribute points have not moved.
    expectRefused(kMaxLevel, "1", kBone, 0, 2, 98, 5);

    misc().ClickRefused = false;
    // A quest point makes no level, yet it is refused at 99 as well and its counter stays at 0.
    menu(kBone, 0, "mnu_DenOfEvil");
    expectRefused(kMaxLevel, "1", kBone, 0, 2, 98, 5);
    EXPECT_EQ(misc().DenOfEvilCount, 0);
}

// ---- Level milestones around the click ----

TEST_F(NecroWindowTest, ALevelPointOntoATomeLevelGivesTenAttributePoints) {
    shown();
    for (int tome : {22, 39, 50}) {
        SCOPED_TRACE(tome);
        atLevel(tome - 1);
        // The plan carries over from pass to pass, so the ten points of the previous Tome level
        // are cleared first. Level 21 to 22 then gives 5 for the level and 5 from the Tome.
        misc().AttributePoints = 0;
        spend(kBone, 0);
        EXPECT_EQ(misc().AttributePoints, 10);
        EXPECT_EQ(noticeText(), kTome);
        EXPECT_TRUE(noticeShown());
    }
}

TEST_F(NecroWindowTest, AReservedPointAtATomeLevelAddsNoTomePoints) {
    SkillTreeForm& w = shown();
    for (int tome : {22, 39, 50}) {
        SCOPED_TRACE(tome);
        w.lbl_Reset_Click();
        // Hides the empty-reserve notice left by the previous pass, which would otherwise make the
        // check for no notice fail.
        w.tim_Unavail.fire();
        atLevel(tome);
        misc().AttributePoints = 3;
        misc().ReservedPoints = 1;
        menu(kBone, 0, "mnu_UseReserve");
        EXPECT_EQ(points(kBone, 0), "1");
        // The level did not change, so the Tome's points must not be granted a second time just
        // because the plan stands on a Tome level.
        EXPECT_EQ(misc().AttributePoints, 3);
        EXPECT_FALSE(noticeShown());

        // And an attempt with nothing left in reserve.
        menu(kBone, 0, "mnu_UseReserve");
        EXPECT_EQ(noticeText(), kNoReserve);
        EXPECT_EQ(misc().AttributePoints, 3);
    }
}

TEST_F(NecroWindowTest, GoldenBirdIsCountedAtItsLevels) {
    shown();
    // clang-format off
    const struct {
        int level, birds;
    } cases[] = {{20, 1}, {38, 2}, {48, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Starting from 0 each time shows that the count follows from the level reached and is not
        // one more than before: a single spend from 37 to 38 gives 2.
        misc().GoldenBirdCount = 0;
        atLevel(c.level - 1);
        spend(kBone, 0);
        EXPECT_EQ(misc().GoldenBirdCount, c.birds);
        EXPECT_EQ(noticeText(), kGoldenBird);
    }
}

TEST_F(NecroWindowTest, RowCaptionsFollowTheLevelAfterEveryChange) {
    SkillTreeForm& w = shown();
    const struct {
        const char* name;
        int row;
    } rows[] = {{"lbl_Level6", 6}, {"lbl_Level12", 12}, {"lbl_Level18", 18}, {"lbl_Level24", 24}, {"lbl_Level30", 30}};
    // Reads the level afresh on each call, so the same check serves on the way up and on the way
    // down.
    auto expectRows = [&] {
        for (const auto& r : rows)
            EXPECT_EQ(rowColour(r.name), level() >= r.row - 1 ? kPale : kWhiteText)
                << r.name << " at level " << level();
        EXPECT_EQ(rowColour("lbl_Level1"), kPale);
    };
    // clang-format on
    for (int k = 0; k < 31; ++k) {
        // The two ways to gain a level take turns. In 31 rounds Bone Armor gets 15 points, below
        // its limit of 20, and the reserve gets 16. The plan ends at level 32, past the 29 at
        // which row 30 turns pale.
        if (k % 2)
            spend(kBone, 1);  // Bone Armor takes up to 20
        else
            click(*w.lbl_ReserveButton);
        expectRows();
    }
    // Each undo removes one entry, which is what ends the loop. On the way down the captions must
    // turn white again, row 30 for instance on reaching level 28.
    while (w.lb_SkillsPerLevel->ListCount() > 0) {
        click(*w.lbl_UndoLast);
        expectRows();
    }
    // All 31 entries made a level, so undoing them all leads back to the start.
    EXPECT_EQ(level(), 1);
}

}  // namespace
}  // namespace skw::testing
