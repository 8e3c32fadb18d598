#include "skilltree/register_class_windows.h"

#include "classes/amazon/amazon_class.h"
#include "classes/barbarian/barbarian_class.h"
#include "classes/paladin/paladin_class.h"
#include "classes/sorceress/sorceress_class.h"
#include "skilltree/necromancer/necromancer_class.h"
#include "skilltree/skill_tree_form.h"
#include "ui/form.h"

namespace skw {

void registerSkillTreeForms() {
    for (const ClassDef* def :
         {&necromancerClass(), &amazonClass(), &barbarianClass(), &paladinClass(), &sorceressClass()}) {
        ui::Forms::registerFactory(def->windowName, [def] { return std::make_unique<SkillTreeForm>(*def); });
    }
}

}  // namespace skw
