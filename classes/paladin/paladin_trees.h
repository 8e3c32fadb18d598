#pragma once
// The Paladin's three skill trees (left offensive auras, middle combat skills,
// right defensive auras) and the connector drawing between their pictures.
// Each accessor hands out one table built on first use, so other static data
// may safely refer to it.

#include <vector>

#include "rules/core/skill_data.h"

namespace skw {

const SkillTree& paladinOffTree();
const SkillTree& paladinComTree();
const SkillTree& paladinDefTree();

// Column separators first, then the prerequisite connectors tree by tree.
const std::vector<ConnectorLine>& paladinConnectorLines();
// Arrowheads on the connectors, each just above the picture it points into.
const std::vector<ConnectorMark>& paladinConnectorMarks();

}  // namespace skw
