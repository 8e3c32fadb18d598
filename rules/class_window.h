#pragma once
// What the character rules need of a class window. The shared class window
// implements it; the rules reach the loaded one through the form registry.

#include <array>
#include <string>

#include "rules/core/char_class.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace skw {

class ClassWindow : public ui::Form {
public:
    explicit ClassWindow(std::string name) : ui::Form(std::move(name)), tim_Unavail("tim_Unavail", 5000) {}

    virtual CharClass charClass() const = 0;
    // The tree click of tree 1 (left), 2 (middle) or 3 (right).
    virtual void treeClick(int treeNumber, int index) = 0;

    // Writes the text into the notice line, shows it and restarts its timer,
    // so the line hides five seconds after the latest notice.
    void showNotice(const std::string& text);

    // The controls shared code writes; the concrete window binds them.
    ui::ListBox* lb_SkillsPerLevel = nullptr;
    ui::Label* lbl_CharLevel = nullptr;
    ui::Label* lbl_SkillLevel = nullptr;
    ui::Label* lbl_Reserved = nullptr;
    ui::Label* lbl_UnAvail = nullptr;
    ui::Label* lbl_NewAttributes = nullptr;
    ui::Picture* img_NewAtts = nullptr;
    ui::Label* lbl_Description = nullptr;
    // lbl_Level1, lbl_Level6, ..., lbl_Level30.
    std::array<ui::Label*, 6> rowCaptions{};
    ui::Timer tim_Unavail;
};

enum class ClassOrder {
    Milestones,  // Necromancer, Sorceress, Paladin, Barbarian, Amazon: milestones, the plan writer
    Attributes,  // Amazon, Barbarian, Necromancer, Paladin, Sorceress: the attribute dialog
};

// The first loaded class window in that order, or null. Never loads one.
ClassWindow* loadedClassForm(ClassOrder order);

// Every loaded class window, in that order.
std::vector<ClassWindow*> loadedClassForms(ClassOrder order);

// The class window of a class, loading it when it is not loaded.
ClassWindow& classWindow(CharClass c);

// Marks the skill rows that the next point can reach, from the level alone.
void colourRowCaptions(ClassWindow& w, int charLevel);

}  // namespace skw
