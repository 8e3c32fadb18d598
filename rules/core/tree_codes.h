#pragma once
// The fifteen skill-tree codes and what each selects: its class window, its
// column and its statistics. Every user compares the whole code, case
// included, and acts on nothing when no code matches.

#include <span>
#include <string_view>

#include "rules/core/char_class.h"

namespace skw {

struct TreeCodeInfo {
    const char* code;
    CharClass charClass;
    int treeNumber;  // 1 left, 2 middle, 3 right
    const char* header;
    const char* statsProcedure;
};

// In the order every user tests them.
std::span<const TreeCodeInfo> treeCodes();

const TreeCodeInfo* findTreeCode(std::string_view code);

// The code of a class's tree by its number.
const TreeCodeInfo* treeCodeOf(CharClass c, int treeNumber);

}  // namespace skw
