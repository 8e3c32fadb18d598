#pragma once
// The three quests that give a skill point without a level, and the texts that
// name the difficulty of a quest's points.

#include <string>

namespace skw {

enum class Quest { DenOfEvil, BookOfSkill, DeathOfIzual };

struct QuestInfo {
    Quest quest;
    int limit;             // points over the three difficulties
    const char* menuItem;  // popup item in frm_Menu
    const char* historyPrefix;
};

const QuestInfo& questInfo(Quest q);

int& questCount(Quest q);     // the quest's counter in the shared state
bool& questPending(Quest q);  // its pending flag

// 0 Normal, 1 Nightmare, 2 Hell: the difficulty of point number n (1-based).
int difficultyOfPoint(Quest q, int n);

// The quest menu's captions are spelled three ways, each kept as its writers
// have it; this is the one place that spells them.

// Caption the quest procedures write for the next point after `count` were
// taken ("&Book Of Skill (Nightmare)"); empty when none is left. The menu's
// items start with the caption for 0.
std::string questProcedureCaption(Quest q, int count);

// Caption written where a count goes down or is reset: give-back, undo, reset,
// the plan reader ("&Book of Skill (Nightmare)", small o). Empty when the
// count names no further point, which leaves the caption as it is.
std::string questRestoreCaption(Quest q, int count);

// Caption the start window's load writes for the first point: "&Book of
// Skill (Normal)", "&Den Of Evil (Normal)", "&Death Of Izual (Normal)".
std::string questStartCaption(Quest q);

// The D or I text of a quest history line for the point that made the
// quest's count `count`: " Normal ", "(2) Nightmare " and the like.
std::string questDifficultyText(Quest q, int count);

}  // namespace skw
