/*
 * Builds the random generator dialog from a control table, keeps its choices in the shared state
 * behind misc(), and turns them into a request for a class window. Form_Load sets the default
 * class and trees, and clicks on the options and boxes then rewrite RandomClass and RandomTrees at
 * once. The level is read when Generate is pressed: lbl_Generate_Click checks and stores it, and
 * RandomCharGen draws what was left open, asks for consent and opens the class window. Several
 * paths end by unloading the form, so whatever follows an unload may use locals, constants and
 * shared state, but no member.
 */
#include "shell/random_generator_form.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>

#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "shell/main_select_form.h"
#include "shell/random_char_gen.h"
#include "skilltree/skill_tree_form.h"
#include "ui/control_table.h"
#include "ui/services.h"
#include "ui/twips.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::Kind;
constexpr auto kNormal = ui::kGold;
constexpr auto kHighlight = ui::kBrightGold;
constexpr auto kBlack = ui::kBlack;
constexpr ui::FontSpec kDialogFont = ui::kStandardFont;
constexpr ui::FontSpec kSmallPrint{"Arial", 6.75, false};
constexpr ui::FontSpec kTabFont{"Exocet", 6.75, true};
constexpr ui::FontSpec kButtonFont{"Exocet", 12, true};
// The two page names serve as a frame's own name, as the container of its controls in kControls
// and as the lookup key in bindControls, so all three uses must keep the same text.
constexpr const char* kCharacterPage = "fr_CharacterSelect";
constexpr const char* kTreePage = "fr_TreeSelect";

// Two pages share one place; the Character page lies on top, so it comes
// second. The button pictures lie beneath their labels.
// clang-format off
const ControlSpec kControls[] = {
    {.name = "fr_TreeSelect", .kind = Kind::Frame, .left = 615, .top = 135, .width = 2625, .height = 2625, .back = kBlack},
    {.name = "lbl_skilltitle", .left = 585, .top = 315, .width = 1410, .height = 210, .caption = "Skill Tree Selection", .font = kDialogFont, .fore = kNormal, .alignment = ui::vbCenter, .container = kTreePage},
    {.name = "chb_Tree1", .kind = Kind::CheckBox, .left = 345, .top = 855, .width = 1995, .height = 240, .caption = "Tree 1", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kTreePage},
    {.name = "chb_Tree2", .kind = Kind::CheckBox, .left = 345, .top = 1140, .width = 1995, .height = 240, .caption = "Tree 2", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kTreePage},
    {.name = "chb_Tree3", .kind = Kind::CheckBox, .left = 345, .top = 1425, .width = 1995, .height = 240, .caption = "Tree 3", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kTreePage},
    {.name = "chb_All", .kind = Kind::CheckBox, .left = 345, .top = 1710, .width = 1995, .height = 240, .caption = "All trees", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kTreePage},
    // The per-skill cap is never offered: its box stays "0".
    {.name = "Label3", .left = 510, .top = 2025, .width = 1860, .height = 225, .caption = "Limit skills to max this level", .font = kDialogFont, .fore = kNormal, .visible = false, .container = kTreePage},
    {.name = "Label4", .left = 795, .top = 2220, .width = 1275, .height = 225, .caption = "0 = No Cap", .font = kSmallPrint, .fore = kNormal, .alignment = ui::vbCenter, .visible = false, .container = kTreePage},
    {.name = "txt_SkillCap", .kind = Kind::TextBox, .left = 1170, .top = 2400, .width = 435, .height = 225, .caption = "0", .font = kDialogFont, .fore = kNormal, .back = kHighlight, .alignment = ui::vbCenter, .visible = false, .container = kTreePage},

    {.name = "fr_CharacterSelect", .kind = Kind::Frame, .left = 615, .top = 135, .width = 2625, .height = 2625, .back = kBlack},
    {.name = "opt_Amazon", .kind = Kind::OptionButton, .left = 735, .top = 45, .width = 1320, .height = 285, .caption = "Amazon", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kCharacterPage},
    {.name = "opt_Barbarian", .kind = Kind::OptionButton, .left = 735, .top = 360, .width = 1320, .height = 285, .caption = "Barbarian", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kCharacterPage},
    {.name = "opt_Necromancer", .kind = Kind::OptionButton, .left = 735, .top = 675, .width = 1320, .height = 285, .caption = "Necromancer", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kCharacterPage},
    {.name = "Opt_Paladin", .kind = Kind::OptionButton, .left = 735, .top = 990, .width = 1320, .height = 285, .caption = "Paladin", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kCharacterPage},
    {.name = "opt_Sorceress", .kind = Kind::OptionButton, .left = 735, .top = 1305, .width = 1320, .height = 285, .caption = "Sorceress", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kCharacterPage},
    {.name = "opt_Random", .kind = Kind::OptionButton, .left = 735, .top = 1620, .width = 1320, .height = 285, .caption = "Random", .font = kDialogFont, .fore = kNormal, .back = kBlack, .container = kCharacterPage},
    {.name = "Label1", .left = 750, .top = 2040, .width = 1275, .height = 225, .caption = "Up To This Level:", .font = kDialogFont, .fore = kNormal, .container = kCharacterPage},
    {.name = "Label2", .left = 750, .top = 2235, .width = 1275, .height = 225, .caption = "0 = Random level", .font = kSmallPrint, .fore = kNormal, .alignment = ui::vbCenter, .container = kCharacterPage},
    {.name = "txt_Level", .kind = Kind::TextBox, .left = 1170, .top = 2400, .width = 435, .height = 225, .caption = "0", .font = kDialogFont, .fore = kNormal, .back = kHighlight, .alignment = ui::vbCenter, .tooltip = "0 to 99, 0 = Random level", .container = kCharacterPage},

    {.name = "Image3", .kind = Kind::Picture, .left = 780, .top = 2745, .width = 1200, .height = 375, .picture = "tab_button"},
    {.name = "lbl_CharacterTab", .left = 1035, .top = 2820, .width = 750, .height = 210, .caption = "Character", .font = kTabFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Image4", .kind = Kind::Picture, .left = 1995, .top = 2745, .width = 1200, .height = 375, .picture = "tab_button"},
    {.name = "lbl_SkillTreeTab", .left = 2250, .top = 2835, .width = 750, .height = 210, .caption = "Skill Tree", .font = kTabFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Image2", .kind = Kind::Picture, .left = 315, .top = 3060, .width = 1635, .height = 540, .picture = "main_button"},
    {.name = "lbl_Cancel", .left = 315, .top = 3195, .width = 1635, .height = 315, .caption = "Cancel", .font = kButtonFont, .fore = kNormal, .alignment = ui::vbCenter},
    {.name = "Image1", .kind = Kind::Picture, .left = 1905, .top = 3060, .width = 1635, .height = 540, .picture = "main_button"},
    {.name = "lbl_Generate", .left = 1935, .top = 3195, .width = 1560, .height = 315, .caption = "Generate", .font = kButtonFont, .fore = kNormal, .alignment = ui::vbCenter},
};
// clang-format on

// The gold marks of the option buttons (round) and the check boxes (square),
// one rule for both kinds of button.
std::string buttonMarks(const std::string& widget, bool round) {
    // The result is three style rules joined into one string: the button's text, its empty mark
    // and its ticked mark. With 7px inside and a 1px border on both sides a mark is 9px wide, so a
    // 4px corner radius makes it look round; without the radius it stays square.
    const std::string normal = ui::styleColour(kNormal), highlight = ui::styleColour(kHighlight);
    const std::string corner = round ? " border-radius: 4px;" : "";
    return widget + " { color: " + normal + "; background: black; }" +  //
           widget + "::indicator { width: 7px; height: 7px; border: 1px solid " + normal + ";" + corner +
           " background: black; }" +  //
           widget + "::indicator:checked { background: " + highlight + "; }";
}
std::string optionMarks() { return buttonMarks("QRadioButton", true); }
std::string checkMarks() { return buttonMarks("QCheckBox", false); }

// `option` must equal the caption of an option button, since that caption is the search key.
// `captions` runs from tree 1 to tree 3 at indexes 0 to 2.
struct TreeCaptionRow {
    const char* option;
    std::array<const char*, 3> captions;
};

// clang-format off
const TreeCaptionRow kTreeCaptions[] = {
    {"Amazon", {"Javalin and Spear", "Passive and Magic", "Bow and Crossbow"}},
    {"Barbarian", {"Combat Masteries", "Warcries", "Combat Skills"}},
    {"Necromancer", {"Summoning Skills", "Bone And Poison Skills", "Curses"}},
    {"Paladin", {"Offensive Aura's", "Combat Skills", "Defensive Aura's"}},
    {"Sorceress", {"Fire Skills", "Lightning Skills", "Cold Skills"}},
    {"Random", {"Tree 1", "Tree 2", "Tree 3"}},
};
// clang-format on

// Key releases in the level box; the control layer hands on presses only.
class KeyUpFilter : public QObject {
public:
    explicit KeyUpFilter(std::function<void(int)> onRelease) : onRelease_(std::move(onRelease)) {}
    // The filter only watches: returning false lets the release travel on to the level box as
    // usual. The callback runs before the box has handled the release itself.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            // A key held down can send a stream of releases marked as auto-repeat. Skipping them
            // leaves one check per real release, so a bad entry does not raise its message again
            // and again.
            if (!k->isAutoRepeat()) onRelease_(k->key());
        }
        return false;
    }

private:
    std::function<void(int)> onRelease_;
};

}  // namespace

// The comparison is by content and case-sensitive. An empty or unknown name falls through to the
// neutral captions instead of failing.
std::array<const char*, 3> treeCaptions(const std::string& option) {
    for (const TreeCaptionRow& r : kTreeCaptions)
        if (option == r.option) return r.captions;
    // Index 5 is the "Random" row, so that row must stay sixth when the table is changed.
    return kTreeCaptions[5].captions;
}

RandomGeneratorForm::RandomGeneratorForm() : ui::Form(kRandomGeneratorName) {
    setCaption("Random Character Generator");
    // At 15 twips to the pixel, 3840 by 3825 is 256 by 255 pixels, the size asked for the
    // background picture below. Change the two together.
    setSizeTwips(3840, 3825);
    setPicture(ui::pictureFor("generator_background", QSize(256, 255)));
    // The controls must exist before bindControls looks them up by name.
    ui::buildControls(*this, kControls);
    bindControls();
}

// Defaulted here and not in the header, because deleting the QObject held by keyUpFilter_ needs
// the complete type, which the header only declares forward.
RandomGeneratorForm::~RandomGeneratorForm() = default;

// Runs once, from the constructor. The pointers it fills are borrowed from the form's controls,
// and classOptions and treeBox can be used only after they are set, which is why the lookups come
// first.
void RandomGeneratorForm::bindControls() {
    opt_Amazon = &get<ui::OptionButton>("opt_Amazon");
    opt_Barbarian = &get<ui::OptionButton>("opt_Barbarian");
    opt_Necromancer = &get<ui::OptionButton>("opt_Necromancer");
    Opt_Paladin = &get<ui::OptionButton>("Opt_Paladin");
    opt_Sorceress = &get<ui::OptionButton>("opt_Sorceress");
    opt_Random = &get<ui::OptionButton>("opt_Random");
    txt_Level = &get<ui::TextBox>("txt_Level");
    txt_SkillCap = &get<ui::TextBox>("txt_SkillCap");
    chb_Tree1 = &get<ui::CheckBox>("chb_Tree1");
    chb_Tree2 = &get<ui::CheckBox>("chb_Tree2");
    chb_Tree3 = &get<ui::CheckBox>("chb_Tree3");
    chb_All = &get<ui::CheckBox>("chb_All");
    fr_CharacterSelect = &get<ui::Frame>(kCharacterPage);
    fr_TreeSelect = &get<ui::Frame>(kTreePage);
    lbl_Generate = &get<ui::Label>("lbl_Generate");
    lbl_Cancel = &get<ui::Label>("lbl_Cancel");
    lbl_CharacterTab = &get<ui::Label>("lbl_CharacterTab");
    lbl_SkillTreeTab = &get<ui::Label>("lbl_SkillTreeTab");

    // The opening state is set before any handler listens.
    opt_Random->setValue(true);
    // "All trees" ticked with the three tree boxes empty is the same choice as the "123" that
    // Form_Load stores.
    chb_All->setValue(1);
    for (QLineEdit* box : {txt_Level->qedit(), txt_SkillCap->qedit()}) box->setFrame(false);
    // On black the toolkit's own marks would vanish: draw them in the
    // dialog's gold.
    const QString options = QString::fromStdString(optionMarks()), checks = QString::fromStdString(checkMarks());
    for (ui::OptionButton* o : classOptions()) o->qradio()->setStyleSheet(options);
    for (ui::CheckBox* c : {chb_Tree1, chb_Tree2, chb_Tree3, chb_All}) c->qcheck()->setStyleSheet(checks);

    // The caption doubles as data: it is stored as the class name, which RandomCharGen compares
    // with "Random" and hands to classFromName. Rewording a caption therefore changes the logic
    // too.
    for (ui::OptionButton* o : classOptions()) o->Click = [o] { misc().RandomClass = o->Caption(); };
    // `t` is captured by value, so each box keeps its own number; a reference would outlive the
    // loop variable.
    for (int t = 1; t <= 3; ++t) treeBox(t).Click = [this, t] { treeBoxClick(t); };
    chb_All->Click = [this] { chb_All_Click(); };

    lbl_Generate->Click = [this] { lbl_Generate_Click(); };
    lbl_Cancel->Click = [this] { lbl_Cancel_Click(); };
    // Closing the window by its frame takes the same path as Cancel, so the start window comes
    // back either way.
    onCloseRequest = [this] { lbl_Cancel_Click(); };
    lbl_CharacterTab->Click = [this] { lbl_CharacterTab_Click(); };
    lbl_SkillTreeTab->Click = [this] { lbl_SkillTreeTab_Click(); };

    // installEventFilter takes no ownership. The member keeps the filter alive as long as the
    // form, and the captured `this` is valid for the same time.
    keyUpFilter_ = std::make_unique<KeyUpFilter>([this](int qtKey) { txt_Level_KeyUp(qtKey); });
    txt_Level->widget()->installEventFilter(keyUpFilter_.get());

    // One handler is given to the form, the level box, the options and the check boxes, so that
    // Enter and Esc work whichever of them has the focus.
    auto keys = [this](int& keyAscii) { dialogKeyPress(keyAscii); };
    KeyPress = keys;
    txt_Level->KeyPress = keys;
    for (ui::OptionButton* o : classOptions()) o->KeyPress = keys;
    for (ui::CheckBox* c : {chb_Tree1, chb_Tree2, chb_Tree3, chb_All}) c->KeyPress = keys;

    for (ui::Label* l : {lbl_Generate, lbl_Cancel, lbl_CharacterTab, lbl_SkillTreeTab})
        l->MouseMove = [this, l](int, int, float, float) { hoverLabels(l); };
    // The labels have no handler for the pointer leaving them. The highlight goes out when the
    // pointer next moves over the form or one of the two pages.
    auto rest = [this](int, int, float, float) { hoverLabels(nullptr); };
    MouseMove = rest;
    fr_CharacterSelect->MouseMove = rest;
    fr_TreeSelect->MouseMove = rest;
}

std::array<ui::OptionButton*, 6> RandomGeneratorForm::classOptions() const {
    return {opt_Amazon, opt_Barbarian, opt_Necromancer, Opt_Paladin, opt_Sorceress, opt_Random};
}

// A number other than 1 or 2 yields the third box, so callers must keep to 1 to 3.
ui::CheckBox& RandomGeneratorForm::treeBox(int treeNumber) const {
    return treeNumber == 1 ? *chb_Tree1 : treeNumber == 2 ? *chb_Tree2 : *chb_Tree3;
}

// Brings the shared state in line with the opening state of the controls, so that choices from an
// earlier opening do not carry over. RandomLevels and RandomSkillCap are left alone here because
// Generate writes both.
void RandomGeneratorForm::Form_Load() {
    misc().RandomClass = opt_Random->Caption();
    misc().RandomTrees = "123";
}

// ---- tree boxes ----

void RandomGeneratorForm::writeRandomTrees() {
    // Collects the numbers of the ticked boxes in rising order: boxes 1 and 3 give "13".
    std::string digits;
    for (int t = 1; t <= 3; ++t)
        if (treeBox(t).Value()) digits += char('0' + t);
    // The `||` binds tighter than the `?:`, so either condition selects "123". With no box ticked
    // the result is still the full set, and RandomTrees is never empty.
    misc().RandomTrees = chb_All->Value() || digits.empty() ? "123" : digits;
}

// Keeps "All trees" and the single boxes exclusive: ticking a tree clears All, and unticking the
// last tree brings All back. If Tree 2 alone is ticked and then unticked, All is ticked and
// RandomTrees goes from "2" to "123".
void RandomGeneratorForm::treeBoxClick(int treeNumber) {
    if (treeBox(treeNumber).Value()) {
        chb_All->setValue(0);
    } else if (!chb_Tree1->Value() && !chb_Tree2->Value() && !chb_Tree3->Value()) {
        chb_All->setValue(1);
    }
    // Written last, after the boxes have settled, because the string is read back from them.
    writeRandomTrees();
}

void RandomGeneratorForm::chb_All_Click() {
    // Ticking All clears the three single boxes. The other branch looks at those boxes before it
    // complains, since All may also be off because a tree box was ticked, and then a choice exists
    // and no message is due.
    if (chb_All->Value()) {
        for (int t = 1; t <= 3; ++t) treeBox(t).setValue(0);
    } else if (!chb_Tree1->Value() && !chb_Tree2->Value() && !chb_Tree3->Value()) {
        // Unticked by the user with no tree box ticked: no tree would be left.
        ui::MsgBox(kTreeSelectionError, ui::vbOKOnly, "Selection Error", this);
        // The tick is put back after the message, so the dialog returns to a valid choice without
        // further action by the user.
        chb_All->setValue(1);
    }
    writeRandomTrees();
}

// ---- pages ----

void RandomGeneratorForm::lbl_CharacterTab_Click() {
    fr_CharacterSelect->setVisible(true);
    fr_TreeSelect->setVisible(false);
}

// The tree captions depend on the class, and the class options sit on the other page, so
// refreshing the captions each time this page opens is enough. Changing captions leaves the ticks
// as they were.
void RandomGeneratorForm::lbl_SkillTreeTab_Click() {
    fr_TreeSelect->setVisible(true);
    fr_CharacterSelect->setVisible(false);
    std::string selected;
    for (ui::OptionButton* o : classOptions())
        if (o->Value()) selected = o->Caption();
    const auto captions = treeCaptions(selected);
    // Tree numbers start at 1 and the caption array at 0.
    for (int t = 1; t <= 3; ++t) treeBox(t).setCaption(captions[t - 1]);
}

// ---- level box ----

void RandomGeneratorForm::txt_Level_KeyUp(int qtKey) {
    // Enter and Esc change no text, and may have closed the dialog already.
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Escape) return;
    // The form acts only while it is still the one registered under its name; a release that
    // arrives after an unload must not open a message or change the box.
    if (ui::Forms::find(formName()) != this) return;
    const std::string text = txt_Level->Text();
    // An empty box is tolerated while typing, so the user can delete the old number before
    // entering a new one. Generate makes its own check.
    if (text.empty()) return;
    const std::optional<double> level = parseNumber(text);
    // The range is tested on the unrounded value: 12.5 passes, while 99.4 is refused and the box
    // goes back to "0".
    if (level && *level >= 0 && *level <= 99) return;
    ui::MsgBox(kLevelEntryError, ui::vbOKOnly, "Entry Error", this);
    txt_Level->setText("0");
}

// Checks the level again, because text can change without a key release, for instance by pasting
// with the mouse, and because the release check skips Enter.
void RandomGeneratorForm::lbl_Generate_Click() {
    const std::optional<double> typed = parseNumber(txt_Level->Text());
    // Rounding comes before the range test, so 99.4 counts as 99 here. Text that is no number
    // becomes -1, which is outside the range as well.
    const double level = typed ? roundHalfEven(*typed) : -1;
    if (!typed || level < 0 || level > 99) {
        ui::MsgBox(kLevelEntryError, ui::vbOKOnly, "Entry Error", this);
        return;
    }
    // Must be stored before RandomCharGen runs, which reads the level from the shared state and
    // takes 0 as an order to draw one.
    misc().RandomLevels = static_cast<int>(level);
    RandomCharGen();
}

// ---- keys, leaving, hover ----

void RandomGeneratorForm::dialogKeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        // The key is cleared before the action, not after it, since the action can unload this
        // form.
        keyAscii = 0;
        lbl_Generate_Click();
    } else if (keyAscii == 27) {
        keyAscii = 0;
        backToStart();
    }
}

// The start window is shown first and the unload comes last, so no member is used once the form
// may be gone.
void RandomGeneratorForm::lbl_Cancel_Click() {
    if (ui::Forms::hasFactory(kMainSelectName)) ui::Forms::get(kMainSelectName).Show();
    ui::Forms::unload(formName());
}

// Unloads first, in contrast to lbl_Cancel_Click. That works because the line after it uses only
// static calls and a constant, nothing of this form.
void RandomGeneratorForm::backToStart() {
    ui::Forms::unload(formName());
    if (ui::Forms::hasFactory(kMainSelectName)) ui::Forms::get(kMainSelectName).Show();
}

// Recolours all four labels on every call, so at most one is lit and no earlier label has to be
// remembered. A null pointer matches none of them and puts all back to normal.
void RandomGeneratorForm::hoverLabels(const ui::Label* lit) {
    for (ui::Label* l : {lbl_Generate, lbl_Cancel, lbl_CharacterTab, lbl_SkillTreeTab})
        l->setForeColor(l == lit ? kHighlight : kNormal);
}

// Generate's second half: from the dialog's choices to a generation request,
// confirmed by the user and served by the class window's load.

namespace {

// Levels below 12 are drawn again: a drawn character has its first skill
// rows open.
int drawLevel() {
    // Repeats until the level is at least 12. Each refused draw uses up one ui::Rnd() value, so
    // the number of values taken before the class draw varies.
    int level = 0;
    do level = levelOfDraw(ui::Rnd());
    while (level < 12);
    return level;
}

// Text that is no number, or a number beyond 16 bits, gives 0, which the dialog's label describes
// as no cap. The range is tested before the cast to int.
int capOf(const std::string& text) {
    const std::optional<double> cap = parseNumber(text);
    return cap && fitsInt16(*cap) ? static_cast<int>(roundHalfEven(*cap)) : 0;
}

}  // namespace

// Expects RandomLevels from lbl_Generate_Click and RandomClass from the option buttons. It
// replaces "Random" and level 0 with drawn values before it asks, so the user confirms the actual
// class and level.
void RandomGeneratorForm::RandomCharGen() {
    MiscState& m = misc();
    m.RandomSkillCap = capOf(txt_SkillCap->Text());

    // Remembered now because the draw below overwrites RandomClass with a real name;
    // withdrawRequest needs to know afterwards that the class was drawn.
    const bool classDrawn = m.RandomClass == "Random";
    // A chosen class with level 0 draws its level too, so no request ever
    // names level 0.
    if (m.RandomLevels == 0) m.RandomLevels = drawLevel();
    // The class is drawn after the level. Both take from the same random source, so swapping the
    // two changes what a given sequence produces.
    if (classDrawn) {
        m.RandomClassRoll = classRollOfDraw(ui::Rnd());
        m.RandomClass = className(classOfRoll(m.RandomClassRoll));
    } else {
        // No roll is made for a chosen class; the fixed value replaces a roll left from an earlier
        // request.
        m.RandomClassRoll = 1000;
    }

    const int answer = ui::MsgBox(generatorConfirmation(m.RandomClass, m.RandomLevels), ui::vbYesNo | ui::vbNoIcon,
                                  kGeneratorTitle, this);
    // Any answer but Yes withdraws the request. RandomLevels keeps its value, which does no harm
    // because the next Generate writes it again from the box.
    if (answer != ui::vbYes) {
        withdrawRequest(classDrawn);
        return;
    }

    const std::optional<CharClass> cls = classFromName(m.RandomClass);
    // The name stays empty when the class is unknown; the test of `cls` in the next condition
    // comes first, so the empty name is never looked up.
    const std::string window = cls ? classWindowName(*cls) : "";
    if (!cls || !ui::Forms::hasFactory(window)) {
        ui::MsgBox(classNotReadyText(m.RandomClass), ui::vbOKOnly, kGeneratorTitle, this);
        m.RandomLevels = 0;
        m.RandomGenerating = false;
        withdrawRequest(classDrawn);
        return;
    }

    // Set before the class window is fetched, because that window's load serves the request and
    // must find it pending.
    m.RandomGenerating = true;
    // The dialog goes first; nothing of it is touched after this.
    ui::Forms::unload(formName());
    // find can return null, so the start window is hidden only if there is one.
    if (ui::Form* start = ui::Forms::find(kMainSelectName)) start->Hide();
    // `window` is a local string and so still valid after the dialog has been unloaded.
    ui::Forms::get<SkillTreeForm>(window).showGenerated();
}

// A chosen class stays in RandomClass, as its option button is still selected. A drawn one must go
// back to "Random": otherwise the next Generate would take the drawn name for the user's choice
// while the dialog still shows Random.
void RandomGeneratorForm::withdrawRequest(bool classWasDrawn) {
    MiscState& m = misc();
    m.RandomClassRoll = 0;
    if (!classWasDrawn) return;
    m.RandomClass = opt_Random->Caption();
    opt_Random->widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace skw
