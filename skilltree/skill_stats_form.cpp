/*
 * Shows one skill's figures as four titled rows of twenty values, one column per level. The opener
 * leaves tree, skill and level in the shared MiscState before the window loads; Form_Load marks
 * the level's column, then looks up the tree's procedure by its text name. That procedure finds
 * the sheet through the tree code and the class definition, fetches the window back from the form
 * registry and hands it the sheet to display. The controls come from a table computed at compile
 * time, and the constructor keeps pointers to those that change later.
 */
#include "skilltree/skill_stats_form.h"

#include <iterator>

#include "rules/core/class_def.h"
#include "rules/core/misc_state.h"
#include "rules/core/tree_codes.h"
#include "ui/control_table.h"
#include "ui/twips.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::Kind;

// Also the colour the close label returns to when the mouse leaves it.
constexpr std::uint32_t kCaption = ui::kPaleGold;  // every label's text
constexpr std::uint32_t kCloseHover = ui::kGold;
constexpr std::uint32_t kCurrentLevel = ui::kOrange;
constexpr std::uint32_t kBand = ui::kBlack;  // the solid bands at the top and the bottom
constexpr ui::FontSpec kPlain = ui::kStandardFont;
constexpr ui::FontSpec kTitleFont{"MS Sans Serif", 8.25, true};
constexpr ui::FontSpec kCloseFont{"MS Sans Serif", 9.75, true};

// The tops of the level numbers and of the values of rows 1 to 4.
constexpr int kLevelTops[4] = {945, 2625, 4290, 5955};
// Values sit 270 below their level numbers in the first row and 255 below in the other three.
constexpr int kValueTops[4] = {1215, 2880, 4545, 6210};
// The lefts of the level numbers, level 1 first; each value lies 90 twips
// to the left of its number.
constexpr int kLevelLefts[20] = {615,  1065, 1530, 1980, 2445, 2895, 3345, 3810, 4260, 4725,
                                 5175, 5625, 6090, 6540, 7005, 7455, 7905, 8370, 8820, 9285};
// Centres the 405 wide value under the 210 wide number, nearly: for level 1 the value spans 525 to
// 930 and the number 615 to 825. The next value starts at 975, so neighbours do not overlap.
constexpr int kValueOffset = 90;
constexpr const char* kLevelTexts[20] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                         "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
// Entry r of this array and of the two below belongs to row r, the same order as the rows of a
// sheet.
constexpr const char* kTitleNames[4] = {"lbl_StatTitle1", "lbl_StatTitle2", "lbl_StatTitle3", "lbl_StatTitle4"};
// One name covers the twenty labels of a row; the control index, 0 for level 1, tells them apart.
constexpr const char* kValueNames[4] = {"lbl_StatA", "lbl_StatB", "lbl_StatC", "lbl_StatD"};
constexpr const char* kLevelNames[4] = {"lbl_SkillLevelA", "lbl_SkillLevelB", "lbl_SkillLevelC", "lbl_SkillLevelD"};

// Back to front: the bands and their pictures, the header frames, the button,
// then every label over them.
// clang-format off
constexpr ControlSpec kFixedControls[] = {
    {.name = "Shape2", .kind = Kind::Shape, .left = 30, .top = 30, .width = 10050, .height = 900, .back = kBand},
    {.name = "Shape1", .kind = Kind::Shape, .left = 30, .top = 6765, .width = 10050, .height = 900, .back = kBand},
    {.name = "Image1", .kind = Kind::Picture, .left = 30, .top = 345, .width = 10050, .height = 1665, .picture = "stats_band"},
    {.name = "Image2", .kind = Kind::Picture, .left = 30, .top = 2010, .width = 10050, .height = 1665, .picture = "stats_band"},
    {.name = "Image3", .kind = Kind::Picture, .left = 30, .top = 3675, .width = 10050, .height = 1665, .picture = "stats_band"},
    {.name = "Image4", .kind = Kind::Picture, .left = 30, .top = 5340, .width = 10050, .height = 1665, .picture = "stats_band"},
    {.name = "sh_Stat1", .kind = Kind::Shape, .left = 750, .top = 435, .width = 3645, .height = 270, .fore = kCaption},
    {.name = "sh_Stat2", .kind = Kind::Shape, .left = 750, .top = 2085, .width = 3645, .height = 270, .fore = kCaption},
    {.name = "sh_Stat3", .kind = Kind::Shape, .left = 750, .top = 3720, .width = 3645, .height = 270, .fore = kCaption},
    {.name = "sh_Stat4", .kind = Kind::Shape, .left = 750, .top = 5385, .width = 3645, .height = 270, .fore = kCaption},
    {.name = "Image5", .kind = Kind::Picture, .left = 4110, .top = 6990, .width = 2250, .height = 540, .picture = "stats_button"},
    {.name = "lbl_CurrentSkill", .left = 60, .top = 135, .width = 10005, .height = 315, .caption = "Current Skill:",
     .font = kTitleFont, .fore = kCaption, .alignment = ui::vbCenter},
    {.name = "lbl_StatTitle1", .left = 840, .top = 465, .width = 3480, .height = 210, .caption = "Stat Title 1", .font = kPlain, .fore = kCaption},
    {.name = "lbl_StatTitle2", .left = 840, .top = 2115, .width = 3480, .height = 210, .caption = "Stat Title 2", .font = kPlain, .fore = kCaption},
    {.name = "lbl_StatTitle3", .left = 840, .top = 3750, .width = 3480, .height = 210, .caption = "Stat Title 3", .font = kPlain, .fore = kCaption},
    {.name = "lbl_StatTitle4", .left = 840, .top = 5415, .width = 3480, .height = 210, .caption = "Stat Title 4", .font = kPlain, .fore = kCaption},
    {.name = "Label1", .left = 4185, .top = 7140, .width = 2040, .height = 270, .caption = "Close Window", .font = kCloseFont,
     .fore = kCaption, .alignment = ui::vbCenter},
};
// clang-format on

constexpr std::size_t kFixedCount = std::size(kFixedControls);

// The fixed rows, then the level numbers and values of the four rows: one
// table, with the two label arrays of each row spelled out from the lefts.
// clang-format off
constexpr auto kControls = [] {
    // The size must match what the loops write: 17 fixed controls and 160 labels make 177. One
    // write too many stops the compilation, but one too few would leave an empty entry at the end.
    std::array<ControlSpec, kFixedCount + 4 * 20 * 2> table{};
    std::size_t n = 0;
    for (const ControlSpec& s : kFixedControls) table[n++] = s;
    // These labels come after the fixed controls because table order is drawing order, and they
    // have to lie over the band pictures.
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 20; ++i) {
            // For r = 1 and i = 2 this places the number "3" at left 1530, top 2625, and the value
            // below it at left 1440, top 2880.
            table[n++] = {.name = kLevelNames[r], .index = i, .left = kLevelLefts[i], .top = kLevelTops[r],
                          .width = 210, .height = 195, .caption = kLevelTexts[i], .font = kPlain, .fore = kCaption,
                          .alignment = ui::vbCenter};
            // The caption is a placeholder that stays visible until showSheet replaces it.
            table[n++] = {.name = kValueNames[r], .index = i, .left = kLevelLefts[i] - kValueOffset,
                          .top = kValueTops[r], .width = 405, .height = 390, .caption = "Label 1", .font = kPlain,
                          .fore = kCaption, .alignment = ui::vbCenter};
        }
    }
    return table;
}();

// What every statistics procedure does, for its own tree.
void showTreeSheet(std::string_view treeCode) {
    // The skill is a position from 0 to 9 in its tree. Anything outside would index past the
    // sheets, so it returns and leaves the captions as they are.
    const int skill = misc().SelectedSkill;
    if (skill < 0 || skill > 9) return;
    const StatSheets* sheets = statSheetsOf(treeCode);
    if (!sheets) return;
    // The registry has to yield the window that is loading at this moment, since this runs from
    // within its Form_Load.
    ui::Forms::get<SkillStatsForm>(kSkillStatsFormName).showSheet((*sheets)[skill]);
}

// Ties a procedure's text name to its function. The tree code table holds only the text, so both
// spellings must agree exactly or the lookup finds nothing.
struct NamedProcedure {
    const char* name;
    StatsProcedure run;
};
// clang-format on
// clang-format off
const NamedProcedure kProcedures[] = {
    {"ShowNecroCurseStats", &ShowNecroCurseStats},
    {"ShowNecroBonePoisonStats", &ShowNecroBonePoisonStats},
    {"ShowNecroSummonStats", &ShowNecroSummonStats},
    {"ShowBarbarianCMStats", &ShowBarbarianCMStats},
    {"ShowBarbarianWCStats", &ShowBarbarianWCStats},
    {"ShowBarbarianCSStats", &ShowBarbarianCSStats},
    {"ShowAmazonJSStats", &ShowAmazonJSStats},
    {"ShowAmazonPMStats", &ShowAmazonPMStats},
    {"ShowAmazonBCStats", &ShowAmazonBCStats},
    {"ShowSorceressColdStats", &ShowSorceressColdStats},
    {"ShowSorceressLightningStats", &ShowSorceressLightningStats},
    {"ShowSorceressFireStats", &ShowSorceressFireStats},
    {"ShowPaladinDefensiveStats", &ShowPaladinDefensiveStats},
    {"ShowPaladinOffensiveStats", &ShowPaladinOffensiveStats},
    {"ShowPaladinCombatStats", &ShowPaladinCombatStats},
};
// clang-format on

}  // namespace

// Goes from tree code to class to sheets. Tree numbers count from 1 and the array from 0, so tree
// 3 reads stats[2]. An unknown code or class gives null, which callers must check.
const StatSheets* statSheetsOf(std::string_view treeCode) {
    const TreeCodeInfo* tree = findTreeCode(treeCode);
    if (!tree) return nullptr;
    const ClassDef* def = findClassDef(tree->charClass);
    return def ? def->stats[tree->treeNumber - 1] : nullptr;
}

// Compares the text itself, case included, and gives null for an unknown name; Form_Load tests for
// that before calling.
StatsProcedure statsProcedure(std::string_view name) {
    for (const NamedProcedure& p : kProcedures)
        if (name == p.name) return p.run;
    return nullptr;
}

// Each procedure differs only in the code it passes, which has to be one that findTreeCode knows.
// The codes are not always the procedure's name shortened evenly: BonePoison, for instance, goes
// by "NecroBone".
void ShowNecroCurseStats() { showTreeSheet("NecroCurse"); }
void ShowNecroBonePoisonStats() { showTreeSheet("NecroBone"); }
void ShowNecroSummonStats() { showTreeSheet("NecroSummon"); }
void ShowBarbarianCMStats() { showTreeSheet("BarBarCM"); }
void ShowBarbarianWCStats() { showTreeSheet("BarBarWC"); }
void ShowBarbarianCSStats() { showTreeSheet("BarBarCS"); }
void ShowAmazonJSStats() { showTreeSheet("AmazonJS"); }
void ShowAmazonPMStats() { showTreeSheet("AmazonPM"); }
void ShowAmazonBCStats() { showTreeSheet("AmazonBC"); }
void ShowSorceressColdStats() { showTreeSheet("SorcCold"); }
void ShowSorceressLightningStats() { showTreeSheet("SorcLight"); }
void ShowSorceressFireStats() { showTreeSheet("SorcFire"); }
void ShowPaladinDefensiveStats() { showTreeSheet("PaladinDef"); }
void ShowPaladinOffensiveStats() { showTreeSheet("PaladinOff"); }
void ShowPaladinCombatStats() { showTreeSheet("PaladinCom"); }

SkillStatsForm::SkillStatsForm() : ui::Form(kSkillStatsFormName) {
    setCaption("Skill Stats");
    setSizeTwips(10110, 7695);
    setBackColor(ui::kStone);
    // Has to come before the lookups below, which fetch the controls it creates.
    ui::buildControls(*this, kControls);

    lbl_CurrentSkill = &get<ui::Label>("lbl_CurrentSkill");
    for (int r = 0; r < 4; ++r) {
        // Pointers are kept so that filling a sheet needs no search by name; they refer to
        // controls of this form and are of use only while it exists.
        titles_[r] = &get<ui::Label>(kTitleNames[r]);
        for (int i = 0; i < 20; ++i) {
            values_[r][i] = &get<ui::Label>(kValueNames[r], i);
            levelNumbers_[r][i] = &get<ui::Label>(kLevelNames[r], i);
        }
    }
    // Second names for the same four labels, not further controls.
    lbl_StatTitle1 = titles_[0];
    lbl_StatTitle2 = titles_[1];
    lbl_StatTitle3 = titles_[2];
    lbl_StatTitle4 = titles_[3];
    Image4 = &get<ui::Picture>("Image4");
    Label1 = &get<ui::Label>("Label1");

    KeyPress = [this](int& key) { Form_KeyPress(key); };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    // This picture reaches down to 7005, past the button's top at 6990, so a mouse moving up off
    // the button lands on it. It needs its own handler to take the highlight away.
    Image4->MouseMove = [this](int, int, float, float) { Image4_MouseMove(); };
    Label1->MouseMove = [this](int, int, float, float) { Label1_MouseMove(); };
    Label1->Click = [this] { Label1_Click(); };
    // A close request from the window itself takes the same path as the close label.
    onCloseRequest = [this] { Label1_Click(); };
}

// Expects SelectedTree, SelectedSkill and SelectedSkillLevel to be set beforehand. An unmatched
// tree code leaves the placeholder captions in place.
void SkillStatsForm::Form_Load() {
    MiscState& m = misc();
    // Turns a level into a column and stores it back in the shared state: level 1 becomes 0 and
    // level 20 becomes 19. With no points the result is -1, which marks no column.
    m.SelectedSkillLevel -= 1;
    // Only levels 1 to 20 have a column; a points count past 20 (a damaged
    // plan file) marks nothing.
    const int column = m.SelectedSkillLevel;
    if (column >= 0 && column < 20) {
        for (int r = 0; r < 4; ++r) value(r, column).setForeColor(kCurrentLevel);
        for (int r = 0; r < 4; ++r) levelNumber(r, column).setForeColor(kCurrentLevel);
    }
    // Stops at the first entry with the selected code, whether or not its procedure was found.
    for (const TreeCodeInfo& t : treeCodes()) {
        if (m.SelectedTree != t.code) continue;
        if (StatsProcedure run = statsProcedure(t.statsProcedure)) run();
        break;
    }
}

// Overwrites the title, all four headers and all eighty values, so nothing of an earlier sheet
// remains.
void SkillStatsForm::showSheet(const SkillStatSheet& sheet) {
    lbl_CurrentSkill->setCaption(sheet.title);
    for (int r = 0; r < 4; ++r) {
        const StatRow& row = sheet.rows[r];
        titles_[r]->setCaption(row.header);
        // A null entry means the row has no value at that level and shows as blank; the test keeps
        // the null from reaching setCaption.
        for (int i = 0; i < 20; ++i) values_[r][i]->setCaption(row.values[i] ? row.values[i] : "");
    }
}

void SkillStatsForm::Form_KeyPress(int& keyAscii) {
    // 27 is the Escape key's character code; other keys do nothing.
    if (keyAscii == 27) ui::Forms::unload(kSkillStatsFormName);
}

// Unloads by registered name, and as the last statement, so no member is used afterwards.
void SkillStatsForm::Label1_Click() { ui::Forms::unload(kSkillStatsFormName); }

// The highlight has no leave event here to end it; the move handlers of the form and of Image4
// restore the colour instead.
void SkillStatsForm::Label1_MouseMove() { Label1->setForeColor(kCloseHover); }

void SkillStatsForm::Form_MouseMove() { Label1->setForeColor(kCaption); }

void SkillStatsForm::Image4_MouseMove() { Label1->setForeColor(kCaption); }

}  // namespace skw
