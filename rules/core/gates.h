#pragma once
// Row gates: a skill of a row that opens at level R may take a point only once
// the row is open, and holds at most one point per level since it opened.

#include <array>
#include <optional>
#include <string>

#include "rules/core/misc_state.h"

namespace skw {

// The rows that open after level 1, each with its gate.
inline constexpr std::array<int, 5> kGatedRowLevels{6, 12, 18, 24, 30};

// The rule of a row's gate on the inputs given: the reason it refuses the
// point, or nothing when it allows it. Row 1 has no gate and always allows.
std::optional<std::string> rowGateRefusal(int rowLevel, int levelUps, int clickedSkillPoints, bool useReserve);

// The gate of a skill row on the shared state: it reads LevelUps,
// ClickedSkillPoints and UseReserve. On refusal the reason is left in
// misc().UnavailMessage; an allowed point changes nothing.
bool canAddRowSkill(int rowLevel);

bool CanAddLevel6Skill();
bool CanAddLevel12Skill();
bool CanAddLevel18Skill();
bool CanAddLevel24Skill();
bool CanAddLevel30Skill();

// The gate the click asks for a skill of a row; null for row 1, which has
// none.
using GateProcedure = bool (*)();
GateProcedure rowGate(int rowLevel);

inline constexpr const char* kCapMessage =
    "Skill point cap is limited to 1 point per level the skill has been available.";

}  // namespace skw
