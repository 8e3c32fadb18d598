/*
 * Registers a factory under each window's name; no form is built here, since each lambda makes its
 * form only when it is called.
 */
#include "shell/register_shell.h"

#include "shell/main_select_form.h"
#include "shell/random_generator_form.h"
#include "ui/form.h"

namespace skw {

void registerShellForms() {
    ui::Forms::registerFactory(kMainSelectName, [] { return std::make_unique<MainSelectForm>(); });
    ui::Forms::registerFactory(kRandomGeneratorName, [] { return std::make_unique<RandomGeneratorForm>(); });
}

}  // namespace skw
