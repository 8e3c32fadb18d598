/*
 * Builds the attribute dialog and runs the spending and taking back of attribute points. The value
 * captions are themselves the store: they are read back as numbers, changed and written again,
 * while the unspent and spent counts live in misc(). The list works as a stack, where a left press
 * on a button adds an entry and another mouse button or Undo Last removes the newest. Both paths
 * must move caption, counters and list together, then refresh the points line and the derived
 * Life, Stamina and Mana.
 */
#include "rules/attribute_form.h"

#include "rules/class_window.h"
#include "rules/core/history.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "ui/control_table.h"
#include "ui/twips.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::Kind;
constexpr auto kPale = ui::kPaleGold;
constexpr ui::FontSpec kValueFont{"Exocet", 11.25, true};
constexpr const char* kButtonTip = "Left = Add     Right = Remove last";

// Every label is transparent over the background and centred.
// clang-format off
const ControlSpec kControls[] = {
    {.name = "lbl_Points", .left = 15, .top = 45, .width = 3930, .height = 225, .caption = "Attribute Points - 0",
     .font = {"Exocet", 9.75, true}, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Strength", .left = 1170, .top = 465, .width = 525, .height = 225, .caption = "0", .font = kValueFont,
     .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Dexterity", .left = 1170, .top = 1395, .width = 525, .height = 225, .caption = "0",
     .font = kValueFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Vitality", .left = 1170, .top = 2295, .width = 525, .height = 225, .caption = "0",
     .font = kValueFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Energy", .left = 1170, .top = 3225, .width = 525, .height = 225, .caption = "0", .font = kValueFont,
     .fore = kPale, .alignment = ui::vbCenter},
    {.name = "img_Strength", .kind = Kind::Picture, .left = 1845, .top = 360, .width = 510, .height = 510,
     .picture = "new_attributes", .tooltip = kButtonTip},
    {.name = "img_Dexterity", .kind = Kind::Picture, .left = 1845, .top = 1275, .width = 510, .height = 510,
     .picture = "new_attributes", .tooltip = kButtonTip},
    {.name = "img_Vitality", .kind = Kind::Picture, .left = 1845, .top = 2205, .width = 510, .height = 510,
     .picture = "new_attributes", .tooltip = kButtonTip},
    {.name = "img_Energy", .kind = Kind::Picture, .left = 1845, .top = 3120, .width = 510, .height = 510,
     .picture = "new_attributes", .tooltip = kButtonTip},
    {.name = "lb_Attributes", .kind = Kind::ListBox, .left = 2430, .top = 375, .width = 1500, .height = 1590,
     .font = {"Arial", 8.25, false}, .fore = kPale, .back = ui::kBlack},
    {.name = "Image2", .kind = Kind::Picture, .left = 2445, .top = 2265, .width = 1440, .height = 330,
     .picture = "word_stamina"},
    {.name = "Image4", .kind = Kind::Picture, .left = 2445, .top = 2610, .width = 1440, .height = 330,
     .picture = "word_life"},
    {.name = "Image3", .kind = Kind::Picture, .left = 2445, .top = 3210, .width = 1440, .height = 330,
     .picture = "word_mana"},
    {.name = "lbl_Stamina", .left = 3315, .top = 2295, .width = 525, .height = 225, .caption = "0",
     .font = kValueFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Life", .left = 3315, .top = 2640, .width = 525, .height = 225, .caption = "0", .font = kValueFont,
     .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Mana", .left = 3315, .top = 3240, .width = 525, .height = 225, .caption = "0", .font = kValueFont,
     .fore = kPale, .alignment = ui::vbCenter},
    {.name = "Image1", .kind = Kind::Picture, .left = 510, .top = 3780, .width = 1470, .height = 345,
     .picture = "button_backdrop"},
    {.name = "lbl_UndoLastAtt", .left = 615, .top = 3855, .width = 1320, .height = 240, .caption = "Undo Last",
     .font = {"Exocet", 9.75, true}, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "img_Close", .kind = Kind::Picture, .left = 1980, .top = 3780, .width = 1470, .height = 345,
     .picture = "button_backdrop"},
    {.name = "lbl_Close", .left = 2085, .top = 3855, .width = 1320, .height = 240, .caption = "Close",
     .font = {"Exocet", 9.75, true}, .fore = kPale, .alignment = ui::vbCenter},
    // The hover frame lies over everything, off the window until needed.
    {.name = "sh_Highlight", .kind = Kind::Shape, .left = -1000, .top = -1000, .width = 510, .height = 510,
     .fore = kPale, .penWidth = 2},
};
// clang-format on

constexpr Attribute kAll[] = {Attribute::Strength, Attribute::Dexterity, Attribute::Vitality, Attribute::Energy};

// The final 0 is reached only by a value outside the four enumerators.
int baseOf(const BaseAttributes& b, Attribute a) {
    switch (a) {
        case Attribute::Strength: return b.strength;
        case Attribute::Dexterity: return b.dexterity;
        case Attribute::Vitality: return b.vitality;
        case Attribute::Energy: return b.energy;
    }
    return 0;
}

// Shows the counter as it stands at the call, so it must run after AttributePoints has changed.
// RemoveLastAttribute does not call it and leaves that to its callers.
void writePoints(AttributeForm& f) {
    f.lbl_Points->setCaption("Attribute Points - " + std::to_string(misc().AttributePoints));
}

}  // namespace

AttributeForm::AttributeForm() : ui::Form(kAttributeFormName) {
    setCaption("Attribute Points");
    setShowInTaskbar(false);
    setSizeTwips(3975, 4185);
    setPicture(ui::pictureFor("attribute_dialog", QSize(ui::px(3975), ui::px(4185))));
    // The controls must exist before the lookups by name below, and the handlers further down use
    // the pointers those lookups set. A control renamed in the table has to be renamed in its
    // lookup too.
    ui::buildControls(*this, kControls);
    lbl_Points = &get<ui::Label>("lbl_Points");
    lbl_Strength = &get<ui::Label>("lbl_Strength");
    lbl_Dexterity = &get<ui::Label>("lbl_Dexterity");
    lbl_Vitality = &get<ui::Label>("lbl_Vitality");
    lbl_Energy = &get<ui::Label>("lbl_Energy");
    lbl_Life = &get<ui::Label>("lbl_Life");
    lbl_Stamina = &get<ui::Label>("lbl_Stamina");
    lbl_Mana = &get<ui::Label>("lbl_Mana");
    img_Strength = &get<ui::Picture>("img_Strength");
    img_Dexterity = &get<ui::Picture>("img_Dexterity");
    img_Vitality = &get<ui::Picture>("img_Vitality");
    img_Energy = &get<ui::Picture>("img_Energy");
    sh_Highlight = &get<ui::Shape>("sh_Highlight");
    lb_Attributes = &get<ui::ListBox>("lb_Attributes");
    lbl_UndoLastAtt = &get<ui::Label>("lbl_UndoLastAtt");
    lbl_Close = &get<ui::Label>("lbl_Close");

    for (Attribute a : kAll) {
        ui::Picture& b = button(a);
        // The attribute is captured by value because the loop variable is gone by the time a
        // handler runs. Inside this handler, button is the mouse button and hides the method of
        // that name.
        b.MouseDown = [this, a](int button, int, float, float) { attributeMouseDown(a, button); };
        b.MouseMove = [this, a](int, int, float, float) { attributeMouseMove(a); };
    }
    lbl_UndoLastAtt->Click = [this] { lbl_UndoLastAtt_Click(); };
    // Each of the two text buttons lights itself and dims the other, so only one is white even if
    // the pointer passes between them without reaching the form's own handler.
    lbl_UndoLastAtt->MouseMove = [this](int, int, float, float) {
        lbl_UndoLastAtt->setForeColor(ui::kWhite);
        lbl_Close->setForeColor(kPale);
    };
    lbl_Close->Click = [this] { lbl_Close_Click(); };
    lbl_Close->MouseMove = [this](int, int, float, float) {
        lbl_Close->setForeColor(ui::kWhite);
        lbl_UndoLastAtt->setForeColor(kPale);
    };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    KeyPress = [this](int& key) { hideOnEscape(key); };
    // The list gets the same key handler as the form, so Esc also works while the list holds the
    // focus.
    lb_Attributes->KeyPress = [this](int& key) { hideOnEscape(key); };
    // Closed from outside it hides as by Esc, leaving the New Attributes marks.
    onCloseRequest = [this] { Hide(); };
}

// Energy leaves the switch and shares the last return, so there is a label to return on every
// path. button() below is built the same way.
ui::Label& AttributeForm::valueLabel(Attribute a) const {
    switch (a) {
        case Attribute::Strength: return *lbl_Strength;
        case Attribute::Dexterity: return *lbl_Dexterity;
        case Attribute::Vitality: return *lbl_Vitality;
        case Attribute::Energy: break;
    }
    return *lbl_Energy;
}

ui::Picture& AttributeForm::button(Attribute a) const {
    switch (a) {
        case Attribute::Strength: return *img_Strength;
        case Attribute::Dexterity: return *img_Dexterity;
        case Attribute::Vitality: return *img_Vitality;
        case Attribute::Energy: break;
    }
    return *img_Energy;
}

void AttributeForm::setButtonsVisible(bool visible) {
    for (Attribute a : kAll) button(a).setVisible(visible);
}

// Changes captions only. The entry list and the counters keep what they hold, so a caller that
// starts a plan over has to clear those separately.
void writeBaseAttributes(AttributeForm& f, const BaseAttributes& base) {
    for (Attribute a : kAttributeTestOrder) f.valueLabel(a).setCaption(std::to_string(baseOf(base, a)));
}

// The base values go in before CalculateAtts, which reads Vitality and Energy from their captions.
// With no class window loaded, the values keep the "0" from the control table, which
// attributeMouseDown relies on.
void AttributeForm::Form_Load() {
    writePoints(*this);
    if (ClassWindow* w = loadedClassForm(ClassOrder::Attributes))
        writeBaseAttributes(*this, baseAttributes(w->charClass()));
    CalculateAtts();
}

void AttributeForm::CalculateAtts() {
    const MiscState& m = misc();
    if (ClassWindow* w = loadedClassForm(ClassOrder::Attributes)) {
        // The derived values are worked out whole from the captions and counters, not adjusted
        // from their last result, so repeated calls with a class window loaded give the same
        // numbers.
        const Derived d = derivedStats(w->charClass(), val(lbl_Vitality->Caption()), val(lbl_Energy->Caption()),
                                       m.LevelUps, m.GoldenBirdCount);
        lbl_Life->setCaption(std::to_string(d.life));
        lbl_Stamina->setCaption(std::to_string(d.stamina));
        lbl_Mana->setCaption(std::to_string(d.mana));
        return;
    }
    // With no class window the three values stay; only the Golden Bird bonus applies.
    if (m.GoldenBirdCount >= 1 && m.GoldenBirdCount <= 3)
        lbl_Life->setCaption(std::to_string(static_cast<long long>(val(lbl_Life->Caption())) + 20 * m.GoldenBirdCount));
}

// Takes back the newest entry, the last in the list. With a class window loaded the entry's text
// decides which value drops; without one, only the counters and the list step back.
void AttributeForm::RemoveLastAttribute() {
    MiscState& m = misc();
    // Nothing to take back: no point may be refunded out of thin air, with or
    // without a class window behind the dialog.
    if (lb_Attributes->ListCount() == 0) return;
    lb_Attributes->setListIndex(lb_Attributes->ListCount() - 1);
    ClassWindow* w = loadedClassForm(ClassOrder::Attributes);
    if (w) {
        const std::string entry = lb_Attributes->List(lb_Attributes->ListIndex());
        const std::optional<Attribute> found = attributeNamedIn(entry);
        // An entry that names no attribute ends the undo here, before the counters or the list
        // change, but it stays selected.
        if (!found) return;
        ui::Label& value = valueLabel(*found);
        const int base = baseOf(baseAttributes(w->charClass()), *found);
        // The class's base value is the floor. Over a base of 20, a caption of 21 becomes 20,
        // while one of 20 stays.
        if (val(value.Caption()) > base) value.setCaption(std::to_string(valInt(value.Caption()) - 1));
    }
    // The two counters move in opposite directions, so their sum is kept: 2 unspent and 5 spent
    // become 3 and 4.
    m.AttributePoints += 1;
    m.AttributesSpent -= 1;
    lb_Attributes->setListIndex(lb_Attributes->ListCount() - 1);
    lb_Attributes->RemoveItem(lb_Attributes->ListCount() - 1);
    lb_Attributes->setListIndex(-1);
    // Brings the buttons back after the last point had been spent and they were hidden, now that
    // one is free again.
    setButtonsVisible(m.AttributePoints != 0);
    CalculateAtts();
}

// The left button spends a point; every other button takes back the newest entry, whichever
// attribute's picture was pressed. A left press with no points left changes neither values nor
// list.
void AttributeForm::attributeMouseDown(Attribute a, int button) {
    MiscState& m = misc();
    if (button == ui::vbLeftButton) {
        if (m.AttributePoints > 0) {
            ui::Label& value = valueLabel(a);
            value.setCaption(std::to_string(valInt(value.Caption()) + 1));
            m.AttributePoints -= 1;
            m.AttributesSpent += 1;
            // The entry is numbered with the count after the increment, so with 4 points already
            // spent the new entry starts with "5: ". As an undo lowers the count, the next entry
            // reuses the freed number.
            lb_Attributes->AddItem(std::to_string(m.AttributesSpent) + ": " + attributeName(a));
        }
    } else if (val(lbl_Strength->Caption()) > 0) {
        // Every button tests Strength: only a dialog whose values were never
        // written holds 0 there.
        RemoveLastAttribute();
    }
    writePoints(*this);
    // Keeps the newest entry selected. On an empty list this gives -1, which is no selection.
    lb_Attributes->setListIndex(lb_Attributes->ListCount() - 1);
    // Only hides the buttons; showing them again is left to RemoveLastAttribute.
    if (m.AttributePoints == 0) setButtonsVisible(false);
    // A spent point reaches Life, Stamina and Mana only through this call.
    CalculateAtts();
}

// The frame has the same 510 by 510 size as the buttons, so copying the corner is enough to
// surround one.
void AttributeForm::attributeMouseMove(Attribute a) {
    ui::Picture& b = button(a);
    sh_Highlight->setLeft(b.Left());
    sh_Highlight->setTop(b.Top());
}

void AttributeForm::lbl_UndoLastAtt_Click() {
    RemoveLastAttribute();
    writePoints(*this);
    // Also clears the selection that RemoveLastAttribute leaves behind when it stops at an entry
    // naming no attribute.
    lb_Attributes->setListIndex(-1);
}

void AttributeForm::lbl_Close_Click() {
    Hide();
    for (ClassWindow* w : loadedClassForms(ClassOrder::Attributes)) {
        // The marks go out only when nothing is left to spend; with points remaining, closing
        // leaves them on as a reminder.
        if (misc().AttributePoints == 0) {
            w->lbl_NewAttributes->setVisible(false);
            w->img_NewAtts->setVisible(false);
        }
    }
}

// Undoes the hover effects once the pointer is over the bare form. At -1000 the 510 wide frame
// ends at -490, fully outside the window.
void AttributeForm::Form_MouseMove() {
    sh_Highlight->setLeft(-1000);
    sh_Highlight->setTop(-1000);
    lbl_UndoLastAtt->setForeColor(kPale);
    lbl_Close->setForeColor(kPale);
}

void AttributeForm::hideOnEscape(int keyAscii) {
    // 27 is the Esc character; other keys pass through untouched.
    if (keyAscii == 27) Hide();
}

// The reference is good only until the form is unloaded, which LoadCharacter does before each
// replay, so fetch it anew instead of keeping it across a load.
AttributeForm& frm_AtrributePoints() { return ui::Forms::get<AttributeForm>(kAttributeFormName); }

}  // namespace skw
