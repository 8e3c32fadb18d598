#pragma once
// What the character level alone decides: which skill rows the next point can
// reach, the Golden Bird and Lam Esen's Tome rewards, and the quests offered
// and announced. Every level of these rules is written here once.

#include <array>
#include <optional>
#include <string>

#include "rules/core/quests.h"

namespace skw {

enum class RowColour { Open, White };

// The colours of the row captions of levels 6, 12, 18, 24 and 30. They follow
// from the level itself, whatever came before (an undo or a loaded plan would
// otherwise leave a row marked open that the next point cannot reach): a row
// of level R is open from character level R - 1, the level at which its gate
// first admits a point.
std::array<RowColour, 5> rowColoursFor(int charLevel);

// The levels of the three Golden Bird quests, each worth 20 Life.
inline constexpr std::array<int, 3> kGoldenBirdLevels{20, 38, 48};
// The levels of Lam Esen's Tome, each worth kTomePoints attribute points.
inline constexpr std::array<int, 3> kTomeLevels{22, 39, 50};
inline constexpr int kTomePoints = 5;

// 1, 2 or 3 at the Golden Bird levels 20, 38, 48.
std::optional<int> goldenBirdAt(int charLevel);
bool isTomeLevel(int charLevel);  // 22, 39, 50
// How many Golden Bird levels a level has reached (0 to 3).
int goldenBirdsBy(int charLevel);
// The Tome's attribute points earned by a level (0, 5, 10 or 15).
int tomePointsBy(int charLevel);

// Whether the right-click menu offers the quest at a level with that count.
bool questOffered(Quest q, int charLevel, int count);

// The quest announcement of a level, if its test holds.
std::optional<std::string> questAnnouncementAt(int charLevel, int denOfEvil, int bookOfSkill, int deathOfIzual);

inline constexpr const char* kGoldenBirdNotice = "Golden Bird(+20 life potion) quest are now added to you total life.";
inline constexpr const char* kTomeNotice = "Lam Esen's Tome quest stat points are now available.";

}  // namespace skw
