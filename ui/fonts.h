#pragma once

#include <QFont>
#include <QRectF>
#include <span>
#include <string_view>
#include <vector>

#include "ui/control_row.h"

namespace skw::ui {

struct EngineRequest;  // ui/fontconfig_answers.h

// Maps the three font names the windows ask for onto fonts that Debian
// ships: a decorative serif for "Exocet", the metric-compatible Liberation
// fonts for "Arial" and "MS Sans Serif".
void installFontSubstitutes();

// Gives a text box that names no font the windows' default, 8.25-point
// "MS Sans Serif", rather than the desktop's. A text box is made in this
// font, so it must come before the first one.
void installTextBoxFont();

// Starts fontconfig's own set-up on a worker thread, and the choice of the
// faces that stand for the windows' font names, then works out fontconfig's
// answers for the fonts of `firstWindow`'s controls (see
// ui/fontconfig_answers.h); meant for the very start of the program, before
// the application object exists. The table must last as long as the program,
// as the windows' tables do.
void loadFontconfigAhead(std::span<const ControlSpec> firstWindow = {});

// The font engine requests that Qt puts to fontconfig as the captions, lists
// and boxes of `table` are first laid out: one for each face and size, and
// one for the small capitals of a caption with small letters.
std::vector<EngineRequest> engineRequestsFor(std::span<const ControlSpec> table);

// Starts reading the system's fonts into Qt's font database on a worker
// thread, so that the first window's text finds it filled. Needs the
// application object; the worker is joined when the application ends.
void fillFontDatabaseAhead();

QFont font(std::string_view family, double points, bool bold = false);
// A control table's font; its family must be given.
QFont font(const FontSpec& spec);

// Draws `text` in `f` off screen once, laid out in `box` by `flags` as
// QPainter::drawText lays it out: what Qt keeps of that, the font's engines,
// the text's shaping and its glyphs, serves every later drawing of it on
// screen, so text prepared while the user looks at one window is drawn
// sooner in the next. Glyphs are kept for each quarter pixel a glyph starts
// at, so the box should stand where the text will, to the fraction of a
// pixel.
void prepareText(const QFont& f, const QString& text, const QRectF& box = QRectF(0, 0, 4000, 400),
                 int flags = Qt::TextWordWrap);

}  // namespace skw::ui
