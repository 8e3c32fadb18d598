/*
 * Holds the constant table that ties a tree code to its class, column, header and statistics
 * procedure, and searches it by code or by class and column. Both searches walk the rows from the
 * top and return a pointer into the table, which lives as long as the program, or null when
 * nothing matches. Callers must test for null before using the result.
 */
#include "rules/core/tree_codes.h"

#include <array>

namespace skw {

namespace {

using C = CharClass;
// clang-format off
const std::array<TreeCodeInfo, 15> kCodes{{
    {"NecroCurse", C::Necromancer, 3, "Curse Skills", "ShowNecroCurseStats"},
    {"NecroBone", C::Necromancer, 2, "Poison / Bone Skills", "ShowNecroBonePoisonStats"},
    {"NecroSummon", C::Necromancer, 1, "Summon Skills", "ShowNecroSummonStats"},
    {"BarBarCM", C::Barbarian, 1, "Combat Masteries", "ShowBarbarianCMStats"},
    {"BarBarWC", C::Barbarian, 2, "Warcries", "ShowBarbarianWCStats"},
    {"BarBarCS", C::Barbarian, 3, "Combat Skills", "ShowBarbarianCSStats"},
    {"AmazonJS", C::Amazon, 1, "Javelin + Spear", "ShowAmazonJSStats"},
    {"AmazonPM", C::Amazon, 2, "Passive + Magic", "ShowAmazonPMStats"},
    {"AmazonBC", C::Amazon, 3, "Bow + CrossBow", "ShowAmazonBCStats"},
    {"SorcCold", C::Sorceress, 3, "COLD BASED", "ShowSorceressColdStats"},
    {"SorcLight", C::Sorceress, 2, "LIGHTNING BASED", "ShowSorceressLightningStats"},
    {"SorcFire", C::Sorceress, 1, "FIRE BASED", "ShowSorceressFireStats"},
    {"PaladinDef", C::Paladin, 3, "DEFENSIVE AURAS", "ShowPaladinDefensiveStats"},
    {"PaladinOff", C::Paladin, 1, "OFFENSIVE AURAS", "ShowPaladinOffensiveStats"},
    {"PaladinCom", C::Paladin, 2, "COMBAT SKILLS", "ShowPaladinCombatStats"},
}};
// clang-format on

}  // namespace

std::span<const TreeCodeInfo> treeCodes() { return kCodes; }

// The comparison covers the full text and its case, so neither "Necro" nor "necrocurse" finds
// "NecroCurse".
const TreeCodeInfo* findTreeCode(std::string_view code) {
    for (const auto& t : kCodes)
        if (code == t.code) return &t;
    return nullptr;
}

// Matches on the stored number because rows are not sorted by column: the Necromancer's tree 1 is
// the third row, after trees 3 and 2.
const TreeCodeInfo* treeCodeOf(CharClass c, int treeNumber) {
    for (const auto& t : kCodes)
        if (t.charClass == c && t.treeNumber == treeNumber) return &t;
    return nullptr;
}

}  // namespace skw
