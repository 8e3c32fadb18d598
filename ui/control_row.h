#pragma once
// One row of a window's control table. Plain data with no toolkit types, so
// the classes' window tables can live beside their other data.

#include <cstdint>
#include <optional>

namespace skw::ui {

enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

enum class Kind { Label, Picture, ListBox, TextBox, CheckBox, OptionButton, Frame, CommandButton, Shape, Line };

// A weight finer than bold or not, where a window asks for one.
enum FontWeight { kWeightOfBold = 0, kLightWeight = 300, kBlackWeight = 900 };

struct FontSpec {
    const char* family = nullptr;  // nullptr: the window's default font
    double points = 8.25;
    bool bold = false;
    int weight = kWeightOfBold;
};

// The face most of the windows' plain text is set in.
inline constexpr FontSpec kStandardFont{"MS Sans Serif", 8.25, false};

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
    int penWidth = 1;                 // lines and shape borders, in pixels
    const char* container = nullptr;  // a frame of the same table, or the form
    bool elide = false;               // a label's one line, cut short with an ellipsis when too long
};

}  // namespace skw::ui
