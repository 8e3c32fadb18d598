#pragma once
// The game's five classes, in one list for the top of the program and for
// the cases that need no windows. It includes no windows itself.

#include <array>

#include "classes/amazon/amazon_class.h"
#include "classes/barbarian/barbarian_class.h"
#include "classes/paladin/paladin_class.h"
#include "classes/sorceress/sorceress_class.h"
#include "skilltree/necromancer/necromancer_class.h"

namespace skw {

inline std::array<const ClassDef*, 5> allFiveClasses() {
    return {&amazonClass(), &barbarianClass(), &necromancerClass(), &paladinClass(), &sorceressClass()};
}

}  // namespace skw
