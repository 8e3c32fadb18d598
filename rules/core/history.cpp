#include "rules/core/history.h"

namespace skw {

std::string levelPointEntry(int charLevel, int skillPoints, std::string_view name) {
    return "Clvl " + std::to_string(charLevel) + " Slvl " + std::to_string(skillPoints) + ": " + std::string(name);
}

std::string reservedSpendEntry(int skillPoints, std::string_view name) {
    return "Reserved Slvl " + std::to_string(skillPoints) + ": " + std::string(name);
}

std::string reservedForLaterEntry(int charLevel) {
    return "Clvl " + std::to_string(charLevel) + " Reserved For Later ";
}

std::string questPointEntry(Quest q, int questCount, int skillPoints, std::string_view name) {
    return std::string(questInfo(q).historyPrefix) + questDifficultyText(q, questCount) + "Slvl " +
           std::to_string(skillPoints) + ": " + std::string(name);
}

HistoryKind historyKind(std::string_view e) {
    if (lineHas(e, "Reserved For Later")) return HistoryKind::ReservedForLater;
    if (lineHas(e, "Den Of Evil:")) return HistoryKind::DenOfEvil;
    if (lineHas(e, "Book of Skill")) return HistoryKind::BookOfSkill;
    if (lineHas(e, "Izual Quest")) return HistoryKind::DeathOfIzual;
    if (lineHas(e, "Reserved Slvl")) return HistoryKind::ReservedSpend;
    return HistoryKind::LevelPoint;
}

}  // namespace skw
