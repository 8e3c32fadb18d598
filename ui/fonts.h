#pragma once

#include <QFont>
#include <string_view>

namespace skw::ui {

// Maps the three font names the windows ask for onto fonts that Debian
// ships: a decorative serif for "Exocet", the metric-compatible Liberation
// fonts for "Arial" and "MS Sans Serif".
void installFontSubstitutes();

// Starts fontconfig's own set-up on a worker thread; meant for the very start
// of the program, before the application object exists.
void loadFontconfigAhead();

// Starts reading the system's fonts into Qt's font database on a worker
// thread, so that the first window's text finds it filled. Needs the
// application object; the worker is joined when the application ends.
void fillFontDatabaseAhead();

QFont font(std::string_view family, double points, bool bold = false);

}  // namespace skw::ui
