/*
 * Carries out the reserve and quest commands of the popup menu and applies what a new level
 * brings. Reserving a point changes the counters and the class window directly, while spending one
 * or taking a quest point sets flags in the shared state and then replays a click on the selected
 * skill. The flags must therefore be set before replayClick(). UpdateLevelMilestones() reads the
 * level from LevelUps, so that counter must be raised before it is called.
 */
#include "rules/mod_misc.h"

#include <string>

#include "rules/attribute_form.h"
#include "rules/class_window.h"
#include "rules/core/history.h"
#include "rules/core/milestones.h"
#include "rules/core/misc_state.h"
#include "rules/core/tree_codes.h"
#include "rules/menu_form.h"
#include "ui/services.h"

namespace skw {

void ReserveSkillPoint() {
    MiscState& m = misc();
    // The character level is LevelUps + 1, so at LevelUps 98 the level is 99 and nothing more can
    // be reserved.
    if (m.LevelUps + 1 >= 99) return;
    const TreeCodeInfo* tree = findTreeCode(m.SelectedTree);
    // An unknown code leaves before any counter changes, so no level is gained without a window to
    // show it.
    if (!tree) return;
    ClassWindow& w = classWindow(tree->charClass);
    m.LevelUps += 1;
    m.ReservedPoints += 1;
    w.lbl_Reserved->setCaption("Reserved Points: " + std::to_string(m.ReservedPoints));
    w.lb_SkillsPerLevel->AddItem(reservedForLaterEntry(m.LevelUps + 1));
    w.lbl_CharLevel->setCaption("Level " + std::to_string(m.LevelUps + 1));
    w.lbl_SkillLevel->setCaption("Skill Level " + std::to_string(m.LevelUps));
    w.lb_SkillsPerLevel->setListIndex(w.lb_SkillsPerLevel->ListCount() - 1);
    // Runs before the label below is written, so that label includes a Tome reward: reserving into
    // level 22 adds 5 here and 5 more for the level.
    UpdateLevelMilestones();
    m.AttributePoints += 5;
    w.lbl_NewAttributes->setVisible(true);
    w.img_NewAtts->setVisible(true);
    // The attribute window is refreshed only if it is already loaded; otherwise the new total just
    // stays in the shared state.
    if (ui::IsFormLoaded(kAttributeFormName))
        frm_AtrributePoints().lbl_Points->setCaption("Attribute Points - " + std::to_string(m.AttributePoints));
}

bool replayClick(const std::string& treeCode, int index) {
    const TreeCodeInfo* tree = findTreeCode(treeCode);
    if (!tree) return false;
    const int copy = index;  // the click gets its own copy of the index
    classWindow(tree->charClass).treeClick(tree->treeNumber, copy);
    return true;
}

void UseReservedPoint() {
    MiscState& m = misc();
    m.UseReserve = true;
    replayClick(m.SelectedTree, m.SelectedSkill);
}

void addQuestPoint(Quest q) {
    // A reference into the shared state, so the increment below is what later readers of the count
    // see.
    int& count = questCount(q);
    if (count >= questInfo(q).limit) {
        ui::MsgBox(kQuestLimitText, ui::vbOKOnly, kQuestLimitTitle);
        return;
    }
    count += 1;
    questPending(q) = true;
    const std::string caption = questProcedureCaption(q, count);
    // After the last point the caption is empty and the item keeps its text: the third Den of Evil
    // point leaves "(Hell)" standing.
    if (!caption.empty()) frm_Menu().item(questInfo(q).menuItem).setCaption(caption);
    replayClick(misc().SelectedTree, misc().SelectedSkill);
}

void AddDenOfEvilPoint() { addQuestPoint(Quest::DenOfEvil); }
void AddBookOfSkillPoint() { addQuestPoint(Quest::BookOfSkill); }
void AddDeathOfIzualPoint() { addQuestPoint(Quest::DeathOfIzual); }

void restoreQuestCaption(Quest q, int count) {
    const std::string caption = questRestoreCaption(q, count);
    // An empty caption means the count is negative or at the limit, and the item is then left as
    // it is.
    if (!caption.empty()) frm_Menu().item(questInfo(q).menuItem).setCaption(caption);
}

void UpdateLevelMilestones(bool grantTome) {
    ClassWindow* w = loadedClassForm(ClassOrder::Milestones);
    // Without a loaded class window nothing happens at all, so neither the bird count nor the Tome
    // points change.
    if (!w) return;
    MiscState& m = misc();
    const int L = m.LevelUps + 1;
    colourRowCaptions(*w, L);
    if (auto birds = goldenBirdAt(L)) {
        // The count is set from the level, not added to, so reaching level 38 again after an undo
        // still gives 2.
        m.GoldenBirdCount = *birds;
        w->showNotice(kGoldenBirdNotice);
    }
    // With grantTome false both the points and the notice are skipped; the other milestones still
    // apply.
    if (isTomeLevel(L) && grantTome) {
        // Past the 16-bit range the addition is skipped, as the counters are.
        if (m.AttributePoints <= 32767 - kTomePoints) m.AttributePoints += kTomePoints;
        w->showNotice(kTomeNotice);
    }
    if (auto notice = questAnnouncementAt(L, m.DenOfEvilCount, m.BookOfSkillCount, m.DeathOfIzualCount))
        w->showNotice(*notice);
}

}  // namespace skw
