#pragma once
// The character rules' procedures that act on a class window: reserved and
// quest points, and the level milestones.

#include "rules/core/quests.h"

namespace skw {

// Gains a level and keeps its skill point in reserve, in the class window
// that SelectedTree names.
void ReserveSkillPoint();

// Spends a reserved point on the popup target by replaying its click.
void UseReservedPoint();

// Counts a quest point, marks it pending and replays the click on the popup
// target, which grants it or hands it back.
void AddDenOfEvilPoint();
void AddBookOfSkillPoint();
void AddDeathOfIzualPoint();
void addQuestPoint(Quest q);

// Reacts to the current level in the loaded class window: row captions,
// Golden Bird, Lam Esen's Tome and the quest announcements.
// grantTome is false on the paths that reach a Tome level without earning
// it anew (a reserved point spent there, an empty reserve, an undo that
// falls onto it), which would otherwise hand out the Tome's points twice.
void UpdateLevelMilestones(bool grantTome = true);

// Writes a quest's menu caption for a count left by a give-back, an undo or
// the plan reader; a count that names no further point leaves it.
void restoreQuestCaption(Quest q, int count);

// Replays the click of a tree code's window and tree, if the code is known.
bool replayClick(const std::string& treeCode, int index);

inline constexpr const char* kQuestLimitTitle = "No Longer valid";
inline constexpr const char* kQuestLimitText = "You may only complete this quest once for each level, 3 times.";

}  // namespace skw
