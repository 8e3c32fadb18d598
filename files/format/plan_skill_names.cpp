/*
 * Builds each class's skill test table from its registered definition on first request and keeps
 * it for later calls.
 */
#include "files/format/plan_skill_names.h"

#include "rules/core/class_def.h"
#include "rules/core/skill_test_order.h"

namespace skw {

namespace {

PlanSkillNames namesOf(const ClassDef& def) {
    PlanSkillNames names{};
    names.charClass = def.charClass;
    names.classWindow = def.windowName;
    for (int t = 0; t < 3; ++t) names.pointsLabels[t] = def.trees[t]->pointsLabels;
    std::size_t k = 0;
    // Tree numbers start at 1 but the array at 0, hence t - 1. The at() throws if the order yields
    // more than 30 tests.
    for (auto [t, i] : skillTestOrder(def)) names.tests.at(k++) = {t, i, def.trees[t - 1]->skills[i].name};
    return names;
}

}  // namespace

const PlanSkillNames& planSkillNames(CharClass c) {
    // Made once per class, again only when the registry holds another
    // definition of it.
    struct Made {
        const ClassDef* from = nullptr;
        PlanSkillNames names{};
    };
    static std::array<Made, std::size(kAllClasses)> made;
    const ClassDef& def = classDef(c);
    Made& m = made.at(static_cast<std::size_t>(c));
    // A changed definition address triggers a rebuild in place, so references handed out earlier
    // then show the new names.
    if (m.from != &def) {
        m.names = namesOf(def);
        m.from = &def;
    }
    return m.names;
}

}  // namespace skw
