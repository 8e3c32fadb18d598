#pragma once
// Everything a class brings to the shared class window: its trees, their
// statistics, the window's control table, its connectors and the few places
// where its window behaves in a way of its own.

#include <array>
#include <span>
#include <vector>

#include "rules/core/char_class.h"
#include "rules/core/skill_data.h"
#include "ui/control_row.h"

namespace skw {

// The order in which leaving the window (CHANGE CLASS, Esc in the history)
// does its last three steps after RESET.
enum class LeaveOrder {
    UnloadThenShowStart,  // unload the window, unload the attribute dialog, show the start window
    ShowStartThenUnload,  // show the start window, unload the attribute dialog, unload the window
};

struct ClassQuirks {
    bool resetOnLoad = false;  // the load runs RESET first
    LeaveOrder changeClass = LeaveOrder::UnloadThenShowStart;
    LeaveOrder escape = LeaveOrder::UnloadThenShowStart;
    // lbl_SkillLevel's text when undo takes back a point kept in reserve.
    const char* undoReservedSkillLevel = "Skill Level ";
    // lbl_SkillLevel's text when undo takes back a level point.
    const char* undoLevelSkillLevel = "Skill Level ";
    // How many skills of a tree, from index 0, random spending draws from.
    int randomSkillDraws = 9;
};

struct ClassDef {
    CharClass charClass;
    const char* windowName;                  // classWindowName(charClass), kept at hand
    const char* caption;                     // "Vauldrin II Skillwright (Necromancer)"
    std::array<const SkillTree*, 3> trees;   // left, middle, right
    std::array<const StatSheets*, 3> stats;  // the trees' statistics, same order
    // The window's controls other than the skill pictures, their points
    // labels and the connectors; bands and panels first, as they lie behind.
    std::span<const ui::ControlSpec> controls;
    const std::vector<ConnectorLine>* connectorLines;
    const std::vector<ConnectorMark>* connectorMarks;
    const char* sidePanel;  // the picture behind the side buttons
    ClassQuirks quirks;
};

// The class registry: the one place where shared code asks for a class. The
// top of the program fills it with the five classes before any window opens;
// registering a class again replaces it.
void registerClassDef(const ClassDef& def);

// The registered class, or null when it is not registered.
const ClassDef* findClassDef(CharClass c);

// The registered class; throws std::out_of_range when it is not registered.
const ClassDef& classDef(CharClass c);

// Every registered class, in the order of kAllClasses.
const std::vector<const ClassDef*>& allClassDefs();

}  // namespace skw
