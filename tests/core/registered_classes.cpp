// Fills the class registry for every core case, as the top of the program
// does before its first window: the reader and the rules ask it for a class.

#include "classes/amazon/amazon_class.h"
#include "classes/barbarian/barbarian_class.h"
#include "classes/paladin/paladin_class.h"
#include "classes/sorceress/sorceress_class.h"
#include "skilltree/necromancer/necromancer_class.h"

namespace skw {
namespace {

const bool kRegistered = [] {
    for (const ClassDef* def :
         {&amazonClass(), &barbarianClass(), &necromancerClass(), &paladinClass(), &sorceressClass()})
        registerClassDef(*def);
    return true;
}();

}  // namespace
}  // namespace skw
