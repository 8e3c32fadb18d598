#pragma once
// The Amazon's three skill trees (left Javelin and Spear, middle Passive and
// Magic, right Bow and Crossbow) and the connector drawing between their
// pictures. Each accessor hands out one table built on first use, so other
// static data may safely refer to it.

#include <vector>

#include "rules/core/skill_data.h"

namespace skw {

const SkillTree& amazonJSTree();
const SkillTree& amazonPMTree();
const SkillTree& amazonBCTree();

// Column separators first, then the prerequisite connectors tree by tree.
const std::vector<ConnectorLine>& amazonConnectorLines();
// Arrowheads on the connectors, each just above the picture it points into.
const std::vector<ConnectorMark>& amazonConnectorMarks();

}  // namespace skw
