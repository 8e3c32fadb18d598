#pragma once
// The Barbarian's three skill trees (left Combat Masteries, middle Warcries,
// right Combat Skills) and the connector drawing between their pictures. Each
// accessor hands out one table built on first use, so other static data may
// safely refer to it.

#include <vector>

#include "rules/core/skill_data.h"

namespace skw {

const SkillTree& barbarianCMTree();
const SkillTree& barbarianWCTree();
const SkillTree& barbarianCSTree();

// Column separators first, then the prerequisite connectors tree by tree.
const std::vector<ConnectorLine>& barbarianConnectorLines();
// Arrowheads on the connectors, each just above the picture it points into.
const std::vector<ConnectorMark>& barbarianConnectorMarks();

}  // namespace skw
