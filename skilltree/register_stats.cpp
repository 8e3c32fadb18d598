/*
 * Registers the statistics window under the name by which its own code later finds and unloads it.
 */
#include "skilltree/register_class_windows.h"

#include "skilltree/skill_stats_form.h"
#include "ui/form.h"

namespace skw {

void registerStatsForms() {
    // The factory captures nothing: the window learns which skill to show from the shared state
    // when it loads.
    ui::Forms::registerFactory(kSkillStatsFormName, [] { return std::make_unique<SkillStatsForm>(); });
}

}  // namespace skw
