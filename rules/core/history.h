#pragma once
// The lines of a class window's skill history. Undo and the plan file read
// them back by substring tests, so they are produced exactly.

#include <string>
#include <string_view>

#include "rules/core/quests.h"
#include "rules/core/text.h"

namespace skw {

enum class HistoryKind { LevelPoint, ReservedSpend, ReservedForLater, DenOfEvil, BookOfSkill, DeathOfIzual };

// "Clvl 2 Slvl 1: Teeth"
std::string levelPointEntry(int charLevel, int skillPoints, std::string_view name);
// "Reserved Slvl 3: Bone Armor"
std::string reservedSpendEntry(int skillPoints, std::string_view name);
// "Clvl 7 Reserved For Later " (with the trailing blank)
std::string reservedForLaterEntry(int charLevel);
// "Den Of Evil: Normal Slvl 4: Teeth", "Izual Quest Point:(1) Normal Slvl 2: Revive"
std::string questPointEntry(Quest q, int questCount, int skillPoints, std::string_view name);

// The kind of a line, by the first marker found in the order undo tests them.
HistoryKind historyKind(std::string_view entry);

// True for the kinds that gained a level and its five attribute points.
constexpr bool gainedLevel(HistoryKind k) { return k == HistoryKind::LevelPoint || k == HistoryKind::ReservedForLater; }

}  // namespace skw
