/*
 * Turns a PlanWriterInput into the text of a plan file, in one pass from top to bottom. The header
 * comes first, then the skill history, then the attribute history cut into numbered groups. Lines
 * go through a LineSink, which adds the line ends, and nothing is parsed or checked on the way.
 */
#include "files/format/plan_writer.h"

#include <string_view>

#include "files/format/character_file.h"

namespace skw {

namespace {

class LineSink {
public:
    // Copies both parts at once, so a temporary such as std::to_string's result may be passed.
    // With no arguments it writes a blank line.
    void line(std::string_view a = {}, std::string_view b = {}) {
        bytes_.append(a).append(b).append(CharacterFile::lineEnd);
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

using CF = CharacterFile;

}  // namespace

std::string writePlan(const PlanWriterInput& plan) {
    LineSink out;

    if (plan.skillHistory.empty()) {
        out.line(CF::emptyNote);
        out.line();
    }
    out.line(plan.planName);
    out.line(CF::classLabel, className(plan.charClass));
    out.line(CF::levelLabel, std::to_string(plan.levelUps + 1));
    out.line(CF::reserveLabel, std::to_string(plan.reservedPoints));
    out.line(CF::unspentLabel, std::to_string(plan.attributePoints));
    out.line(CF::strengthLabel, plan.strength);
    out.line(CF::dexterityLabel, plan.dexterity);
    out.line(CF::vitalityLabel, plan.vitality);
    out.line(CF::lifeLabel, plan.life);
    out.line(CF::staminaLabel, plan.stamina);
    out.line(CF::energyLabel, plan.energy);
    out.line(CF::manaLabel, plan.mana);
    out.line(CF::separator);
    out.line();
    out.line(StartingLevelLine);

    // An empty history still leaves its one (empty) line.
    if (plan.skillHistory.empty()) out.line();
    for (const std::string& entry : plan.skillHistory) out.line(entry);

    out.line();
    out.line(CF::separator);
    out.line();
    out.line(CF::attributeTitle);
    out.line(CF::separator);
    out.line();
    out.line(CF::groupLabel, "1");
    out.line(CF::entryIndent, CF::baseNote);

    // Five entries to a group, from "Level 2" on. A group line is written
    // only between entries, so none follows the last one.
    int groupLevel = 2;
    // Counts the entry about to be written within its group. With six entries, the fifth finds 5
    // here, writes the line for group 3 and resets the count to 1, so the sixth falls under 3;
    // with exactly five, the break comes first.
    int groupFill = 1;
    out.line(CF::groupLabel, std::to_string(groupLevel));
    if (plan.attributeHistory.empty()) out.line(CF::entryIndent);
    for (std::size_t i = 0; i < plan.attributeHistory.size(); ++i) {
        out.line(CF::entryIndent, plan.attributeHistory[i]);
        if (i + 1 == plan.attributeHistory.size()) break;
        if (groupFill == 5) {
            ++groupLevel;
            out.line(CF::groupLabel, std::to_string(groupLevel));
            groupFill = 1;
        } else {
            ++groupFill;
        }
    }
    return out.take();
}

}  // namespace skw
