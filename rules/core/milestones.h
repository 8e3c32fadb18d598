#pragma once
// What the character level alone decides: which skill rows the next point can
// reach, the Golden Bird and Lam Esen's Tome rewards, and the quest
// announcements.

#include <array>
#include <optional>
#include <string>

namespace skw {

enum class RowColour { Open, White };

// The colours of the row captions of levels 6, 12, 18, 24 and 30. They follow
// from the level itself, whatever came before (an undo or a loaded plan would
// otherwise leave a row marked open that the next point cannot reach): a row
// of level R is open from character level R - 1, the level at which its gate
// first admits a point.
std::array<RowColour, 5> rowColoursFor(int charLevel);

// 1, 2 or 3 at the Golden Bird levels 20, 38, 48.
std::optional<int> goldenBirdAt(int charLevel);
bool isTomeLevel(int charLevel);  // 22, 39, 50

// The quest announcement of a level, if its test holds.
std::optional<std::string> questAnnouncementAt(int charLevel, int denOfEvil, int bookOfSkill, int deathOfIzual);

inline constexpr const char* kGoldenBirdNotice =
    "Golden Bird(+20 life potion) quest are now added to you total life.";
inline constexpr const char* kTomeNotice = "Lam Esen's Tome quest stat points are now available.";

}  // namespace skw
