#pragma once

#include <QFont>
#include <string_view>

namespace skw::ui {

// Maps the three font names the windows ask for onto fonts that Debian
// ships: a decorative serif for "Exocet", the metric-compatible Liberation
// fonts for "Arial" and "MS Sans Serif".
void installFontSubstitutes();

QFont font(std::string_view family, double points, bool bold = false);

}  // namespace skw::ui
