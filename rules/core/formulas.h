#pragma once
// Life, Stamina and Mana of every class, and each class's starting attributes.

#include "rules/core/char_class.h"
#include "rules/core/skill_data.h"

namespace skw {

BaseAttributes baseAttributes(CharClass c);

struct Derived {
    long long life, stamina, mana;
};

// vitality and energy are the dialog's values; levelUps the levels gained;
// goldenBirds the Golden Bird quests counted (1 to 3 add 20 Life each).
Derived derivedStats(CharClass c, double vitality, double energy, int levelUps, int goldenBirds);

}  // namespace skw
