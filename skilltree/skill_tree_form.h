#pragma once
// The class window every class shares: three trees of ten skills, spending,
// refusals, history, undo, reset, the right-click menu, hover descriptions
// and random spending, all driven by the class's ClassDef.

#include <array>
#include <string>
#include <vector>

#include "rules/class_window.h"
#include "rules/core/class_def.h"
#include "rules/core/click_checks.h"

namespace skw {

class SkillTreeForm : public ClassWindow {
public:
    explicit SkillTreeForm(const ClassDef& def);

    const ClassDef& classDef() const { return def_; }
    CharClass charClass() const override { return def_.charClass; }

    void Form_Load() override;

    // The tree click (left click on a skill picture, replayed by the rules
    // and by random spending).
    void treeClick(int treeNumber, int index) override;

    void lbl_Reset_Click();
    void lbl_UndoLast_Click();
    void lbl_ChangeClass_Click();
    void lbl_Close_Click();
    void lbl_Save_Click();
    void lbl_ReserveButton_Click();
    void lbl_AttributesView_Click();  // also the New Attributes picture
    void lb_SkillsPerLevel_KeyPress(int& keyAscii);
    void tim_Unavail_Timer();

    // Right press on a skill picture: records the popup target and pops up
    // the reserve menu.
    void skillMouseDown(int treeNumber, int index, int button);
    void skillMouseMove(int treeNumber, int index);
    void Form_MouseMove();
    void sidePanelMouseMove();

    // Shows the window after a random run and reports the finished build once.
    void showGenerated();
    bool servedRandomRequest() const { return servedRandomRequest_; }

    // The controls of a tree, by tree number 1 to 3 and skill index.
    ui::Picture& skillPicture(int treeNumber, int index) const;
    ui::Label& pointsLabel(int treeNumber, int index) const;
    int points(int treeNumber, int index) const;

    ui::Shape* sh_Outline = nullptr;
    ui::Label* lbl_Save = nullptr;
    ui::Label* lbl_Reset = nullptr;
    ui::Label* lbl_ChangeClass = nullptr;
    ui::Label* lbl_UndoLast = nullptr;
    ui::Label* lbl_Close = nullptr;
    ui::Label* lbl_ReserveButton = nullptr;
    ui::Label* lbl_AttributesView = nullptr;
    ui::Label* lbl_Char = nullptr;

private:
    void buildTrees();
    void bindControls();
    void leaveForStart(LeaveOrder order);
    void spendRandomSkillPoints();
    bool canTakeLevelPoint(int treeNumber, int index) const;
    // Whether the click's own checks refuse the skill, the row gate asked
    // on the shared state; the reason is left in UnavailMessage.
    bool refuses(int treeNumber, int index, bool reserveClick);
    // A tree's points as the checks read them: each label as a number.
    TreePoints treePoints(int treeNumber) const;
    void hoverButton(ui::Label& button, const std::string& hint);
    const std::vector<std::pair<int, int>>& undoSkillOrder() const;

    const ClassDef& def_;
    std::array<std::array<ui::Picture*, 10>, 3> pictures_{};
    std::array<std::array<ui::Label*, 10>, 3> labels_{};
    mutable std::vector<std::pair<int, int>> undoOrder_;
    bool servedRandomRequest_ = false;
};

// The ten-blank indent of the class list in the CHANGE CLASS hint.
std::string changeClassHint();

}  // namespace skw
