// UNDO LAST: takes back the newest history entry with everything it added.
//
// The undo works out every change first and applies none unless all of them
// can be made: a skill or attribute label that does not read a whole number
// it can be lowered from (1 or more, once per point it loses), or an
// attribute history that runs out of entries naming an attribute, leaves the
// plan exactly as it was instead of half undone.

#include <algorithm>
#include <cmath>
#include <optional>

#include "rules/attribute_form.h"
#include "rules/core/history.h"
#include "rules/core/milestones.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "rules/core/skill_test_order.h"
#include "rules/mod_misc.h"
#include "skilltree/skill_tree_form.h"

namespace skw {

namespace {

bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Whether a caption reads a whole number that can lose `times` points
// without going below 0.
bool canLower(const std::string& caption, int times) {
    const std::optional<double> held = parseNumber(caption);
    return held && *held == std::floor(*held) && *held >= times;
}

// The allocations that taking back five attribute points (once or twice)
// removes, newest first, and the unspent points left.
struct TakeBack {
    int attributePoints;
    int allocationsUndone = 0;
    std::vector<Attribute> lowered;  // one per allocation undone, newest first
};

// Taking back five points: unspent points first, then the newest allocations.
bool takeBackFive(TakeBack& tb, const std::vector<std::string>& entries) {
    if (tb.attributePoints >= 5) {
        tb.attributePoints -= 5;
        return true;
    }
    const int n = 5 - tb.attributePoints;
    tb.attributePoints = 0;
    for (int k = 0; k < n; ++k) {
        const int pos = int(entries.size()) - 1 - tb.allocationsUndone;
        if (pos < 0) return false;
        const std::string& entry = entries[pos];
        const std::optional<Attribute> named = attributeNamedIn(entry);
        if (!named) return false;
        tb.lowered.push_back(*named);
        ++tb.allocationsUndone;
    }
    return true;
}

}  // namespace

const std::vector<std::pair<int, int>>& SkillTreeForm::undoSkillOrder() const {
    if (undoOrder_.empty()) undoOrder_ = skillTestOrder(def_);
    return undoOrder_;
}

void SkillTreeForm::lbl_UndoLast_Click() {
    MiscState& m = misc();
    const int last = lb_SkillsPerLevel->ListCount() - 1;
    lb_SkillsPerLevel->setListIndex(last);
    const std::string entry = lb_SkillsPerLevel->List(last);
    if (last < 0 || isBlank(entry)) return;
    const HistoryKind kind = historyKind(entry);

    // The skill the entry names, if any.
    ui::Label* skillLabel = nullptr;
    for (auto [t, i] : undoSkillOrder()) {
        if (lineHas(entry, std::string(": ") + def_.trees[t - 1]->skills[i].name)) {
            skillLabel = &pointsLabel(t, i);
            break;
        }
    }
    if (skillLabel && !canLower(skillLabel->Caption(), 1)) return;

    // Attribute points: the level's five, and Lam Esen's Tome's five at its levels.
    const bool tomeLevel = isTomeLevel(m.LevelUps + 1);
    const int takeBacks = (gainedLevel(kind) ? 1 : 0) + (tomeLevel ? 1 : 0);
    TakeBack tb{m.AttributePoints, 0, {}};
    std::vector<std::string> entries;
    if (takeBacks > 0 && m.AttributePoints < 5 * takeBacks) entries = frm_AtrributePoints().lb_Attributes->Items();
    for (int k = 0; k < takeBacks; ++k)
        if (!takeBackFive(tb, entries)) return;
    // The attribute values the undone allocations come out of.
    if (tb.allocationsUndone > 0) {
        AttributeForm& dialog = frm_AtrributePoints();
        for (Attribute a : kAttributeTestOrder) {
            const int times = int(std::count(tb.lowered.begin(), tb.lowered.end(), a));
            if (times > 0 && !canLower(dialog.valueLabel(a).Caption(), times)) return;
        }
    }

    // Everything can be done: apply.
    if (skillLabel) skillLabel->setCaption(std::to_string(valInt(skillLabel->Caption()) - 1));
    if (goldenBirdAt(m.LevelUps + 1)) m.GoldenBirdCount -= 1;
    m.AttributePoints = tb.attributePoints;
    if (tb.allocationsUndone > 0) {
        AttributeForm& dialog = frm_AtrributePoints();
        m.AttributesSpent -= tb.allocationsUndone;
        for (Attribute a : tb.lowered) {
            ui::Label& value = dialog.valueLabel(a);
            value.setCaption(std::to_string(valInt(value.Caption()) - 1));
            dialog.lb_Attributes->RemoveItem(dialog.lb_Attributes->ListCount() - 1);
        }
    }
    if (m.AttributePoints == 0) {
        img_NewAtts->setVisible(false);
        lbl_NewAttributes->setVisible(false);
    }

    bool levelFell = false;
    switch (kind) {
        case HistoryKind::ReservedForLater:
            m.LevelUps -= 1;
            m.ReservedPoints -= 1;
            lbl_Reserved->setCaption("Reserved Points: " + std::to_string(m.ReservedPoints));
            lbl_CharLevel->setCaption("Level " + std::to_string(m.LevelUps + 1));
            lbl_SkillLevel->setCaption(def_.quirks.undoReservedSkillLevel + std::to_string(m.LevelUps));
            levelFell = true;
            break;
        case HistoryKind::DenOfEvil:
        case HistoryKind::BookOfSkill:
        case HistoryKind::DeathOfIzual: {
            const Quest q = kind == HistoryKind::DenOfEvil     ? Quest::DenOfEvil
                            : kind == HistoryKind::BookOfSkill ? Quest::BookOfSkill
                                                               : Quest::DeathOfIzual;
            questCount(q) -= 1;
            restoreQuestCaption(q, questCount(q));
            break;
        }
        case HistoryKind::ReservedSpend:
            m.ReservedPoints += 1;
            lbl_Reserved->setCaption("Reserved Points: " + std::to_string(m.ReservedPoints));
            break;
        case HistoryKind::LevelPoint:
            m.LevelUps -= 1;
            lbl_CharLevel->setCaption("Level " + std::to_string(m.LevelUps + 1));
            lbl_SkillLevel->setCaption(def_.quirks.undoLevelSkillLevel + std::to_string(m.LevelUps));
            levelFell = true;
            break;
    }
    lb_SkillsPerLevel->RemoveItem(last);
    // Falling onto a Tome level earns no Tome; an entry that kept the level
    // gets back the Tome points taken above.
    UpdateLevelMilestones(!levelFell);
}

}  // namespace skw
