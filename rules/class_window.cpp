#include "rules/class_window.h"

#include "rules/core/milestones.h"
#include "ui/twips.h"

namespace skw {

namespace {

constexpr CharClass kMilestoneOrder[] = {CharClass::Necromancer, CharClass::Sorceress, CharClass::Paladin,
                                         CharClass::Barbarian, CharClass::Amazon};
constexpr CharClass kAttributeOrder[] = {CharClass::Amazon, CharClass::Barbarian, CharClass::Necromancer,
                                         CharClass::Paladin, CharClass::Sorceress};

}  // namespace

void ClassWindow::showNotice(const std::string& text) {
    lbl_UnAvail->setCaption(text);
    lbl_UnAvail->setVisible(true);
    tim_Unavail.setEnabled(false);
    tim_Unavail.setEnabled(true);
}

std::vector<ClassWindow*> loadedClassForms(ClassOrder order) {
    std::vector<ClassWindow*> out;
    for (CharClass c : order == ClassOrder::Milestones ? kMilestoneOrder : kAttributeOrder)
        if (auto* w = dynamic_cast<ClassWindow*>(ui::Forms::find(classWindowName(c)))) out.push_back(w);
    return out;
}

ClassWindow* loadedClassForm(ClassOrder order) {
    auto all = loadedClassForms(order);
    return all.empty() ? nullptr : all.front();
}

ClassWindow& classWindow(CharClass c) { return ui::Forms::get<ClassWindow>(classWindowName(c)); }

void colourRowCaptions(ClassWindow& w, int charLevel) {
    const auto colours = rowColoursFor(charLevel);
    for (int i = 0; i < 5; ++i)
        if (ui::Label* l = w.rowCaptions[i + 1])
            l->setForeColor(colours[i] == RowColour::Open ? ui::kPaleGold : ui::kWhite);
}

}  // namespace skw
