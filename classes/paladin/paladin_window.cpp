// The Paladin's class window: everything but the skill pictures, their points
// labels and the connectors, which come from the trees.

#include "classes/paladin/paladin_class.h"
#include "classes/paladin/paladin_stats.h"
#include "classes/paladin/paladin_trees.h"
#include "rules/core/class_window_style.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::Kind;
using namespace class_style;

// clang-format off
const ControlSpec kControls[] = {
    // Row bands, row 1 to row 30, from a near-black blue to a full blue, and the two panels: all behind.
    {.name = "Shape6", .kind = Kind::Shape, .left = -30, .top = 315, .width = 10155, .height = 675, .back = rgb(3, 0, 49)},
    {.name = "Shape5", .kind = Kind::Shape, .left = -105, .top = 1125, .width = 10155, .height = 675, .back = rgb(5, 0, 68)},
    {.name = "Shape4", .kind = Kind::Shape, .left = -120, .top = 1935, .width = 10155, .height = 675, .back = rgb(9, 0, 87)},
    {.name = "Shape3", .kind = Kind::Shape, .left = 15, .top = 2790, .width = 10155, .height = 675, .back = rgb(5, 0, 104)},
    {.name = "Shape2", .kind = Kind::Shape, .left = 0, .top = 3645, .width = 10155, .height = 675, .back = rgb(0, 0, 121)},
    {.name = "Shape1", .kind = Kind::Shape, .left = -15, .top = 4470, .width = 10155, .height = 675, .back = rgb(0, 0, 153)},
    {.name = "Image12", .kind = Kind::Picture, .left = -75, .top = 5580, .width = 12165, .height = 3345, .picture = "class_lower_panel"},
    {.name = "img_ButtonBack", .kind = Kind::Picture, .left = 9540, .top = -15, .width = 2400, .height = 5235, .picture = "class_side_panel"},

    {.name = "lb_SkillsPerLevel", .kind = Kind::ListBox, .left = 540, .top = 5985, .width = 3765, .height = 2550, .font = kArial, .fore = kWhite, .back = kBlack},
    {.name = "lbl_Description", .left = 4440, .top = 5985, .width = 7215, .height = 2520, .font = kArial, .fore = kWhite},
    {.name = "lbl_UnAvail", .left = 30, .top = 5505, .width = 11925, .height = 255, .font = kArial, .fore = kWhite, .alignment = ui::vbCenter, .visible = false},
    {.name = "lbl_Char", .left = 915, .top = 5265, .width = 2175, .height = 285, .caption = "Paladin", .font = kClassNameFont, .fore = kWhite},
    {.name = "lbl_CharLevel", .left = 3075, .top = 5340, .width = 1845, .height = 210, .caption = "Level: 1", .font = kStatusFont, .fore = kWhite},
    {.name = "lbl_SkillLevel", .left = 5010, .top = 5340, .width = 1845, .height = 210, .caption = "Skill Points: 0", .font = kStatusFont, .fore = kWhite, .visible = false},
    {.name = "lbl_Reserved", .left = 7125, .top = 5340, .width = 2070, .height = 210, .caption = "Reserved Points: 0", .font = kStatusFont, .fore = kWhite},
    {.name = "img_NewAtts", .kind = Kind::Picture, .left = 10095, .top = 5235, .width = 510, .height = 510, .visible = false, .picture = "new_attributes"},
    {.name = "lbl_NewAttributes", .left = 10665, .top = 5310, .width = 1170, .height = 390, .caption = "New Attributes", .font = kStatusFont, .fore = kWhite, .visible = false},
    {.name = "lbl_Notice", .left = 450, .top = 8775, .width = 11100, .height = 420,
     .caption = kNotice,
     .font = kArial, .fore = kWhite, .alignment = ui::vbCenter},

    {.name = "lbl_Level1", .left = 15, .top = 555, .width = 1440, .height = 240, .caption = "[  Level 1  ]", .font = kRowFont, .fore = kPale},
    {.name = "lbl_Level6", .left = 15, .top = 1365, .width = 1440, .height = 240, .caption = "[  Level 6  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level12", .left = 15, .top = 2160, .width = 1440, .height = 240, .caption = "[  Level 12  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level18", .left = 15, .top = 2985, .width = 1440, .height = 240, .caption = "[  Level 18  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level24", .left = 15, .top = 3870, .width = 1515, .height = 240, .caption = "[  Level 24  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level30", .left = 15, .top = 4680, .width = 1515, .height = 240, .caption = "[  Level 30  ]", .font = kRowFont, .fore = kWhite},

    {.name = "lbl_AttributesView", .left = 9765, .top = 960, .width = 1995, .height = 255, .caption = "Attributes", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_ReserveButton", .left = 9765, .top = 1545, .width = 1995, .height = 255, .caption = "Reserve Point", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Save", .left = 9765, .top = 2115, .width = 1995, .height = 255, .caption = "SAVE", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Reset", .left = 9765, .top = 2700, .width = 1995, .height = 255, .caption = "RESET", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_UndoLast", .left = 9765, .top = 3285, .width = 1995, .height = 255, .caption = "UNDO LAST", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_ChangeClass", .left = 9765, .top = 3855, .width = 1995, .height = 255, .caption = "CHANGE CLASS", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Close", .left = 9765, .top = 4440, .width = 1995, .height = 255, .caption = "EXIT", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},

    {.name = "lbl_Summon", .left = 1365, .top = 0, .width = 2745, .height = 300, .caption = "OFFENSIVE AURAS", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "lbl_PB", .left = 4155, .top = 15, .width = 2760, .height = 300, .caption = "COMBAT SKILLS", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "Label1", .left = 6930, .top = 0, .width = 2685, .height = 300, .caption = "DEFENSIVE AURAS", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
};
// clang-format on

}  // namespace

// Joins the three trees, their statistics sheets, the fixed controls and the connector drawing
// into one definition, built on the first call and shared by later ones. Evaluating the
// initialiser calls the tree and connector accessors, so those tables are complete before the
// definition is, and they are destroyed after it at exit. Trees and sheets are paired by slot:
// offensive, combat, defensive in both lists, and swapping one list alone would show the wrong
// figures. Links to controls go by name, so "img_ButtonBack" here and the heading names in the
// trees must match entries in kControls.
const ClassDef& paladinClass() {
    // clang-format off
    static const ClassDef def{
        .charClass = CharClass::Paladin,
        .windowName = classWindowName(CharClass::Paladin),
        .caption = "Vauldrin II Skillwright (Paladin)",
        .trees = {&paladinOffTree(), &paladinComTree(), &paladinDefTree()},
        .stats = {&kPaladinOffStats, &kPaladinComStats, &kPaladinDefStats},
        .controls = kControls,
        .connectorLines = &paladinConnectorLines(),
        .connectorMarks = &paladinConnectorMarks(),
        .sidePanel = "img_ButtonBack",
        // He shows the start window before either window goes; his undo writes
        // the levels gained in their signed form after both kinds of level it
        // takes back; his random spending draws from all ten skills of a tree.
        .quirks = {.changeClass = LeaveOrder::ShowStartThenUnload,
                   .escape = LeaveOrder::ShowStartThenUnload,
                   .undoReservedSkillLevel = "Skill Level  ",
                   .undoLevelSkillLevel = "Skill Level  ",
                   .randomSkillDraws = 10},
    };
    // clang-format on
    return def;
}

}  // namespace skw
