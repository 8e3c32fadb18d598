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

#include "ui/control_row.h"
#include "ui/controls.h"

namespace skw::ui {

// Pictures come from the program's painter, which lies above this layer.
using PictureProvider = std::function<QPixmap(std::string_view key, QSize pixels)>;
void setPictureProvider(PictureProvider provider);
QPixmap pictureFor(std::string_view key, QSize pixels);

// Builds every control of the table on the form, in table order (later rows
// lie over earlier ones); the form owns them.
void buildControls(Form& form, std::span<const ControlSpec> table);

// Loads the font engines the table's captions are drawn in, small capitals
// included, as laying the captions out does; the first drawing then finds
// them loaded.
void loadCaptionFonts(std::span<const ControlSpec> table);

}  // namespace skw::ui
