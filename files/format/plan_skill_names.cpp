#include "files/format/plan_skill_names.h"

namespace skw {

const PlanSkillNames& planSkillNames(CharClass c) {
    switch (c) {
        case CharClass::Amazon: return kAmazonPlanSkillNames;
        case CharClass::Barbarian: return kBarbarianPlanSkillNames;
        case CharClass::Necromancer: return kNecromancerPlanSkillNames;
        case CharClass::Paladin: return kPaladinPlanSkillNames;
        case CharClass::Sorceress: break;
    }
    return kSorceressPlanSkillNames;
}

}  // namespace skw
