#include "rules/core/attributes.h"

#include "rules/core/text.h"

namespace skw {

const char* attributeName(Attribute a) {
    switch (a) {
        case Attribute::Strength: return "Strength";
        case Attribute::Dexterity: return "Dexterity";
        case Attribute::Vitality: return "Vitality";
        case Attribute::Energy: return "Energy";
    }
    return "";
}

std::optional<Attribute> attributeNamedIn(std::string_view entry) {
    for (Attribute a : kAttributeTestOrder)
        if (lineHas(entry, attributeName(a))) return a;
    return std::nullopt;
}

}  // namespace skw
