/*
 * Runs the program's registrations in a fixed order: registerAllForms starts with the class
 * definitions, then calls one registration function for each group of windows.
 */
#include "shell/register_all.h"

#include "files/register_files.h"
#include "rules/register_forms.h"
#include "shell/class_list.h"
#include "shell/register_shell.h"
#include "skilltree/register_class_windows.h"

namespace skw {

void registerClasses() {
    for (const ClassDef* def : allFiveClasses()) registerClassDef(*def);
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
