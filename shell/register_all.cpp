#include "shell/register_all.h"

#include "classes/amazon/amazon_class.h"
#include "classes/barbarian/barbarian_class.h"
#include "classes/paladin/paladin_class.h"
#include "classes/sorceress/sorceress_class.h"
#include "files/register_files.h"
#include "rules/register_forms.h"
#include "shell/register_shell.h"
#include "skilltree/necromancer/necromancer_class.h"
#include "skilltree/register_class_windows.h"

namespace skw {

void registerClasses() {
    for (const ClassDef* def :
         {&amazonClass(), &barbarianClass(), &necromancerClass(), &paladinClass(), &sorceressClass()})
        registerClassDef(*def);
}

void registerAllForms() {
    registerClasses();
    registerRulesForms();
    registerSkillTreeForms();
    registerStatsForms();
    registerFileForms();
    registerShellForms();
}

}  // namespace skw
