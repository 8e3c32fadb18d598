#pragma once
// The attribute dialog: spends attribute points on Strength, Dexterity,
// Vitality and Energy, takes back the newest allocation, and shows the
// derived Life, Stamina and Mana. Its controls are the plan's attribute state.

#include <array>
#include <string>

#include "rules/core/attributes.h"
#include "rules/core/formulas.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skw {

inline constexpr const char* kAttributeFormName = "frm_AtrributePoints";

class AttributeForm : public ui::Form {
public:
    AttributeForm();
    void Form_Load() override;

    void CalculateAtts();
    void RemoveLastAttribute();

    // The value label of an attribute.
    ui::Label& valueLabel(Attribute a) const;
    ui::Picture& button(Attribute a) const;
    void setButtonsVisible(bool visible);

    ui::Label* lbl_Points;
    ui::Label* lbl_Strength;
    ui::Label* lbl_Dexterity;
    ui::Label* lbl_Vitality;
    ui::Label* lbl_Energy;
    ui::Label* lbl_Life;
    ui::Label* lbl_Stamina;
    ui::Label* lbl_Mana;
    ui::Picture* img_Strength;
    ui::Picture* img_Dexterity;
    ui::Picture* img_Vitality;
    ui::Picture* img_Energy;
    ui::Shape* sh_Highlight;
    ui::ListBox* lb_Attributes;
    ui::Label* lbl_UndoLastAtt;
    ui::Label* lbl_Close;

    // Handlers.
    void attributeMouseDown(Attribute a, int button);
    void attributeMouseMove(Attribute a);
    void lbl_UndoLastAtt_Click();
    void lbl_Close_Click();
    void Form_MouseMove();
    void hideOnEscape(int keyAscii);
};

// The dialog, created (hidden, with its load) on first use.
AttributeForm& frm_AtrributePoints();

// The class base values written into the dialog when it is created.
void writeBaseAttributes(AttributeForm& dialog, const BaseAttributes& base);

}  // namespace skw
