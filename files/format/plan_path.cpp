/*
 * Derives a plan's name from its path by slicing views, and copies only the final result.
 */
#include "files/format/plan_path.h"

namespace skw {

std::string_view FileNameFromPath(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) return path.substr(separator + 1);
    // Reached only without a slash, so "D:plan.txt" gives "plan.txt".
    if (path.find(':') == 1) return path.substr(2);
    return path;
}

std::string_view StripExtension(std::string_view name) {
    // The first full stop counts: "my.plan.txt" becomes "my".
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {};
    return name.substr(0, dot);
}

std::string planNameFromPath(std::string_view path) { return std::string(StripExtension(FileNameFromPath(path))); }

}  // namespace skw
