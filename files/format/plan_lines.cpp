/*
 * Cuts raw plan bytes into owned line copies and takes a label's value out of a line by position,
 * counting spaces alone as blanks.
 */
#include "files/format/plan_lines.h"

namespace skw {

std::vector<std::string> splitPlanLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachPlanLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view lineValue(std::string_view line, std::size_t position) {
    // Position 0 would wrap in the subtraction below, and substr throws when its start lies past
    // the end.
    if (position == 0 || line.size() < position) return {};
    return trimBlanks(line.substr(position - 1));
}

}  // namespace skw
