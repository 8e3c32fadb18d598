#pragma once
// Saving the plan the windows hold to a plan file, and reading one back into
// a fresh class window.

#include <optional>
#include <string>
#include <string_view>

#include "files/format/plan_check.h"

class QWidget;

namespace skw {

// Writes the plan of the loaded class window to `path`. The file is written
// whole or not at all: a failure leaves any earlier file there as it was and
// is reported in a message box. Returns whether the plan was saved.
bool SaveCharacter(const std::string& path);

// Reads and checks a plan file without changing anything, for a replay into
// the window of `replayClass` (by default the class of the file's class
// line). On refusal the result holds no plan and its message says why.
PlanCheck readPlanFile(const std::string& path, std::optional<CharClass> replayClass = std::nullopt);

// Reads a plan file and replays it into a freshly loaded class window, which
// is shown. The class is the one the caller read from the file (the open
// dialog's preview, the drop's look), when it names one of the five; else the
// class of the file's class line. A file that cannot be used is refused with
// a message box over `owner`, the caller's window, and changes nothing.
// Returns whether a plan was read.
bool LoadCharacter(const std::string& path, std::string_view className = {}, QWidget* owner = nullptr);

inline constexpr const char* kProgramTitle = "Skillwright";
inline constexpr const char* kOpenRefusedTitle = "Cannot Open Character";

}  // namespace skw
