#pragma once
// Row gates: a skill of a row that opens at level R may take a point only once
// the row is open, and holds at most one point per level since it opened.

#include "rules/core/misc_state.h"

namespace skw {

// The gate of a skill row. Row 1 has none and always allows. On refusal the
// reason is left in misc().UnavailMessage; an allowed point changes nothing.
bool canAddRowSkill(int rowLevel);

bool CanAddLevel6Skill();
bool CanAddLevel12Skill();
bool CanAddLevel18Skill();
bool CanAddLevel24Skill();
bool CanAddLevel30Skill();

inline constexpr const char* kCapMessage =
    "Skill point cap is limited to 1 point per level the skill has been available.";

}  // namespace skw
