#pragma once
// The four attributes, and the one order in which a line's attribute is
// looked for.

#include <optional>
#include <string_view>

namespace skw {

// In the order of the attribute dialog's value labels.
enum class Attribute { Strength, Dexterity, Vitality, Energy };

const char* attributeName(Attribute a);  // "Strength"

// The attribute dialog's take-back, undo and the plan reader all take the
// first of these whose name an entry contains.
inline constexpr Attribute kAttributeTestOrder[] = {Attribute::Vitality, Attribute::Strength, Attribute::Energy,
                                                    Attribute::Dexterity};

// The attribute an entry names, by that order; nothing when it names none.
std::optional<Attribute> attributeNamedIn(std::string_view entry);

}  // namespace skw
