#pragma once
// The one test the readers of history lines and plan lines make on a line.

#include <string_view>

namespace skw {

// Case-sensitive substring test.
inline bool lineHas(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace skw
