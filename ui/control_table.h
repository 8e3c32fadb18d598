#pragma once
// A window's controls as a table: one row per control with its kind, place
// and look, in twips as the windows are laid out. A form builds its controls
// from its table and binds the ones its code uses to typed members.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include <QPixmap>
#include <QSize>

#include "ui/controls.h"

namespace skw::ui {

enum class Kind { Label, Picture, ListBox, TextBox, CheckBox, OptionButton, Frame, CommandButton, Shape, Line };

struct FontSpec {
    const char* family = nullptr;  // nullptr: the window's default font
    double points = 8.25;
    bool bold = false;
};

struct ControlSpec {
    const char* name;
    int index = -1;
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;  // for a line: x1, y1, x2, y2
    const char* caption = "";
    FontSpec font{};
    std::optional<std::uint32_t> fore{};  // text, line or border colour
    std::optional<std::uint32_t> back{};  // opaque background or shape fill
    int alignment = vbLeftJustify;
    bool visible = true;
    const char* picture = nullptr;  // picture key, painted at the control's size
    const char* tooltip = nullptr;
    int penWidth = 1;               // lines and shape borders, in pixels
    const char* container = nullptr;  // a frame of the same table, or the form
};

// Pictures come from the program's painter, which lies above this layer.
using PictureProvider = std::function<QPixmap(std::string_view key, QSize pixels)>;
void setPictureProvider(PictureProvider provider);
QPixmap pictureFor(std::string_view key, QSize pixels);

// Builds every control of the table on the form, in table order (later rows
// lie over earlier ones); the form owns them.
void buildControls(Form& form, std::span<const ControlSpec> table);

}  // namespace skw::ui
