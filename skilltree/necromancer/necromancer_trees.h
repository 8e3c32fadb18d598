#pragma once
// The Necromancer's three skill trees (left Summon, middle Poison and Bone,
// right Curse) and the connector drawing between their pictures. Each
// accessor hands out one table built on first use, so other static data may
// safely refer to it.

#include <vector>

#include "rules/core/skill_data.h"

namespace skw {

const SkillTree& necroSummonTree();
const SkillTree& necroBonePoisonTree();
const SkillTree& necroCurseTree();

// Column separators first, then the prerequisite connectors tree by tree.
const std::vector<ConnectorLine>& necromancerConnectorLines();
// Arrowheads just above each picture that a connector leads into.
const std::vector<ConnectorMark>& necromancerConnectorMarks();

}  // namespace skw
