#pragma once
// The program keeps its texts as UTF-8 strings; Qt's widgets take QString.

#include <string_view>

#include <QString>

namespace skw::ui {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace skw::ui
