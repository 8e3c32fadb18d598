// Random spending: builds a generated character inside the class window's
// load by replaying ordinary tree clicks on drawn skills, so the click's own
// rules decide every point.
//
// The run gains exactly the levels its request named: a target level L takes
// L - 1 accepted level points, every refused click is made up, and no closing
// undo is needed. It ends early only when no skill of the allowed trees can
// take a point any more, instead of drawing for ever.

#include <string>

#include "rules/core/click_checks.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "skilltree/skill_tree_form.h"
#include "ui/services.h"

namespace skw {

namespace {

// The tree of a draw value 1 to 30: 9, 10 and 11 of 30.
int treeOfDraw(int v) { return v < 10 ? 1 : v < 20 ? 2 : 3; }

bool treeAllowed(int tree) { return misc().RandomTrees.find(char('0' + tree)) != std::string::npos; }

}  // namespace

bool SkillTreeForm::canTakeLevelPoint(int treeNumber, int index) const {
    const MiscState& m = misc();
    // The click's own checks, asked for a level point on this skill.
    const SkillDef& skill = def_.trees[treeNumber - 1]->skills[index];
    const ClickInputs in{val(pointsLabel(treeNumber, index).Caption()), m.LevelUps, m.ReservedPoints, false};
    const bool refused = clickRefusal(skill, in, treePoints(treeNumber)).has_value();
    const bool capped = m.RandomSkillCap > 0 && points(treeNumber, index) >= m.RandomSkillCap;
    return !refused && !capped;
}

void SkillTreeForm::spendRandomSkillPoints() {
    MiscState& m = misc();
    ui::RandomSource& random = *ui::services().random;
    const int draws = def_.quirks.randomSkillDraws;
    // The character starts at level 1: one level point fewer than the target.
    m.RandomLevels -= 1;
    while (m.RandomLevels > 0) {
        bool possible = false;
        for (int t = 1; t <= 3 && !possible; ++t)
            for (int i = 0; i < draws && !possible; ++i) possible = treeAllowed(t) && canTakeLevelPoint(t, i);
        if (!possible) break;

        ui::DoEvents();
        int tree = 0, skill = 0;
        for (;;) {
            do tree = treeOfDraw(int(random.next() * 30 + 1));
            while (!treeAllowed(tree));
            skill = int(random.next() * draws);
            if (m.RandomSkillCap <= 0 || points(tree, skill) < m.RandomSkillCap) break;
        }
        m.RandomSkill = skill;
        m.ClickRefused = false;
        treeClick(tree, m.RandomSkill);
        if (!m.ClickRefused) m.RandomLevels -= 1;
        m.ClickRefused = false;
        ui::DoEvents();
    }
    m.RandomLevels = 0;
    m.RandomClassRoll = 0;
}

}  // namespace skw
