#pragma once
// The skill statistics window: one skill's four rows of values at skill
// levels 1 to 20, with the column of the skill's current level in orange.
// It is built afresh at every opening and fills itself, while it loads, from
// the popup target that the last right press on a skill recorded.

#include <array>
#include <string_view>

#include "rules/core/skill_data.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skw {

inline constexpr const char* kSkillStatsFormName = "frm_SkillStats";

class SkillStatsForm : public ui::Form {
public:
    SkillStatsForm();

    // Lowers SelectedSkillLevel by one, marks that column and lets the
    // statistics procedure of SelectedTree write its sheet.
    void Form_Load() override;

    // Writes a sheet's title, headers and values; colours stay as they are.
    void showSheet(const SkillStatSheet& sheet);

    void Form_KeyPress(int& keyAscii);
    void Label1_Click();
    void Label1_MouseMove();
    void Form_MouseMove();
    void Image4_MouseMove();

    // Row r (0 to 3 for rows 1 to 4): its value and level-number labels.
    ui::Label& value(int row, int index) const { return *values_.at(row).at(index); }
    ui::Label& levelNumber(int row, int index) const { return *levelNumbers_.at(row).at(index); }
    ui::Label& rowTitle(int row) const { return *titles_.at(row); }

    ui::Label* lbl_CurrentSkill = nullptr;
    ui::Label* lbl_StatTitle1 = nullptr;
    ui::Label* lbl_StatTitle2 = nullptr;
    ui::Label* lbl_StatTitle3 = nullptr;
    ui::Label* lbl_StatTitle4 = nullptr;
    ui::Picture* Image4 = nullptr;
    ui::Label* Label1 = nullptr;

private:
    std::array<ui::Label*, 4> titles_{};
    std::array<std::array<ui::Label*, 20>, 4> values_{}, levelNumbers_{};
};

// The sheets of a tree code, as its class holds them in the class registry;
// null for a code of no tree or of a class not registered.
const StatSheets* statSheetsOf(std::string_view treeCode);

// A statistics procedure by its name ("ShowNecroCurseStats"), or null.
using StatsProcedure = void (*)();
StatsProcedure statsProcedure(std::string_view name);

// The fifteen statistics procedures, one per tree. Each writes the sheet of
// skill SelectedSkill (0 to 9) of its tree into the statistics window, and
// nothing for any other index or when its class has no sheets.
void ShowNecroCurseStats();
void ShowNecroBonePoisonStats();
void ShowNecroSummonStats();
void ShowBarbarianCMStats();
void ShowBarbarianWCStats();
void ShowBarbarianCSStats();
void ShowAmazonJSStats();
void ShowAmazonPMStats();
void ShowAmazonBCStats();
void ShowSorceressColdStats();
void ShowSorceressLightningStats();
void ShowSorceressFireStats();
void ShowPaladinDefensiveStats();
void ShowPaladinOffensiveStats();
void ShowPaladinCombatStats();

}  // namespace skw
