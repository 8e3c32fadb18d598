// What every class window shares, run once over a table of the five classes:
// the window as it opens, the refusals of the trees, each kind of history
// line and its undo, RESET, leaving for the start window, random spending,
// the hovers and the statistics behind the right-click menu. A row holds one
// class's expectations; what is a class's own stays in that class's file.

#include <QImage>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/attribute_form.h"
#include "rules/core/class_window_style.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "skilltree/skill_stats_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/class_window_fixture.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::click;
using testing::expectPlaced;
using testing::fixedDraws;
using testing::hover;
using testing::hoverForm;
using testing::lines;
using testing::Placed;
using testing::press;
using testing::rightPress;

using Values = std::vector<std::string>;  // Strength, Dexterity, Vitality, Energy as the dialog shows them
using Attributes = std::vector<Attribute>;
// Runs one parameterised suite over a table of class rows: a test opens the row's window through
// the shared fixture, clicks and hovers on it, and compares captions, colours, history lines and
// the shared MiscState with the row. Loading the window puts the plan at level 1, so levels and
// points are planted after win() or fresh(), while a random request or an earlier plan has to be
// there before the load. Skill points are planted by writing the captions of the points labels.
// Popup picks and random draws are queued in the fakes ahead of the action that reads them.
constexpr Attribute kStr = Attribute::Strength, kDex = Attribute::Dexterity, kVit = Attribute::Vitality,
                    kEne = Attribute::Energy;

constexpr const char* kHint = "Right click for reserve options and skill stats.";
// Ends in a blank because the prerequisite's name from the row is appended straight to it, which
// gives for instance "... one skill point in Jab". The finished text is compared whole.
constexpr const char* kNeeds = "Not available yet, you must have at least one skill point in ";
constexpr const char* kMaxText = "No more points may be added to this skill.  Maximum points are 20 per skill.";
// The blank after the full stop, like the two blanks between the sentences of the line above, is
// part of what the window writes. expectRefused compares the caption and the stored message for
// equality, so tidying either string breaks the limits test.
constexpr const char* kLevel99Text = "Character has reached maximum allowable level(99). ";
constexpr const char* kCapText = "Skill point cap is limited to 1 point per level the skill has been available.";
constexpr const char* kTome = "Lam Esen's Tome quest stat points are now available.";
constexpr const char* kGoldenBird = "Golden Bird(+20 life potion) quest are now added to you total life.";

// Puts the row's level in twice. The bracketed half states the rule the gate tests rely on: a
// level point counts the level it brings, so a row 6 skill opens to a character of level 5 whose
// click makes level 6.
std::string rowGateText(int row) {
    const std::string r = std::to_string(row);
    return "Not available yet, you must be character level " + r + " first (or just getting level " + r + ").";
}

// Trees count from 1, as the fixture's pic() and pts() take them, while a skill's index counts
// from 0. Lookups in the row's own arrays therefore subtract 1 from the tree and nothing from the
// index: {3, 1} for the Amazon is names[2][1], Fire Arrow.
struct Skill {
    int tree, index;
};

// A prerequisite and the name its refusal gives, which is not always the
// skill's own spelling.
struct Need {
    // Counts within the tree of the skill that needs it. Prereq holds one tree for both, so a
    // prerequisite in another tree cannot be written down.
    int index;
    // The Paladin's Conversion needs skill 5, which the names table spells Vengance and the
    // refusal Vengeance, so neither text may be derived from the other.
    const char* name;
};

// The order of needs matters to the test, which meets them front to back and expects the next one
// to be named. A skill without prerequisites is left out of the table, and needsOf returns null
// for it.
struct Prereq {
    int tree, index;
    std::vector<Need> needs;  // in check order
};

// The top is in twips and equals the top of the matching Shape control in the placement table,
// Shape6 for the first band down to Shape1 for the last. The colour is compared with the low 24
// bits of a pixel, where red is the high byte.
struct Band {
    int top;
    std::uint32_t colour;
};

// A click on a skill that already holds points, with the other skills of its tree at one point so
// that prerequisites are met. levelUps is one less than the character's level. held goes into the
// points label as text, so a value above 20, as a loaded file may bring, can be planted too. After
// an accepted click the test expects held plus one.
struct Limit {
    const char* what;
    int tree, index, levelUps;
    const char* held;
    bool useReserve;
    const char* text;  // nullptr: accepted
};

// Allocations after a skill's level points, and the values they leave.
struct Allocation {
    Skill skill;
    // Pressed in this order, one point a press, so the values left are the base values plus one
    // for each mention: the Amazon's 20, 25, 20, 15 with Strength and Dexterity pressed becomes
    // 21, 26, 20, 15. The result is listed in the dialog's order, not in the order pressed.
    Attributes order;
    Values after;
};

// A level kept in reserve after level points, then taken back.
struct KeptForLater {
    Skill skill;
    // Both kinds of step raise the level by one, so the character ends at 1 + levelPoints +
    // reserves. The Amazon's 8 and 1 reach level 10. The Necromancer's 0 and 2 reach level 3 with
    // no skill point spent, which covers a history made of reserve lines alone.
    int levelPoints, reserves;
};

// A reserved point spent on a skill that holds two, then taken back.
struct ReservedSpend {
    Skill skill;
    // Set directly, without history lines, before the reserves are clicked. Those bring a level
    // each, so the Amazon's 6 level-ups and 8 reserves stand at level 6 + 8 + 1 = 15 when the
    // point is spent.
    int levelUps;
    std::vector<std::pair<int, int>> held;  // index of the same tree, its points
    // Has to be at least 1, since one is spent. With 8, as the Amazon has, the count must go to 7
    // and back to 8.
    int reserves;
};

// A generated build checked by its totals, not draw by draw. trees holds the digits of the allowed
// trees, so "13" shuts out the middle one. The seed fixes the stream that fixedDraws makes, so a
// failing run can be repeated.
struct RandomRun {
    const char* trees;
    int level;
    std::uint32_t seed;
    bool tenthReached = false;  // the build puts points into a tree's last skill
};

// A short generated build with every draw given.
struct ShortRun {
    // The level the run must end at. The character starts at 1, so level - 1 draws have to be
    // accepted, and the history holds that many lines.
    int level;
    const char* trees;
    // Consumed in order. A pass draws for the tree first, draws again when that tree is not
    // allowed, and then draws for the skill. The tree is the whole part of the draw times 3, plus
    // 1, and the skill the whole part of the draw times 9 or 10: 0.5 gives tree 2, 0.9 gives tree
    // 3, and 0.15 of nine skills is 1.35, so index 1.
    std::deque<double> draws;
    std::vector<std::string> history;
    int passes;  // tree and skill draws that came to a click, refused ones included
    // Five for each level gained, with refused passes adding nothing: a run to level 4 leaves 15
    // and one to level 5 leaves 20. The runs end well below level 22, where an extra five would
    // come in.
    int attributePoints;
};

// Where the frame must stand, in twips, written out as numbers and not worked out from the skill
// definitions. It is the picture's corner less 20 both ways, so 1555, 370 belongs to a picture at
// 1575, 390.
struct Frame {
    int tree, index, left, top;
};

// One class's expectations for the whole suite. Arrays of three run over the trees from left to
// right and inner arrays of ten over a tree's skills, so the element for tree t is at t - 1. The
// rows are filled with designated initialisers, which C++ wants in the order of declaration: a
// member moved here has to move in the five rows as well.
struct ClassRow {
    const char* window;
    const char* className;

    // The window as it opens.
    std::vector<Placed> placed;
    const char* sidePanel;            // the picture behind the side buttons
    const char* lowerPanel;           // the picture behind the history and the description
    std::vector<const char*> absent;  // other classes' names for the panels
    // One band for each of the row levels 1, 6, 12, 18, 24 and 30, from the top down.
    std::array<Band, 6> bands;
    // Has to stay under 675, the height of a band, and miss the row caption. With 90 the Amazon's
    // first band is read at 420, above the caption that starts at 570. The Sorceress's 600 reads
    // at 930, below hers, which ends at 795.
    int bandSample;  // twips below a band's top where it shows bare
    // pictureArrays and pointsArrays are names of control arrays, looked up with the skill's
    // index. treeCodes are what a right click leaves in SelectedTree, so they also show whether a
    // press reached the right tree.
    std::array<const char*, 3> pictureArrays, pointsArrays, treeCodes;
    // What the dialog must return to after RESET, or after an undo that takes back the
    // allocations. Another class's test compares with it too, through otherRow(), once it has left
    // its own window.
    Values baseValues;
    bool loadRunsReset;  // the load empties the plan and makes the attribute dialog
    // The leave order: whether the start window is shown before the class
    // window and the dialog are unloaded.
    bool changeClassShowsStartFirst, escShowsStartFirst;

    // The trees.
    std::array<std::array<const char*, 10>, 3> names;
    // The character level that opens a skill. A 1 means there is no gate, and the tests split on
    // it: such skills go to the row one test and the others to the gate test.
    std::array<std::array<int, 10>, 3> rows;
    std::vector<Prereq> prereqs;  // every skill with a prerequisite
    // The cap in these cases works out as level - row + 1, where a level point counts the level it
    // brings. Row 6 with 5 level-ups is level 6 and the click makes 7, so 7 - 6 + 1 = 2 points are
    // allowed: holding 2 is refused, holding 1 accepted. A reserved point brings no level: Inferno
    // at level 11 may hold 11 - 6 + 1 = 6, so a seventh is refused, yet as a level point it passes
    // with 12 - 6 + 1 = 7.
    std::vector<Limit> limits;
    Skill rowSixSkill;   // a row-6 skill without prerequisites
    Skill questRefused;  // a skill a Den of Evil point at level 3 cannot go to

    // History lines and their undo.
    Skill levelSkill, reservedSkill;
    // The fixed part of the caption; the test appends the number of level-ups left after the undo.
    // The wording and the blanks at its end differ between classes and are compared exactly, so
    // the Barbarian's two blanks have to stay.
    const char* undoReservedSkillLevel;  // lbl_SkillLevel after undo of a level kept in reserve
    const char* undoLevelSkillLevel;     // after undo of a level point
    // Three situations told with the same kind of data. tooFewUnspent allocates so many of one
    // level's 5 points that the rest cannot cover the undo, twelveUnspent leaves 15 - 3 = 12 after
    // three levels, and beforeReset allocates 4 out of 10 before RESET wipes them.
    Allocation tooFewUnspent, twelveUnspent, beforeReset;
    std::array<const char*, 3> lifeStaminaManaAtLevelOne;  // nullptr: not checked
    KeptForLater keptForLater;
    ReservedSpend reservedSpend;
    // Skills without a prerequisite, in row 1 or 6, because the tests start them at 0 points and
    // raise nothing else in the tree.
    Skill izualSkill, bookSkill;

    // Random spending.
    ShortRun shortRun;
    std::vector<RandomRun> randomRuns;
    // False where the skill draw spans nine skills, which leaves the last index, 9, out of reach:
    // 0.99 * 9 = 8.91 gives index 8, the Sorceress's Energy Shield. With ten skills the Paladin's
    // 0.95 gives 9.5 and so index 9, Conviction.
    bool drawsTenthSkill;

    // Hovers.
    std::vector<Skill> withNote, hintWithBlank;
    // Sample positions. With an empty list, as the Paladin has, that test is left with its parking
    // checks.
    std::vector<Frame> frames;
};

// ---------------------------------------------------------------------------
// The control tables, as each window opens.

// clang-format off
const std::vector<Placed> kAmazonPlaced = {
    {"lbl_Level1", 30, 570, 1440, 240, "[  Level 1  ]", true},
    {"lbl_Level6", 30, 1380, 1440, 240, "[  Level 6  ]", true},
    {"lbl_Level12", 30, 2175, 1440, 240, "[  Level 12  ]", true},
    {"lbl_Level18", 30, 3000, 1440, 240, "[  Level 18  ]", true},
    {"lbl_Level24", 30, 3885, 1515, 240, "[  Level 24  ]", true},
    {"lbl_Level30", 30, 4695, 1515, 240, "[  Level 30  ]", true},
    {"img_MenuBack", 9540, -15, 2400, 5235, nullptr, true},
    {"lbl_AttributesView", 9765, 960, 1995, 255, "Attributes", true},
    {"lbl_ReserveButton", 9765, 1545, 1995, 255, "Reserve Point", true},
    {"lbl_Save", 9765, 2115, 1995, 255, "SAVE", true},
    {"lbl_Reset", 9765, 2700, 1995, 255, "RESET", true},
    {"lbl_UndoLast", 9765, 3285, 1995, 255, "UNDO LAST", true},
    {"lbl_ChangeClass", 9765, 3855, 1995, 255, "CHANGE CLASS", true},
    {"lbl_Close", 9765, 4440, 1995, 255, "EXIT", true},
    {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
    {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
    {"lbl_Char", 1110, 5265, 2175, 285, "Amazon", true},
    {"lbl_CharLevel", 3180, 5340, 1845, 210, "Level: 1", true},
    {"lbl_SkillLevel", 5115, 5340, 1845, 210, "Skill Points: 0", false},
    {"lbl_Reserved", 7155, 5325, 1995, 210, "Reserved Points: 0", true},
    {"lbl_UnAvail", 30, 5475, 11925, 255, "", false},
    {"Image10", -75, 5595, 12165, 3345, nullptr, true},
    {"lb_SkillsPerLevel", 540, 6000, 3765, 2550, nullptr, true},
    {"lbl_Description", 4440, 6000, 7215, 2520, "", true},
    {"lbl_Summon", 1365, 0, 2745, 300, "Javelin + Spear", true},
    {"lbl_PB", 4155, 15, 2760, 300, "Passive + Magic", true},
    {"Label1", 6930, 0, 2685, 300, "Bow + CrossBow", true},
    {"lbl_Notice", 450, 8790, 11100, 420, nullptr, true},
    {"Shape6", -405, 330, 10155, 675, nullptr, true},
    {"Shape5", -495, 1140, 10155, 675, nullptr, true},
    {"Shape4", -495, 1950, 10155, 675, nullptr, true},
    {"Shape3", -480, 2790, 10155, 675, nullptr, true},
    {"Shape2", -495, 3645, 10155, 675, nullptr, true},
    {"Shape1", -510, 4455, 10155, 675, nullptr, true},
};
// clang-format on

// clang-format off
const std::vector<Placed> kBarbarianPlaced = {
    {"Shape6", -15, 315, 10155, 675, nullptr, true},
    {"Shape5", -105, 1125, 10155, 675, nullptr, true},
    {"Shape4", -105, 1935, 10155, 675, nullptr, true},
    {"Shape3", -90, 2775, 10155, 675, nullptr, true},
    {"Shape2", -105, 3630, 10155, 675, nullptr, true},
    {"Shape1", -45, 4470, 10155, 675, nullptr, true},
    {"Image10", -90, 5595, 12165, 3345, nullptr, true},
    {"img_MenuBack", 9555, -15, 2400, 5235, nullptr, true},
    {"lb_SkillsPerLevel", 510, 6000, 3765, 2550, nullptr, true},
    {"lbl_Description", 4410, 6000, 7215, 2520, "", true},
    {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
    {"lbl_Char", 1140, 5265, 2175, 285, "Barbarian", true},
    {"lbl_CharLevel", 3300, 5340, 1845, 210, nullptr, true},
    {"lbl_SkillLevel", 5235, 5340, 1845, 210, nullptr, false},
    {"lbl_Reserved", 7275, 5340, 2055, 210, nullptr, true},
    {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
    {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
    {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
    {"lbl_Level1", 0, 570, 1440, 240, "[  Level 1  ]", true},
    {"lbl_Level6", 0, 1380, 1440, 240, "[  Level 6  ]", true},
    {"lbl_Level12", 0, 2175, 1440, 240, "[  Level 12  ]", true},
    {"lbl_Level18", 0, 3000, 1440, 240, "[  Level 18  ]", true},
    {"lbl_Level24", 0, 3885, 1515, 240, "[  Level 24  ]", true},
    {"lbl_Level30", 0, 4695, 1515, 240, "[  Level 30  ]", true},
    {"lbl_AttributesView", 9795, 960, 1995, 255, "Attributes", true},
    {"lbl_ReserveButton", 9795, 1545, 1995, 255, "Reserve Point", true},
    {"lbl_Save", 9795, 2115, 1995, 255, "SAVE", true},
    {"lbl_Reset", 9795, 2700, 1995, 255, "RESET", true},
    {"lbl_UndoLast", 9795, 3285, 1995, 255, "UNDO LAST", true},
    {"lbl_ChangeClass", 9795, 3855, 1995, 255, "CHANGE CLASS", true},
    {"lbl_Close", 9795, 4440, 1995, 255, "EXIT", true},
    {"lbl_Summon", 1365, -15, 2745, 300, "Combat Masteries", true},
    {"lbl_PB", 4155, 15, 2760, 300, "Warcries", true},
    {"Label1", 6930, 0, 2685, 300, "Combat Skills", true},
    {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
};
// clang-format on

// clang-format off
const std::vector<Placed> kPaladinPlaced = {
    {"Shape6", -30, 315, 10155, 675, nullptr, true},
    {"Shape5", -105, 1125, 10155, 675, nullptr, true},
    {"Shape4", -120, 1935, 10155, 675, nullptr, true},
    {"Shape3", 15, 2790, 10155, 675, nullptr, true},
    {"Shape2", 0, 3645, 10155, 675, nullptr, true},
    {"Shape1", -15, 4470, 10155, 675, nullptr, true},
    {"Image12", -75, 5580, 12165, 3345, nullptr, true},
    {"img_ButtonBack", 9540, -15, 2400, 5235, nullptr, true},
    {"lb_SkillsPerLevel", 540, 5985, 3765, 2550, nullptr, true},
    {"lbl_Description", 4440, 5985, 7215, 2520, "", true},
    {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
    {"lbl_Char", 915, 5265, 2175, 285, "Paladin", true},
    {"lbl_CharLevel", 3075, 5340, 1845, 210, "Level: 1", true},
    {"lbl_SkillLevel", 5010, 5340, 1845, 210, "Skill Points: 0", false},
    {"lbl_Reserved", 7125, 5340, 2070, 210, "Reserved Points: 0", true},
    {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
    {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
    {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
    {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
    {"lbl_Level1", 15, 555, 1440, 240, "[  Level 1  ]", true},
    {"lbl_Level6", 15, 1365, 1440, 240, "[  Level 6  ]", true},
    {"lbl_Level12", 15, 2160, 1440, 240, "[  Level 12  ]", true},
    {"lbl_Level18", 15, 2985, 1440, 240, "[  Level 18  ]", true},
    {"lbl_Level24", 15, 3870, 1515, 240, "[  Level 24  ]", true},
    {"lbl_Level30", 15, 4680, 1515, 240, "[  Level 30  ]", true},
    {"lbl_AttributesView", 9765, 960, 1995, 255, "Attributes", true},
    {"lbl_ReserveButton", 9765, 1545, 1995, 255, "Reserve Point", true},
    {"lbl_Save", 9765, 2115, 1995, 255, "SAVE", true},
    {"lbl_Reset", 9765, 2700, 1995, 255, "RESET", true},
    {"lbl_UndoLast", 9765, 3285, 1995, 255, "UNDO LAST", true},
    {"lbl_ChangeClass", 9765, 3855, 1995, 255, "CHANGE CLASS", true},
    {"lbl_Close", 9765, 4440, 1995, 255, "EXIT", true},
    {"lbl_Summon", 1365, 0, 2745, 300, "OFFENSIVE AURAS", true},
    {"lbl_PB", 4155, 15, 2760, 300, "COMBAT SKILLS", true},
    {"Label1", 6930, 0, 2685, 300, "DEFENSIVE AURAS", true},
};
// clang-format on

// clang-format off
const std::vector<Placed> kSorceressPlaced = {
    {"lbl_AttributesView", 9780, 975, 1995, 255, "Attributes", true},
    {"lbl_ReserveButton", 9780, 1560, 1995, 255, "Reserve Point", true},
    {"lbl_Save", 9780, 2130, 1995, 255, "SAVE", true},
    {"lbl_Reset", 9780, 2715, 1995, 255, "RESET", true},
    {"lbl_UndoLast", 9780, 3300, 1995, 255, "UNDO LAST", true},
    {"lbl_ChangeClass", 9780, 3870, 1995, 255, "CHANGE CLASS", true},
    {"lbl_Close", 9780, 4455, 1995, 255, "EXIT", true},
    {"img_ButtonBack", 9540, -15, 2400, 5235, nullptr, true},
    {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
    {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
    {"lbl_Char", 915, 5265, 2175, 285, "Sorceress", true},
    {"lbl_CharLevel", 3075, 5340, 1845, 210, "Level: 1", true},
    {"lbl_SkillLevel", 5010, 5340, 1845, 210, "Skill Points: 0", false},
    {"lbl_Reserved", 7125, 5340, 2055, 210, "Reserved Points: 0", true},
    {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
    {"Image12", -75, 5580, 12165, 3345, nullptr, true},
    {"lb_SkillsPerLevel", 540, 5985, 3765, 2550, nullptr, true},
    {"lbl_Description", 4440, 5985, 7215, 2520, "", true},
    {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
    {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
    {"lbl_Summon", 1365, 0, 2745, 300, "FIRE BASED", true},
    {"lbl_PB", 4155, 15, 2760, 300, "LIGHTNING BASED", true},
    {"Label1", 6930, 0, 2685, 300, "COLD BASED", true},
    {"lbl_Level1", 15, 555, 1440, 240, "[  Level 1  ]", true},
    {"lbl_Level6", 15, 1365, 1440, 240, "[  Level 6  ]", true},
    {"lbl_Level12", 15, 2160, 1440, 240, "[  Level 12  ]", true},
    {"lbl_Level18", 15, 2985, 1440, 240, "[  Level 18  ]", true},
    {"lbl_Level24", 15, 3870, 1515, 240, "[  Level 24  ]", true},
    {"lbl_Level30", 15, 4680, 1515, 240, "[  Level 30  ]", true},
    {"Shape6", -30, 330, 10155, 675, nullptr, true},
    {"Shape5", -105, 1125, 10155, 675, nullptr, true},
    {"Shape4", -120, 1935, 10155, 675, nullptr, true},
    {"Shape3", 15, 2775, 10155, 675, nullptr, true},
    {"Shape2", 0, 3645, 10155, 675, nullptr, true},
    {"Shape1", -15, 4470, 10155, 675, nullptr, true},
};
// clang-format on

// clang-format off
const std::vector<Placed> kNecromancerPlaced = {
    {"Shape6", -495, 315, 10155, 675, nullptr, true},
    {"Shape5", -495, 1125, 10155, 675, nullptr, true},
    {"Shape4", -495, 1935, 10155, 675, nullptr, true},
    {"Shape3", -495, 2790, 10155, 675, nullptr, true},
    {"Shape2", -495, 3645, 10155, 675, nullptr, true},
    {"Shape1", -495, 4470, 10155, 675, nullptr, true},
    {"Image12", -75, 5580, 12165, 3345, nullptr, true},
    {"img_ButtonBack", 9555, -15, 2400, 5235, nullptr, true},
    {"lb_SkillsPerLevel", 540, 5985, 3765, 2550, nullptr, true},
    {"lbl_AttributesView", 9780, 960, 1995, 255, "Attributes", true},
    {"lbl_ReserveButton", 9780, 1545, 1995, 255, "Reserve Point", true},
    {"lbl_Save", 9780, 2115, 1995, 255, "SAVE", true},
    {"lbl_Reset", 9780, 2700, 1995, 255, "RESET", true},
    {"lbl_UndoLast", 9780, 3285, 1995, 255, "UNDO LAST", true},
    {"lbl_ChangeClass", 9780, 3855, 1995, 255, "CHANGE CLASS", true},
    {"lbl_Close", 9780, 4440, 1995, 255, "EXIT", true},
    {"img_NewAtts", 10095, 5235, 510, 510, nullptr, false},
    {"lbl_NewAttributes", 10665, 5310, 1170, 390, "New Attributes", false},
    {"lbl_Reserved", 7125, 5340, 2040, 210, "Reserved Points: 0", true},
    {"lbl_Description", 4440, 5985, 7215, 2520, "", true},
    {"lbl_Notice", 450, 8775, 11100, 420, nullptr, true},
    {"lbl_Level1", 15, 555, 1440, 240, "[  Level 1  ]", true},
    {"lbl_Level6", 15, 1365, 1440, 240, "[  Level 6  ]", true},
    {"lbl_Level12", 15, 2160, 1440, 240, "[  Level 12  ]", true},
    {"lbl_Level18", 15, 2985, 1440, 240, "[  Level 18  ]", true},
    {"lbl_Level24", 15, 3870, 1515, 240, "[  Level 24  ]", true},
    {"lbl_Level30", 15, 4680, 1515, 240, "[  Level 30  ]", true},
    {"lbl_UnAvail", 30, 5505, 11925, 255, "", false},
    {"lbl_SkillLevel", 5010, 5340, 1845, 210, "Skill Points: 0", false},
    {"lbl_CharLevel", 3075, 5340, 1845, 210, "Level: 1", true},
    {"lbl_Char", 915, 5265, 2175, 285, "Necromancer", true},
    {"Label1", 6930, 0, 2685, 300, "Curse Skills", true},
    {"lbl_PB", 4155, 15, 2760, 300, "Poison / Bone Skills", true},
    {"lbl_Summon", 1365, 0, 2745, 300, "Summon Skills", true},
    {"sh_Outline", -1000, 370, 580, 595, nullptr, true},
};
// clang-format on

// ---------------------------------------------------------------------------
// The five classes.

const std::vector<ClassRow>& classRows() {
    // clang-format off
    static const std::vector<ClassRow> rows = {
        {
            .window = "frm_AmazonSkill",
            .className = "Amazon",
            .placed = kAmazonPlaced,
            .sidePanel = "img_MenuBack",
            .lowerPanel = "Image10",
            .absent = {"img_ButtonBack", "Image12"},
            .bands = {{{330, rgb(36, 0, 0)}, {1140, rgb(57, 0, 0)}, {1950, rgb(72, 0, 0)}, {2790, rgb(89, 0, 0)},
                       {3645, rgb(108, 0, 0)}, {4455, rgb(128, 0, 0)}}},
            .bandSample = 90,
            .pictureArrays = {"img_AmazonJS", "img_AmazonPM", "img_AmazonBC"},
            .pointsArrays = {"lbl_AmazonJS", "lbl_AmazonPM", "lbl_AmazonBC"},
            .treeCodes = {"AmazonJS", "AmazonPM", "AmazonBC"},
            .baseValues = {"20", "25", "20", "15"},
            .loadRunsReset = false,
            .changeClassShowsStartFirst = true,
            .escShowsStartFirst = true,
            .names = {{
                {"Jab", "Power Strike", "Poison Javelin", "Impale", "Lightning Bolt", "Charged Strike", "Plague Javelin",
                 "Fend", "Lightning Strike", "Lightning Fury"},
                {"Inner Sight", "Critical Strike", "Dodge", "Slow Missiles", "Avoid", "Penetrate", "Duplicate", "Evade",
                 "Valkyrie", "Pierce"},
                {"Magic Arrow", "Fire Arrow", "Cold Arrow", "Multi-Shot Arrow", "Exploding Arrow", "Ice Arrow",
                 "Guided Arrow", "Strafing Arrow", "Immolating Arrow", "Freezing Arrow"},
            }},
            .rows = {{{1, 6, 6, 12, 12, 18, 18, 24, 30, 30}, {1, 1, 6, 12, 12, 18, 24, 24, 30, 30},
                      {1, 1, 6, 6, 12, 18, 18, 24, 24, 30}}},
            .prereqs = {
                {1, 1, {{0, "Jab"}}},
                {1, 3, {{0, "Jab"}}},
                {1, 4, {{2, "Poison Javelin"}}},
                {1, 5, {{1, "Power Strike"}, {4, "Lightning Bolt"}}},
                {1, 6, {{4, "Lightning Bolt"}}},
                {1, 7, {{3, "Impale"}}},
                {1, 8, {{5, "Charged Strike"}}},
                {1, 9, {{6, "Plague Javelin"}}},
                {2, 3, {{0, "Inner Sight"}}},
                {2, 4, {{2, "Dodge"}}},
                {2, 5, {{1, "Critical Strike"}}},
                {2, 6, {{3, "Slow Missiles"}}},
                {2, 7, {{4, "Avoid"}}},
                {2, 8, {{6, "Duplicate"}, {7, "Evade"}}},
                {2, 9, {{5, "Penetrate"}}},
                {3, 3, {{0, "Magic Arrow"}}},
                {3, 4, {{1, "Fire Arrow"}, {3, "Multi-Shot Arrow"}}},
                {3, 5, {{2, "Cold Arrow"}}},
                {3, 6, {{2, "Cold Arrow"}, {3, "Multi-Shot Arrow"}}},
                {3, 7, {{6, "Guided Arrow"}}},
                {3, 8, {{4, "Exploding Arrow"}}},
                {3, 9, {{5, "Ice Arrow"}}},
            },
            .limits = {
                {"20 points", 1, 0, 50, "20", false, kMaxText},
                {"past 20 from a file", 2, 1, 50, "23", false, kMaxText},
                {"level 99", 3, 0, 98, "0", false, kLevel99Text},
                {"row 6 one point per level", 3, 2, 5, "2", false, kCapText},
                {"row 6 within the cap", 3, 2, 5, "1", false, nullptr},
                {"row 30 one point per level", 2, 9, 30, "3", false, kCapText},
            },
            .rowSixSkill = {2, 2},
            .questRefused = {1, 1},
            .levelSkill = {1, 0},
            .reservedSkill = {2, 0},
            .undoReservedSkillLevel = "Skill Points: ",
            .undoLevelSkillLevel = "Skill Level ",
            .tooFewUnspent = {{1, 0}, {kStr, kDex}, {"21", "26", "20", "15"}},
            .twelveUnspent = {{1, 0}, {kVit, kVit, kEne}, {"20", "25", "22", "16"}},
            .beforeReset = {{1, 0}, {kVit, kVit, kEne, kStr}, {"21", "25", "22", "16"}},
            .lifeStaminaManaAtLevelOne = {},
            .keptForLater = {{1, 0}, 8, 1},
            .reservedSpend = {{2, 2}, 6, {{2, 2}}, 8},
            .izualSkill = {3, 1},
            .bookSkill = {1, 0},
            .shortRun = {4,
                         "13",
                         {
                             0.0, 0.0,        // tree 1, Jab
                             0.5, 0.9, 0.15,  // tree 2 is not allowed, tree 3; Fire Arrow
                             0.0, 0.2,        // tree 1, Power Strike: row 6 is not open at level 3
                             0.0, 0.0,        // made up: Jab again
                         },
                         {"Clvl 2 Slvl 1: Jab", "Clvl 3 Slvl 1: Fire Arrow", "Clvl 4 Slvl 2: Jab"},
                         4,
                         15},
            .randomRuns = {{"2", 30, 7}, {"13", 30, 11}, {"2", 60, 3}, {"123", 99, 5}},
            .drawsTenthSkill = false,
            .withNote = {{3, 3}},
            .hintWithBlank = {{2, 9}},
            .frames = {{1, 0, 1555, 370}, {1, 3, 1555, 1990}},
        },
        {
            .window = "frm_BarbarianSkill",
            .className = "Barbarian",
            .placed = kBarbarianPlaced,
            .sidePanel = "img_MenuBack",
            .lowerPanel = "Image10",
            .absent = {"img_ButtonBack"},
            .bands = {{{315, rgb(66, 1, 0)}, {1125, rgb(77, 15, 0)}, {1935, rgb(91, 33, 1)}, {2775, rgb(107, 50, 2)},
                       {3630, rgb(123, 69, 3)}, {4470, rgb(136, 85, 4)}}},
            .bandSample = 90,
            .pictureArrays = {"img_BarbarianCM", "img_BarbarianWC", "img_BarbarianCS"},
            .pointsArrays = {"lbl_BarbarianCM", "lbl_BarbarianWC", "lbl_BarbarianCS"},
            .treeCodes = {"BarBarCM", "BarBarWC", "BarBarCS"},
            .baseValues = {"30", "20", "25", "10"},
            .loadRunsReset = true,
            .changeClassShowsStartFirst = true,
            .escShowsStartFirst = true,
            .names = {{
                {"Sword Mastery", "Axe Mastery", "Mace Mastery", "Pole-Arm Mastery", "Throwing Mastery",
                 "Spear Mastery", "Increase Stamina", "Iron Skin", "Increase Speed", "Natural Resistance"},
                {"Howl", "Find Health Potion", "Taunt", "Shout", "Find Item", "Battlecry", "Battle Orders", "Grim Ward",
                 "War Cry", "Battle Command"},
                {"Bash", "Leap", "Double Swing", "Stun", "Double Throw", "Leap Attack", "Concentrate", "Frenzy",
                 "Whirlwind", "Beserker"},
            }},
            .rows = {{{1, 1, 1, 6, 6, 6, 12, 18, 24, 30}, {1, 1, 6, 6, 12, 18, 24, 24, 30, 30},
                      {1, 6, 6, 12, 12, 18, 18, 24, 30, 30}}},
            .prereqs = {
                {1, 8, {{6, "Increase Stamina"}}},
                {1, 9, {{7, "Iron Skin"}}},
                {2, 2, {{0, "Howl"}}},
                {2, 3, {{0, "Howl"}}},
                {2, 4, {{1, "Find Health Potion"}}},
                {2, 5, {{2, "Taunt"}}},
                {2, 6, {{3, "Shout"}}},
                {2, 7, {{4, "Find Item"}}},
                {2, 8, {{5, "Battlecry"}, {6, "Battle Orders"}}},
                {2, 9, {{6, "Battle Orders"}}},
                {3, 2, {{0, "Bash"}}},
                {3, 3, {{0, "Bash"}}},
                {3, 4, {{2, "Double Swing"}}},
                {3, 5, {{1, "Leap"}}},
                {3, 6, {{3, "Stun"}}},
                {3, 7, {{4, "Double Throw"}}},
                {3, 8, {{5, "Leap Attack"}, {6, "Concentrate"}}},
                {3, 9, {{6, "Concentrate"}}},
            },
            .limits = {
                {"20 points", 1, 0, 50, "20", false, kMaxText},
                {"past 20 from a file", 2, 1, 50, "21", false, kMaxText},
                {"level 99", 3, 0, 98, "0", false, kLevel99Text},
                {"row 6 one point per level", 3, 1, 5, "2", false, kCapText},
                {"row 6 within the cap", 3, 1, 5, "1", false, nullptr},
                {"row 30 one point per level", 1, 9, 30, "3", false, kCapText},
            },
            .rowSixSkill = {3, 1},
            .questRefused = {3, 5},
            .levelSkill = {2, 0},
            .reservedSkill = {1, 2},
            .undoReservedSkillLevel = "Skill Points:  ",
            .undoLevelSkillLevel = "Skill Level  ",
            .tooFewUnspent = {{1, 1}, {kVit, kEne, kStr}, {"31", "20", "26", "11"}},
            .twelveUnspent = {{1, 0}, {kStr, kStr, kVit}, {"32", "20", "26", "10"}},
            .beforeReset = {{1, 0}, {kVit, kVit, kEne, kDex}, {"30", "21", "27", "11"}},
            .lifeStaminaManaAtLevelOne = {"55", "91", "10"},
            .keptForLater = {{1, 0}, 2, 2},
            .reservedSpend = {{2, 1}, 10, {{1, 2}}, 1},
            .izualSkill = {2, 1},
            .bookSkill = {3, 0},
            .shortRun = {5,
                         "23",
                         {
                             0.0, 0.4, 0.05,  // tree 1 is not allowed, tree 2; Howl
                             0.8, 0.05,       // tree 3, Bash
                             0.8, 0.25,       // tree 3, Double Swing: row 6 is not open at level 3
                             0.4, 0.15,       // made up: Find Health Potion
                             0.8, 0.0,        // Bash again
                         },
                         {"Clvl 2 Slvl 1: Howl", "Clvl 3 Slvl 1: Bash", "Clvl 4 Slvl 1: Find Health Potion",
                          "Clvl 5 Slvl 2: Bash"},
                         5,
                         20},
            .randomRuns = {{"2", 40, 7}, {"3", 40, 11}, {"13", 60, 3}, {"123", 99, 5}},
            .drawsTenthSkill = true,
            .withNote = {},
            .hintWithBlank = {},
            .frames = {{3, 9, 7915, 4510}},
        },
        {
            .window = "frm_Paladin",
            .className = "Paladin",
            .placed = kPaladinPlaced,
            .sidePanel = "img_ButtonBack",
            .lowerPanel = "Image12",
            .absent = {"img_MenuBack"},
            .bands = {{{315, rgb(3, 0, 49)}, {1125, rgb(5, 0, 68)}, {1935, rgb(9, 0, 87)}, {2790, rgb(5, 0, 104)},
                       {3645, rgb(0, 0, 121)}, {4470, rgb(0, 0, 153)}}},
            .bandSample = 90,
            .pictureArrays = {"img_PaladinOffensive", "img_PaladinCombat", "img_PaladinDefensive"},
            .pointsArrays = {"lbl_PaladinOffensive", "lbl_PaladinCombat", "lbl_PaladinDefensive"},
            .treeCodes = {"PaladinOff", "PaladinCom", "PaladinDef"},
            .baseValues = {"25", "20", "25", "15"},
            .loadRunsReset = false,
            .changeClassShowsStartFirst = true,
            .escShowsStartFirst = true,
            .names = {{
                {"Might", "Holy Fire", "Thorns", "Blessed Aim", "Concentration", "Holy Freeze", "Holy Shock",
                 "Sanctuary", "Fanaticism", "Conviction"},
                {"Sacrafice", "Smite", "Holy Bolt", "Zeal", "Charge", "Vengance", "Blessed Hammer", "Conversion",
                 "Holy Shield", "Fist of Heavens"},
                {"Prayer", "Resist Fire", "Defiance", "Resist Cold", "Cleansing", "Resist Lightning", "Vigor",
                 "Meditation", "Redemption", "Salvation"},
            }},
            .rows = {{{1, 6, 6, 12, 18, 18, 24, 24, 30, 30}, {1, 1, 6, 12, 12, 18, 18, 24, 24, 30},
                      {1, 1, 6, 6, 12, 12, 18, 24, 30, 30}}},
            .prereqs = {
                {1, 1, {{0, "Might"}}},
                {1, 3, {{0, "Might"}}},
                {1, 4, {{3, "Blessed Aim"}}},
                {1, 5, {{1, "Holy Fire"}}},
                {1, 6, {{5, "Holy Freeze"}}},
                {1, 7, {{2, "Thorns"}, {5, "Holy Freeze"}}},
                {1, 8, {{4, "Concentration"}}},
                {1, 9, {{7, "Sanctuary"}}},
                {2, 3, {{0, "Sacrafice"}}},
                {2, 4, {{1, "Smite"}}},
                {2, 5, {{3, "Zeal"}}},
                {2, 6, {{2, "Holy Bolt"}}},
                {2, 7, {{5, "Vengeance"}}},
                {2, 8, {{4, "Charge"}, {6, "Blessed Hammer"}}},
                {2, 9, {{6, "Blessed Hammer"}, {7, "Conversion"}}},
                {3, 4, {{0, "Prayer"}}},
                {3, 6, {{2, "Defiance"}, {4, "Cleansing"}}},
                {3, 7, {{4, "Cleansing"}}},
                {3, 8, {{6, "Vigor"}}},
            },
            .limits = {
                {"20 points", 1, 0, 50, "20", false, kMaxText},
                {"past 20 from a file", 2, 1, 50, "23", false, kMaxText},
                {"level 99", 3, 0, 98, "0", false, kLevel99Text},
                {"row 6 one point per level", 3, 3, 5, "2", false, kCapText},
                {"row 6 within the cap", 3, 3, 5, "1", false, nullptr},
                {"row 30 one point per level", 3, 9, 30, "3", false, kCapText},
                {"row 30 within the cap", 3, 9, 30, "2", false, nullptr},
            },
            .rowSixSkill = {2, 2},
            .questRefused = {2, 3},
            .levelSkill = {1, 0},
            .reservedSkill = {3, 1},
            .undoReservedSkillLevel = "Skill Level  ",
            .undoLevelSkillLevel = "Skill Level  ",
            .tooFewUnspent = {{3, 0}, {kEne, kVit, kStr}, {"26", "20", "26", "16"}},
            .twelveUnspent = {{1, 0}, {kVit, kEne, kDex}, {"25", "21", "26", "16"}},
            .beforeReset = {{2, 0}, {kVit, kVit, kEne, kDex}, {"25", "21", "27", "16"}},
            .lifeStaminaManaAtLevelOne = {},
            .keptForLater = {{2, 1}, 3, 1},
            .reservedSpend = {{3, 1}, 10, {{1, 2}}, 1},
            .izualSkill = {2, 2},
            .bookSkill = {3, 2},
            .shortRun = {4,
                         "13",
                         {
                             0.0, 0.0,         // tree 1, Might
                             0.5, 0.9, 0.105,  // tree 2 is not allowed, tree 3; Resist Fire (of nine skills it would be Prayer)
                             0.0, 0.2,         // tree 1, Thorns: row 6 is not open at level 3
                             0.0, 0.95,        // tree 1, Conviction, the tenth skill: row 30 is not open
                             0.0, 0.05,        // made up: Might again
                         },
                         {"Clvl 2 Slvl 1: Might", "Clvl 3 Slvl 1: Resist Fire", "Clvl 4 Slvl 2: Might"},
                         5,
                         15},
            .randomRuns = {{"2", 30, 7}, {"1", 30, 11}, {"13", 45, 3}, {"3", 99, 5, true}, {"123", 99, 9}},
            .drawsTenthSkill = true,
            .withNote = {},
            .hintWithBlank = {},
            .frames = {},
        },
        {
            .window = "frm_Sorceress",
            .className = "Sorceress",
            .placed = kSorceressPlaced,
            .sidePanel = "img_ButtonBack",
            .lowerPanel = "Image12",
            .absent = {"img_MenuBack"},
            .bands = {{{330, rgb(4, 26, 0)}, {1125, rgb(9, 57, 0)}, {1935, rgb(15, 72, 0)}, {2775, rgb(12, 89, 0)},
                       {3645, rgb(24, 108, 0)}, {4470, rgb(16, 128, 0)}}},
            .bandSample = 600,
            .pictureArrays = {"img_SorceressFire", "img_SorceressLightning", "img_SorceressCold"},
            .pointsArrays = {"lbl_SorceressFire", "lbl_SorceressLightning", "lbl_SorceressCold"},
            .treeCodes = {"SorcFire", "SorcLight", "SorcCold"},
            .baseValues = {"10", "25", "10", "35"},
            .loadRunsReset = false,
            .changeClassShowsStartFirst = true,
            .escShowsStartFirst = true,
            .names = {{
                {"Fire Bolt", "Warmth", "Inferno", "Blaze", "Fireball", "Firewall", "Enchant", "Meteor", "Fire Mastery",
                 "Hydra"},
                {"Charged Bolt", "Static Field", "Telekinesis", "Nova", "Lightning", "Chain Lightning", "Teleport",
                 "Thunderstorm", "Energy Shield", "Lightning Mastery"},
                {"Ice Bolt", "Frozen Armor", "Frost Nova", "Ice Blast", "Shiver Armor", "Glacier Spike", "Blizzard",
                 "Chilling Armor", "Frozen Orb", "Cold Mastery"},
            }},
            .rows = {{{1, 1, 6, 12, 12, 18, 18, 24, 30, 30}, {1, 6, 6, 12, 12, 18, 18, 24, 24, 30},
                      {1, 1, 6, 6, 12, 18, 24, 24, 30, 30}}},
            .prereqs = {
                {1, 3, {{2, "Inferno"}}},
                {1, 4, {{0, "Fire Bolt"}}},
                {1, 5, {{3, "Blaze"}}},
                {1, 6, {{1, "Warmth"}, {4, "Fireball"}}},
                {1, 7, {{4, "Fireball"}, {5, "Firewall"}}},
                {1, 9, {{6, "Enchant"}}},
                {2, 3, {{1, "Static Field"}}},
                {2, 4, {{0, "Charged Bolt"}}},
                {2, 5, {{4, "Lightning"}}},
                {2, 6, {{2, "Telekinesis"}}},
                {2, 7, {{3, "Nova"}, {5, "Chain Lightning"}}},
                {2, 8, {{6, "Teleport"}, {5, "Chain Lightning"}}},
                {3, 3, {{0, "Ice Bolt"}}},
                {3, 4, {{1, "Frozen Armor"}, {3, "Ice Blast"}}},
                {3, 5, {{3, "Ice Blast"}}},
                {3, 6, {{2, "Frost Nova"}, {5, "Clacier Spike"}}},
                {3, 7, {{4, "Shiver Armor"}}},
                {3, 8, {{6, "Blizzard"}}},
            },
            .limits = {
                {"20 points", 1, 0, 50, "20", false, kMaxText},
                {"past 20 from a file", 3, 1, 50, "25", false, kMaxText},
                {"level 99", 2, 0, 98, "0", false, kLevel99Text},
                {"level 99 spends a point kept in reserve", 2, 0, 98, "0", true, nullptr},
                {"Inferno from the reserve, one short", 1, 2, 10, "6", true, kCapText},
                {"Inferno as a level point", 1, 2, 10, "6", false, nullptr},
                {"row 30 one point per level", 3, 9, 30, "3", false, kCapText},
                {"row 30 within the cap", 3, 9, 30, "1", false, nullptr},
            },
            .rowSixSkill = {1, 2},
            .questRefused = {2, 1},
            .levelSkill = {3, 0},
            .reservedSkill = {2, 0},
            .undoReservedSkillLevel = "Skill Level ",
            .undoLevelSkillLevel = "Skill Level ",
            .tooFewUnspent = {{1, 0}, {kEne, kVit}, {"10", "25", "11", "36"}},
            .twelveUnspent = {{1, 1}, {kEne, kEne, kDex}, {"10", "26", "10", "37"}},
            .beforeReset = {{2, 0}, {kEne, kEne, kDex, kStr}, {"11", "26", "10", "37"}},
            .lifeStaminaManaAtLevelOne = {},
            .keptForLater = {{1, 0}, 3, 1},
            .reservedSpend = {{3, 6}, 30, {{2, 1}, {5, 1}, {6, 2}}, 1},
            .izualSkill = {2, 0},
            .bookSkill = {3, 1},
            .shortRun = {5,
                         "23",
                         {
                             0.0, 0.5, 0.0,  // tree 1 is not allowed, tree 2; Charged Bolt
                             0.9, 0.05,      // tree 3; Ice Bolt
                             0.5, 0.2,       // tree 2, Static Field: row 6 is not open at level 3
                             0.9, 0.0,       // made up: Ice Bolt again
                             0.5, 0.99,      // tree 2, Energy Shield: row 24
                             0.5, 0.0,       // made up: Charged Bolt again
                         },
                         {"Clvl 2 Slvl 1: Charged Bolt", "Clvl 3 Slvl 1: Ice Bolt", "Clvl 4 Slvl 2: Ice Bolt",
                          "Clvl 5 Slvl 2: Charged Bolt"},
                         6,
                         20},
            .randomRuns = {{"2", 30, 7}, {"13", 40, 11}, {"3", 60, 3}, {"123", 99, 5}},
            .drawsTenthSkill = false,
            .withNote = {},
            .hintWithBlank = {},
            .frames = {{1, 6, 3190, 2830}, {1, 0, 2380, 370}, {2, 7, 4360, 3685},
                       {2, 0, 5185, 370},  {3, 7, 8725, 3670}, {3, 6, 7165, 3685}},
        },
        {
            .window = "frm_NecroSkill",
            .className = "Necromancer",
            .placed = kNecromancerPlaced,
            .sidePanel = "img_ButtonBack",
            .lowerPanel = "Image12",
            .absent = {"img_MenuBack"},
            .bands = {{{315, rgb(20, 20, 20)}, {1125, rgb(28, 28, 28)}, {1935, rgb(36, 36, 36)}, {2790, rgb(44, 44, 44)},
                       {3645, rgb(53, 53, 53)}, {4470, rgb(71, 71, 71)}}},
            .bandSample = 90,
            .pictureArrays = {"img_NecroSummon", "img_NecroBonePoison", "img_NecroCurse"},
            .pointsArrays = {"lbl_NecroSummon", "lbl_NecroBonePoison", "lbl_NecroCurse"},
            .treeCodes = {"NecroSummon", "NecroBone", "NecroCurse"},
            .baseValues = {"15", "25", "15", "25"},
            .loadRunsReset = false,
            .changeClassShowsStartFirst = false,
            .escShowsStartFirst = true,
            .names = {{
                {"Skeleton Mastery", "Raise Skeleton", "Clay Golem", "Golem Mastery", "Raise Skeletal Mage",
                 "Blood Golem", "Summon Resistance", "Iron Golem", "Fire Golem", "Revive"},
                {"Teeth", "Bone Armor", "Poison Dagger", "Corpse Explosion", "Bone Wall", "Poison Explosion",
                 "Bone Spear", "Bone Prison", "Poison Nova", "Bone Spirit"},
                {"Amplify Damage", "Dim Vision", "Weaken", "Iron Maiden", "Terror", "Confuse", "Life Tap", "Attract",
                 "Decrepify", "Lower Resist"},
            }},
            .rows = {{{1, 1, 6, 12, 12, 18, 24, 24, 30, 30}, {1, 1, 6, 6, 12, 18, 18, 24, 30, 30},
                      {1, 6, 6, 12, 12, 18, 18, 24, 24, 30}}},
            .prereqs = {
                {1, 3, {{2, "Clay Golem"}}},
                {1, 4, {{1, "Raise Skeleton"}}},
                {1, 5, {{2, "Clay Golem"}}},
                {1, 6, {{3, "Golem Mastery"}}},
                {1, 7, {{5, "Blood Golem"}}},
                {1, 8, {{7, "Iron Golem"}}},
                {1, 9, {{4, "Raise Skeletal Mage"}, {7, "Iron Golem"}}},
                {2, 3, {{0, "Teeth"}}},
                {2, 4, {{1, "Bone Armor"}}},
                {2, 5, {{2, "Poison Dagger"}, {3, "Corpse Explosion"}}},
                {2, 6, {{3, "Corpse Explosion"}}},
                {2, 7, {{4, "Bone Wall"}, {6, "Bone Spear"}}},
                {2, 8, {{5, "Poison Explosion"}}},
                {2, 9, {{6, "Bone Spear"}}},
                {3, 2, {{0, "Amplify Damage"}}},
                {3, 3, {{0, "Amplify Damage"}}},
                {3, 4, {{2, "Weaken"}}},
                {3, 5, {{1, "Dim Vision"}}},
                {3, 6, {{3, "Iron Maiden"}}},
                {3, 7, {{5, "Confuse"}}},
                {3, 8, {{4, "Terror"}}},
                {3, 9, {{6, "Life Tap"}, {8, "Decrepify"}}},
            },
            .limits = {
                {"Clay Golem, a second point at level 5", 1, 2, 4, "1", false, kCapText},
                {"Clay Golem, a second point at level 6", 1, 2, 5, "1", false, nullptr},
                {"Clay Golem, a sixth point at level 10", 1, 2, 9, "5", false, nullptr},
                {"Clay Golem, a seventh point at level 10", 1, 2, 9, "6", false, kCapText},
                {"Fire Golem, a third point at level 30", 1, 8, 29, "2", false, kCapText},
                {"Fire Golem, a second point at level 30", 1, 8, 29, "1", false, nullptr},
                {"Lower Resist, the twentieth point at level 49", 3, 9, 48, "19", false, nullptr},
                {"20 points", 2, 1, 59, "20", false, kMaxText},
                {"past 20 from a file", 2, 1, 59, "21", false, kMaxText},
                {"far past 20 from a file", 2, 1, 59, "35", false, kMaxText},
                {"the maximum is asked before the level", 2, 1, 98, "20", false, kMaxText},
                {"level 99", 2, 1, 98, "19", false, kLevel99Text},
            },
            .rowSixSkill = {1, 2},
            .questRefused = {1, 2},
            .levelSkill = {2, 0},
            .reservedSkill = {3, 0},
            .undoReservedSkillLevel = "Skill Level ",
            .undoLevelSkillLevel = "Skill Level ",
            .tooFewUnspent = {{2, 0}, {kStr, kDex}, {"16", "26", "15", "25"}},
            .twelveUnspent = {{2, 0}, {kStr, kStr, kStr}, {"18", "25", "15", "25"}},
            .beforeReset = {{2, 0}, {kVit, kVit, kEne, kStr}, {"16", "25", "17", "26"}},
            .lifeStaminaManaAtLevelOne = {},
            .keptForLater = {{2, 0}, 0, 2},
            .reservedSpend = {{2, 1}, 10, {{1, 2}}, 1},
            .izualSkill = {3, 0},
            .bookSkill = {2, 0},
            .shortRun = {4,
                         "123",
                         {
                             0.5, 0.5 / 9,  // tree 2, Teeth
                             0.1, 1.5 / 9,  // tree 1, Raise Skeleton
                             0.9, 4.5 / 9,  // tree 3, Terror: row 12 is not open at level 3
                             0.9, 0.5 / 9,  // made up: Amplify Damage
                         },
                         {"Clvl 2 Slvl 1: Teeth", "Clvl 3 Slvl 1: Raise Skeleton", "Clvl 4 Slvl 1: Amplify Damage"},
                         4,
                         15},
            .randomRuns = {{"2", 40, 7}, {"13", 40, 8}, {"3", 40, 9}, {"123", 99, 2024}},
            .drawsTenthSkill = false,
            .withNote = {},
            .hintWithBlank = {},
            .frames = {{2, 6, 5185, 2830}, {3, 9, 7930, 4510}},
        },
    };
    // clang-format on
    return rows;
}

// A failing case names its class, not the bytes of its row.
void PrintTo(const ClassRow& row, std::ostream* os) { *os << row.className; }

// ---------------------------------------------------------------------------
// The fixture: the shared class window fixture on the row's window.

// A way out of the window, and the column that gives its leave order.
struct Leave {
    const char* what;
    // Looks the window up when it is called, not when the list is made, so one list serves
    // although the loop replaces the window before each way out.
    std::function<void()> leave;
    // A pointer to member, so a way out names its column without knowing the class, and the test
    // reads it as row().*way.showsStartFirst. The Necromancer's CHANGE CLASS is the one false
    // entry in the table: there the window and the dialog are gone before the start window loads.
    bool ClassRow::*showsStartFirst;
};

// Adds the table row to the shared fixture. The helpers used by the lambdas in leaves() have to be
// static, as those lambdas capture nothing, and GetParam() is static too, so row() can be called
// from such places as well.
class ClassWindows : public testing::ClassWindowFixture, public ::testing::WithParamInterface<ClassRow> {
protected:
    // Names the window first and then lets the fixture set up, the order ClassWindowFixture asks
    // for. The names are static and outlive a test, so without useWindow the helpers would go on
    // driving the window of the test that ran before.
    void SetUp() override {
        useWindow(GetParam().window, GetParam().className);
        ClassWindowFixture::SetUp();
    }
    static const ClassRow& row() { return GetParam(); }
    // Hides the fixture's nameOf, which reads the name out of the window and so would load it.
    // Taking names from the row keeps the expected text independent of the window, and lets a test
    // name a skill before fresh() or reload() without creating a form by accident.
    static std::string nameOf(Skill s) { return row().names[s.tree - 1][s.index]; }
    static std::string nameOf(int tree, int index) { return row().names[tree - 1][index]; }
    static int rowOf(int tree, int index) { return row().rows[tree - 1][index]; }
    // Searches the row's list and returns null for a skill without prerequisites, which callers
    // use to tell the two kinds apart. The pointer leads into the test's parameter and not into a
    // form, so it stays good across fresh().
    static const std::vector<Need>* needsOf(int tree, int index) {
        for (const Prereq& p : row().prereqs)
            if (p.tree == tree && p.index == index) return &p.needs;
        return nullptr;
    }
    // Another class of the table, the last one but this, for what comes
    // after leaving this window.
    static const ClassRow& otherRow() {
        // Walked from its end, so the Necromancer serves the first four classes and the Sorceress
        // serves the Necromancer. The window names are compared as strings, since comparing the
        // char pointers would test addresses.
        const std::vector<ClassRow>& all = classRows();
        for (auto r = all.rbegin(); r != all.rend(); ++r)
            if (std::string(r->window) != row().window) return *r;
        throw std::logic_error("the table has one class");
    }
    static std::vector<Leave> leaves() {
        return {
            {"CHANGE CLASS", [] { click(*win().lbl_ChangeClass); }, &ClassRow::changeClassShowsStartFirst},
            {"Esc in the history", [] { testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Escape, "\x1b"); },
             &ClassRow::escShowsStartFirst},
        };
    }
    // Clears the ground as fresh() does but stops before loading the window. A random request has
    // to be in MiscState when the load runs, so tests that plant one call reload(), fill the state
    // and then call win().
    static void reload() {
        ui::Forms::unloadAll();
        testing::flushDeletes();
        resetMisc();
    }
};

// One instance per row, with the class name as its suffix, so a single class can be picked by a
// filter that ends in /Amazon. GoogleTest takes letters, digits and underscores there, so a
// className with a blank or a hyphen could not serve.
INSTANTIATE_TEST_SUITE_P(FiveClasses, ClassWindows, ::testing::ValuesIn(classRows()),
                         [](const ::testing::TestParamInfo<ClassRow>& info) {
                             return std::string(info.param.className);
                         });

// ---------------------------------------------------------------------------
// The window as it opens.

TEST_P(ClassWindows, ControlsStandWhereTheTableSaysWithTheirFirstCaptionsAndColours) {
    // Loads the window without showing it, since placement, captions and colours are in place
    // after the load. The checks come before any click or hover, as both change captions and
    // colours.
    SkillTreeForm& w = win();
    EXPECT_EQ(w.Caption(), std::string("Vauldrin II Skillwright (") + row().className + ")");
    EXPECT_EQ(w.WidthTwips(), 12000);
    EXPECT_EQ(w.HeightTwips(), 9000);
    expectPlaced(w, row().placed);
    // Other classes' names for the panels do not exist here.
    for (const char* name : row().absent) EXPECT_EQ(w.control(name), nullptr) << name;
    // A control with the right place and size but no image would satisfy the placement table, so
    // the two panels are asked for their picture as well.
    EXPECT_TRUE(w.get<ui::Picture>(row().sidePanel).hasPicture());
    EXPECT_TRUE(w.get<ui::Picture>(row().lowerPanel).hasPicture());

    // The resting colours: side buttons and the first row caption pale gold, the rest white.
    for (const char* b : {"lbl_AttributesView", "lbl_ReserveButton", "lbl_Save", "lbl_Reset", "lbl_UndoLast",
                          "lbl_ChangeClass", "lbl_Close", "lbl_Level1"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30", "lbl_Summon",
                          "lbl_PB", "Label1", "lbl_Char"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
}

// The bottom notice of every class window, in one place.
TEST_P(ClassWindows, TheBottomNoticeOpensWithAllInformationIsSubjectToChange) {
    // The opening words and the shared constant are checked separately. substr cuts to the text's
    // own length when the caption is short, so an empty or short notice fails the comparison and
    // does not throw.
    const std::string noticeText = label("lbl_Notice").Caption();
    const std::string first = "All information is subject to change.";
    EXPECT_EQ(noticeText.substr(0, first.size()), first);
    EXPECT_GT(noticeText.size(), first.size() + 10) << "a further sentence follows";
    EXPECT_EQ(noticeText, class_style::kNotice);
}

// Reads the colours off a picture of the shown window, so it tests what is drawn and not a
// property. The pixel lies 1000 twips from the left and bandSample below the band's top, converted
// by ui::px. QColor::rgb() carries alpha in its top byte, which is masked off before the compare.
TEST_P(ClassWindows, RowBandsShowTheirColours) {
    const QImage image = shown().grab().toImage();
    for (const Band& b : row().bands) {
        // A bare spot of the band, left of the pictures and clear of the row caption.
        const QColor c = image.pixelColor(ui::px(1000), ui::px(b.top + row().bandSample));
        EXPECT_EQ(std::uint32_t(c.rgb() & 0xFFFFFF), b.colour) << "band at " << b.top;
    }
}

// Compares two sources: the names, and with them the order of the skills, come from the row, the
// positions from the window's own classDef. The sizes, the label colour and the first caption "0"
// are the same for the five classes and stand here as constants.
TEST_P(ClassWindows, SkillPicturesAndPointsLabelsStandOnTheirPlacesUnderTheirArrayNames) {
    SkillTreeForm& w = win();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = w.classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(nameOf(t, i));
            EXPECT_EQ(s.name, nameOf(t, i));
            EXPECT_EQ(pic(t, i).Left(), s.pictureLeft);
            EXPECT_EQ(pic(t, i).Top(), s.pictureTop);
            EXPECT_EQ(pic(t, i).Width(), 540);
            EXPECT_EQ(pic(t, i).Height(), 555);
            EXPECT_EQ(pts(t, i).Left(), s.labelLeft);
            EXPECT_EQ(pts(t, i).Top(), s.labelTop);
            EXPECT_EQ(pts(t, i).Width(), 225);
            EXPECT_EQ(pts(t, i).Height(), 225);
            EXPECT_EQ(pts(t, i).Caption(), "0");
            EXPECT_EQ(pts(t, i).ForeColor(), rgb(168, 143, 121));
            // Addresses are compared, not contents. The control found by array name and index has
            // to be the object that skillPicture and pointsLabel hand out, so a swapped array or a
            // shifted index shows even where two controls look alike.
            EXPECT_EQ(&w.get<ui::Picture>(row().pictureArrays[t - 1], i), &pic(t, i));
            EXPECT_EQ(&w.get<ui::Label>(row().pointsArrays[t - 1], i), &pts(t, i));
        }
}

// Plants the remains of an earlier plan and then loads the window. Two outcomes are right, told
// apart by loadRunsReset: the Barbarian's load runs RESET and empties the plan, while the others
// put level and reserve to zero and leave attribute points, quest counts, menu captions and the
// dialog as they found them.
TEST_P(ClassWindows, WhatTheLoadKeepsOfAnEarlierPlan) {
    MiscState& m = misc();
    // Makes the attribute dialog before the window exists. No class has 31 as its base Strength,
    // so the value shows later whether the load has touched the dialog.
    dialog().lbl_Strength->setCaption("31");
    m.LevelUps = 12;
    m.ReservedPoints = 3;
    m.AttributePoints = 15;
    m.AttributesSpent = 4;
    m.DenOfEvilCount = 2;
    m.BookOfSkillCount = 1;
    m.DeathOfIzualCount = 3;
    m.GoldenBirdCount = 2;
    // Set without a level or a class roll, so the load meets the mark of a generated build but no
    // request to serve.
    m.RandomGenerating = true;
    m.RandomTrees = "13";
    frm_Menu().mnu_DenOfEvil().setCaption("&Den Of Evil (Hell)");
    frm_Menu().mnu_BookOfSkill().setCaption("&Book Of Skill (Nightmare)");
    frm_Menu().mnu_DeathOfIzual().setCaption("&Death of Izual (Nightmare)");

    SkillTreeForm& w = win();
    EXPECT_EQ(m.LevelUps, 0);
    EXPECT_EQ(m.ReservedPoints, 0);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 0");
    // RESET writes the level as a level point does; the load alone writes its own text.
    EXPECT_EQ(w.lbl_CharLevel->Caption(), row().loadRunsReset ? "Level 1" : "Level: 1");
    EXPECT_EQ(m.RandomTrees, "13") << "the generator's choices are not the plan's";
    EXPECT_FALSE(w.servedRandomRequest());
    EXPECT_TRUE(history().empty());
    // RESET has to clear the quest counts together with their menu captions, since a caption names
    // the difficulty that comes next and would disagree with a count of zero. The Book's first
    // caption has a small "of" where the later one has "Of", and the compare is exact.
    if (row().loadRunsReset) {
        EXPECT_EQ(m.AttributePoints, 0);
        EXPECT_EQ(m.AttributesSpent, 0);
        EXPECT_EQ(m.DenOfEvilCount, 0);
        EXPECT_EQ(m.BookOfSkillCount, 0);
        EXPECT_EQ(m.DeathOfIzualCount, 0);
        EXPECT_EQ(m.GoldenBirdCount, 0);
        EXPECT_FALSE(m.RandomGenerating);
        EXPECT_EQ(caption("mnu_DeathOfIzual"), "&Death of Izual (Normal)");
        EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
        EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Normal)");
        EXPECT_FALSE(w.img_NewAtts->Visible());
        EXPECT_FALSE(w.lbl_NewAttributes->Visible());
        EXPECT_EQ(attributeValues(), row().baseValues);
    } else {
        EXPECT_EQ(m.AttributePoints, 15);
        EXPECT_EQ(m.AttributesSpent, 4);
        EXPECT_EQ(m.DenOfEvilCount, 2);
        EXPECT_EQ(m.BookOfSkillCount, 1);
        EXPECT_EQ(m.DeathOfIzualCount, 3);
        EXPECT_EQ(m.GoldenBirdCount, 2);
        EXPECT_TRUE(m.RandomGenerating);
        EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Hell)");
        EXPECT_EQ(dialog().lbl_Strength->Caption(), "31");
    }
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
    EXPECT_EQ(label("lbl_Level1").ForeColor(), ui::kPaleGold);
}

// ---------------------------------------------------------------------------
// Refusals.

TEST_P(ClassWindows, EverySkillAboveRowOneIsRefusedByItsRowGateBeforeItsPrerequisites) {
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            // For row 6 the refused click starts from 6 - 3 = 3 level-ups, which is level 4, and
            // would reach 5. With 6 - 2 = 4 level-ups the click reaches 6 and the point goes in as
            // "Clvl 6 Slvl 1".
            const int r = rowOf(t, i);
            if (r == 1) continue;
            SCOPED_TRACE(nameOf(t, i));
            const std::vector<Need>* needs = needsOf(t, i);
            // Not yet open, with and without the prerequisites: the row speaks first.
            for (int held : {0, 1}) {
                // A new window for both values of held, as a refusal leaves its notice and
                // ClickRefused behind. With 0 the prerequisites are missing too, and the row's
                // text must still be the one shown.
                fresh();
                misc().LevelUps = r - 3;  // one level short of "just getting" the row's level
                if (needs)
                    for (const Need& n : *needs) setPoints(t, n.index, held);
                spend(t, i);
                expectRefused(rowGateText(r), "0", t, i, 0, r - 3, 0);
            }
            // One level on the click itself reaches the row's level.
            misc().ClickRefused = false;
            // Goes on with the window of the second pass, whose prerequisites hold a point, so
            // nothing but the level has changed since the refusal.
            misc().LevelUps = r - 2;
            spend(t, i);
            EXPECT_EQ(points(t, i), "1");
            EXPECT_EQ(history(), std::vector<std::string>{"Clvl " + std::to_string(r) + " Slvl 1: " + nameOf(t, i)});

            // Without its prerequisites only a skill that has none opens then.
            fresh();
            misc().LevelUps = r - 2;
            spend(t, i);
            // The level is now enough and the prerequisites are at 0, so a skill with an entry in
            // the row's list stays at 0 and one without takes its point.
            EXPECT_EQ(points(t, i), needs ? "0" : "1");
        }
}

// Row one has no gate and no cap of one point per level. Three clicks from level 1 give levels 2,
// 3 and 4. Then 19 points are planted and the twentieth is taken at 0, 50 and 97 level-ups. With 0
// the skill ends at 20 points on a level 2 character, which a cap would refuse; with 97 the click
// goes from level 98 to 99, the last level that can be gained.
TEST_P(ClassWindows, RowOneSkillsTakePointsFromTheFirstLevelToTheLast) {
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            if (rowOf(t, i) != 1) continue;
            SCOPED_TRACE(nameOf(t, i));
            fresh();
            clicks(t, i, 3);
            EXPECT_EQ(points(t, i), "3");
            EXPECT_EQ(lastEntry(), "Clvl 4 Slvl 3: " + nameOf(t, i));
            for (int levelUps : {0, 50, 97}) {
                SCOPED_TRACE("at level " + std::to_string(levelUps + 1));
                fresh();
                misc().LevelUps = levelUps;
                setPoints(t, i, 19);
                spend(t, i);
                EXPECT_EQ(points(t, i), "20");
                EXPECT_EQ(lastEntry(), "Clvl " + std::to_string(levelUps + 2) + " Slvl 20: " + nameOf(t, i));
            }
        }
}

// At level 41 no row gate is shut, so the refusals can come from prerequisites alone. They are met
// one at a time in table order, and the refusal must move on to the next: the Amazon's Charged
// Strike first asks for Power Strike and then, with that at 1, for Lightning Bolt. The last click
// is accepted and makes level 42.
TEST_P(ClassWindows, PrerequisitesAreNamedInTheirCheckOrderAndNoOtherSkillCounts) {
    for (const Prereq& c : row().prereqs) {
        SCOPED_TRACE(nameOf(c.tree, c.index));
        fresh();
        misc().LevelUps = 40;
        // Every skill of the tree that is not a prerequisite holds points: only the named ones count.
        for (int i = 0; i < 10; ++i) {
            // Leaves the skill itself and its prerequisites at 0. The rest get 3, so a check that
            // looked at a wrong index would find points there and let the click through.
            bool needed = i == c.index;
            for (const Need& n : c.needs) needed = needed || n.index == i;
            if (!needed) setPoints(c.tree, i, 3);
        }
        for (std::size_t k = 0; k < c.needs.size(); ++k) {
            // expectRefused wants ClickRefused to be true, so it is cleared before the click.
            // Otherwise the mark left by the refusal before would satisfy it.
            misc().ClickRefused = false;
            spend(c.tree, c.index);
            expectRefused(std::string(kNeeds) + c.needs[k].name, "0", c.tree, c.index, 0, 40, 0);
            setPoints(c.tree, c.needs[k].index, 1);
        }
        misc().ClickRefused = false;
        spend(c.tree, c.index);
        EXPECT_FALSE(misc().ClickRefused);
        EXPECT_EQ(points(c.tree, c.index), "1");
        EXPECT_EQ(history(), std::vector<std::string>{"Clvl 42 Slvl 1: " + nameOf(c.tree, c.index)});
    }
}

TEST_P(ClassWindows, MaximumPointsLevelNinetyNineAndThePerLevelCap) {
    for (const Limit& c : row().limits) {
        SCOPED_TRACE(c.what);
        fresh();
        misc().LevelUps = c.levelUps;
        // One point in each skill of the tree meets the prerequisites, which leaves the limits to
        // decide. The loop covers the tested skill too, so held has to be written after it.
        for (int i = 0; i < 10; ++i) setPoints(c.tree, i, 1);
        pts(c.tree, c.index).setCaption(c.held);
        if (c.useReserve) {
            // The reserved point is handed over directly, so there is no history line for it and
            // the level stays at levelUps + 1. It is then spent through the menu, the way that
            // brings no level.
            misc().ReservedPoints = 1;
            menu(c.tree, c.index, "mnu_UseReserve");
        } else {
            spend(c.tree, c.index);
        }
        // A refusal must leave points, history and level as planted. An accepted point adds one to
        // held and writes a single line, whose opening tells which way it went: "Reserved Slvl "
        // from the reserve, "Clvl " for a level.
        if (c.text) {
            expectRefused(c.text, c.held, c.tree, c.index, 0, c.levelUps, 0);
        } else {
            EXPECT_FALSE(misc().ClickRefused);
            EXPECT_EQ(points(c.tree, c.index), std::to_string(std::stoi(c.held) + 1));
            EXPECT_EQ(history().size(), 1u);
            EXPECT_EQ(lastEntry().rfind(c.useReserve ? "Reserved Slvl " : "Clvl ", 0), 0u) << lastEntry();
        }
    }
}

// Picks the quest item on a skill whose row is not open at level 3. The refusal has to put back
// what the pick set in motion: the count is 0, the pending mark is down and the menu offers the
// Normal quest again. The history keeps the two lines of the level clicks.
TEST_P(ClassWindows, ARefusedQuestPointIsGivenBack) {
    const Skill s = row().questRefused;
    clicks(1, 0, 2);  // level 3: Den of Evil opens
    menu(s.tree, s.index, "mnu_DenOfEvil");
    EXPECT_EQ(notice(), rowGateText(rowOf(s.tree, s.index)));
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_FALSE(misc().DenOfEvilPending);
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Normal)");
    EXPECT_EQ(history().size(), 2u);
    EXPECT_EQ(points(s.tree, s.index), "0");
}

// ---------------------------------------------------------------------------
// History lines and their undo.

TEST_P(ClassWindows, EachKindOfPointIsWrittenAndTakenBack) {
    // Writes lines of four kinds and undoes them from the newest back. After the five actions the
    // character is level 4, from two level points and one kept level, while the quest point and
    // the reserved point bring none. The attribute points therefore stand at 3 * 5 = 15, and the
    // reserve has gone to 1 and back to 0.
    const Skill l = row().levelSkill, r = row().reservedSkill;
    clicks(l.tree, l.index, 2);               // levels 2 and 3
    menu(l.tree, l.index, "mnu_DenOfEvil");   // quest point, no level
    reserve(1);                               // level 4, kept
    menu(r.tree, r.index, "mnu_UseReserve");  // spent
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: " + nameOf(l), "Clvl 3 Slvl 2: " + nameOf(l),
                                                   "Den Of Evil: Normal Slvl 3: " + nameOf(l),
                                                   "Clvl 4 Reserved For Later ", "Reserved Slvl 1: " + nameOf(r)}));
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 4");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Level 3") << "as Reserve Point left it";
    EXPECT_EQ(misc().AttributePoints, 15);
    EXPECT_EQ(misc().SelectedTree, row().treeCodes[r.tree - 1]);
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Nightmare)");

    undo();  // the reserved point comes back
    EXPECT_EQ(points(r.tree, r.index), "0");
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    // Spending the reserved point raised no level, so taking it back lowers none. The five
    // attribute points came when the level was kept, and they stay until that line is undone.
    EXPECT_EQ(misc().LevelUps, 3);
    EXPECT_EQ(misc().AttributePoints, 15);

    undo();  // the level kept in reserve goes
    EXPECT_EQ(misc().LevelUps, 2);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 0");
    // The number after the row's text is the count of level-ups left, 2, and not the character's
    // level, which is 3 by then.
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), std::string(row().undoReservedSkillLevel) + "2");
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_EQ(points(l.tree, l.index), "3");

    undo();  // the quest point
    EXPECT_EQ(points(l.tree, l.index), "2");
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Normal)");
    EXPECT_EQ(misc().LevelUps, 2);

    // The next two undos remove the level points of the start. The level-ups go from 2 to 1 and
    // then to 0, and the number in the caption follows. The last five attribute points go with the
    // last level, which hides the picture and the label for new attributes.
    undo();
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), std::string(row().undoLevelSkillLevel) + "1");
    undo();
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(points(l.tree, l.index), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), std::string(row().undoLevelSkillLevel) + "0");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_FALSE(win().img_NewAtts->Visible());

    undo();  // nothing left: nothing changes
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(points(l.tree, l.index), "0");
}

TEST_P(ClassWindows, EveryHistoryNameIsUndoneFromItsOwnSkill) {
    win();  // its load sets the level
    // With level 41 and 5 points in each skill the clicks below are accepted: no row is shut, the
    // prerequisites hold points, and a sixth point lies under the cap, which for row 30 at level
    // 42 is 42 - 30 + 1 = 13.
    misc().LevelUps = 40;
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) setPoints(t, i, 5);
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            // A history line is text that ends in the skill's name, and the undo has to end at the
            // right label. One name can contain another, as the Sorceress's Chain Lightning
            // contains Lightning, so the thirty labels are read again after each undo.
            spend(t, i);
            ASSERT_EQ(points(t, i), "6");
            ASSERT_EQ(lastEntry(), "Clvl 42 Slvl 6: " + nameOf(t, i));
            undo();
            // ASSERT and not EXPECT, because the same window is carried on from skill to skill:
            // one point taken from a wrong label would make the later passes fail too.
            for (int u = 1; u <= 3; ++u)
                for (int j = 0; j < 10; ++j) ASSERT_EQ(points(u, j), "5") << nameOf(u, j);
            ASSERT_EQ(misc().LevelUps, 40);
        }
}

// The undo at the lower edge: level 2 goes back to level 1 and five attribute points go back to
// none. The ASSERTs first make sure that there was something to remove, as the picture for new
// attributes is hidden at level 1 anyway.
TEST_P(ClassWindows, UndoOfTheFirstLevelPoint) {
    spend(1, 0);
    ASSERT_EQ(misc().AttributePoints, 5);
    ASSERT_TRUE(win().img_NewAtts->Visible());
    undo();
    EXPECT_EQ(points(1, 0), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    EXPECT_FALSE(win().lbl_NewAttributes->Visible());
    EXPECT_TRUE(history().empty());
}

// One level gives 5 attribute points and the row allocates two or three, so fewer than 5 are
// unspent when the undo wants 5 back. The Amazon has 3 left: the undo takes those and withdraws
// both allocations, which empties the dialog's list and returns its values to the base.
TEST_P(ClassWindows, UndoTakesBackTheNewestAllocationsWhenTooFewPointsAreUnspent) {
    const Allocation& a = row().tooFewUnspent;
    spend(a.skill.tree, a.skill.index);
    allocate(a.order);
    ASSERT_EQ(misc().AttributePoints, 5 - int(a.order.size()));
    ASSERT_EQ(attributeValues(), a.after);
    undo();
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), row().baseValues);
    EXPECT_EQ(dialog().lb_Attributes->ListCount(), 0);
    // Filled in for the Barbarian alone. An empty initialiser leaves the three pointers null for
    // the other classes, so testing the first stands for all of them.
    if (row().lifeStaminaManaAtLevelOne[0]) {
        // Opened again, the dialog shows his Life, Stamina and Mana at level 1.
        allocate({});
        EXPECT_EQ(dialog().lbl_Life->Caption(), row().lifeStaminaManaAtLevelOne[0]);
        EXPECT_EQ(dialog().lbl_Stamina->Caption(), row().lifeStaminaManaAtLevelOne[1]);
        EXPECT_EQ(dialog().lbl_Mana->Caption(), row().lifeStaminaManaAtLevelOne[2]);
    }
}

// Three levels give 15 points and three are allocated, so 12 are unspent. The undo needs 5 and
// finds them there: 12 - 5 = 7, and the three allocations keep their place in the list and in the
// values. Together 7 + 3 make the 10 points that belong to level 3.
TEST_P(ClassWindows, UndoWithTwelveUnspentKeepsTheAllocations) {
    const Allocation& a = row().twelveUnspent;
    clicks(a.skill.tree, a.skill.index, 3);
    allocate(a.order);
    ASSERT_EQ(misc().AttributePoints, 12);
    undo();
    EXPECT_EQ(misc().AttributePoints, 7);
    EXPECT_EQ(misc().AttributesSpent, 3);
    EXPECT_EQ(attributeHistory().size(), 3u);
    EXPECT_EQ(attributeValues(), a.after);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 3");
    EXPECT_TRUE(win().img_NewAtts->Visible());
}

TEST_P(ClassWindows, UndoOfALevelKeptInReserve) {
    const KeptForLater& k = row().keptForLater;
    clicks(k.skill.tree, k.skill.index, k.levelPoints);
    reserve(k.reserves);
    // Level 1 plus one for each click of either kind. The undo lowers it by one, and LevelUps is
    // one below the level, hence reached - 2 further down: the Amazon's 10 becomes level 9 with 8
    // level-ups.
    const int reached = 1 + k.levelPoints + k.reserves;
    ASSERT_EQ(lastEntry(), "Clvl " + std::to_string(reached) + " Reserved For Later ");
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(misc().LevelUps, reached - 2);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level " + std::to_string(reached - 1));
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), row().undoReservedSkillLevel + std::to_string(reached - 2));
    EXPECT_EQ(misc().ReservedPoints, k.reserves - 1);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: " + std::to_string(k.reserves - 1));
    // The level's five attribute points go with it. Nothing has been allocated, so they come out
    // of the unspent ones, whose count was read before the undo because the level reached differs
    // between the rows.
    EXPECT_EQ(misc().AttributePoints, unspent - 5);
    // A kept level holds no skill point, so the sweep over the trees expects the level points
    // where they were clicked and 0 elsewhere.
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(points(t, i), t == k.skill.tree && i == k.skill.index ? std::to_string(k.levelPoints) : "0");
}

TEST_P(ClassWindows, UndoOfAReservedPointKeepsTheLevel) {
    const ReservedSpend& r = row().reservedSpend;
    win();  // its load sets the level
    // Level and points are planted without history, and the reserve is then clicked so that it has
    // lines of its own. held gives the skill its two points and, where it has prerequisites, one
    // to each of those, as with skills 2 and 5 for the Sorceress's Blizzard.
    misc().LevelUps = r.levelUps;
    for (auto [index, held] : r.held) setPoints(r.skill.tree, index, held);
    reserve(r.reserves);
    menu(r.skill.tree, r.skill.index, "mnu_UseReserve");
    ASSERT_EQ(lastEntry(), "Reserved Slvl 3: " + nameOf(r.skill));
    ASSERT_EQ(misc().ReservedPoints, r.reserves - 1);
    const int unspent = misc().AttributePoints;
    undo();
    EXPECT_EQ(points(r.skill.tree, r.skill.index), "2");
    EXPECT_EQ(misc().ReservedPoints, r.reserves);
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: " + std::to_string(r.reserves));
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level " + std::to_string(r.levelUps + r.reserves + 1));
    EXPECT_EQ(misc().AttributePoints, unspent);
}

TEST_P(ClassWindows, UndoOfDeathOfIzualPointsNamesTheNextDifficulty) {
    const Skill s = row().izualSkill;
    win();
    misc().LevelUps = 60;  // level 61: all six points open
    // The quest gives two points in a difficulty, so five picks are two for Normal, two for
    // Nightmare and the first for Hell. h[2] and h[4] are thus the first lines of a new
    // difficulty, marked (1), while the Slvl number counts on from 0 without a break.
    for (int k = 0; k < 5; ++k) menu(s.tree, s.index, "mnu_DeathOfIzual");
    const auto h = history();
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[2], "Izual Quest Point:(1) Nightmare Slvl 3: " + nameOf(s));
    EXPECT_EQ(h[4], "Izual Quest Point:(1) Hell Slvl 5: " + nameOf(s));
    // clang-format off
    const struct {
        // The caption names the difficulty of the next point, which is count / 2 in the order
        // Normal, Nightmare, Hell: 4 gives 2, Hell; 3 and 2 give 1, Nightmare; 1 gives 0, Normal.
        int count;
        const char* caption;
    } after[] = {{4, "&Death of Izual (Hell)"},
                 {3, "&Death of Izual (Nightmare)"},
                 {2, "&Death of Izual (Nightmare)"},
                 {1, "&Death of Izual (Normal)"}};
    for (const auto& a : after) {
        undo();
        EXPECT_EQ(misc().DeathOfIzualCount, a.count);
        EXPECT_EQ(caption("mnu_DeathOfIzual"), a.caption) << a.count;
        EXPECT_EQ(points(s.tree, s.index), std::to_string(a.count));
    }
    // Quest points bring no level, so taking four of them back leaves the planted 60 alone.
    EXPECT_EQ(misc().LevelUps, 60);
}

// The point that brings level 20 brings the Golden Bird as well, so undoing it has to take the
// bird along. The count must be 0 again at level 19.
TEST_P(ClassWindows, UndoAtTheGoldenBirdLevel) {
    reserve(18);  // level 19
    spend(1, 0);
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 19");
}

// Standing at level 20 differs from arriving there. Undoing the quest point leaves the level
// alone, so the bird stays and its notice is shown. The second undo removes the kept level that
// brought the bird, and the count drops to 0.
TEST_P(ClassWindows, UndoOfAQuestPointAtTheGoldenBirdLevelKeepsTheBird) {
    reserve(19);  // level 20
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    menu(1, 0, "mnu_DenOfEvil");
    undo();
    EXPECT_EQ(misc().GoldenBirdCount, 1);
    EXPECT_EQ(notice(), kGoldenBird);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 20");
    undo();  // the level itself
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 19");
}

// Undoes the point in three situations. At level 16 the level has no bonus of its own. At level
// 22, where the Tome's points arrive, the undo must leave the attribute points alone, first with
// none allocated and then with two. A quest point brought none, so it may take none.
TEST_P(ClassWindows, UndoOfABookOfSkillPoint) {
    const Skill s = row().bookSkill;
    const std::string entry = "Book of Skill: Normal Slvl 1: " + nameOf(s);
    reserve(15);  // level 16
    menu(s.tree, s.index, "mnu_BookOfSkill");
    ASSERT_EQ(lastEntry(), entry);
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book Of Skill (Nightmare)");
    undo();
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
    EXPECT_EQ(points(s.tree, s.index), "0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 16");

    // At the Tome level the undo keeps the Tome's points.
    fresh();
    reserve(21);  // level 22
    menu(s.tree, s.index, "mnu_BookOfSkill");
    ASSERT_EQ(lastEntry(), entry);
    // A small number planted in place of what 21 gained levels give, so an undo that worked the
    // points out afresh, or took some away, would show.
    misc().AttributePoints = 8;
    undo();
    EXPECT_EQ(misc().AttributePoints, 8);
    EXPECT_EQ(notice(), kTome);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 22");

    // And the total of attribute points, some of them allocated.
    fresh();
    reserve(21);
    menu(s.tree, s.index, "mnu_BookOfSkill");
    allocate({kEne, kEne});
    misc().AttributePoints = 3;  // the rest went elsewhere
    // The sum is compared and not its parts: 3 unspent and 2 allocated make 5, and they have to
    // make 5 after the undo too.
    const int total = misc().AttributePoints + misc().AttributesSpent;
    undo();
    EXPECT_EQ(misc().AttributePoints + misc().AttributesSpent, total);
    EXPECT_EQ(misc().BookOfSkillCount, 0);
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
    EXPECT_EQ(notice(), kTome);
}

// Arriving at level 22 brought 5 points for the level and 5 for the Tome, so its undo asks for 10
// back. With 14 unspent, 4 remain.
TEST_P(ClassWindows, UndoOfALevelPointAtTheTomeLevelTakesBackTen) {
    reserve(20);  // level 21
    spend(1, 0);
    ASSERT_EQ(label("lbl_CharLevel").Caption(), "Level 22");
    misc().AttributePoints = 14;
    undo();
    EXPECT_EQ(misc().AttributePoints, 4);
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 21");

    // With too few unspent, the allocations go too.
    fresh();
    reserve(20);
    spend(1, 0);
    allocate({kVit, kStr, kEne});
    // Planted after the allocation, as pressing the buttons changes the unspent count too. 7
    // unspent and 3 allocated are just the 10 that the undo wants, so both counts end at 0 and the
    // values return to their base.
    misc().AttributePoints = 7;
    undo();
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 21");
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(attributeValues(), row().baseValues);
    EXPECT_FALSE(win().img_NewAtts->Visible());
}

// ---------------------------------------------------------------------------
// RESET and leaving.

TEST_P(ClassWindows, ResetEmptiesThePlanAndPutsTheDialogOnTheBaseValues) {
    const Skill six = row().rowSixSkill;
    // Six level points reach level 7, the row six skill 8, ten more 18 and twelve kept levels 30.
    // The quest point adds a line without a level, so the history has 6 + 1 + 1 + 10 + 12 = 30
    // lines. Passing level 20 on the way brings the Golden Bird.
    clicks(1, 0, 6);
    spend(six.tree, six.index);
    menu(1, 0, "mnu_DenOfEvil");
    clicks(3, 0, 10);
    reserve(12);  // level 30
    ASSERT_EQ(history().size(), 30u);
    ASSERT_GE(misc().GoldenBirdCount, 1);
    // The Barbarian's load already made the dialog; the others' RESET makes it.
    ASSERT_EQ(ui::IsFormLoaded(kAttributeFormName), row().loadRunsReset);
    // Reaching a row's level turns its caption from white to pale gold. Two rows are looked at
    // before RESET, so that white afterwards is a change and not the colour they opened with.
    ASSERT_EQ(label("lbl_Level6").ForeColor(), ui::kPaleGold);
    ASSERT_EQ(label("lbl_Level30").ForeColor(), ui::kPaleGold);
    click(*win().lbl_Reset);
    ASSERT_TRUE(ui::IsFormLoaded(kAttributeFormName));
    EXPECT_EQ(attributeValues(), row().baseValues);
    EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(dialog().lb_Attributes->ListCount(), 0);
    // RESET writes "Reserve Points", while the load and the undo write "Reserved Points". The
    // caption is compared exactly, so the two wordings must not be made one here.
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserve Points: 0");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 1");
    EXPECT_EQ(label("lbl_SkillLevel").Caption(), "Skill Points: 0");
    EXPECT_TRUE(history().empty());
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(points(t, i), "0");
    EXPECT_EQ(misc().LevelUps, 0);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(misc().DenOfEvilCount, 0);
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_FALSE(win().img_NewAtts->Visible());
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(label(r).ForeColor(), ui::kWhite) << r;
    EXPECT_EQ(label("lbl_Level1").ForeColor(), ui::kPaleGold);
    EXPECT_TRUE(ui::IsFormLoaded(row().window));
}

// Brings points, reserve, three quests, allocations, a notice and a description into play before
// RESET. The checks then come in two groups: what goes back to level 1, and what RESET leaves,
// such as the pending mark, the generator's level, the last right-clicked tree, the notice and the
// description.
TEST_P(ClassWindows, ResetReturnsTheWholePlanToLevelOneAndLeavesTheRest) {
    SkillTreeForm& w = shown();
    // atLevel sets the level-ups without history, so the spend from 19 arrives at 20 and brings
    // the bird, and the spend from 29 arrives at 30. The two kept levels then make 32, which
    // leaves no row shut.
    atLevel(19);
    spend(2, 0);  // level 20: Golden Bird
    atLevel(29);
    spend(2, 1);  // level 30
    reserve(2);
    menu(3, 0, "mnu_UseReserve");
    menu(2, 0, "mnu_DenOfEvil");
    menu(2, 0, "mnu_BookOfSkill");
    menu(2, 0, "mnu_DeathOfIzual");
    allocateInDialog(kVit, 3);
    allocateInDialog(kEne, 2);
    ASSERT_EQ(misc().GoldenBirdCount, 1);
    ASSERT_EQ(misc().ReservedPoints, 1);
    // Skill 9 of the left tree is a row 30 skill with a prerequisite in each of the five classes,
    // and the left tree holds no points. At level 32 the row does not object, so the notice is the
    // one about the prerequisite.
    spend(1, 9);  // a prerequisite's notice to keep
    ASSERT_TRUE(misc().ClickRefused);
    // Fills the description. It and the marks planted next are compared again after the click, to
    // show that RESET clears the plan and not the whole of the shared state.
    hover(pic(1, 9));
    misc().BookOfSkillPending = true;
    misc().RandomGenerating = true;
    misc().RandomLevels = 12;
    const std::string noticeBefore = noticeText(), descriptionBefore = w.lbl_Description->Caption();

    click(*w.lbl_Reset);

    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) EXPECT_EQ(points(t, i), "0") << nameOf(t, i);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserve Points: 0");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points: 0");
    EXPECT_EQ(w.lb_SkillsPerLevel->ListCount(), 0);
    EXPECT_EQ(caption("mnu_DeathOfIzual"), "&Death of Izual (Normal)");
    EXPECT_EQ(caption("mnu_BookOfSkill"), "&Book of Skill (Normal)");
    EXPECT_EQ(caption("mnu_DenOfEvil"), "&Den Of Evil (Normal)");
    const MiscState& m = misc();
    EXPECT_EQ(m.LevelUps, 0);
    EXPECT_EQ(m.ReservedPoints, 0);
    EXPECT_EQ(m.DenOfEvilCount, 0);
    EXPECT_EQ(m.BookOfSkillCount, 0);
    EXPECT_EQ(m.DeathOfIzualCount, 0);
    EXPECT_EQ(m.GoldenBirdCount, 0);
    EXPECT_EQ(m.AttributePoints, 0);
    EXPECT_EQ(m.AttributesSpent, 0);
    EXPECT_FALSE(m.RandomGenerating);
    EXPECT_FALSE(w.lbl_NewAttributes->Visible());
    EXPECT_FALSE(w.img_NewAtts->Visible());
    for (const char* r : {"lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"})
        EXPECT_EQ(rowColour(r), ui::kWhite) << r;
    EXPECT_EQ(rowColour("lbl_Level1"), ui::kPaleGold);
    EXPECT_EQ(dialog().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(attributeValues(), row().baseValues);
    EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 0");
    // Left as they were.
    EXPECT_TRUE(m.BookOfSkillPending);
    EXPECT_EQ(m.RandomLevels, 12);
    // The last right clicks, for the quest items, went to tree 2, and its code survives RESET.
    EXPECT_EQ(m.SelectedTree, row().treeCodes[1]);
    EXPECT_EQ(noticeText(), noticeBefore);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(w.lbl_Description->Caption(), descriptionBefore);
}

// With an empty plan two captions still change their wording: "Level: 1" becomes "Level 1" and
// "Reserved Points" becomes "Reserve Points". For the Barbarian the first has happened already, as
// that load runs RESET.
TEST_P(ClassWindows, ResetOfAFreshWindowChangesOnlyTwoCaptions) {
    SkillTreeForm& w = shown();
    click(*w.lbl_Reset);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 1");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserve Points: 0");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Points: 0");
    EXPECT_EQ(w.lb_SkillsPerLevel->ListCount(), 0);
    EXPECT_FALSE(noticeShown());
}

// Two levels give 10 points and four are allocated, for the Amazon 20, 25, 20, 15 becoming 21, 25,
// 22, 16. The dialog stays loaded through RESET, so its labels and its list have to be written
// back in place.
TEST_P(ClassWindows, ResetWithTheDialogLoadedPutsBackTheBaseValues) {
    const Allocation& a = row().beforeReset;
    clicks(a.skill.tree, a.skill.index, 2);
    allocate(a.order);
    ASSERT_EQ(attributeValues(), a.after);
    click(*win().lbl_Reset);
    EXPECT_EQ(attributeValues(), row().baseValues);
    EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(dialog().lb_Attributes->ListCount(), 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

TEST_P(ClassWindows, ChangeClassAndEscLeaveInTheirOrderForTheStartWindow) {
    useStartStandIn();
    for (const Leave& way : leaves()) {
        SCOPED_TRACE(way.what);
        fresh();
        shown();
        clicks(1, 0, 3);
        reserve(1);
        allocate({kStr});
        way.leave();
        // Runs the deletions that unloading has left waiting, before the test looks at which forms
        // exist.
        testing::flushDeletes();
        StartStandIn* start = startStandIn();
        ASSERT_NE(start, nullptr);
        const bool startFirst = row().*way.showsStartFirst;
        EXPECT_EQ(start->loads, 1);
        EXPECT_EQ(start->shows, 1);
        EXPECT_EQ(start->windowLoadedAtLoad, startFirst);
        EXPECT_EQ(start->dialogLoadedAtLoad, startFirst);
        EXPECT_EQ(start->windowLoadedAtShow, startFirst);
        EXPECT_EQ(start->dialogLoadedAtShow, startFirst);  // RESET made it
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(ui::IsFormLoaded(row().window));
        EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
        EXPECT_EQ(misc().LevelUps, 0);
        EXPECT_EQ(misc().ReservedPoints, 0);
        EXPECT_EQ(misc().AttributePoints, 0);
        EXPECT_EQ(misc().AttributesSpent, 0);
        // The class chosen again starts from its own base values and an empty plan.
        SkillTreeForm& again = shown();
        EXPECT_EQ(again.lbl_CharLevel->Caption(), row().loadRunsReset ? "Level 1" : "Level: 1");
        EXPECT_EQ(again.lbl_Reserved->Caption(), "Reserved Points: 0");
        EXPECT_TRUE(history().empty());
        for (int t = 1; t <= 3; ++t)
            for (int i = 0; i < 10; ++i) EXPECT_EQ(points(t, i), "0") << nameOf(t, i);
        // Asking for the values makes the dialog again where the load has not done so. The
        // Strength allocated before leaving must be gone from it.
        EXPECT_EQ(attributeValues(), row().baseValues);
        ui::Forms::unloadAll();
        testing::flushDeletes();
    }
}

TEST_P(ClassWindows, ChangeClassAndEscEndAtTheRealStartWindowWithNeitherWindowLoaded) {
    for (const Leave& way : leaves()) {
        SCOPED_TRACE(way.what);
        // Uses the start window registered by the program, so the test looks at where leaving ends
        // and not at the order of its steps. reload() is enough here, since shown() loads the
        // class window on the next line.
        reload();
        shown();
        clicks(3, 0, 3);
        allocate({kDex});
        way.leave();
        testing::flushDeletes();
        EXPECT_FALSE(ui::IsFormLoaded(row().window));
        EXPECT_FALSE(ui::IsFormLoaded(kAttributeFormName));
        ASSERT_TRUE(ui::IsFormLoaded("frm_MainSelect"));
        EXPECT_TRUE(ui::Forms::get("frm_MainSelect").isVisible());
        EXPECT_EQ(misc().LevelUps, 0);
        EXPECT_EQ(misc().AttributePoints, 0);
        // Another class chosen next starts from its own base values.
        ui::Forms::get(otherRow().window).Show();
        // For the Amazon the next class is the Necromancer, whose 15, 25, 15, 25 differ from the
        // 20, 25, 20, 15 left behind. Neither those values nor the allocated Dexterity may come
        // through.
        EXPECT_EQ(attributeValues(), otherRow().baseValues);
    }
}

TEST_P(ClassWindows, OtherKeysInTheHistoryLeaveThePlanAlone) {
    useStartStandIn();
    shown();
    clicks(1, 0, 2);
    // A letter and Return, to show that Esc is singled out among the keys sent to the list. The
    // class window stays loaded, the start window is not made, and both history lines and level 3
    // remain.
    testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_A, "a");
    testing::key(win().lb_SkillsPerLevel->widget(), Qt::Key_Return);
    testing::flushDeletes();
    EXPECT_TRUE(ui::IsFormLoaded(row().window));
    EXPECT_FALSE(ui::IsFormLoaded("frm_MainSelect"));
    EXPECT_EQ(history(), (std::vector<std::string>{"Clvl 2 Slvl 1: " + nameOf(1, 0), "Clvl 3 Slvl 2: " + nameOf(1, 0)}));
    EXPECT_EQ(level(), 3);
}

// EXIT hides the window and also the attribute dialog, which Show() has opened beside it, and asks
// for one quit. The fake counts the quit, so the test goes on and can still look at the forms.
// Four unsaved level points bring up no question.
TEST_P(ClassWindows, ExitEndsTheProgramAtOnceWithoutAsking) {
    SkillTreeForm& w = shown();
    clicks(1, 0, 4);
    dialog().Show();
    click(*w.lbl_Close);
    EXPECT_EQ(fakes->events->quits, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(fakes->messages->shown.empty());
    EXPECT_TRUE(fakes->modal->shown.empty());
}

// ---------------------------------------------------------------------------
// The right click and Reserve Point.

TEST_P(ClassWindows, RightClickRecordsTheTreeCodesAndALeftPressNothing) {
    std::size_t popups = 0;
    // Two indexes in three trees, so that the tree code changes from press to press and the index
    // between the rounds, and a stale target would show. The stored level is read from the points
    // label, planted as 7. No popup item is queued, so the menu opens and nothing is chosen.
    for (int index : {4, 6}) {
        for (int t = 1; t <= 3; ++t) {
            pts(t, index).setCaption("7");
            rightPress(pic(t, index));
            EXPECT_EQ(misc().SelectedTree, row().treeCodes[t - 1]);
            EXPECT_EQ(misc().SelectedSkill, index);
            EXPECT_EQ(misc().SelectedSkillLevel, 7);
            ++popups;
        }
    }
    ASSERT_EQ(fakes->popups->shown.size(), popups);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");

    // The label says 4, so a left press that took this skill as its target would show in the
    // level, the index or the tree code. They still hold the last right press: tree 3, skill 6,
    // level 7.
    pts(2, 2).setCaption("4");
    press(pic(2, 2));  // the left button: no popup, no target
    EXPECT_EQ(fakes->popups->shown.size(), popups);
    EXPECT_EQ(misc().SelectedTree, row().treeCodes[2]);
    EXPECT_EQ(misc().SelectedSkill, 6);
    EXPECT_EQ(misc().SelectedSkillLevel, 7);
}

TEST_P(ClassWindows, ReservePointActsOnTheLeftTreeWhateverWasRightClicked) {
    win();
    // The right click stores this 2 as the level. Reserve Point then turns the selection to the
    // first skill of the left tree and writes a kept level but does not renew the stored one, so
    // the 2 of another skill stays behind.
    pts(3, 9).setCaption("2");
    rightPress(pic(3, 9));  // dismissed
    ASSERT_EQ(misc().SelectedTree, row().treeCodes[2]);
    click(*win().lbl_ReserveButton);
    EXPECT_EQ(misc().SelectedTree, row().treeCodes[0]);
    EXPECT_EQ(misc().SelectedSkill, 0);
    EXPECT_EQ(misc().SelectedSkillLevel, 2) << "the button leaves the level of the last right click";
    EXPECT_EQ(history(), std::vector<std::string>{"Clvl 2 Reserved For Later "});
    EXPECT_EQ(label("lbl_Reserved").Caption(), "Reserved Points: 1");
    EXPECT_EQ(label("lbl_CharLevel").Caption(), "Level 2");
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_TRUE(win().img_NewAtts->Visible());
    EXPECT_TRUE(win().lbl_NewAttributes->Visible());
    // A dialog already made shows the new points.
    ASSERT_EQ(ui::IsFormLoaded(kAttributeFormName), row().loadRunsReset);
    // Asked for the Barbarian alone, whose load made the dialog. The others have none at this
    // point, and calling dialog() would make one.
    if (row().loadRunsReset) EXPECT_EQ(dialog().lbl_Points->Caption(), "Attribute Points - 5");
}

// ---------------------------------------------------------------------------
// Random spending.

TEST_P(ClassWindows, RandomSpendingFollowsTheDrawsAndMakesUpRefusals) {
    // The request goes into MiscState and the draws into the fake before win(), because the load
    // itself spends the points. The test counts what was drawn as well as what was bought, so an
    // extra or a missing draw fails even when the build comes out right.
    const ShortRun& run = row().shortRun;
    requestRandom(run.level, run.trees);
    fakes->random->draws = run.draws;
    SkillTreeForm& w = win();
    EXPECT_EQ(history(), run.history);
    EXPECT_TRUE(fakes->random->draws.empty());
    EXPECT_EQ(fakes->random->used, int(run.draws.size()));
    // The event count goes up by two for each pass on top of a fixed nine, refused passes
    // included: the Amazon's 4 passes make 17 and the Sorceress's 6 make 21.
    EXPECT_EQ(fakes->events->count, 9 + 2 * run.passes);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level " + std::to_string(run.level));
    // Adds up the points of the three trees. A refused draw is made up by a further one, so the
    // total is the level less one: the Sorceress's 6 passes, two of them refused, leave 4 points
    // at level 5.
    int spent = 0;
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) spent += w.points(t, i);
    EXPECT_EQ(spent, run.level - 1) << "a refused draw adds no point";
    EXPECT_EQ(misc().RandomSkill, 0);
    EXPECT_EQ(misc().RandomLevels, 0);
    EXPECT_EQ(misc().RandomClassRoll, 0);
    EXPECT_EQ(misc().AttributePoints, run.attributePoints);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_TRUE(w.img_NewAtts->Visible());
    // A load that runs RESET clears the mark of a generated build; the others keep it.
    EXPECT_EQ(misc().RandomGenerating, !row().loadRunsReset);
    EXPECT_FALSE(noticeShown()) << "the last level point hid the refusal";
    EXPECT_TRUE(fakes->messages->shown.empty());

    // The finished build is reported once, when the window is first shown.
    EXPECT_TRUE(w.servedRandomRequest());
    // Shows the window and reports the build in one message box. The Barbarian gets the box too,
    // although that load has cleared RandomGenerating, so the report cannot depend on that mark
    // alone. Later calls, with an accepted and a refused click in between, must not bring the box
    // again.
    w.showGenerated();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, "Generation Complete");
    EXPECT_EQ(fakes->messages->shown[0].text,
              "Random Charater Generator has completed.\r\nHave fun trying to win with it.");
    EXPECT_EQ(fakes->messages->shown[0].buttons, ui::vbOKOnly);
    EXPECT_FALSE(misc().RandomGenerating);
    w.showGenerated();
    spend(3, 0);
    spend(1, 9);  // refused: row 30
    w.showGenerated();
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_P(ClassWindows, ALoadServesOnlyARequestForItsOwnClass) {
    // Each case breaks one condition for serving a request and keeps the other two good: the class
    // is another's, the class roll is 0, or the level is 0.
    const struct {
        const char* what;
        int roll, levels;
        const char* cls;
    } cases[] = {
        {"another class", 1000, 30, otherRow().className},
        {"no class roll", 0, 10, row().className},
        {"no levels", 1000, 0, row().className},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        // The fakes outlive the windows, so the count and the messages of the pass before are
        // cleared. A hundred draws are supplied below, so that a request served by mistake would
        // show in the number used.
        fakes->events->count = 0;
        fakes->messages->shown.clear();
        fakes->random->draws = fixedDraws(1, 100);
        misc().RandomClassRoll = c.roll;
        misc().RandomLevels = c.levels;
        misc().RandomClass = c.cls;
        misc().RandomTrees = "123";
        misc().RandomGenerating = true;
        SkillTreeForm& w = win();
        EXPECT_FALSE(w.servedRandomRequest());
        EXPECT_EQ(level(), 1);
        EXPECT_TRUE(history().empty());
        EXPECT_EQ(fakes->events->count, 0);
        EXPECT_EQ(fakes->random->used, 0);
        // A request that is not served stays as it was, whereas a served one has its level and its
        // roll set to 0. showGenerated then has nothing to report.
        EXPECT_EQ(misc().RandomLevels, c.levels);
        EXPECT_EQ(misc().RandomClassRoll, c.roll);
        w.showGenerated();
        EXPECT_TRUE(fakes->messages->shown.empty());
    }
}

TEST_P(ClassWindows, RandomSpendingKeepsToTheAllowedTreesAndEndsAtTheRequestedLevel) {
    for (const RandomRun& c : row().randomRuns) {
        SCOPED_TRACE(std::string(c.trees) + " to " + std::to_string(c.level));
        reload();
        requestRandom(c.level, c.trees);
        // The seed fixes the sequence. The check after the load that some draws are left shows
        // that the whole build came from these and not from what the fake returns once it has run
        // dry.
        fakes->random->draws = fixedDraws(c.seed, 50000);
        SkillTreeForm& w = win();
        ASSERT_FALSE(fakes->random->draws.empty()) << "the fixed draws ran out";
        EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level " + std::to_string(c.level));
        const auto h = history();
        ASSERT_EQ(int(h.size()), c.level - 1);
        for (std::size_t k = 0; k < h.size(); ++k)
            EXPECT_EQ(h[k].rfind("Clvl " + std::to_string(k + 2) + " Slvl ", 0), 0u) << h[k];
        int spent = 0, tenth = 0;
        for (int t = 1; t <= 3; ++t) {
            // Turns tree 1, 2 or 3 into its digit and looks for that in the string of allowed
            // trees.
            const bool allowed = std::string(c.trees).find(char('0' + t)) != std::string::npos;
            for (int i = 0; i < 10; ++i) {
                const int p = w.points(t, i);
                spent += p;
                if (i == 9) tenth += p;
                if (!allowed) EXPECT_EQ(p, 0) << nameOf(t, i);
                EXPECT_LE(p, 20);
            }
        }
        EXPECT_EQ(spent, c.level - 1);
        // Nine of ten skills are drawn from, or all ten.
        if (!row().drawsTenthSkill) EXPECT_EQ(tenth, 0);
        // Set for one run, the Paladin's to level 99 in the right tree. drawsTenthSkill by itself
        // just lifts the ban on the tenth skill, so a build that left it out would pass without
        // this check.
        if (c.tenthReached) EXPECT_GT(tenth, 0);
        // Only level points: nothing kept, no quest, every attribute point unspent.
        EXPECT_EQ(misc().ReservedPoints, 0);
        EXPECT_EQ(misc().DenOfEvilCount + misc().BookOfSkillCount + misc().DeathOfIzualCount, 0);
        EXPECT_EQ(misc().AttributesSpent, 0);
        // Five points a level and five more on reaching 22, 39 and 50, the comparisons counting as
        // 0 or 1. A run to 30 gives 145 + 5 = 150, one to 40 gives 195 + 10 = 205 and one to 60
        // gives 295 + 15 = 310.
        EXPECT_EQ(misc().AttributePoints,
                  5 * (c.level - 1) + (c.level >= 22) * 5 + (c.level >= 39) * 5 + (c.level >= 50) * 5);
        EXPECT_EQ(misc().RandomLevels, 0);
        EXPECT_EQ(misc().RandomClassRoll, 0);
    }
}

// ---------------------------------------------------------------------------
// Hovers.

TEST_P(ClassWindows, SkillHoverShowsNameDescriptionAndHintAndFramesThePicture) {
    SkillTreeForm& w = shown();
    auto listed = [](const std::vector<Skill>& skills, int t, int i) {
        for (const Skill& s : skills)
            if (s.tree == t && s.index == i) return true;
        return false;
    };
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const SkillDef& s = w.classDef().trees[t - 1]->skills[i];
            SCOPED_TRACE(nameOf(t, i));
            hover(pic(t, i));
            const std::string text = w.lbl_Description->Caption();
            const auto shownLines = lines(text);
            const bool note = listed(row().withNote, t, i);
            // The lines are the name, the description, a note for the skills in withNote, and the
            // hint. ASSERT guards the subscripts that follow.
            ASSERT_EQ(shownLines.size(), note ? 4u : 3u);
            EXPECT_EQ(shownLines[0], nameOf(t, i));
            EXPECT_EQ(shownLines[1], s.description);
            // Taken from the back and not by a fixed index, as a note moves the hint down. A skill
            // in hintWithBlank has one more blank at the end, which the exact compare expects.
            EXPECT_EQ(shownLines.back(), listed(row().hintWithBlank, t, i) ? std::string(kHint) + " " : kHint);
            EXPECT_EQ(pic(t, i).ToolTipText(), s.tooltip);
            // The frame sits 20 twips outside the picture.
            EXPECT_EQ(w.sh_Outline->Left(), s.pictureLeft - 20);
            EXPECT_EQ(w.sh_Outline->Top(), s.pictureTop - 20);
            // Moving within the picture writes the same again and keeps the frame.
            hover(pic(t, i));
            EXPECT_EQ(w.lbl_Description->Caption(), text);
            EXPECT_EQ(w.sh_Outline->Left(), s.pictureLeft - 20);
        }
}

TEST_P(ClassWindows, TheFrameStandsRoundTheHoveredPictureAndParksOffTheSkills) {
    SkillTreeForm& w = shown();
    // The frame opens parked at -1000, 370, off the left edge but level with the first row. Once a
    // hover has moved it, leaving the skills parks it at -1000 both ways, so the two resting
    // places differ.
    ASSERT_EQ(w.sh_Outline->Left(), -1000);
    ASSERT_EQ(w.sh_Outline->Top(), 370);
    for (const Frame& c : row().frames) {
        hover(pic(c.tree, c.index));
        EXPECT_EQ(w.sh_Outline->Left(), c.left) << nameOf(c.tree, c.index);
        EXPECT_EQ(w.sh_Outline->Top(), c.top) << nameOf(c.tree, c.index);
    }
    // Puts the frame round a picture and a text in the description first, as neither the parking
    // nor the clearing could be seen otherwise. The point hovered next, 150 down, lies above the
    // first band, whose top is at 315 or 330.
    hover(pic(1, 0));
    hoverForm(w, 600, 150);  // bare window above the first band
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

TEST_P(ClassWindows, SideButtonHintsAndTheirWayBackToPaleGold) {
    SkillTreeForm& w = shown();
    // clang-format off
    const std::pair<const char*, std::string> hints[] = {
        {"lbl_AttributesView", "View your characters attributes."},
        {"lbl_ReserveButton", "Reserve a point for later use.  Right click a skill to use and get more options."},
        {"lbl_Save", "Save your character To a text file."},
        {"lbl_Reset", "Reset all skills to starting value."},
        {"lbl_UndoLast", "Remove last skill point saved."},
        {"lbl_ChangeClass", "Change the type of character you are.\r\n          Amazon\r\n          Barbarian\r\n"
                            "          Paladin\r\n          Necromancer\r\n          Sorceress"},
        {"lbl_Close", "Close this window"},
    };
    // clang-format on
    // The picture for new attributes names the points to distribute and turns no button white.
    for (int waiting : {10, 15}) {
        // The number in the text has to follow AttributePoints at the time of the hover, and two
        // values tell that from a fixed text.
        misc().AttributePoints = waiting;
        hover(*w.img_NewAtts);
        EXPECT_EQ(w.lbl_Description->Caption(),
                  "Distribute your attribute points.\r\nPoints to distribute: " + std::to_string(waiting));
    }
    for (const auto& [button, text] : hints) EXPECT_EQ(label(button).ForeColor(), ui::kPaleGold) << button;

    // Turns the seven buttons white one after another. Attributes and Reserve Point then stay
    // white through the hovers over the bare window below, until the side panel is reached.
    for (const auto& [button, text] : hints) {
        hover(label(button));
        EXPECT_EQ(w.lbl_Description->Caption(), text) << button;
        EXPECT_EQ(label(button).ForeColor(), ui::kWhite) << button;
    }
    // The frame stays where it was.
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), 370);

    // A skill is hovered first so that there is a description to clear and a frame to park. The
    // two buttons that the bare window does not give back are checked for white as well, so a
    // change that reset them here too would fail.
    hover(pic(2, 0));
    hoverForm(w, 4200, 2500);  // the bare window between the trees gives back five of them
    EXPECT_EQ(w.lbl_Description->Caption(), "");
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
    for (const char* b : {"lbl_Save", "lbl_Reset", "lbl_UndoLast", "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kWhite);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kWhite);

    // The same again by another route: the buttons are hovered anew, since five of them had gone
    // back to pale gold, and the strip above the bands has to behave as the gap between the trees
    // did.
    for (const auto& [button, text] : hints) hover(label(button));
    hoverForm(w, 600, 150);  // and so does the bare window above the first band
    EXPECT_EQ(w.lbl_Description->Caption(), "");
    for (const char* b : {"lbl_Save", "lbl_Reset", "lbl_UndoLast", "lbl_ChangeClass", "lbl_Close"})
        EXPECT_EQ(label(b).ForeColor(), ui::kPaleGold) << b;
    EXPECT_EQ(label("lbl_ReserveButton").ForeColor(), ui::kWhite);
    EXPECT_EQ(label("lbl_AttributesView").ForeColor(), ui::kWhite);

    // Save is made white again and the frame put round a skill, so that the side panel has both to
    // undo. Besides the buttons it clears the description and parks the frame, as the bare window
    // does.
    hover(label("lbl_Save"));
    hover(pic(3, 0));
    hover(w.get<ui::Picture>(row().sidePanel));  // the side panel gives back all seven
    for (const auto& [button, text] : hints) EXPECT_EQ(label(button).ForeColor(), ui::kPaleGold) << button;
    EXPECT_EQ(w.lbl_Description->Caption(), "");
    EXPECT_EQ(w.sh_Outline->Left(), -1000);
    EXPECT_EQ(w.sh_Outline->Top(), -1000);
}

// ---------------------------------------------------------------------------
// Statistics, through the right-click menu.

TEST_P(ClassWindows, EverySkillShowsItsOwnSheetWithItsLevelMarked) {
    // Control names of the four statistic rows. A title is a single label, while a name in values
    // stands for an array of 20 labels, one for each skill level, looked up with the level less
    // one.
    static const char* const titles[4] = {"lbl_StatTitle1", "lbl_StatTitle2", "lbl_StatTitle3", "lbl_StatTitle4"};
    static const char* const values[4] = {"lbl_StatA", "lbl_StatB", "lbl_StatC", "lbl_StatD"};
    shown();
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(nameOf(t, i));
            const int points = (i * 7 + t) % 21;  // none at all for some
            setPoints(t, i, points);
            // Goes the user's way, by right click and menu item, so it also covers the passing on
            // of tree, skill and level. Nothing here unloads the statistics window between two
            // skills, so the marks and texts of the skill before must not remain.
            SkillStatsForm& s = openFromSkill(t, i);
            EXPECT_EQ(misc().SelectedTree, row().treeCodes[t - 1]);
            EXPECT_EQ(misc().SelectedSkill, i);
            // stats holds a pointer for each tree, leading to the sheets of its skills. The
            // expected texts come from the class definition itself, so the test shows that the
            // right sheet reaches the labels, not that its numbers are right.
            const SkillStatSheet& sheet = (*win().classDef().stats[t - 1])[i];
            EXPECT_EQ(s.get<ui::Label>("lbl_CurrentSkill").Caption(), sheet.title);
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(s.get<ui::Label>(titles[r]).Caption(), sheet.rows[r].header);
                for (int c = 0; c < 20; ++c) {
                    const ui::Label& value = s.get<ui::Label>(values[r], c);
                    // Columns count from 0 and skill levels from 1, so a skill with 8 points is
                    // marked in column 7. The value and the level number above it have to take the
                    // colour together.
                    EXPECT_EQ(value.Caption(), sheet.rows[r].values[c]);
                    // The column of the skill's points, and only it, is orange.
                    const std::uint32_t colour = c == points - 1 ? ui::kOrange : ui::kPaleGold;
                    // ASSERT ends the test at the first wrong colour. With 4 rows of 20 columns
                    // for thirty skills, one mistake would otherwise be reported many times over.
                    ASSERT_EQ(value.ForeColor(), colour) << "row " << r + 1 << " level " << c + 1;
                    ASSERT_EQ(s.levelNumber(r, c).ForeColor(), colour) << "row " << r + 1 << " level " << c + 1;
                }
            }
        }
}

}  // namespace
}  // namespace skw
