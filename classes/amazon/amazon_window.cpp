// The Amazon's class window: everything but the skill pictures, their points
// labels and the connectors, which come from the trees.

#include "classes/amazon/amazon_class.h"
#include "classes/amazon/amazon_stats.h"
#include "classes/amazon/amazon_trees.h"
#include "rules/core/class_window_style.h"

namespace skw {

namespace {

using ui::ControlSpec;
using ui::Kind;
using namespace class_style;

// clang-format off
const ControlSpec kControls[] = {
    // Row bands, row 1 to row 30, from dark to brighter red, and the two panels: all behind.
    {.name = "Shape6", .kind = Kind::Shape, .left = -405, .top = 330, .width = 10155, .height = 675, .back = rgb(36, 0, 0)},
    {.name = "Shape5", .kind = Kind::Shape, .left = -495, .top = 1140, .width = 10155, .height = 675, .back = rgb(57, 0, 0)},
    {.name = "Shape4", .kind = Kind::Shape, .left = -495, .top = 1950, .width = 10155, .height = 675, .back = rgb(72, 0, 0)},
    {.name = "Shape3", .kind = Kind::Shape, .left = -480, .top = 2790, .width = 10155, .height = 675, .back = rgb(89, 0, 0)},
    {.name = "Shape2", .kind = Kind::Shape, .left = -495, .top = 3645, .width = 10155, .height = 675, .back = rgb(108, 0, 0)},
    {.name = "Shape1", .kind = Kind::Shape, .left = -510, .top = 4455, .width = 10155, .height = 675, .back = rgb(128, 0, 0)},
    {.name = "img_MenuBack", .kind = Kind::Picture, .left = 9540, .top = -15, .width = 2400, .height = 5235, .picture = "class_side_panel"},
    {.name = "Image10", .kind = Kind::Picture, .left = -75, .top = 5595, .width = 12165, .height = 3345, .picture = "class_lower_panel"},

    {.name = "lbl_Level1", .left = 30, .top = 570, .width = 1440, .height = 240, .caption = "[  Level 1  ]", .font = kRowFont, .fore = kPale},
    {.name = "lbl_Level6", .left = 30, .top = 1380, .width = 1440, .height = 240, .caption = "[  Level 6  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level12", .left = 30, .top = 2175, .width = 1440, .height = 240, .caption = "[  Level 12  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level18", .left = 30, .top = 3000, .width = 1440, .height = 240, .caption = "[  Level 18  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level24", .left = 30, .top = 3885, .width = 1515, .height = 240, .caption = "[  Level 24  ]", .font = kRowFont, .fore = kWhite},
    {.name = "lbl_Level30", .left = 30, .top = 4695, .width = 1515, .height = 240, .caption = "[  Level 30  ]", .font = kRowFont, .fore = kWhite},

    {.name = "lbl_AttributesView", .left = 9765, .top = 960, .width = 1995, .height = 255, .caption = "Attributes", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_ReserveButton", .left = 9765, .top = 1545, .width = 1995, .height = 255, .caption = "Reserve Point", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Save", .left = 9765, .top = 2115, .width = 1995, .height = 255, .caption = "SAVE", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Reset", .left = 9765, .top = 2700, .width = 1995, .height = 255, .caption = "RESET", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_UndoLast", .left = 9765, .top = 3285, .width = 1995, .height = 255, .caption = "UNDO LAST", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_ChangeClass", .left = 9765, .top = 3855, .width = 1995, .height = 255, .caption = "CHANGE CLASS", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "lbl_Close", .left = 9765, .top = 4440, .width = 1995, .height = 255, .caption = "EXIT", .font = kButtonFont, .fore = kPale, .alignment = ui::vbCenter},
    {.name = "img_NewAtts", .kind = Kind::Picture, .left = 10095, .top = 5235, .width = 510, .height = 510, .visible = false, .picture = "new_attributes"},
    {.name = "lbl_NewAttributes", .left = 10665, .top = 5310, .width = 1170, .height = 390, .caption = "New Attributes", .font = kStatusFont, .fore = kWhite, .visible = false},

    {.name = "lbl_Char", .left = 1110, .top = 5265, .width = 2175, .height = 285, .caption = "Amazon", .font = kClassNameFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "lbl_CharLevel", .left = 3180, .top = 5340, .width = 1845, .height = 210, .caption = "Level: 1", .font = kStatusFont, .fore = kWhite},
    {.name = "lbl_SkillLevel", .left = 5115, .top = 5340, .width = 1845, .height = 210, .caption = "Skill Points: 0", .font = kStatusFont, .fore = kWhite, .visible = false},
    {.name = "lbl_Reserved", .left = 7155, .top = 5325, .width = 1995, .height = 210, .caption = "Reserved Points: 0", .font = kStatusFont, .fore = kWhite},
    {.name = "lbl_UnAvail", .left = 30, .top = 5475, .width = 11925, .height = 255, .font = kArial, .fore = kWhite, .alignment = ui::vbCenter, .visible = false},

    {.name = "lb_SkillsPerLevel", .kind = Kind::ListBox, .left = 540, .top = 6000, .width = 3765, .height = 2550, .font = kArial, .fore = kWhite, .back = kBlack},
    {.name = "lbl_Description", .left = 4440, .top = 6000, .width = 7215, .height = 2520, .font = kArial, .fore = kWhite},
    {.name = "lbl_Notice", .left = 450, .top = 8790, .width = 11100, .height = 420,
     .caption = kNotice,
     .font = kArial, .fore = kWhite, .alignment = ui::vbCenter},

    {.name = "lbl_Summon", .left = 1365, .top = 0, .width = 2745, .height = 300, .caption = "Javelin + Spear", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "lbl_PB", .left = 4155, .top = 15, .width = 2760, .height = 300, .caption = "Passive + Magic", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
    {.name = "Label1", .left = 6930, .top = 0, .width = 2685, .height = 300, .caption = "Bow + CrossBow", .font = kHeaderFont, .fore = kWhite, .alignment = ui::vbCenter},
};
// clang-format on

}  // namespace

// Assembles the Amazon's window definition once, on the first call, and hands out that same object
// afterwards. Building it calls the three tree accessors and both connector accessors, so those
// tables exist before the definition points at them; it keeps addresses, not copies. The entries
// of trees and stats pair up by position: place 1 holds the Passive and Magic tree and its sheets,
// so reordering one list means reordering the other. Some links are plain strings the compiler
// cannot check: sidePanel repeats a name from kControls, and the trees name their header labels
// there, lbl_Summon, lbl_PB and Label1. Rename both sides together.
const ClassDef& amazonClass() {
    // clang-format off
    static const ClassDef def{
        .charClass = CharClass::Amazon,
        .windowName = classWindowName(CharClass::Amazon),
        .caption = "Vauldrin II Skillwright (Amazon)",
        .trees = {&amazonJSTree(), &amazonPMTree(), &amazonBCTree()},
        .stats = {&kAmazonJSStats, &kAmazonPMStats, &kAmazonBCStats},
        .controls = kControls,
        .connectorLines = &amazonConnectorLines(),
        .connectorMarks = &amazonConnectorMarks(),
        .sidePanel = "img_MenuBack",
        // She shows the start window before either window goes, and her undo
        // of a point kept in reserve names the level count as the click does.
        .quirks = {.changeClass = LeaveOrder::ShowStartThenUnload,
                   .escape = LeaveOrder::ShowStartThenUnload,
                   .undoReservedSkillLevel = "Skill Points: "},
    };
    // clang-format on
    return def;
}

}  // namespace skw
