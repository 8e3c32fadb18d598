#pragma once
// The start window: the class choice, the way into a saved plan and into the
// random generator, the designer's and the links popups, and the end of the
// program. Its look is a fixed picture with label buttons that light up under
// the pointer; a highlight stays until another hover step clears it.

#include <span>
#include <string>

#include "rules/core/char_class.h"
#include "ui/control_row.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skw {

inline constexpr const char* kMainSelectName = "frm_MainSelect";

class MainSelectForm : public ui::Form {
public:
    MainSelectForm();

    // The window's controls, as its table gives them.
    static std::span<const ui::ControlSpec> controlTable();

    void Form_Load() override;

    // The resting look of the portraits and label buttons; `keep` names a
    // label that keeps its colour (null: none).
    void ResetMainHover(const char* keep = nullptr);

    // The hover step that a pointer move over the named control runs (the
    // window itself is kWindowHover).
    void hoverStep(const std::string& control);

    // Choosing a class by a press on its portrait or its label.
    void chooseClass(CharClass c, bool fromPortrait);

    void lbl_Random_Click();
    void lbl_OpenFile_Click();
    void Command1_Click();
    void lbl_Close_Click();
    void lb_Info_MouseDown(int button);
    void img_Quorrel_MouseDown();
    void endOnEscape(int& keyAscii);

    ui::Label* lbl_ContactInfo = nullptr;
    ui::Label* lbl_Random = nullptr;
    ui::Label* lbl_OpenFile = nullptr;
    ui::Label* lbl_Close = nullptr;
    ui::Label* lbl_Title = nullptr;
    ui::Label* lbl_Version = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Picture* img_Quorrel = nullptr;
    ui::ListBox* lb_Info = nullptr;
    // Null until the window has first been drawn, or makeFocusHolders().
    ui::TextBox* txt_Focus = nullptr;
    ui::CommandButton* Command1 = nullptr;
    // Makes the two hidden key controls now, if they are not made yet (the
    // window makes them itself once it has first been drawn).
    void makeFocusHolders();

    // The portrait elements, (0) normal over (1) highlighted, and the label
    // of a class.
    ui::Picture& portrait(CharClass c, int element) const;
    ui::Label& classLabel(CharClass c) const;

    static constexpr const char* kWindowHover = "";

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void bindControls();
    void focusWhereKeysWork();
    ui::KeyHandler escapeEnds();
    bool focusHoldersDue_ = false;
    // Whether the user last put the focus on the info list (a click, Tab, a
    // shortcut) rather than taking it elsewhere; Qt handing the list the
    // focus as the window is activated does not count.
    bool infoListChosen_ = false;
};

// The rows of lb_Info, and the contact lines shown over img_Quorrel.
extern const char* const kInfoRows[11];
extern const char* const kContactLines;

}  // namespace skw
