/*
 * Registers one window factory per class definition, so a single form type, fed with different
 * definitions, serves every class.
 */
#include "skilltree/register_class_windows.h"

#include "rules/core/class_def.h"
#include "skilltree/skill_tree_form.h"
#include "ui/form.h"

namespace skw {

void registerSkillTreeForms() {
    // The lambda copies the pointer, not the loop variable, and follows it only when a window is
    // made, so each definition must outlive the registration.
    for (const ClassDef* def : allClassDefs())
        ui::Forms::registerFactory(def->windowName, [def] { return std::make_unique<SkillTreeForm>(*def); });
}

}  // namespace skw
