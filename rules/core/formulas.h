#pragma once
// Life, Stamina and Mana of every class, and each class's starting attributes.

#include <optional>
#include <string_view>

#include "rules/core/skill_data.h"

namespace skw {

enum class CharClass { Amazon, Barbarian, Necromancer, Paladin, Sorceress };

inline constexpr CharClass kAllClasses[] = {CharClass::Amazon, CharClass::Barbarian, CharClass::Necromancer,
                                            CharClass::Paladin, CharClass::Sorceress};

const char* className(CharClass c);            // "Amazon"
const char* classWindowName(CharClass c);      // "frm_AmazonSkill"
std::optional<CharClass> classFromName(std::string_view name);  // exact class name
BaseAttributes baseAttributes(CharClass c);

struct Derived {
    long long life, stamina, mana;
};

// vitality and energy are the dialog's values; levelUps the levels gained;
// goldenBirds the Golden Bird quests counted (1 to 3 add 20 Life each).
Derived derivedStats(CharClass c, double vitality, double energy, int levelUps, int goldenBirds);

}  // namespace skw
