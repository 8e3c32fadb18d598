#pragma once
// The plan writer: the whole content of a saved plan file, from what the
// program shows at the moment of saving.

#include <string>
#include <vector>

#include "rules/core/char_class.h"

namespace skw {

// Everything the writer reads from the program, gathered by the window side:
// the loaded class window, the module variables and the attribute dialog.
struct PlanWriterInput {
    CharClass charClass = CharClass::Necromancer;  // the loaded class window's class
    std::string planName;                          // planNameFromPath(path): the name line
    int levelUps = 0;                              // LevelUps; the file carries LevelUps + 1
    int reservedPoints = 0;                        // ReservedPoints
    int attributePoints = 0;                       // AttributePoints
    // The attribute dialog's captions, taken as text.
    std::string strength, dexterity, vitality, life, stamina, energy, mana;
    std::vector<std::string> skillHistory;      // lb_SkillsPerLevel, first to last
    std::vector<std::string> attributeHistory;  // lb_Attributes, first to last
};

// The exact bytes of the plan file, CR LF after every line.
std::string writePlan(const PlanWriterInput& plan);

}  // namespace skw
