#include "shell/register_all.h"

#include "rules/register_forms.h"

namespace skw {

void registerAllForms() {
    registerRulesForms();
}

}  // namespace skw
