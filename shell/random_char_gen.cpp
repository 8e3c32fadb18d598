// Generate's second half: from the dialog's choices to a generation request,
// confirmed by the user and served by the class window's load.

#include "shell/random_char_gen.h"

#include <cmath>
#include <optional>

#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "shell/main_select_form.h"
#include "shell/random_generator_form.h"
#include "skilltree/skill_tree_form.h"
#include "ui/services.h"

namespace skw {

int levelOfDraw(double r) { return static_cast<int>(std::floor(r * 99 + 1)); }

int classRollOfDraw(double r) { return static_cast<int>(std::floor(r * 1000 + 1)); }

CharClass classOfRoll(int roll) {
    if (roll < 200) return CharClass::Amazon;
    if (roll < 400) return CharClass::Barbarian;
    if (roll < 600) return CharClass::Necromancer;
    if (roll < 800) return CharClass::Paladin;
    return CharClass::Sorceress;
}

std::string generatorConfirmation(const std::string& className, int level) {
    return "This will generate a " + className + ", Level " + std::to_string(level) + ".\r\n" +
           "Do you want to continue? (This may take awhile)";
}

std::string classNotReadyText(const std::string& className) {
    return "The " + className + " cannot be planned in this version yet.\r\nPlease choose another class.";
}

namespace {

// Levels below 12 are drawn again: a drawn character has its first skill
// rows open.
int drawLevel() {
    int level = 0;
    do level = levelOfDraw(ui::Rnd());
    while (level < 12);
    return level;
}

int capOf(const std::string& text) {
    const std::optional<double> cap = parseNumber(text);
    return cap && fitsInt16(*cap) ? static_cast<int>(roundHalfEven(*cap)) : 0;
}

}  // namespace

void RandomGeneratorForm::RandomCharGen() {
    MiscState& m = misc();
    m.RandomSkillCap = capOf(txt_SkillCap->Text());

    const bool classDrawn = m.RandomClass == "Random";
    // A chosen class with level 0 draws its level too, so no request ever
    // names level 0.
    if (m.RandomLevels == 0) m.RandomLevels = drawLevel();
    if (classDrawn) {
        m.RandomClassRoll = classRollOfDraw(ui::Rnd());
        m.RandomClass = className(classOfRoll(m.RandomClassRoll));
    } else {
        m.RandomClassRoll = 1000;
    }

    const int answer =
        ui::MsgBox(generatorConfirmation(m.RandomClass, m.RandomLevels), ui::vbYesNo | ui::vbNoIcon, kGeneratorTitle, this);
    if (answer != ui::vbYes) {
        withdrawRequest(classDrawn);
        return;
    }

    const std::optional<CharClass> cls = classFromName(m.RandomClass);
    const std::string window = cls ? classWindowName(*cls) : "";
    if (!cls || !ui::Forms::hasFactory(window)) {
        ui::MsgBox(classNotReadyText(m.RandomClass), ui::vbOKOnly, kGeneratorTitle, this);
        m.RandomLevels = 0;
        m.RandomGenerating = false;
        withdrawRequest(classDrawn);
        return;
    }

    m.RandomGenerating = true;
    // The dialog goes first; nothing of it is touched after this.
    ui::Forms::unload(formName());
    if (ui::Form* start = ui::Forms::find(kMainSelectName)) start->Hide();
    ui::Forms::get<SkillTreeForm>(window).showGenerated();
}

void RandomGeneratorForm::withdrawRequest(bool classWasDrawn) {
    MiscState& m = misc();
    m.RandomClassRoll = 0;
    if (!classWasDrawn) return;
    m.RandomClass = opt_Random->Caption();
    opt_Random->widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace skw
