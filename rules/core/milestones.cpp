#include "rules/core/milestones.h"

#include <algorithm>

#include "rules/core/gates.h"

namespace skw {

namespace {

// One difficulty of a quest: from which level the right-click menu offers its
// point, and at which level its announcement is made. The two levels are not
// always the same (Death of Izual (Normal) is offered from 23 but announced
// at 24), nor are the counts for which each holds.
struct QuestStage {
    Quest quest;
    int offeredFrom;                           // offered from this level on,
    int offeredBelow;                          // while the quest's count is below this
    int announcedAt;                           // announced at this level,
    int announcedFromCount, announcedToCount;  // when the count lies in this range
    const char* announcement;
};

using Q = Quest;
// clang-format off
const QuestStage kQuestStages[] = {
    {Q::DenOfEvil, 3, 1, 3, 0, 0, "Den Of Evil (Normal) quest skill point is now available.  Right click to use."},
    {Q::DenOfEvil, 25, 2, 25, 1, 1, "Den Of Evil (Nightmare) quest skill point is now available.  Right click to use."},
    {Q::DenOfEvil, 41, 3, 41, 2, 2, "Den Of Evil (Hell) quest skill point is now available.  Right click to use."},
    {Q::BookOfSkill, 15, 1, 15, 0, 0, "Book Of Skill (Normal) quest skill point is now available.  Right click to use."},
    {Q::BookOfSkill, 30, 2, 30, 1, 1,
     "Book Of Skill (Nightmare) quest skill point is now available.  Right click to use."},
    {Q::BookOfSkill, 45, 3, 45, 2, 2, "Book Of Skill (Hell) quest skill point is now available.  Right click to use."},
    {Q::DeathOfIzual, 23, 2, 24, 0, 1,
     "Death of Izual (Normal) quest skill point is now available.  Right click to use."},
    {Q::DeathOfIzual, 40, 4, 40, 0, 3,
     "Death of Izual (Nightmare) quest skill point is now available.  Right click to use."},
    {Q::DeathOfIzual, 59, 6, 59, 4, 5, "Death of Izual (Hell) quest skill point is now available.  Right click to use."},
};
// clang-format on

}  // namespace

std::array<RowColour, 5> rowColoursFor(int L) {
    std::array<RowColour, 5> out{};
    for (int i = 0; i < 5; ++i) out[i] = L >= kGatedRowLevels[i] - 1 ? RowColour::Open : RowColour::White;
    return out;
}

std::optional<int> goldenBirdAt(int L) {
    for (std::size_t i = 0; i < kGoldenBirdLevels.size(); ++i)
        if (L == kGoldenBirdLevels[i]) return int(i) + 1;
    return std::nullopt;
}

bool isTomeLevel(int L) { return std::find(kTomeLevels.begin(), kTomeLevels.end(), L) != kTomeLevels.end(); }

int goldenBirdsBy(int L) {
    return int(std::count_if(kGoldenBirdLevels.begin(), kGoldenBirdLevels.end(), [L](int at) { return L >= at; }));
}

int tomePointsBy(int L) {
    return kTomePoints * int(std::count_if(kTomeLevels.begin(), kTomeLevels.end(), [L](int at) { return L >= at; }));
}

bool questOffered(Quest q, int L, int count) {
    return std::any_of(std::begin(kQuestStages), std::end(kQuestStages), [&](const QuestStage& s) {
        return s.quest == q && count < s.offeredBelow && L >= s.offeredFrom;
    });
}

std::optional<std::string> questAnnouncementAt(int L, int den, int book, int izual) {
    for (const QuestStage& s : kQuestStages) {
        const int count = s.quest == Quest::DenOfEvil ? den : s.quest == Quest::BookOfSkill ? book : izual;
        if (s.announcedAt == L && count >= s.announcedFromCount && count <= s.announcedToCount)
            return std::string(s.announcement);
    }
    return std::nullopt;
}

}  // namespace skw
