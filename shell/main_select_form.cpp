#include "shell/main_select_form.h"

#include <array>
#include <string_view>

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QShowEvent>

#include "files/plan_drop.h"
#include "rules/core/misc_state.h"
#include "rules/core/quests.h"
#include "rules/menu_form.h"
#include "ui/control_table.h"
#include "ui/services.h"
#include "ui/twips.h"

namespace skw {

// One paragraph pre-wrapped over six rows, then the thanks and the disclaimer.
// clang-format off
const char* const kInfoRows[11] = {
    "Skillwright plans characters for Vauldrin II: choose a class, spend its skill points level by level,",
    "weigh the result and keep the plan in a text file. This program is free of charge. It may be passed on",
    "only as the complete archive in which it is published, with credit to its first author, Morrowend, and",
    "to its re-designer, Quorrel; it may not be sold, repackaged or redistributed in any other way without",
    "their consent. The name Vauldrin II and many of the pictures are trademarks of Emberwatch, the maker of",
    "the game. Users and distributors of this program are asked to respect those trademarks.",
    "Thanks to Yarrowby for much of the skill information used in this program.",
    "Thanks to Gloamreach for hosting The Stockade, the designer's web site.",
    "Thanks to everyone who helped to find and report faults.",
    "This software comes without warranty of any kind, express or implied. You use it at your own risk;",
    "the authors accept no liability for any loss or damage that comes from its use.",
};
// clang-format on

const char* const kContactLines =
    "Realm ID: *Quorrel\r\n"
    "quorrel@stockade.gloamreach.example\r\n"
    "Messenger: 5550 1987\r\n"
    "Guild: none\r\n"
    "(Click for email/web)";

namespace {

using ui::ControlSpec;
using ui::Kind;
constexpr auto kNormal = ui::kGold;
constexpr auto kHighlight = ui::kBrightGold;
// The label buttons use the decorative font's heavy weight, the credit line
// above the signature its light one.
constexpr ui::FontSpec kClassFont{"Exocet", 12, true, ui::kBlackWeight};
constexpr ui::FontSpec kSmallFont{"Exocet", 9.75, true, ui::kBlackWeight};
constexpr ui::FontSpec kListFont = ui::kStandardFont;

// Rows in drawing order: a portrait's highlighted element (1) lies beneath
// its normal element (0), and each button picture beneath its label.
// clang-format off
const ControlSpec kControls[] = {
    {.name = "img_Amazon", .index = 1, .kind = Kind::Picture, .left = 495, .top = 465, .width = 1545, .height = 3030, .picture = "portrait_Amazon_1"},
    {.name = "img_Amazon", .index = 0, .kind = Kind::Picture, .left = 495, .top = 465, .width = 1545, .height = 3030, .picture = "portrait_Amazon_0"},
    {.name = "lbl_Amazon", .left = 525, .top = 3405, .width = 1515, .height = 285, .caption = "Amazon", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "img_Barbarian", .index = 1, .kind = Kind::Picture, .left = 2295, .top = 3165, .width = 1545, .height = 3030, .picture = "portrait_Barbarian_1"},
    {.name = "img_Barbarian", .index = 0, .kind = Kind::Picture, .left = 2295, .top = 3165, .width = 1545, .height = 3030, .picture = "portrait_Barbarian_0"},
    {.name = "lbl_Barbarian", .left = 2115, .top = 6075, .width = 1845, .height = 285, .caption = "Barbarian", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "img_Necromancer", .index = 1, .kind = Kind::Picture, .left = 5085, .top = 3840, .width = 1545, .height = 3030, .picture = "portrait_Necromancer_1"},
    {.name = "img_Necromancer", .index = 0, .kind = Kind::Picture, .left = 5085, .top = 3840, .width = 1545, .height = 3030, .picture = "portrait_Necromancer_0"},
    {.name = "lbl_Necromancer", .left = 4710, .top = 6765, .width = 2310, .height = 285, .caption = "Necromancer", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "img_Paladin", .index = 1, .kind = Kind::Picture, .left = 7875, .top = 3165, .width = 1545, .height = 3030, .picture = "portrait_Paladin_1"},
    {.name = "img_Paladin", .index = 0, .kind = Kind::Picture, .left = 7875, .top = 3165, .width = 1545, .height = 3030, .picture = "portrait_Paladin_0"},
    {.name = "lbl_Paladin", .left = 7935, .top = 5880, .width = 1425, .height = 285, .caption = "Paladin", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "img_Sorceress", .index = 1, .kind = Kind::Picture, .left = 9435, .top = 465, .width = 1545, .height = 3030, .picture = "portrait_Sorceress_1"},
    {.name = "img_Sorceress", .index = 0, .kind = Kind::Picture, .left = 9435, .top = 465, .width = 1545, .height = 3030, .picture = "portrait_Sorceress_0"},
    {.name = "lbl_Sorceress", .left = 9330, .top = 3165, .width = 1695, .height = 285, .caption = "Sorceress", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "lbl_Title", .left = 3045, .top = 1890, .width = 5910, .height = 525, .caption = "SKILLWRIGHT", .font = {"Exocet", 18, true, ui::kBlackWeight}, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "lbl_ContactInfo", .left = 4410, .top = 2505, .width = 3180, .height = 975, .font = kListFont, .fore = kHighlight, .alignment = ui::vbCenter},
    {.name = "Image1", .kind = Kind::Picture, .left = 3900, .top = 7560, .width = 2250, .height = 540, .picture = "main_button"},
    {.name = "lbl_Random", .left = 3900, .top = 7695, .width = 2250, .height = 270, .caption = "Random", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Image2", .kind = Kind::Picture, .left = 6165, .top = 7560, .width = 2250, .height = 540, .picture = "main_button"},
    {.name = "lbl_OpenFile", .left = 6165, .top = 7695, .width = 2250, .height = 270, .caption = "OPen", .font = kClassFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "lbl_Close", .left = 11640, .top = 90, .width = 285, .height = 345, .caption = "X", .font = {"Exocet", 15.75, true, ui::kBlackWeight}, .fore = kNormal},
    {.name = "lbl_Version", .left = 60, .top = 15, .width = 1875, .height = 225, .caption = "Version 2.2.1", .font = kSmallFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Label2", .left = 195, .top = 8235, .width = 1815, .height = 255, .caption = "Design By:", .font = {"Exocet", 9.75, false, ui::kLightWeight}, .fore = kNormal},
    // A hot area over the signature painted in the background.
    {.name = "img_Quorrel", .kind = Kind::Picture, .left = 75, .top = 8475, .width = 2280, .height = 450, .tooltip = "Quorrel"},
    {.name = "lb_Info", .kind = Kind::ListBox, .left = 3270, .top = 8130, .width = 8700, .height = 810, .font = kListFont, .fore = kNormal, .back = ui::kBlack},
};

// Beyond the right edge, never seen: they only hold the keyboard focus (Tab
// goes from the first to the second, so they stay in this order, after every
// other control). They are made once the window has first been drawn: a line
// edit loads the desktop's font as it is made, which nothing on this window
// shows, and the box taking the focus as the window comes up costs as much
// again, both before the window could be drawn.
const ControlSpec kFocusHolders[] = {
    {.name = "txt_Focus", .kind = Kind::TextBox, .left = 12045, .top = 2550, .width = 150, .height = 285, .caption = "Text1"},
    {.name = "Command1", .kind = Kind::CommandButton, .left = 12105, .top = 7620, .width = 2265, .height = 435, .picture = "main_button"},
};
// clang-format on

// Posted to the window at its first drawing, ahead of the work the program
// queues once the first window is on screen.
const QEvent::Type kMakeFocusHolders = QEvent::Type(QEvent::registerEventType());

struct ClassRow {
    CharClass cls;
    const char* portrait;
    const char* label;
};

// clang-format off
constexpr ClassRow kClasses[] = {
    {CharClass::Amazon, "img_Amazon", "lbl_Amazon"},
    {CharClass::Barbarian, "img_Barbarian", "lbl_Barbarian"},
    {CharClass::Necromancer, "img_Necromancer", "lbl_Necromancer"},
    {CharClass::Paladin, "img_Paladin", "lbl_Paladin"},
    {CharClass::Sorceress, "img_Sorceress", "lbl_Sorceress"},
};
// clang-format on

const ClassRow& classRow(CharClass c) {
    for (const ClassRow& r : kClasses)
        if (r.cls == c) return r;
    return kClasses[0];
}

// The labels the resting look sets to the normal colour.
constexpr const char* kRestingLabels[] = {"lbl_Amazon",    "lbl_Barbarian", "lbl_Necromancer", "lbl_Paladin",
                                          "lbl_Sorceress", "lbl_Close",     "lbl_Random",      "lbl_OpenFile"};

// One hover step. The table keeps the window's asymmetries: some class steps
// clear "OPen" and others do not, and the Amazon's and the Sorceress's
// portrait and label differ.
struct HoverStep {
    std::array<const char*, 2> sources;  // the controls whose pointer moves run it
    const char* highlight;               // to the highlight colour, or null
    bool resetAll;                       // ResetMainHover first, sparing `highlight`
    std::array<const char*, 2> normal;   // further labels to the normal colour
    const char* portrait;                // the portrait whose normal element hides, or null
    const char* contact;                 // the hint line's new text, or null to leave it
};

constexpr const char* kWindow = MainSelectForm::kWindowHover;

// clang-format off
const HoverStep kHoverSteps[] = {
    {{"img_Amazon"}, "lbl_Amazon", false, {"lbl_Random"}, "img_Amazon", "Create a Plan for an Amazon"},
    {{"lbl_Amazon"}, "lbl_Amazon", false, {"lbl_Random", "lbl_OpenFile"}, "img_Amazon", "Create a Plan for an Amazon"},
    {{"img_Barbarian", "lbl_Barbarian"}, "lbl_Barbarian", false, {"lbl_Random", "lbl_OpenFile"}, "img_Barbarian",
     "Create a Plan for a Barbarian"},
    {{"img_Necromancer", "lbl_Necromancer"}, "lbl_Necromancer", false, {"lbl_Random"}, "img_Necromancer",
     "Create a Plan for a Necromancer"},
    {{"img_Paladin", "lbl_Paladin"}, "lbl_Paladin", false, {"lbl_Random", "lbl_OpenFile"}, "img_Paladin",
     "Create a Plan for a Paladin"},
    {{"img_Sorceress"}, "lbl_Sorceress", false, {"lbl_Random", "lbl_OpenFile"}, "img_Sorceress",
     "Create a Plan for a Sorceress"},
    {{"lbl_Sorceress"}, "lbl_Sorceress", false, {"lbl_Random"}, "img_Sorceress", "Create a Plan for a Sorceress"},
    {{"lbl_Random"}, "lbl_Random", true, {}, nullptr, "Generate a random character."},
    {{"lbl_OpenFile"}, "lbl_OpenFile", true, {}, nullptr, "Open a previously created character."},
    {{"lbl_Close"}, "lbl_Close", false, {"lbl_OpenFile"}, nullptr, nullptr},
    {{"lbl_Title", "lbl_ContactInfo"}, nullptr, true, {}, nullptr, nullptr},
    {{kWindow}, nullptr, true, {}, nullptr, ""},
    {{"lb_Info"}, nullptr, false, {}, nullptr, "Right click for links refered to within agreement."},
    {{"img_Quorrel"}, nullptr, false, {}, nullptr, kContactLines},
};
// clang-format on

const HoverStep* hoverStepFor(std::string_view control) {
    for (const HoverStep& s : kHoverSteps)
        for (const char* source : s.sources)
            if (source && control == source) return &s;
    return nullptr;
}

}  // namespace

std::span<const ui::ControlSpec> MainSelectForm::controlTable() { return kControls; }

MainSelectForm::MainSelectForm() : ui::Form(kMainSelectName) {
    setCaption("Vauldrin II Skillwright");
    setSizeTwips(12000, 9000);
    setPicture(ui::pictureFor("main_background", QSize(800, 600)));
    // The first window is built while workers read the font list and open
    // the session bus. Its native window (round trips to the display server)
    // is made first, while the font list is read; then its captions' font
    // engines, which need that list, are loaded while the bus opens; the
    // first caption set by buildControls() waits for the bus, and the first
    // drawing would have loaded the engines.
    createInPlace();
    ui::loadCaptionFonts(kControls);
    ui::buildControls(*this, kControls);
    bindControls();
    // Files dropped on the window, over its controls too, open the first of
    // them as a plan.
    setAcceptDrops(true);
    OLEDragDrop = [](const std::vector<std::string>& paths, float, float) { LoadDroppedPlanFile(paths); };
}

void MainSelectForm::bindControls() {
    lbl_ContactInfo = &get<ui::Label>("lbl_ContactInfo");
    lbl_Random = &get<ui::Label>("lbl_Random");
    lbl_OpenFile = &get<ui::Label>("lbl_OpenFile");
    lbl_Close = &get<ui::Label>("lbl_Close");
    lbl_Title = &get<ui::Label>("lbl_Title");
    lbl_Version = &get<ui::Label>("lbl_Version");
    Label2 = &get<ui::Label>("Label2");
    img_Quorrel = &get<ui::Picture>("img_Quorrel");
    lb_Info = &get<ui::ListBox>("lb_Info");

    for (const char* row : kInfoRows) lb_Info->AddItem(row);
    lb_Info->widget()->installEventFilter(this);

    // Every control that has a hover step runs it on every pointer move.
    for (ui::Control* c : controls()) {
        if (!hoverStepFor(c->name())) continue;
        const std::string name = c->name();
        c->MouseMove = [this, name](int, int, float, float) { hoverStep(name); };
    }
    MouseMove = [this](int, int, float, float) { hoverStep(kWindowHover); };

    for (const ClassRow& r : kClasses) {
        const CharClass cls = r.cls;
        auto press = [this, cls](bool fromPortrait) {
            return [this, cls, fromPortrait](int, int, float, float) { chooseClass(cls, fromPortrait); };
        };
        portrait(cls, 0).MouseDown = press(true);
        portrait(cls, 1).MouseDown = press(true);
        classLabel(cls).MouseDown = press(false);
    }

    lbl_Random->Click = [this] { lbl_Random_Click(); };
    lbl_OpenFile->Click = [this] { lbl_OpenFile_Click(); };
    lbl_Close->Click = [this] { lbl_Close_Click(); };
    onCloseRequest = [this] { lbl_Close_Click(); };
    lb_Info->MouseDown = [this](int button, int, float, float) { lb_Info_MouseDown(button); };
    img_Quorrel->MouseDown = [this](int, int, float, float) { img_Quorrel_MouseDown(); };

    KeyPress = escapeEnds();
    lb_Info->KeyPress = escapeEnds();
}

ui::KeyHandler MainSelectForm::escapeEnds() {
    return [this](int& keyAscii) { endOnEscape(keyAscii); };
}

void MainSelectForm::makeFocusHolders() {
    if (txt_Focus) return;
    ui::buildControls(*this, kFocusHolders);
    txt_Focus = &get<ui::TextBox>("txt_Focus");
    Command1 = &get<ui::CommandButton>("Command1");
    Command1->Click = [this] { Command1_Click(); };
    // Reachable from the keyboard only: Enter presses it as Space does.
    Command1->qbutton()->setAutoDefault(true);
    txt_Focus->KeyPress = escapeEnds();
    Command1->KeyPress = escapeEnds();
    if (isVisible()) focusWhereKeysWork();
}

void MainSelectForm::focusWhereKeysWork() {
    if (!txt_Focus) {
        // Until the focus box is made the window holds the focus itself,
        // where Esc works as well; the list would otherwise take it as the
        // window comes up, and mark its first row.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // The list has the focus only where the user put it, also when the
    // focus was lost while the window was hidden: a window manager that
    // activates the window for a moment, as the generator closes, has Qt
    // hand the list the focus, and its first row would show the mark.
    if (focusWidget() == Command1->widget()) return;
    if (infoListChosen_)
        lb_Info->widget()->setFocus(Qt::OtherFocusReason);
    else
        txt_Focus->setFocus();
}

bool MainSelectForm::eventFilter(QObject* watched, QEvent* e) {
    // Only the user's own moves count: Qt's, as a window is activated or
    // deactivated, give the focus back or take it away for a while.
    if (watched == lb_Info->widget() && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::MouseFocusReason || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
            why == Qt::ShortcutFocusReason)
            infoListChosen_ = e->type() == QEvent::FocusIn;
    }
    return ui::Form::eventFilter(watched, e);
}

ui::Picture& MainSelectForm::portrait(CharClass c, int element) const {
    return get<ui::Picture>(classRow(c).portrait, element);
}

ui::Label& MainSelectForm::classLabel(CharClass c) const { return get<ui::Label>(classRow(c).label); }

void MainSelectForm::Form_Load() {
    Show();
    MiscState& m = misc();
    m.LevelUps = 0;
    m.ReservedPoints = 0;
    m.DenOfEvilCount = 0;
    m.BookOfSkillCount = 0;
    m.DeathOfIzualCount = 0;
    m.RandomGenerating = false;
    MenuForm& menu = frm_Menu();
    menu.mnu_BookOfSkill().setCaption(questStartCaption(Quest::BookOfSkill));
    menu.mnu_DenOfEvil().setCaption(questStartCaption(Quest::DenOfEvil));
    menu.mnu_DeathOfIzual().setCaption(questStartCaption(Quest::DeathOfIzual));
}

void MainSelectForm::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // Hiding the window loses its keyboard focus; it comes back where Esc
    // and Tab work: the focus box, or where the user left it.
    focusWhereKeysWork();
}

void MainSelectForm::paintEvent(QPaintEvent* e) {
    ui::Form::paintEvent(e);
    if (focusHoldersDue_) return;
    focusHoldersDue_ = true;
    QCoreApplication::postEvent(this, new QEvent(kMakeFocusHolders), Qt::HighEventPriority);
}

bool MainSelectForm::event(QEvent* e) {
    if (e->type() != kMakeFocusHolders) return ui::Form::event(e);
    // Hidden (or on its way out) since it was drawn: the next drawing asks
    // again.
    if (isVisible())
        makeFocusHolders();
    else
        focusHoldersDue_ = false;
    return true;
}

void MainSelectForm::ResetMainHover(const char* keep) {
    for (const ClassRow& r : kClasses) portrait(r.cls, 0).setVisible(true);
    for (const char* name : kRestingLabels)
        if (!keep || std::string_view(keep) != name) get<ui::Label>(name).setForeColor(kNormal);
}

void MainSelectForm::hoverStep(const std::string& control) {
    const HoverStep* step = hoverStepFor(control);
    if (!step) return;
    if (step->resetAll) ResetMainHover(step->highlight);
    for (const char* name : step->normal)
        if (name) get<ui::Label>(name).setForeColor(kNormal);
    if (step->highlight) get<ui::Label>(step->highlight).setForeColor(kHighlight);
    if (step->portrait) get<ui::Picture>(step->portrait, 0).setVisible(false);
    if (step->contact) lbl_ContactInfo->setCaption(step->contact);
}

void MainSelectForm::chooseClass(CharClass c, bool fromPortrait) {
    const char* window = classWindowName(c);
    // A class whose window is not built yet offers nothing.
    if (!ui::Forms::hasFactory(window)) return;
    ui::Forms::get(window).Show();
    Hide();
    // A label leaves its look behind: the start window shows it again so
    // when it comes back, until the pointer crosses the background.
    if (!fromPortrait) return;
    ResetMainHover(c == CharClass::Amazon ? "lbl_OpenFile" : nullptr);
    lbl_ContactInfo->setCaption("");
}

void MainSelectForm::lbl_Random_Click() {
    if (!ui::Forms::hasFactory("frm_RandomGenerator")) return;
    ResetMainHover();
    ui::Forms::get("frm_RandomGenerator").Show();
    Hide();
}

void MainSelectForm::lbl_OpenFile_Click() {
    if (!ui::Forms::hasFactory("frm_FileOpen")) return;
    ResetMainHover();
    ui::Forms::get("frm_FileOpen").Show();
    Hide();
}

void MainSelectForm::Command1_Click() {
    // The start window stays on screen but takes no input while the
    // generator is open.
    if (ui::Forms::hasFactory("frm_RandomGenerator")) ui::Forms::get("frm_RandomGenerator").ShowModal();
}

void MainSelectForm::lbl_Close_Click() { ui::EndProgram(); }

void MainSelectForm::lb_Info_MouseDown(int button) {
    if (button == ui::vbRightButton) ui::services().popups->popup(*this, frm_Menu().mnu_Links);
}

void MainSelectForm::img_Quorrel_MouseDown() { ui::services().popups->popup(*this, frm_Menu().mnu_Quorrel); }

void MainSelectForm::endOnEscape(int& keyAscii) {
    if (keyAscii != 27) return;
    keyAscii = 0;
    ui::EndProgram();
}

}  // namespace skw
