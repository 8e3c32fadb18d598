#pragma once
// The Sorceress's three skill trees (left fire, middle lightning, right cold)
// and the connector drawing between their pictures. Each accessor hands out
// one table built on first use, so other static data may safely refer to it.

#include <vector>

#include "rules/core/skill_data.h"

namespace skw {

const SkillTree& sorceressFireTree();
const SkillTree& sorceressLightningTree();
const SkillTree& sorceressColdTree();

// Column separators first, then the prerequisite connectors tree by tree.
const std::vector<ConnectorLine>& sorceressConnectorLines();
// Arrowheads on the connectors, each just above the picture it points into.
const std::vector<ConnectorMark>& sorceressConnectorMarks();

}  // namespace skw
