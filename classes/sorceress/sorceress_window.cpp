// The Sorceress's class window: everything but the skill pictures, their
// points labels and the connectors, which come from the trees.

#include "classes/sorceress/sorceress_class.h"
#include "classes/sorceress/sorceress_stats.h"
#include "classes/sorceress/sorceress_trees.h"
#include "rules/core/class_window_style.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::Kind;
using namespace class_style;

// clang-format off
const ControlSpec kControls[] = {
    // Row bands, row 1 to row 30, from dark to lighter green, and the two panels: all behind.
    {.name = "Shape6", .kind = Kind::Shape, .left = -30, .top = 330, .width = 10155, .height = 675, .back = rgb(4, 26, 0)},
    {.name = "Shape5", .kind = Kind::Shape, .left = -105, .top = 1125, .width = 10155, .height = 675, .back = rgb(9, 57, 0)},
    {.name = "Shape4", .kind = Kind::Shape, .left = -120, .top = 1935, .width = 10155, .height = 675, .back = rgb(15, 72, 0)},
    {.name = "Shape3", .kind = Kind::Shape, .left = 15, .top = 2775, .width = 10155, .height = 675, .back = rgb(12, 89, 0)},
    {.name = "Shape2", .kind = Kind::Shape, .left = 0, .top = 3645, .width = 10155, .height = 675, .back = rgb(24, 108, 0)},
    {.name = "Shape1", .kind = Kind::Shape, .left = -15, .top = 4470, .width = 10155, .height = 675, .back = rgb(16, 128, 0)},
    {.name = "img_ButtonBack", .kind = Kind::Picture, .left = 9540, .top = -15, .width = 2400, .height = 5235, .picture = "class_side_panel"},
    {.name = "Image12", .kind = Kind::Picture, .left = -75, .top = 5580, .width = 12165, .height = 3345, .picture = "class_lower_panel"},

    {.name = "lbl_AttributesView", .left = 9780, .top = 975, .width = 1995, .height = 255, .caption = "Attributes", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_ReserveButton", .left = 9780, .top = 1560, .width = 1995, .height = 255, .caption = "Reserve Point", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Save", .left = 9780, .top = 2130, .width = 1995, .height = 255, .caption = "SAVE", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Reset", .left = 9780, .top = 2715, .width = 1995, .height = 255, .caption = "RESET", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_UndoLast", .left = 9780, .top = 3300, .width = 1995, .height = 255, .caption = "UNDO LAST", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_ChangeClass", .left = 9780, .top = 3870, .width = 1995, .height = 255, .caption = "CHANGE CLASS", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Close", .left = 9780, .top = 4455, .width = 1995, .height = 255, .caption = "EXIT", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_NewAttributes", .left = 10665, .top = 5310, .width = 1170, .height = 390, .caption = "New Attributes", .font = kStatusFont, .fore = kWhite, .visible = false},
    {.name = "img_NewAtts", .kind = Kind::Picture, .left = 10095, .top = 5235, .width = 510, .height = 510, .visible = false, .picture = "new_attributes"},

    {.name = "lbl_Char", .left = 915, .top = 5265, .width = 2175, .height = 285, .caption = "Sorceress", .font = kClassNameFont, .fore = kWhite},
    {.name = "lbl_CharLevel", .left = 3075, .top = 5340, .width = 1845, .height = 210, .caption = "Level: 1", .font = kStatusFont, .fore = kWhite},
    {.name = "lbl_SkillLevel", .left = 5010, .top = 5340, .width = 1845, .height = 210, .caption = "Skill Points: 0", .font = kStatusFont, .fore = kWhite, .visible = false},
    {.name = "lbl_Reserved", .left = 7125, .top = 5340, .width = 2055, .height = 210, .caption = "Reserved Points: 0", .font = kStatusFont, .fore = kWhite},
    {.name = "lbl_UnAvail", .left = 30, .top = 5505, .width = 11925, .height = 255, .font = kArial, .fore = kWhite, .alignment = ui::vbCenter, .visible = false},

    {.name = "lb_SkillsPerLevel", .kind = Kind::ListBox, .left = 540, .top = 5985, .width = 3765, .height = 2550, .font = kArial, .fore = kWhite, .back = kBlack},
    {.name = "lbl_Description", .left = 4440, .top = 5985, .width = 7215, .height = 2520, .font = kArial, .fore = kWhite},
    {.name = "lbl_Notice", .left = 450, .top = 8775, .width = 11100, .height = 420,
     .caption = kNotice,
     .font = kArial, .fore = kWhite, .alignment = ui::vbCenter},

    {.name = "lbl_Summon", .left = 1365, .top = 0, .width = 2745, .height = 300, .caption = "FIRE BASED", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "lbl_PB", .left = 4155, .top = 15, .width = 2760, .height = 300, .caption = "LIGHTNING BASED", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "Label1", .left = 6930, .top = 0, .width = 2685, .height = 300, .caption = "COLD BASED", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},

    {.name = "lbl_Level1", .left = 15, .top = 555, .width = 1440, .height = 240, .caption = "[  Level 1  ]", .font = kRowFont, .fore = kPale},
    {.name = "lbl_Level6", .left = 15, .top = 1365, .width = 1440, .height = 240, .caption = "[  Level 6  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level12", .left = 15, .top = 2160, .width = 1440, .height = 240, .caption = "[  Level 12  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level18", .left = 15, .top = 2985, .width = 1440, .height = 240, .caption = "[  Level 18  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level24", .left = 15, .top = 3870, .width = 1515, .height = 240, .caption = "[  Level 24  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level30", .left = 15, .top = 4680, .width = 1515, .height = 240, .caption = "[  Level 30  ]", .font = kRowFont, .fore = kWhite},
};
// clang-format on

}  // namespace

// Gathers the window's control list, the three trees, their statistics and the connector drawing
// into one definition, built on the first call. Building it calls the tree and connector
// accessors, so those tables exist before their addresses are stored, and being statics they stay
// valid afterwards. Trees and stats are parallel lists: both run fire, lightning, cold, and
// swapping one alone would pair skills with another tree's sheets. Some links go by name:
// sidePanel repeats img_ButtonBack from kControls, and the trees name the headings lbl_Summon,
// lbl_PB and Label1. Four controls start hidden, among them lbl_UnAvail, which also has no caption
// here.
const ClassDef& sorceressClass() {
    // clang-format off
    static const ClassDef def{
        .charClass = CharClass::Sorceress,
        .windowName = classWindowName(CharClass::Sorceress),
        .caption = "Vauldrin II Skillwright (Sorceress)",
        .trees = {&sorceressFireTree(), &sorceressLightningTree(), &sorceressColdTree()},
        .stats = {&kSorceressFireStats, &kSorceressLightningStats, &kSorceressColdStats},
        .controls = kControls,
        .connectorLines = &sorceressConnectorLines(),
        .connectorMarks = &sorceressConnectorMarks(),
        .sidePanel = "img_ButtonBack",
        // She shows the start window before either window goes, on CHANGE
        // CLASS and on Esc alike.
        .quirks = {.changeClass = LeaveOrder::ShowStartThenUnload, .escape = LeaveOrder::ShowStartThenUnload},
    };
    // clang-format on
    return def;
}

}  // namespace skw
