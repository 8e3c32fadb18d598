/*
 * Builds a class's skill window from its ClassDef and carries clicks through to the shared
 * MiscState, the labels and the history list. The constructor creates the controls, after which
 * bindControls finds them by name and attaches the handlers. A skill click runs treeClick, which
 * asks refuses first and then books the point as a quest point, a level point or a reserved one. A
 * skill's points live in its label's caption and are read back as numbers, while level, reserve
 * and quest counts live in MiscState, so the two must change together. Leaving for the start
 * window resets both before the windows are unloaded.
 */
#include "skilltree/skill_tree_form.h"

#include "rules/attribute_form.h"
#include "rules/core/class_window_style.h"
#include "rules/core/click_checks.h"
#include "rules/core/gates.h"
#include "rules/core/history.h"
#include "rules/core/milestones.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "rules/core/tree_codes.h"
#include "rules/menu_form.h"
#include "rules/mod_misc.h"
#include "ui/control_table.h"
#include "ui/fonts.h"
#include "ui/services.h"
#include "ui/twips.h"

namespace skw {

namespace {

constexpr const char* kNoReserveText = "You have no skill points in reserve.";
// The order counts: entry r becomes rowCaptions[r], from the level 1 row down to the level 30 row.
constexpr const char* kRowCaptionNames[6] = {"lbl_Level1",  "lbl_Level6",  "lbl_Level12",
                                             "lbl_Level18", "lbl_Level24", "lbl_Level30"};

}  // namespace

// The line break and the indent come before each name, so the text ends with the last class and
// leaves no blank line below it.
std::string changeClassHint() {
    std::string text = "Change the type of character you are.";
    for (const char* name : {"Amazon", "Barbarian", "Paladin", "Necromancer", "Sorceress"})
        text += std::string("\r\n") + "          " + name;
    return text;
}

// def is kept by reference and must outlive the window. The order of the last three calls matters:
// buildTrees and bindControls add to and look up what buildControls has made, and bindControls
// also writes the side panel's handler by the name in def.
SkillTreeForm::SkillTreeForm(const ClassDef& def) : ClassWindow(def.windowName), def_(def) {
    setCaption(def.caption);
    setSizeTwips(12000, 9000);
    setBackColor(ui::kBlack);
    ui::buildControls(*this, def.controls);
    buildTrees();
    bindControls();
}

void SkillTreeForm::buildTrees() {
    for (const ConnectorLine& c : *def_.connectorLines) {
        auto line = std::make_unique<ui::Line>(*this, c.name, c.index, nullptr, c.x1, c.y1, c.x2, c.y2);
        // The two separators between the trees are told from the prerequisite lines by name alone,
        // so a class must call them Line1 and Line2 to get them thin and white.
        const bool separator = std::string_view(c.name) == "Line1" || std::string_view(c.name) == "Line2";
        line->setColor(separator ? ui::kWhite : ui::kStone, separator ? 1 : 3);
        own(std::move(line));
    }
    for (const ConnectorMark& m : *def_.connectorMarks) {
        auto mark =
            std::make_unique<ui::Picture>(*this, m.name, m.index, nullptr, ui::Place{m.left, m.top, m.width, m.height});
        mark->setPicture(ui::pictureFor("connector_mark", QSize(ui::px(m.width), ui::px(m.height))));
        own(std::move(mark));
    }
    for (int t = 0; t < 3; ++t) {
        const SkillTree& tree = *def_.trees[t];
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = tree.skills[i];
            auto pic = std::make_unique<ui::Picture>(*this, tree.pictures, i, nullptr,
                                                     ui::Place{s.pictureLeft, s.pictureTop, 540, 555});
            pic->setPicture(ui::pictureFor(std::string("skill/") + tree.code + "/" + std::to_string(i), QSize(36, 37)));
            pic->setToolTipText(s.tooltip);
            pic->widget()->setAccessibleName(QString::fromUtf8(s.name));
            pic->widget()->setAccessibleDescription(QString::fromUtf8(s.tooltip));
            const int treeNumber = t + 1;
            // The handlers run long after this loop has ended, so they copy i and treeNumber.
            // Trees count from 1 in handlers and from 0 in def_.trees, pictures_ and labels_.
            pic->Click = [this, treeNumber, i] { treeClick(treeNumber, i); };
            pic->MouseDown = [this, treeNumber, i](int button, int, float, float) {
                skillMouseDown(treeNumber, i, button);
            };
            pic->MouseMove = [this, treeNumber, i](int, int, float, float) { skillMouseMove(treeNumber, i); };
            // The raw pointer is taken before own receives the unique_ptr. Moving the pointer does
            // not move the picture, so the entry stays valid while the window owns it.
            pictures_[t][i] = pic.get();
            own(std::move(pic));

            auto label = std::make_unique<ui::Label>(*this, tree.pointsLabels, i, nullptr,
                                                     ui::Place{s.labelLeft, s.labelTop, 225, 225}, "0");
            label->setAlignment(ui::vbCenter);
            label->setForeColor(ui::kStone);
            label->setFont(ui::font(class_style::kPointsFont));
            label->widget()->setAccessibleName(QString::fromUtf8(s.name) + " points");
            labels_[t][i] = label.get();
            own(std::move(label));
        }
    }
    // The hover frame lies over the pictures it outlines.
    auto outline = std::make_unique<ui::Shape>(*this, "sh_Outline", -1, nullptr, ui::Place{-1000, 370, 580, 595});
    // The frame is 580 by 595 around pictures of 540 by 555, which leaves 20 on every side, the
    // same 20 that skillMouseMove subtracts. It starts at left -1000, out of sight until a skill
    // is hovered.
    outline->setBorder(ui::kPaleGold, 2);
    sh_Outline = outline.get();
    own(std::move(outline));
}

void SkillTreeForm::bindControls() {
    lb_SkillsPerLevel = &get<ui::ListBox>("lb_SkillsPerLevel");
    lbl_CharLevel = &get<ui::Label>("lbl_CharLevel");
    lbl_SkillLevel = &get<ui::Label>("lbl_SkillLevel");
    lbl_Reserved = &get<ui::Label>("lbl_Reserved");
    lbl_UnAvail = &get<ui::Label>("lbl_UnAvail");
    lbl_NewAttributes = &get<ui::Label>("lbl_NewAttributes");
    img_NewAtts = &get<ui::Picture>("img_NewAtts");
    lbl_Description = &get<ui::Label>("lbl_Description");
    for (int r = 0; r < 6; ++r) rowCaptions[r] = &get<ui::Label>(kRowCaptionNames[r]);
    lbl_Save = &get<ui::Label>("lbl_Save");
    lbl_Reset = &get<ui::Label>("lbl_Reset");
    lbl_ChangeClass = &get<ui::Label>("lbl_ChangeClass");
    lbl_UndoLast = &get<ui::Label>("lbl_UndoLast");
    lbl_Close = &get<ui::Label>("lbl_Close");
    lbl_ReserveButton = &get<ui::Label>("lbl_ReserveButton");
    lbl_AttributesView = &get<ui::Label>("lbl_AttributesView");
    lbl_Char = &get<ui::Label>("lbl_Char");

    lbl_AttributesView->Click = [this] { lbl_AttributesView_Click(); };
    img_NewAtts->Click = [this] { lbl_AttributesView_Click(); };
    lbl_ReserveButton->Click = [this] { lbl_ReserveButton_Click(); };
    lbl_Save->Click = [this] { lbl_Save_Click(); };
    lbl_Reset->Click = [this] { lbl_Reset_Click(); };
    lbl_UndoLast->Click = [this] { lbl_UndoLast_Click(); };
    lbl_ChangeClass->Click = [this] { lbl_ChangeClass_Click(); };
    lbl_Close->Click = [this] { lbl_Close_Click(); };
    onCloseRequest = [this] { lbl_Close_Click(); };
    lb_SkillsPerLevel->KeyPress = [this](int& key) { lb_SkillsPerLevel_KeyPress(key); };
    tim_Unavail.onTimer = [this] { tim_Unavail_Timer(); };

    // The inner handler copies button and text, since both are parameters of this lambda and are
    // gone once it returns.
    auto hint = [this](ui::Label* button, std::string text) {
        button->MouseMove = [this, button, text](int, int, float, float) { hoverButton(*button, text); };
    };
    hint(lbl_AttributesView, "View your characters attributes.");
    hint(lbl_ReserveButton, "Reserve a point for later use.  Right click a skill to use and get more options.");
    hint(lbl_Save, "Save your character To a text file.");
    hint(lbl_Reset, "Reset all skills to starting value.");
    hint(lbl_UndoLast, "Remove last skill point saved.");
    hint(lbl_ChangeClass, changeClassHint());
    hint(lbl_Close, "Close this window");
    // This hint is put together at hover time, not bound as a fixed text, because the number of
    // points changes with clicks and undos.
    img_NewAtts->MouseMove = [this](int, int, float, float) {
        lbl_Description->setCaption("Distribute your attribute points.\r\nPoints to distribute: " +
                                    std::to_string(misc().AttributePoints));
    };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    get<ui::Picture>(def_.sidePanel).MouseMove = [this](int, int, float, float) { sidePanelMouseMove(); };
}

// Takes tree numbers 1 to 3. at() throws std::out_of_range for a wrong tree or index; tree number
// 0 becomes a huge unsigned index and is caught as well.
ui::Picture& SkillTreeForm::skillPicture(int treeNumber, int index) const {
    return *pictures_.at(treeNumber - 1).at(index);
}
ui::Label& SkillTreeForm::pointsLabel(int treeNumber, int index) const { return *labels_.at(treeNumber - 1).at(index); }
// The caption is the one place a skill's points are kept, so whatever writes a points label
// changes the plan itself.
int SkillTreeForm::points(int treeNumber, int index) const { return valInt(pointsLabel(treeNumber, index).Caption()); }

void SkillTreeForm::Form_Load() {
    MiscState& m = misc();
    // The full reset depends on the class, but LevelUps and ReservedPoints are zeroed either way,
    // before random spending starts to count on them.
    if (def_.quirks.resetOnLoad) lbl_Reset_Click();
    m.LevelUps = 0;
    m.ReservedPoints = 0;
    lbl_Reserved->setCaption("Reserved Points: " + std::to_string(m.ReservedPoints));
    // A request is served only by the window of the class it names, so a
    // stale request never builds another class.
    if (m.RandomClassRoll != 0 && m.RandomLevels != 0 && m.RandomClass == className(def_.charClass)) {
        // Random spending replays treeClick, which sets ClickRefused when it turns a click down,
        // so a flag left from an earlier click is cleared first.
        m.ClickRefused = false;
        for (int i = 0; i < 9; ++i) ui::DoEvents();
        spendRandomSkillPoints();
        servedRandomRequest_ = true;
    }
}

// The returned function reads the label when it is called, not now, so it sees current points. It
// holds this and must not outlive the window.
TreePoints SkillTreeForm::treePoints(int treeNumber) const {
    return [this, treeNumber](int index) { return val(pointsLabel(treeNumber, index).Caption()); };
}

// Checks run in a fixed order and the first refusal wins: point limits, then the row's gate, then
// prerequisites. A row without a gate goes straight on to prerequisites. When the gate refuses,
// the function returns at once so that the reason the gate left in UnavailMessage is not
// overwritten.
bool SkillTreeForm::refuses(int treeNumber, int index, bool reserveClick) {
    MiscState& m = misc();
    const SkillDef& skill = def_.trees[treeNumber - 1]->skills[index];
    const ClickInputs in{val(pointsLabel(treeNumber, index).Caption()), m.LevelUps, m.ReservedPoints, reserveClick};
    std::optional<std::string> refusal = pointLimitRefusal(in);
    if (!refusal) {
        // The row's gate reads what the click has set and leaves its own reason.
        if (const GateProcedure gate = rowGate(skill.rowLevel); gate && !gate()) return true;
        refusal = prerequisiteRefusal(skill, treePoints(treeNumber));
    }
    if (!refusal) return false;
    m.UnavailMessage = std::move(*refusal);
    return true;
}

// Books one point on a skill, or refuses it and shows why. Indexes out of range are ignored
// without a notice. UseReserve is read once at the start, because later steps clear it while the
// rest of the method still needs to know which kind of click this was.
void SkillTreeForm::treeClick(int treeNumber, int index) {
    if (treeNumber < 1 || treeNumber > 3 || index < 0 || index > 9) return;
    MiscState& m = misc();
    const SkillDef& skill = def_.trees[treeNumber - 1]->skills[index];
    ui::Label& label = pointsLabel(treeNumber, index);
    const bool reserveClick = m.UseReserve;
    m.ClickedSkillPoints = valInt(label.Caption());

    if (refuses(treeNumber, index, reserveClick)) {
        // A quest point waiting for this click goes back.
        for (Quest q : {Quest::DenOfEvil, Quest::BookOfSkill, Quest::DeathOfIzual}) {
            if (!questPending(q)) continue;
            // The count was already raised when the quest point was chosen, so a refused click
            // lowers it again and puts back the menu caption that goes with the lower count.
            questCount(q) -= 1;
            restoreQuestCaption(q, questCount(q));
            questPending(q) = false;
        }
        showNotice(m.UnavailMessage);
        m.UseReserve = false;
        m.ClickRefused = true;
        return;
    }

    const int after = valInt(label.Caption()) + 1;
    auto appendHistory = [this](const std::string& entry) {
        lb_SkillsPerLevel->AddItem(entry);
        lb_SkillsPerLevel->setListIndex(lb_SkillsPerLevel->ListCount() - 1);
    };

    // A waiting quest point takes the click before level or reserve are looked at. It returns
    // early because it gains no level: LevelUps, the milestones and the attribute points stay as
    // they were.
    for (Quest q : {Quest::DenOfEvil, Quest::BookOfSkill, Quest::DeathOfIzual}) {
        if (questCount(q) != 0 && questPending(q)) {
            label.setCaption(std::to_string(after));
            appendHistory(questPointEntry(q, questCount(q), after, skill.name));
            questPending(q) = false;
            return;
        }
    }

    if (!reserveClick) {
        tim_Unavail.setEnabled(false);
        lbl_UnAvail->setVisible(false);
        // The character's level is LevelUps + 1. The first level click takes LevelUps from 0 to 1,
        // so the captions read Level 2 and one skill point, and the history entry names level 2.
        m.LevelUps += 1;
        label.setCaption(std::to_string(after));
        lbl_CharLevel->setCaption("Level " + std::to_string(m.LevelUps + 1));
        lbl_SkillLevel->setCaption("Skill Points:  " + std::to_string(m.LevelUps));
        appendHistory(levelPointEntry(m.LevelUps + 1, after, skill.name));
    } else if (m.ReservedPoints >= 1) {
        // Clearing UseReserve makes the next left click an ordinary level click again.
        m.UseReserve = false;
        label.setCaption(std::to_string(after));
        appendHistory(reservedSpendEntry(after, skill.name));
        m.ReservedPoints -= 1;
        lbl_Reserved->setCaption("Reserved Points: " + std::to_string(m.ReservedPoints));
    } else {
        showNotice(kNoReserveText);
        m.UseReserve = false;
    }

    // A reserved point gains no level, so it earns no Tome of its own.
    UpdateLevelMilestones(!reserveClick);
    if (!reserveClick) {
        // Five points per level gained; lbl_UndoLast_Click takes the same five back, so the two
        // numbers must agree.
        m.AttributePoints += 5;
        lbl_NewAttributes->setVisible(true);
        img_NewAtts->setVisible(true);
        if (ui::IsFormLoaded(kAttributeFormName))
            frm_AtrributePoints().lbl_Points->setCaption("Attribute Points - " + std::to_string(m.AttributePoints));
    }
}

void SkillTreeForm::showGenerated() {
    Show();
    if (!servedRandomRequest_) return;
    // The flag falls before the message box opens, so the finished build is reported once even if
    // the window is shown again.
    servedRandomRequest_ = false;
    ui::MsgBox("Random Charater Generator has completed.\r\nHave fun trying to win with it.", ui::vbOKOnly,
               "Generation Complete", this);
    misc().RandomGenerating = false;
}

void SkillTreeForm::skillMouseDown(int treeNumber, int index, int button) {
    if (button != ui::vbRightButton) return;
    const MiscState& m = misc();
    const int L = m.LevelUps + 1;
    MenuForm& menu = frm_Menu();
    const bool denOffered = questOffered(Quest::DenOfEvil, L, m.DenOfEvilCount);
    const bool bookOffered = questOffered(Quest::BookOfSkill, L, m.BookOfSkillCount);
    const bool izualOffered = questOffered(Quest::DeathOfIzual, L, m.DeathOfIzualCount);
    // The spacer must show when at least one quest is offered. It is first set from Den of Evil,
    // and the two later tests can switch it on but not off.
    menu.mnu_ReserveSpacer().setVisible(denOffered);
    menu.mnu_DenOfEvil().setVisible(denOffered);
    if (bookOffered) menu.mnu_ReserveSpacer().setVisible(true);
    menu.mnu_BookOfSkill().setVisible(bookOffered);
    if (izualOffered) menu.mnu_ReserveSpacer().setVisible(true);
    menu.mnu_DeathOfIzual().setVisible(izualOffered);

    MiscState& w = misc();
    // The target has to be stored before the menu pops up, since the statistics window and the
    // reserve commands read the skill from here and not from the picture.
    w.SelectedTree = def_.trees[treeNumber - 1]->code;
    w.SelectedSkill = index;
    w.SelectedSkillLevel = valInt(pointsLabel(treeNumber, index).Caption());
    ui::services().popups->popup(*this, menu.mnu_ReserveMenu);
}

void SkillTreeForm::skillMouseMove(int treeNumber, int index) {
    const SkillDef& s = def_.trees[treeNumber - 1]->skills[index];
    std::string text = std::string(s.name) + "\r\n" + s.description + "\r\n";
    if (s.note) text += std::string(s.note) + "\r\n";
    text += s.hint;
    lbl_Description->setCaption(text);
    const ui::Picture& pic = skillPicture(treeNumber, index);
    const int top = pic.Top() - 20, left = pic.Left() - 20;
    // Mouse moves keep coming while the pointer stays on one picture; the frame is left alone when
    // it already stands there.
    if (sh_Outline->Top() == top && sh_Outline->Left() == left) return;
    sh_Outline->setTop(top);
    sh_Outline->setLeft(left);
}

void SkillTreeForm::hoverButton(ui::Label& button, const std::string& hint) {
    lbl_Description->setCaption(hint);
    button.setForeColor(ui::kWhite);
}

void SkillTreeForm::Form_MouseMove() {
    sh_Outline->setTop(-1000);
    sh_Outline->setLeft(-1000);
    lbl_Description->setCaption("");
    // The reserve and attributes buttons are missing from this list; sidePanelMouseMove turns
    // those two back to gold.
    for (ui::Label* b : {lbl_Close, lbl_UndoLast, lbl_ChangeClass, lbl_Reset, lbl_Save}) b->setForeColor(ui::kPaleGold);
}

void SkillTreeForm::sidePanelMouseMove() {
    Form_MouseMove();
    lbl_ReserveButton->setForeColor(ui::kPaleGold);
    lbl_AttributesView->setForeColor(ui::kPaleGold);
}

void SkillTreeForm::lbl_AttributesView_Click() {
    AttributeForm& dialog = frm_AtrributePoints();
    // The buttons are shown only when there are points to spend. Everything is brought up to date
    // before ShowModal.
    dialog.setButtonsVisible(misc().AttributePoints != 0);
    dialog.lbl_Points->setCaption("Attribute Points - " + std::to_string(misc().AttributePoints));
    dialog.CalculateAtts();
    dialog.setCentreOnOwner(this);
    dialog.ShowModal();
}

// No skill belongs to this button, so the first skill of the first tree is named as the target
// before ReserveSkillPoint runs.
void SkillTreeForm::lbl_ReserveButton_Click() {
    misc().SelectedTree = def_.trees[0]->code;
    misc().SelectedSkill = 0;
    ReserveSkillPoint();
}

void SkillTreeForm::lbl_Save_Click() {
    // Without a registered save window the click does nothing.
    if (!ui::Forms::hasFactory("frm_FileSave")) return;
    ui::Form& dialog = ui::Forms::get("frm_FileSave");
    dialog.setCentreOnOwner(this);
    dialog.ShowModal();
}

void SkillTreeForm::lbl_Close_Click() { ui::EndProgram(); }

// Works as a one-shot: it hides the notice and switches itself off.
void SkillTreeForm::tim_Unavail_Timer() {
    lbl_UnAvail->setVisible(false);
    tim_Unavail.setEnabled(false);
}

// Puts the plan back to level 1. Form_Load uses it for classes that reset on load, and
// leaveForStart before the windows go. The attribute list and values are rewritten only when that
// window is loaded.
void SkillTreeForm::lbl_Reset_Click() {
    MiscState& m = misc();
    const BaseAttributes base = baseAttributes(def_.charClass);
    if (ui::IsFormLoaded(kAttributeFormName)) {
        AttributeForm& dialog = frm_AtrributePoints();
        dialog.lb_Attributes->Clear();
        writeBaseAttributes(dialog, base);
        dialog.lbl_Points->setCaption("Attribute Points - 0");
    }
    m.AttributePoints = 0;
    m.AttributesSpent = 0;
    lbl_NewAttributes->setVisible(false);
    img_NewAtts->setVisible(false);
    frm_AtrributePoints().CalculateAtts();
    m.LevelUps = 0;
    m.ReservedPoints = 0;
    m.DenOfEvilCount = 0;
    m.BookOfSkillCount = 0;
    m.DeathOfIzualCount = 0;
    m.GoldenBirdCount = 0;
    m.RandomGenerating = false;
    for (Quest q : {Quest::DeathOfIzual, Quest::BookOfSkill, Quest::DenOfEvil}) restoreQuestCaption(q, 0);
    for (auto& tree : labels_)
        for (ui::Label* l : tree) l->setCaption("0");
    lbl_CharLevel->setCaption("Level 1");
    lbl_SkillLevel->setCaption("Skill Points: " + std::to_string(m.LevelUps));
    lbl_Reserved->setCaption("Reserve Points: " + std::to_string(m.ReservedPoints));
    lb_SkillsPerLevel->Clear();
    colourRowCaptions(*this, 1);
}

// The name is copied into a string and showStart captures nothing, so the steps after unloading
// this window do not touch its members. The order decides whether the start window appears before
// or after this one goes.
void SkillTreeForm::leaveForStart(LeaveOrder order) {
    lbl_Reset_Click();
    const std::string self = formName();
    auto showStart = [] {
        if (ui::Forms::hasFactory("frm_MainSelect")) ui::Forms::get("frm_MainSelect").Show();
    };
    if (order == LeaveOrder::UnloadThenShowStart) {
        ui::Forms::unload(self);
        ui::Forms::unload(kAttributeFormName);
        showStart();
    } else {
        showStart();
        ui::Forms::unload(kAttributeFormName);
        ui::Forms::unload(self);
    }
}

void SkillTreeForm::lbl_ChangeClass_Click() { leaveForStart(def_.quirks.changeClass); }

void SkillTreeForm::lb_SkillsPerLevel_KeyPress(int& keyAscii) {
    // Key 27 is Escape. It has its own leave order in the class's quirks, separate from the Change
    // Class button's.
    if (keyAscii == 27) leaveForStart(def_.quirks.escape);
}

}  // namespace skw
