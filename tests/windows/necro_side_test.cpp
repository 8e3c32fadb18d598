// The side of the Necromancer's window: the hover hints and the frame around
// a skill picture, RESET, CHANGE CLASS and Esc, SAVE, EXIT and Attributes.

#include <QListWidget>

#include "rules/core/misc_state.h"
#include "tests/windows/necro_window_support.h"

namespace skw::testing {
namespace {

// ---- Hovers ----

TEST_F(NecroWindowTest, SideButtonsShowTheirHintsAndTurnWhite) {
    SkillTreeForm& w = shown();
    const struct {
        const char* name;
        const char* hint;
    } buttons[] = {
        {"lbl_AttributesView", "View your characters attributes."},
        {"lbl_ReserveButton", "Reserve a point for later use.  Right click a skill to use and get more options."},
        {"lbl_Save", "Save your character To a text file."},
        {"lbl_Reset", "Reset all skills to starting value."},
        {"lbl_UndoLast", "Remove last skill point saved."},
        {"lbl_ChangeClass",
         "Change the type of character you are.\r\n          Amazon\r\n          Barbarian\r\n          Paladin\r\n"
         "          Necromancer\r\n          Sorceress"},
        {"lbl_Close", "Close this window"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        hover(label(b.name));
        EXPECT_EQ(w.lbl_Description->Caption(), b.hint);
        EXPECT_EQ(label(b.name).ForeColor(), kWhiteText);
    }
    // The frame stays where it was.
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), 370);
}

TEST_F(NecroWindowTest, TheBareWindowLeavesReservePointAndAttributesWhiteTheSidePanelDoesNot) {
    SkillTreeForm& w = shown();
    const char* all[] = {"lbl_AttributesView", "lbl_ReserveButton", "lbl_Save", "lbl_Reset",
                         "lbl_UndoLast",       "lbl_ChangeClass",   "lbl_Close"};
    for (const char* b : all) hover(label(b));
    hover(pic(kBone, 0));
    hoverForm(w, 4200, 2500);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    for (const char* b : {"lbl_Save", "lbl_Reset", "lbl_UndoLast", "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), kPale) << b;
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), kWhiteText);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), kWhiteText);

    hover(label("lbl_Save"));
    hover(pic(kCurse, 0));
    hover(w.get<ui::Picture>("img_ButtonBack"));
    EXPECT_EQ(w.lbl_Description->Caption(), "");
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    for (const char* b : all) EXPECT_EQ(label(b).ForeColor(), kPale) << b;
}

TEST_F(NecroWindowTest, TheNewAttributesPictureTellsThePointsToDistribute) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    spend(kBone, 0);
    hover(*w.img_NewAtts);
    EXPECT_EQ(w.lbl_Description->Caption(), "Distribute your attribute points.\r\nPoints to distribute: 10");
    for (const char* b : {"lbl_AttributesView", "lbl_ReserveButton", "lbl_Save", "lbl_Reset", "lbl_UndoLast",
                          "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), kPale) << b;
}

TEST_F(NecroWindowTest, ASkillHoverShowsTitleDescriptionAndHintAndFramesThePicture) {
    SkillTreeForm& w = shown();
    hover(pic(kBone, 6));
    EXPECT_EQ(w.lbl_Description->Caption(),
              "Bone Spear\r\n'Cast a bone missile'. A projectile attack propelling a bone missile which passes through "
              "multiple enemies inflicting physical damage.\r\nRight click for reserve options and skill stats.");
    EXPECT_EQ(w.sh_Outline->Left(), 5185);
    EXPECT_EQ(w.sh_Outline->Top(), 2830);

    hover(pic(kSummon, 3));
    EXPECT_EQ(w.lbl_Description->Caption(),
              "Golem Mastery\r\n(Passive) Adding points to this mastery will improve the foot speed of your golem and "
              "increase its hit points.\r\nRight click for reserve options and skill stats.");

    for (const NecroSkill& s : necroSkills()) {
        SCOPED_TRACE(s.name);
        hover(pic(s.tree, s.index));
        const std::string text = w.lbl_Description->Caption();
        const std::string head = std::string(s.name) + "\r\n";
        const std::string tail = "\r\nRight click for reserve options and skill stats.";
        ASSERT_GT(text.size(), head.size() + tail.size());
        EXPECT_EQ(text.substr(0, head.size()), head);
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        const std::string description = text.substr(head.size(), text.size() - head.size() - tail.size());
        EXPECT_EQ(description.find("\r\n"), std::string::npos);
        EXPECT_GE(description.size(), 75u);
        EXPECT_LE(description.size(), 610u);
        // A summary in single quotes opens it; a passive skill says so first.
        EXPECT_TRUE(description[0] == '\'' || description.rfind("(Passive) ", 0) == 0) << description;
        EXPECT_EQ(w.sh_Outline->Left(), s.left - 20);
        EXPECT_EQ(w.sh_Outline->Top(), s.top - 20);
        // Moving within the picture writes the same again and keeps the frame.
        hover(pic(s.tree, s.index));
        EXPECT_EQ(w.lbl_Description->Caption(), text);
        EXPECT_EQ(w.sh_Outline->Left(), s.left - 20);
    }
}

TEST_F(NecroWindowTest, ControlsWithoutAHoverOfTheirOwnChangeNothing) {
    SkillTreeForm& w = shown();
    hover(pic(kCurse, 9));
    const std::string text = w.lbl_Description->Caption();
    hover(pts(kCurse, 9));
    hover(*w.lbl_Description);
    hover(label("lbl_Level30"));
    hover(label("Label1"));
    // Over the history the pointer is on the list's viewport.
    QWidget* rows = w.lb_SkillsPerLevel->qlist()->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), rows->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rows, &move);
    EXPECT_EQ(w.lbl_Description->Caption(), text);
    EXPECT_EQ(w.sh_Outline->Left(), 7930);
    EXPECT_EQ(w.sh_Outline->Top(), 4510);
}

// ---- RESET ----

TEST_F(NecroWindowTest, ResetReturnsTheWholePlanToLevelOne) {
    SkillTreeForm& w = shown();
    atLevel(19);
    spend(kBone, 0);  // level 20: Golden Bird
    atLevel(29);
    spend(kBone, 1);  // level 30
    click(*w.lbl_ReserveButton);
    click(*w.lbl_ReserveButton);
    menu(kCurse, 0, "mnu_UseReserve");
    menu(kBone, 0, "mnu_DenOfEvil");
    menu(kBone, 0, "mnu_BookOfSkill");
    menu(kBone, 0, "mnu_DeathOfIzual");
    allocateInDialog(Attribute::Vitality, 3);
    allocateInDialog(Attribute::Energy, 2);
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    ASSERT_EQ(misc().ReservedPoints, 1);
    spend(kSummon, 9);  // a notice to keep
    hover(pic(kSummon, 9));
    misc().BookOfSkillPending = true;
    misc().RandomGenerating = true;
    misc().RandomLevels = 12;
    const std::string noticeBefore = noticeText(), descriptionBefore = w.lbl_Description->Caption();

    click(*w.lbl_Reset);

    for (const NecroSkill& s : necroSkills()) EXPECT_EQ(points(s.tree, s.index), "0") << s.name;
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserve Points: 0");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points: 0");
    EXPECT_EQ(w.lb_SkillsPerLevel->ListCount(), 0);
    EXPECT_EQ(caption("mnu_DeathOfIzual"), "&Death of Izual (Normal)");
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Normal)");
    const MiscState& m = misc();
    EXPECT_EQ(m.LevelUps, 0);
    EXPECT_EQ(m.ReservedPoints, 0);
    EXPECT_EQ(m.DenOfEvilCount, 0);
    EXPECT_EQ(m.BookOfSkillCount, 0);
    EXPECT_EQ(m.DeathOfIzualCount, 0);
    EXPECT_EQ(m.GoldenBirdCount, 0);
    EXPECT_EQ(m.AttributePoints, 0);
    EXPECT_EQ(m.AttributesSpent, 0);
    EXPECT_FALSE(m.RandomGenerating);
    EXPECT_FALSE(w.lbl_NewAttributes->Visible());
    EXPECT_FALSE(w.img_NewAtts->Visible());
    for (const char* row : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(rowColour(row), kWhiteText) << row;
    EXPECT_EQ(rowColour("lbl_Level1"), kPale);
    AttributeForm& d = dialog();
    EXPECT_EQ(d.lb_Attributes->ListCount(), 0);
    EXPECT_EQ(d.lbl_Vitality->Caption(), "15");
    EXPECT_EQ(d.lbl_Strength->Caption(), "15");
    EXPECT_EQ(d.lbl_Energy->Caption(), "25");
    EXPECT_EQ(d.lbl_Dexterity->Caption(), "25");
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 0");
    // Left as they were.
    EXPECT_TRUE(m.BookOfSkillPending);
    EXPECT_EQ(m.RandomLevels, 12);
    EXPECT_EQ(m.SelectedTree, "NecroBone");
    EXPECT_EQ(noticeText(), noticeBefore);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(w.lbl_Description->Caption(), descriptionBefore);
}

TEST_F(NecroWindowTest, ResetCreatesTheAttributeDialogWithTheBaseValues) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    ASSERT_FALSE(ui::IsFormLoaded(kAttributeFormName));
    click(*w.lbl_Reset);
    ASSERT_TRUE(ui::IsFormLoaded(kAttributeFormName));
    EXPECT_EQ(value(Attribute::Strength), 15);
    EXPECT_EQ(value(Attribute::Dexterity), 25);
    EXPECT_EQ(value(Attribute::Vitality), 15);
    EXPECT_EQ(value(Attribute::Energy), 25);
    EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 0");
}

TEST_F(NecroWindowTest, ResetOfAFreshWindowChangesOnlyTwoCaptions) {
    SkillTreeForm& w = shown();
    click(*w.lbl_Reset);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserve Points: 0");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points: 0");
    EXPECT_EQ(w.lb_SkillsPerLevel->ListCount(), 0);
    EXPECT_FALSE(noticeShown());
}

// ---- Leaving the window ----

TEST_F(NecroWindowTest, ChangeClassResetsUnloadsAndShowsTheStartWindow) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    dialog();
    click(*w.lbl_ChangeClass);
    flushDeletes();
    EXPECT_FALSE(ui::Forms::isLoaded(kWindow));
    EXPECT_FALSE(ui::Forms::isLoaded(kAttributeFormName));
    ASSERT_TRUE(ui::Forms::isLoaded(kStart));
    EXPECT_TRUE(ui::Forms::find(kStart)->isVisible());
    EXPECT_EQ(startStandIn()->loads, 1);
    // The class window and the dialog were gone before the start window came.
    EXPECT_FALSE(startStandIn()->windowLoadedAtLoad);
    EXPECT_FALSE(startStandIn()->dialogLoadedAtLoad);
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
}

TEST_F(NecroWindowTest, EscInTheHistoryShowsTheStartWindowThenUnloads) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    menu(kBone, 0, "mnu_ReservePoint");
    key(w.lb_SkillsPerLevel->widget(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_FALSE(ui::Forms::isLoaded(kWindow));
    EXPECT_FALSE(ui::Forms::isLoaded(kAttributeFormName));
    ASSERT_TRUE(ui::Forms::isLoaded(kStart));
    EXPECT_TRUE(ui::Forms::find(kStart)->isVisible());
    EXPECT_TRUE(startStandIn()->windowLoadedAtLoad);
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
}

TEST_F(NecroWindowTest, OtherKeysInTheHistoryLeaveThePlan) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    key(w.lb_SkillsPerLevel->widget(), Qt::Key_A, "a");
    key(w.lb_SkillsPerLevel->widget(), Qt::Key_Return);
    flushDeletes();
    EXPECT_TRUE(ui::Forms::isLoaded(kWindow));
    EXPECT_FALSE(ui::Forms::isLoaded(kStart));
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Slvl 1: Teeth"});
    EXPECT_EQ(level(), 2);
}

TEST_F(NecroWindowTest, TheWindowLoadedAgainStartsFresh) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    click(*w.lbl_ReserveButton);
    click(*w.lbl_ChangeClass);
    flushDeletes();
    SkillTreeForm& again = shown();
    EXPECT_EQ(again.lbl_CharLevel->Caption(), "Level: 1");
    EXPECT_EQ(again.lbl_Reserved->Caption(), "Reserved Points: 0");
    EXPECT_EQ(again.lb_SkillsPerLevel->ListCount(), 0);
    for (const NecroSkill& s : necroSkills()) EXPECT_EQ(points(s.tree, s.index), "0") << s.name;
}

// ---- SAVE and EXIT ----

class SaveDialogStandIn : public ui::Form {
public:
    SaveDialogStandIn() : ui::Form("frm_FileSave") { setSizeTwips(4000, 3000); }
};

TEST_F(NecroWindowTest, SaveOpensTheSaveDialogModally) {
    ui::Forms::registerFactory("frm_FileSave", [] { return std::make_unique<SaveDialogStandIn>(); });
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    click(*w.lbl_Save);
    EXPECT_EQ(fakes->modal->shown, std::vector<std::string>{"frm_FileSave"});
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Slvl 1: Teeth"});
}

TEST_F(NecroWindowTest, ExitEndsTheProgramAtOnceWithoutAsking) {
    SkillTreeForm& w = shown();
    spend(kBone, 0);
    dialog().Show();
    click(*w.lbl_Close);
    EXPECT_EQ(fakes->events->quits, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(fakes->modal->shown.empty());
}

// ---- Attributes ----

TEST_F(NecroWindowTest, AttributesAndTheNewAttributesPictureOpenTheDialogAlike) {
    SkillTreeForm& w = shown();
    click(*w.lbl_AttributesView);
    ASSERT_EQ(fakes->modal->shown, std::vector<std::string>{kAttributeFormName});
    EXPECT_FALSE(dialog().img_Strength->Visible());
    EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 0");
    dialog().Hide();

    spend(kBone, 0);
    click(*w.img_NewAtts);
    ASSERT_EQ(fakes->modal->shown.size(), 2u);
    for (Attribute a : {Attribute::Strength, Attribute::Dexterity, Attribute::Vitality, Attribute::Energy})
        EXPECT_TRUE(dialog().button(a).Visible());
    EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 5");
    EXPECT_EQ(dialog().lbl_Life->Caption(), "46");  // 45 and one level
}

}  // namespace
}  // namespace skw::testing
