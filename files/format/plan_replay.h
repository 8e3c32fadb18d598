#pragma once
// The plan reader's replay: every line, from the class line on, goes through
// the same fixed sequence of substring tests, and each test that matches
// applies its effect to the target. Nothing checks the rules of planning: a
// skill above 20 or a level above 99 is applied as the file has it.

#include <span>
#include <string>
#include <vector>

#include "files/format/plan_check.h"
#include "files/format/plan_skill_names.h"
#include "files/format/plan_target.h"

namespace skw {

struct ReplayTotals {
    int levelCount = 0;  // lines that stood for a level gained
};

// Replays a plan that passed the check.
void replayPlan(const CheckedPlan& plan, PlanTarget& target);

// The replay in its two steps: the substring tests of every line, then the
// effects of what they found, on lines of the given class starting at the
// class line. Meant for checked lines: a header value that does not read as
// a number is taken as 0, one outside 16 bits as the nearest end.
std::vector<PlanLineMatch> matchLines(const PlanSkillNames& names, std::span<const std::string_view> lines);
ReplayTotals replayMatchedLines(const PlanSkillNames& names, std::span<const std::string_view> lines,
                                std::span<const PlanLineMatch> matches, const PlanStart& start, PlanTarget& target);

}  // namespace skw
