#pragma once
// What reading a plan does to the program, one call per kind of effect, in
// the order the reader makes them. The window side implements it on the
// class window, the attribute dialog, the menu form and the module
// variables; tests record it.

#include <array>
#include <string>
#include <string_view>

#include "rules/core/attributes.h"
#include "rules/core/quests.h"

namespace skw {

class PlanTarget {
public:
    virtual ~PlanTarget() = default;

    // The class window: shown (and so loaded) once, before the first line's
    // tests.
    virtual void showClassWindow() = 0;
    // A skill's points label (1 left, 2 middle, 3 right tree; index 0 to 9)
    // goes up by one.
    virtual void raiseSkill(int treeNumber, int index) = 0;
    // A line appended to lb_SkillsPerLevel, unchanged.
    virtual void appendHistory(std::string_view line) = 0;
    virtual void setCharLevelCaption(const std::string& caption) = 0;   // lbl_CharLevel
    virtual void setSkillLevelCaption(const std::string& caption) = 0;  // lbl_SkillLevel
    virtual void setReservedCaption(const std::string& caption) = 0;    // lbl_Reserved
    // img_NewAtts and lbl_NewAttributes made visible (never hidden here).
    virtual void showNewAttributeMarks() = 0;

    // The attribute dialog (created hidden by the first of these to touch it).
    virtual void appendAttributeEntry(std::string_view entry) = 0;  // lb_Attributes
    virtual void raiseAttribute(Attribute attribute) = 0;           // its value label + 1
    virtual void selectLastAttributeEntry() = 0;
    virtual void calculateAtts() = 0;

    // The menu form: mnu_DenOfEvil, mnu_BookOfSkill or mnu_DeathOfIzual.
    virtual void setQuestCaption(Quest quest, const std::string& caption) = 0;

    // Module variables.
    virtual void setLevelUps(int value) = 0;
    virtual void setReservedPoints(int value) = 0;
    virtual void setAttributePoints(int value) = 0;
    virtual void setAttributesSpent(int value) = 0;
    virtual void setQuestCount(Quest quest, int value) = 0;  // DenOfEvilCount, ...
    virtual void setGoldenBirdCount(int value) = 0;
};

// The values a replay builds on: what the program holds once the class
// window is shown, before the first line is applied. The reader resets
// nothing, so these carry over into the plan; after a reset they are 0, the
// points labels are 0 and the attribute values are the class's base values.
struct PlanStart {
    int levelUps = 0;
    int reservedPoints = 0;
    int attributePoints = 0;
    int attributesSpent = 0;
    int attributeEntries = 0;  // items already in lb_Attributes
    int denOfEvilCount = 0;
    int bookOfSkillCount = 0;
    int deathOfIzualCount = 0;
    // Only the check reads these: how far the captions that go up by one
    // start from.
    std::array<std::array<int, 10>, 3> skillPoints{};  // by tree (left first), index
    std::array<int, 4> attributeValues{};              // by Attribute
};

}  // namespace skw
