#include "rules/core/char_class.h"

namespace skw {

const char* className(CharClass c) {
    switch (c) {
        case CharClass::Amazon: return "Amazon";
        case CharClass::Barbarian: return "Barbarian";
        case CharClass::Necromancer: return "Necromancer";
        case CharClass::Paladin: return "Paladin";
        case CharClass::Sorceress: return "Sorceress";
    }
    return "";
}

const char* classWindowName(CharClass c) {
    switch (c) {
        case CharClass::Amazon: return "frm_AmazonSkill";
        case CharClass::Barbarian: return "frm_BarbarianSkill";
        case CharClass::Necromancer: return "frm_NecroSkill";
        case CharClass::Paladin: return "frm_Paladin";
        case CharClass::Sorceress: return "frm_Sorceress";
    }
    return "";
}

std::optional<CharClass> classFromName(std::string_view name) {
    for (CharClass c : kAllClasses)
        if (name == className(c)) return c;
    return std::nullopt;
}

}  // namespace skw
