#pragma once
// A plan file dropped on the start window: a quick look that the first
// dropped file is a plan, then the plan reader, then the start window closes.

#include <string>
#include <string_view>
#include <vector>

namespace skw {

// The quick look: a plan holds "Class:" and "Level:" on one line each and
// nowhere else, so the file passes when the lines holding "Class:" plus the
// lines holding "Level:" are exactly two. The class name is the last
// "Class:" line's text from its seventh character on.
struct DropCheck {
    bool passed = false;
    std::string className;
};
DropCheck checkDroppedPlan(std::string_view bytes);

inline constexpr const char* kDropErrorTitle = "Drag and Drop Error";
inline constexpr const char* kDropInvalidTitle = "Invalid File Format";
inline constexpr const char* kDropUnreadableTitle = "Cannot Read File";

// Run by the start window with the dropped files' full paths, in the drop's
// order. Only the first is used; the others only bring a warning. The file
// is only read. When the reader has shown the plan, the start window is
// closed; when anything refuses it, the start window stays as it was.
void LoadDroppedPlanFile(const std::vector<std::string>& paths);

}  // namespace skw
