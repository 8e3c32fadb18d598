/*
 * Turns the PlanTarget calls of a replay into data that a test can compare. RecordingTarget sends
 * each call through add into one list of strings, so the order between different kinds of effect
 * is kept. RebuildingTarget keeps the resulting state instead, and its plan member can be handed
 * on as writer input. There, calculateAtts must come after the raiseAttribute calls it should
 * count, because it alone writes the attribute texts of the plan. The two targets share no state.
 */
#pragma once
// Targets for replaying plans in tests: one writes down every effect in
// order, one rebuilds what the writer would be given.

#include <array>
#include <string>
#include <vector>

#include "files/format/plan_target.h"
#include "files/format/plan_writer.h"

namespace skw::test {

// The lines joined into file bytes, CR LF after each.
inline std::string fileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    // The last line gets its CR LF too, so {"a", ""} gives "a\r\n\r\n" and an empty list gives no
    // bytes.
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

inline const char* questName(Quest q) {
    switch (q) {
        case Quest::DenOfEvil: return "DenOfEvil";
        case Quest::BookOfSkill: return "BookOfSkill";
        // DeathOfIzual leaves the switch for the return below, which gives the function a result
        // on every path.
        case Quest::DeathOfIzual: break;
    }
    return "DeathOfIzual";
}

class RecordingTarget : public PlanTarget {
public:
    std::vector<std::string> effects;

    void showClassWindow() override { add("show"); }
    void raiseSkill(int t, int i) override { add("skill " + std::to_string(t) + " " + std::to_string(i)); }
    void appendHistory(std::string_view l) override { add("history " + std::string(l)); }
    void setCharLevelCaption(const std::string& c) override { add("lbl_CharLevel " + c); }
    void setSkillLevelCaption(const std::string& c) override { add("lbl_SkillLevel " + c); }
    void setReservedCaption(const std::string& c) override { add("lbl_Reserved " + c); }
    void showNewAttributeMarks() override { add("new attribute marks"); }
    void appendAttributeEntry(std::string_view e) override { add("entry " + std::string(e)); }
    void raiseAttribute(Attribute a) override { add(std::string("raise ") + attributeName(a)); }
    void selectLastAttributeEntry() override { add("select last entry"); }
    void calculateAtts() override { add("CalculateAtts"); }
    void setQuestCaption(Quest q, const std::string& c) override {
        // withoutCaptions drops effects by the "caption " at their start, so no other effect may
        // begin with that word.
        add(std::string("caption ") + questName(q) + " " + c);
    }
    void setLevelUps(int v) override { add("LevelUps " + std::to_string(v)); }
    void setReservedPoints(int v) override { add("ReservedPoints " + std::to_string(v)); }
    void setAttributePoints(int v) override { add("AttributePoints " + std::to_string(v)); }
    void setAttributesSpent(int v) override { add("AttributesSpent " + std::to_string(v)); }
    void setQuestCount(Quest q, int v) override { add(std::string("count ") + questName(q) + " " + std::to_string(v)); }
    void setGoldenBirdCount(int v) override { add("GoldenBirdCount " + std::to_string(v)); }

    // The effects without the quest captions that every line rewrites.
    std::vector<std::string> withoutCaptions() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so a label effect such
        // as "lbl_Reserved ..." stays in.
        for (const std::string& e : effects)
            if (e.rfind("caption ", 0) != 0) out.push_back(e);
        return out;
    }

private:
    void add(std::string e) { effects.push_back(std::move(e)); }
};

// Plays the program's part after a reset: the values that the replay sets
// land where the writer reads them, the attribute dialog starts from the
// class's base values, and CalculateAtts gives fixed derived values.
class RebuildingTarget : public PlanTarget {
public:
    PlanWriterInput plan;
    // First index is the tree number less one, second the skill index as the replay gives it.
    std::array<std::array<int, 10>, 3> skillPoints{};
    // Indexed by the value of Attribute; calculateAtts relies on the order Strength, Dexterity,
    // Vitality, Energy.
    std::array<int, 4> attributes{};
    std::array<int, 3> questCounts{};
    std::array<std::string, 3> questCaptions{};
    int attributesSpent = 0;
    int goldenBirdCount = 0;
    bool marksShown = false;
    int shows = 0;
    int calculations = 0;
    std::string charLevelCaption, skillLevelCaption, reservedCaption;

    // The base values go into attributes only. The attribute texts of plan stay empty until
    // calculateAtts runs.
    RebuildingTarget(CharClass c, std::string planName, std::array<int, 4> base, std::string life, std::string stamina,
                     std::string mana)
        : attributes(base), life_(std::move(life)), stamina_(std::move(stamina)), mana_(std::move(mana)) {
        plan.charClass = c;
        plan.planName = std::move(planName);
    }

    void showClassWindow() override { ++shows; }
    // at() throws on a bad position, so tree 0 or 4 or skill index 10 fails the test instead of
    // writing elsewhere. Tree 2, index 9 raises skillPoints[1][9].
    void raiseSkill(int t, int i) override { ++skillPoints.at(t - 1).at(i); }
    // emplace_back builds a string of its own from the view, so the entry outlives the text the
    // caller passed.
    void appendHistory(std::string_view l) override { plan.skillHistory.emplace_back(l); }
    void setCharLevelCaption(const std::string& c) override { charLevelCaption = c; }
    void setSkillLevelCaption(const std::string& c) override { skillLevelCaption = c; }
    void setReservedCaption(const std::string& c) override { reservedCaption = c; }
    void showNewAttributeMarks() override { marksShown = true; }
    void appendAttributeEntry(std::string_view e) override { plan.attributeHistory.emplace_back(e); }
    void raiseAttribute(Attribute a) override { ++attributes[static_cast<std::size_t>(a)]; }
    void selectLastAttributeEntry() override {}
    // Takes a snapshot: a Strength of 15 raised once becomes "16" here, and a later raise stays
    // out of plan until the next call. Life, Stamina and Mana are the constructor's texts whatever
    // was raised.
    void calculateAtts() override {
        ++calculations;
        plan.strength = std::to_string(attributes[0]);
        plan.dexterity = std::to_string(attributes[1]);
        plan.vitality = std::to_string(attributes[2]);
        plan.energy = std::to_string(attributes[3]);
        plan.life = life_;
        plan.stamina = stamina_;
        plan.mana = mana_;
    }
    void setQuestCaption(Quest q, const std::string& c) override { questCaptions[static_cast<std::size_t>(q)] = c; }
    void setLevelUps(int v) override { plan.levelUps = v; }
    void setReservedPoints(int v) override { plan.reservedPoints = v; }
    void setAttributePoints(int v) override { plan.attributePoints = v; }
    void setAttributesSpent(int v) override { attributesSpent = v; }
    void setQuestCount(Quest q, int v) override { questCounts[static_cast<std::size_t>(q)] = v; }
    void setGoldenBirdCount(int v) override { goldenBirdCount = v; }

private:
    std::string life_, stamina_, mana_;
};

}  // namespace skw::test
