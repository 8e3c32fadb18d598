#include "rules/core/formulas.h"

#include <cmath>

#include "rules/core/numbers.h"

namespace skw {

BaseAttributes baseAttributes(CharClass c) {
    switch (c) {
        case CharClass::Amazon: return {20, 25, 20, 15};
        case CharClass::Barbarian: return {30, 20, 25, 10};
        case CharClass::Necromancer: return {15, 25, 15, 25};
        case CharClass::Paladin: return {25, 20, 25, 15};
        case CharClass::Sorceress: return {10, 25, 10, 35};
    }
    return {};
}

Derived derivedStats(CharClass c, double vitality, double energy, int levelUps, int goldenBirds) {
    const BaseAttributes b = baseAttributes(c);
    const double dV = std::floor(vitality - b.vitality);
    const double dE = std::floor(energy - b.energy);
    const double L = levelUps;
    double life = 0, stamina = 0, mana = 0;
    switch (c) {
        case CharClass::Amazon:
            life = 3 * dV + 2 * L + 50;
            stamina = dV + 2 * L + 84;
            mana = 15 + roundHalfEven(1.5 * dE + L);
            break;
        case CharClass::Barbarian:
            life = 4 * dV + 2 * L + 55;
            stamina = dV + L + 91;
            mana = dE + L + 10;
            break;
        case CharClass::Necromancer:
            life = 2 * dV + L + 45;
            stamina = dV + L + 79;
            mana = 2 * dE + 2 * L + 25;
            break;
        case CharClass::Paladin:
            life = 3 * dV + 2 * L + 55;
            stamina = dV + L + 89;
            mana = 15 + roundHalfEven(1.5 * dE + L);
            break;
        case CharClass::Sorceress:
            life = 2 * dV + L + 40;
            stamina = dV + L + 74;
            mana = 2 * dE + 2 * L + 35;
            break;
    }
    if (goldenBirds >= 1 && goldenBirds <= 3) life += 20 * goldenBirds;
    return {static_cast<long long>(life), static_cast<long long>(stamina), static_cast<long long>(mana)};
}

}  // namespace skw
