// The side of the Necromancer's window: his hover texts, SAVE and
// Attributes. The side buttons' hints, the frame, RESET, CHANGE CLASS, Esc
// and EXIT run with the other classes' over the table of the five.

#include <QListWidget>

#include "rules/core/misc_state.h"
#include "tests/windows/necro_window_support.h"

namespace skw::testing {
namespace {

// ---- Hovers ----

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

    // Every description is one line of some length: a summary in single
    // quotes opens it, or a passive skill says so first.
    for (const NecroSkill& s : necroSkills()) {
        SCOPED_TRACE(s.name);
        hover(pic(s.tree, s.index));
        const std::string text = w.lbl_Description->Caption();
        const std::string head = std::string(s.name) + "\r\n";
        const std::string tail = "\r\nRight click for reserve options and skill stats.";
        ASSERT_GT(text.size(), head.size() + tail.size());
        const std::string description = text.substr(head.size(), text.size() - head.size() - tail.size());
        EXPECT_EQ(description.find("\r\n"), std::string::npos);
        EXPECT_GE(description.size(), 75u);
        EXPECT_LE(description.size(), 610u);
        EXPECT_TRUE(description[0] == '\'' || description.rfind("(Passive) ", 0) == 0) << description;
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
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), rows->mapToGlobal(QPointF(10, 10)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(rows, &move);
    EXPECT_EQ(w.lbl_Description->Caption(), text);
    EXPECT_EQ(w.sh_Outline->Left(), 7930);
    EXPECT_EQ(w.sh_Outline->Top(), 4510);
}

// ---- SAVE ----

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
