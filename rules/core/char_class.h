#pragma once
// The five classes, the names the windows and the plan file know them by.

#include <optional>
#include <string_view>

namespace skw {

enum class CharClass { Amazon, Barbarian, Necromancer, Paladin, Sorceress };

inline constexpr CharClass kAllClasses[] = {CharClass::Amazon, CharClass::Barbarian, CharClass::Necromancer,
                                            CharClass::Paladin, CharClass::Sorceress};

const char* className(CharClass c);                             // "Amazon"
const char* classWindowName(CharClass c);                       // "frm_AmazonSkill"
std::optional<CharClass> classFromName(std::string_view name);  // exact class name

}  // namespace skw
