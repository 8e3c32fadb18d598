/*
 * Ties the menu and attribute form names to factories, so the form registry can build each window
 * by name.
 */
#include "rules/register_forms.h"

#include "rules/attribute_form.h"
#include "rules/menu_form.h"

namespace skw {

void registerRulesForms() {
    ui::Forms::registerFactory(kMenuFormName, [] { return std::make_unique<MenuForm>(); });
    ui::Forms::registerFactory(kAttributeFormName, [] { return std::make_unique<AttributeForm>(); });
}

}  // namespace skw
