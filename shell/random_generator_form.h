#pragma once
// The random generator dialog: the class or "Random", the target level or 0
// for a drawn one, and the skill trees the random spending may use. Its
// choices live in the shared state (RandomClass, RandomTrees, and through
// Generate RandomLevels and RandomSkillCap); the dialog itself keeps nothing
// between openings.

#include <array>
#include <memory>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"

class QObject;

namespace skw {

inline constexpr const char* kRandomGeneratorName = "frm_RandomGenerator";

class RandomGeneratorForm : public ui::Form {
public:
    RandomGeneratorForm();
    ~RandomGeneratorForm() override;

    void Form_Load() override;

    // Turns the choices into a generation request, confirms it and hands it
    // to the class window (random_char_gen.cpp).
    void RandomCharGen();

    // Generate: the level box rounded to a whole level, then RandomCharGen.
    void lbl_Generate_Click();
    void lbl_Cancel_Click();
    void lbl_CharacterTab_Click();
    void lbl_SkillTreeTab_Click();
    // The check run on every key released in the level box.
    void txt_Level_KeyUp(int qtKey);
    // Enter generates, Esc goes back to the start window.
    void dialogKeyPress(int& keyAscii);
    // The four label buttons: `lit` is the one under the pointer, or null.
    void hoverLabels(const ui::Label* lit);

    ui::OptionButton* opt_Amazon = nullptr;
    ui::OptionButton* opt_Barbarian = nullptr;
    ui::OptionButton* opt_Necromancer = nullptr;
    ui::OptionButton* Opt_Paladin = nullptr;
    ui::OptionButton* opt_Sorceress = nullptr;
    ui::OptionButton* opt_Random = nullptr;
    ui::TextBox* txt_Level = nullptr;
    ui::TextBox* txt_SkillCap = nullptr;
    ui::CheckBox* chb_Tree1 = nullptr;
    ui::CheckBox* chb_Tree2 = nullptr;
    ui::CheckBox* chb_Tree3 = nullptr;
    ui::CheckBox* chb_All = nullptr;
    ui::Frame* fr_CharacterSelect = nullptr;
    ui::Frame* fr_TreeSelect = nullptr;
    ui::Label* lbl_Generate = nullptr;
    ui::Label* lbl_Cancel = nullptr;
    ui::Label* lbl_CharacterTab = nullptr;
    ui::Label* lbl_SkillTreeTab = nullptr;

    // The class options in the order of the dialog, Random last.
    std::array<ui::OptionButton*, 6> classOptions() const;
    // The tree boxes by tree number 1 to 3.
    ui::CheckBox& treeBox(int treeNumber) const;

private:
    void bindControls();
    void treeBoxClick(int treeNumber);
    void chb_All_Click();
    void writeRandomTrees();
    void backToStart();
    // After a declined or impossible request: a drawn class is drawn afresh
    // by the next Generate.
    void withdrawRequest(bool classWasDrawn);

    std::unique_ptr<QObject> keyUpFilter_;
};

// The tree box captions of a class option ("Random" gives "Tree 1" ..).
std::array<const char*, 3> treeCaptions(const std::string& option);

inline constexpr const char* kLevelEntryError = "Level must be 0 - 99";
inline constexpr const char* kTreeSelectionError = "You must have one tree option selected";

}  // namespace skw
