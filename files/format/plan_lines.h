#pragma once
// How the program cuts a plan file into lines and a line into its value.
// Files are handled as bytes: a Qt text stream would also end a line at a
// lone LF, which the program never does.

#include <string>
#include <string_view>
#include <vector>

#include "rules/core/text.h"  // lineHas, the only test any reader makes on a line

namespace skw {

// CR LF and a lone CR end a line; a lone LF stays inside the line. A file
// that ends with its terminator gives no empty line after it; a last line
// without a terminator is still a line. An empty file has no lines.
std::vector<std::string> splitPlanLines(std::string_view bytes);

// The same lines handed to `f` one by one as views into `bytes`, valid as
// long as those bytes are.
template <class F>
void forEachPlanLine(std::string_view bytes, F&& f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') continue;
        f(bytes.substr(start, i - start));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) f(bytes.substr(start));
}

// The text without the spaces at both ends (tabs and other blanks stay).
std::string_view trimBlanks(std::string_view text);

// The line from its `position`th character (1-based) to its end, trimmed of
// spaces; empty when the line is shorter. This is how the labelled lines
// ("Class:", "Level:", ...) give their values, wherever the label stands.
std::string_view lineValue(std::string_view line, std::size_t position);

}  // namespace skw
