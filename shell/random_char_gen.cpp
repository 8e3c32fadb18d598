// The draws and texts of a random character request; the dialog puts them
// together (random_generator_form.cpp).

#include "shell/random_char_gen.h"

#include <cmath>

namespace skw {

// The 1 is added before the floor, so r = 0.5 gives 50.5 and level 50; r = 1 would give 100.
int levelOfDraw(double r) { return static_cast<int>(std::floor(r * 99 + 1)); }

int classRollOfDraw(double r) { return static_cast<int>(std::floor(r * 1000 + 1)); }

CharClass classOfRoll(int roll) {
    // Each test relies on the ones above having failed, so their order matters. The bounds are
    // exclusive: 200 is already a Barbarian, leaving 199 rolls here and 201 for the Sorceress.
    if (roll < 200) return CharClass::Amazon;
    if (roll < 400) return CharClass::Barbarian;
    if (roll < 600) return CharClass::Necromancer;
    if (roll < 800) return CharClass::Paladin;
    return CharClass::Sorceress;
}

std::string generatorConfirmation(const std::string& className, int level) {
    return "This will generate a " + className + ", Level " + std::to_string(level) + ".\r\n" +
           "Do you want to continue? (This may take awhile)";
}

std::string classNotReadyText(const std::string& className) {
    return "The " + className + " cannot be planned in this version yet.\r\nPlease choose another class.";
}

}  // namespace skw
