#pragma once
// The kinds of control the windows are built from, each on its Qt widget so
// captions and list rows stay readable by assistive technology.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QPixmap>
#include <QStringList>

#include "ui/control.h"
#include "ui/control_row.h"

class QLabel;
class QListWidget;
class QLineEdit;
class QCheckBox;
class QRadioButton;
class QFrame;
class QPushButton;
class QAbstractScrollArea;
class QString;

namespace skw::ui {

// Gives a list the program's one look for its selected row.
void setSelectionColours(QWidget* list);

// The program's look for scroll bars, a style sheet for QScrollBar, given once
// at start; every list hands it to its own scroll bar. Only the scroll bars
// carry it: a sheet on the application would send every widget down Qt's far
// slower style-sheet path.
void setScrollBarLook(const QString& styleSheet);
void giveScrollBarLook(QAbstractScrollArea* area);

// A list in the program's one way: one row selected at a time, no frame,
// the keyboard's focus, rows of one height, the program's scroll bar.
QListWidget* newListWidget(QWidget* parent);
// A list's text and background colours, with the one look of its selection.
void setListColours(QWidget* list, std::uint32_t fore, std::uint32_t back);

// Where a control lies: the form itself or a frame on it.
struct Place {
    int left, top, width, height;  // twips
};

class Label : public Control {
public:
    Label(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption = {});
    // The caption as the program wrote it; CR LF starts a new line on screen.
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption);
    std::uint32_t ForeColor() const { return fore_; }
    void setForeColor(std::uint32_t rgb);
    void setBackColor(std::uint32_t rgb);  // makes the label opaque
    void setAlignment(int alignment);
    void setFont(const QFont& font);
    // One line, and a caption too long for it drawn cut short with an
    // ellipsis; Caption() and the text read out stay whole.
    void setElided(bool elided);
    std::string shownText() const;  // what the label draws
    QLabel* qlabel() const;

private:
    std::string caption_;
    static constexpr std::uint32_t kNoColour = 0xFFFFFFFF;  // no RGB value
    std::uint32_t fore_ = kNoColour;                        // until the constructor sets black
};

class Picture : public Control {
public:
    Picture(Form& form, std::string name, int index, QWidget* parent, Place place);
    void setPicture(const QPixmap& pixmap);  // stretched to the control
    bool hasPicture() const { return hasPicture_; }

private:
    bool hasPicture_ = false;
};

class ListBox : public Control {
public:
    ListBox(Form& form, std::string name, int index, QWidget* parent, Place place);
    void AddItem(const std::string& item);
    // Many rows in one insertion, where one each would lay the list out anew.
    void AddItems(const std::vector<std::string>& items);
    void AddItems(const QStringList& items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;  // empty outside the list
    std::vector<std::string> Items() const;
    int ListIndex() const;  // -1 when nothing is selected
    // Selects an entry and scrolls it into view; -1 clears the selection.
    void setListIndex(int index);
    void setColors(std::uint32_t fore, std::uint32_t back);
    void setFont(const QFont& font);
    QListWidget* qlist() const;
    std::function<void()> ListClick;  // the selection changed by the user
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index, QWidget* parent, Place place, std::string text = {});
    std::string Text() const;
    void setText(const std::string& text);
    void setColors(std::uint32_t fore, std::uint32_t back);
    void setAlignment(int alignment);
    void setFont(const QFont& font);
    void setFocus();
    QLineEdit* qedit() const;
    std::function<void()> Change;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption);
    int Value() const;  // 0 unchecked, 1 checked
    // As the user's click does, a change of value runs Click.
    void setValue(int value);
    void setCaption(const std::string& caption);
    std::string Caption() const;
    void setColors(std::uint32_t fore, std::uint32_t back);
    void setFont(const QFont& font);
    QCheckBox* qcheck() const;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption);
    bool Value() const;
    void setValue(bool value);  // selecting runs Click
    std::string Caption() const;
    void setColors(std::uint32_t fore, std::uint32_t back);
    void setFont(const QFont& font);
    QRadioButton* qradio() const;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption = {});
    QWidget* inside() const { return widget(); }
    void setColors(std::uint32_t fore, std::uint32_t back);
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int index, QWidget* parent, Place place, std::string caption = {});
    QPushButton* qbutton() const;
    void setPicture(const QPixmap& pixmap);
};

// Rectangles and lines are drawn on the window and take no mouse events:
// a move over them reaches whatever lies beneath.
class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index, QWidget* parent, Place place);
    void setBorder(std::uint32_t rgb, int widthPixels);
    void setFill(std::uint32_t rgb);  // solid fill
    void setNoBorder();
};

class Line : public Control {
public:
    // From (x1, y1) to (x2, y2) in twips.
    Line(Form& form, std::string name, int index, QWidget* parent, int x1, int y1, int x2, int y2);
    void setColor(std::uint32_t rgb, int widthPixels);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }

private:
    void reshape();
    int x1_, y1_, x2_, y2_;
    int penWidth_ = 1;
};

}  // namespace skw::ui
