/*
 * Maps each quest to its fixed data, its counter and pending flag in the shared MiscState, and its
 * menu and history texts. The caption functions take the points already taken and name the next
 * one, so they pass count + 1 to difficultyOfPoint(); questDifficultyText() names the point just
 * taken and passes count itself. An empty string means that there is no such point, and callers
 * rely on that to leave a caption alone.
 */
#include "rules/core/quests.h"

#include <array>

#include "rules/core/misc_state.h"

namespace skw {

namespace {

constexpr std::array<const char*, 3> kDifficulty{"Normal", "Nightmare", "Hell"};

// clang-format off
const std::array<QuestInfo, 3> kQuests{{
    {Quest::DenOfEvil, 3, "mnu_DenOfEvil", "Den Of Evil:"},
    {Quest::BookOfSkill, 3, "mnu_BookOfSkill", "Book of Skill:"},
    {Quest::DeathOfIzual, 6, "mnu_DeathOfIzual", "Izual Quest Point:"},
}};
// clang-format on

enum class CaptionStyle { Procedure, Restore, StartWindow };

std::string captionStem(Quest q, CaptionStyle style) {
    switch (q) {
        case Quest::DenOfEvil: return "&Den Of Evil (";
        case Quest::BookOfSkill: return style == CaptionStyle::Procedure ? "&Book Of Skill (" : "&Book of Skill (";
        case Quest::DeathOfIzual: return style == CaptionStyle::StartWindow ? "&Death Of Izual (" : "&Death of Izual (";
    }
    return {};
}

}  // namespace

// The enum value is the index, so the rows of kQuests must stay in the order of Quest.
const QuestInfo& questInfo(Quest q) { return kQuests[static_cast<int>(q)]; }

// Returns a reference into the shared state, so a caller that adds to it changes the stored count.
int& questCount(Quest q) {
    MiscState& m = misc();
    switch (q) {
        case Quest::DenOfEvil: return m.DenOfEvilCount;
        case Quest::BookOfSkill: return m.BookOfSkillCount;
        case Quest::DeathOfIzual: break;
    }
    return m.DeathOfIzualCount;
}

bool& questPending(Quest q) {
    MiscState& m = misc();
    switch (q) {
        case Quest::DenOfEvil: return m.DenOfEvilPending;
        case Quest::BookOfSkill: return m.BookOfSkillPending;
        case Quest::DeathOfIzual: break;
    }
    return m.DeathOfIzualPending;
}

// Izual gives two points per difficulty: points 1 and 2 map to 0, 3 and 4 to 1, 5 and 6 to 2. The
// other quests give one each.
int difficultyOfPoint(Quest q, int n) { return q == Quest::DeathOfIzual ? (n - 1) / 2 : n - 1; }

std::string questProcedureCaption(Quest q, int count) {
    // At the limit there is no next point, and count + 1 would index past the end of kDifficulty.
    if (count < 0 || count >= questInfo(q).limit) return {};
    return captionStem(q, CaptionStyle::Procedure) + kDifficulty[difficultyOfPoint(q, count + 1)] + ")";
}

std::string questRestoreCaption(Quest q, int count) {
    if (count < 0 || count >= questInfo(q).limit) return {};
    return captionStem(q, CaptionStyle::Restore) + kDifficulty[difficultyOfPoint(q, count + 1)] + ")";
}

std::string questStartCaption(Quest q) { return captionStem(q, CaptionStyle::StartWindow) + kDifficulty[0] + ")"; }

std::string questDifficultyText(Quest q, int count) {
    if (count < 1 || count > questInfo(q).limit) return {};
    const std::string name = kDifficulty[difficultyOfPoint(q, count)];
    // The bracketed number is the point's place within its difficulty: count 3 gives 2 - 1 = 1,
    // "(1) Nightmare ", and count 4 gives 2 - 0 = 2, "(2) Nightmare ".
    if (q == Quest::DeathOfIzual) return "(" + std::to_string(2 - count % 2) + ") " + name + " ";
    return " " + name + " ";
}

}  // namespace skw
