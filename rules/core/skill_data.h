#pragma once
// The shape of a class's skill data: three trees of ten skills each, plus the
// statistics sheets behind the "Skill Stats" window. Everything here is plain
// constant data; the shared class window is driven entirely by it.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace skw {

// One row of a statistics sheet: a header and the display texts for skill
// levels 1 to 20. A row the skill does not use has the header "Not Used" and
// 20 empty texts.
struct StatRow {
    const char* header = "";
    std::array<const char*, 20> values{};
};

struct SkillStatSheet {
    const char* title = "";  // "Current Skill: ..."
    std::array<StatRow, 4> rows{};
};

// A row whose 20 cells all hold the same text ("4 at every level").
constexpr StatRow sameRow(const char* header, const char* value) {
    StatRow row{header, {}};
    for (auto& v : row.values) v = value;
    return row;
}

// The "Not Used" row: the header and 20 empty cells.
constexpr StatRow notUsedRow() { return sameRow("Not Used", ""); }

using StatSheets = std::array<SkillStatSheet, 10>;

struct Prerequisite {
    int skill;            // index of a skill of the same tree
    const char* refusal;  // notice shown while that skill has no point
};

inline constexpr const char* kDefaultHint = "Right click for reserve options and skill stats.";

struct SkillDef {
    const char* name;                         // hover title and the name after ": " in history lines
    int rowLevel;                             // 1, 6, 12, 18, 24 or 30
    int pictureLeft, pictureTop;              // twips
    int labelLeft, labelTop;                  // twips, the points label beside the picture
    std::vector<Prerequisite> prerequisites;  // in check order
    const char* tooltip;
    const char* description;     // second hover line, shown exactly as stored
    const char* note = nullptr;  // optional extra hover line before the hint
    const char* hint = kDefaultHint;
};

struct SkillTree {
    const char* code;           // SkillTreeCode, e.g. "NecroSummon"
    int treeNumber;             // 1 left, 2 middle, 3 right
    const char* headerControl;  // "lbl_Summon", "lbl_PB" or "Label1"
    const char* header;         // header caption
    const char* pictures;       // picture array name, e.g. "img_NecroSummon"
    const char* pointsLabels;   // points-label array name, e.g. "lbl_NecroSummon"
    std::array<SkillDef, 10> skills;
};

struct BaseAttributes {
    int strength, dexterity, vitality, energy;
};

// A connector line between skill pictures (twips). Decoration only.
struct ConnectorLine {
    const char* name;  // e.g. "Line6" or "Line7"
    int index;         // control-array index, -1 for a single control
    int x1, y1, x2, y2;
};

// A small downward arrowhead picture on a connector (twips).
struct ConnectorMark {
    const char* name;  // e.g. "Image3"
    int index;         // -1 for a single control
    int left, top;
    int width = 345, height = 375;
};

}  // namespace skw

namespace skw {

// Colours as 0xRRGGBB.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

}  // namespace skw
