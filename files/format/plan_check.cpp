#include "files/format/plan_check.h"

#include <array>

#include "files/format/character_file.h"
#include "files/format/plan_lines.h"
#include "files/format/plan_numbers.h"
#include "files/format/plan_replay.h"
#include "files/format/plan_skill_names.h"
#include "rules/core/attributes.h"
#include "rules/core/numbers.h"

namespace skw {

namespace {

using CF = CharacterFile;

// The most a 16-bit count or caption of the program holds.
constexpr long long kCountLimit = 32767;

PlanCheck refuse(PlanRefusal why, std::string message) {
    PlanCheck check;
    check.refusal = why;
    check.message = std::move(message);
    return check;
}

// A message quotes the file's own text only so far as it helps to find the
// line: up to the first control character (a lone LF, a tab, ...) and at
// most this many characters, "..." marking a cut.
constexpr std::size_t kQuotedLength = 24;

std::string quoted(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && end < kQuotedLength && static_cast<unsigned char>(text[end]) >= 32 && text[end] != 127)
        ++end;
    // Not inside a character of several bytes.
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return "\"" + std::string(text.substr(0, end)) + (end < text.size() ? "...\"" : "\"");
}

// Why a file of another program's line ends reads wrong: only CR ends a line.
std::string lineEndNote(std::string_view text) {
    if (text.find('\n') == std::string_view::npos) return {};
    return "\r\nIts lines end with LF alone, where a plan's lines end with CR LF.";
}

struct ValueLine {
    std::string_view marker;
    PlanLineMatch::Flag found;  // what the line tests note where the marker stands
    std::size_t valueAt;
    bool isLevel;
};
// clang-format off
constexpr std::array<ValueLine, 3> kValueLines{{
    {CF::levelMarker, PlanLineMatch::LevelLine, CF::levelValueAt, true},
    {CF::reserveMarker, PlanLineMatch::ReserveLine, CF::reserveValueAt, false},
    {CF::unspentMarker, PlanLineMatch::UnspentLine, CF::unspentValueAt, false},
}};
// clang-format on

// Follows a replay as the program would and remembers the first count that
// passes what its 16-bit variable or caption can hold.
class CountingTarget final : public PlanTarget {
public:
    CountingTarget(const PlanSkillNames& names, const PlanStart& start)
        : names_(names), skillPoints_(start.skillPoints), attributeValues_(start.attributeValues) {}

    const std::string& passed() const { return passed_; }
    // `what` names the count, made only for the one that passes: a long plan
    // counts tens of thousands of times.
    template <class What>
    void count(long long value, What what) {
        if (value > kCountLimit && passed_.empty()) passed_ = what();
    }
    void count(long long value, const char* what) {
        count(value, [what] { return std::string(what); });
    }

    void raiseSkill(int treeNumber, int index) override {
        int& points = skillPoints_[treeNumber - 1][index];
        count(++points, [&] { return "the points of " + skillName(treeNumber, index); });
    }
    void raiseAttribute(Attribute a) override {
        const auto i = static_cast<std::size_t>(a);
        count(++attributeValues_[i], [&] { return std::string("the ") + attributeName(a) + " value"; });
    }
    void setReservedPoints(int v) override { count(v, "the reserved skill points"); }
    void setAttributePoints(int v) override { count(v, "the unspent attribute points"); }
    void setAttributesSpent(int v) override { count(v, "the number of attribute allocations"); }
    void setQuestCount(Quest q, int v) override {
        static constexpr std::array<const char*, 3> kQuests{"the Den of Evil count", "the Book of Skill count",
                                                            "the Death of Izual count"};
        count(v, kQuests[static_cast<std::size_t>(q)]);
    }

    void showClassWindow() override {}
    void appendHistory(std::string_view) override {}
    void setCharLevelCaption(const std::string&) override {}
    void setSkillLevelCaption(const std::string&) override {}
    void setReservedCaption(const std::string&) override {}
    void showNewAttributeMarks() override {}
    void appendAttributeEntry(std::string_view) override {}
    void selectLastAttributeEntry() override {}
    void calculateAtts() override {}
    void setQuestCaption(Quest, const std::string&) override {}
    void setLevelUps(int) override {}
    void setGoldenBirdCount(int) override {}

private:
    std::string skillName(int treeNumber, int index) const {
        for (const SkillNameTest& t : names_.tests)
            if (t.treeNumber == treeNumber && t.index == index) return t.name;
        return {};
    }

    const PlanSkillNames& names_;
    std::array<std::array<int, 10>, 3> skillPoints_;
    std::array<int, 4> attributeValues_;
    std::string passed_;
};

}  // namespace

PlanCheck checkPlan(std::string_view bytes, const PlanStart& start, std::optional<CharClass> replayClass) {
    if (bytes.size() > CF::maxBytes)
        return refuse(PlanRefusal::TooLarge, "The file is larger than 1 MiB, far more than any plan.");

    // Kept whole, and its lines as views into it: a long plan's tens of
    // thousands of lines are not each a string of their own.
    auto kept = std::make_shared<const std::string>(bytes);
    std::vector<std::string_view> lines;
    forEachPlanLine(*kept, [&](std::string_view line) { lines.push_back(line); });

    // The class line. A "Class:" line naming no class (perhaps the plan's
    // own name) does not end the search.
    std::optional<std::string_view> firstClassValue;
    std::optional<CharClass> charClass;
    std::size_t classLine = 0;
    for (; classLine < lines.size(); ++classLine) {
        const std::string_view line = lines[classLine];
        if (!lineHas(line, CF::classMarker)) continue;
        const std::string_view value = lineValue(line, CF::classValueAt);
        if (!firstClassValue) firstClassValue = value;
        if ((charClass = classFromName(value))) break;
    }
    if (!charClass) {
        if (!firstClassValue)
            return refuse(PlanRefusal::NoClass, "The file has no \"Class:\" line, so it names no class.");
        return refuse(PlanRefusal::NoClass, "The file's \"Class:\" line names " + quoted(*firstClassValue) +
                                                ", which is none of Amazon, Barbarian, Necromancer, Paladin and "
                                                "Sorceress." +
                                                lineEndNote(*firstClassValue));
    }

    if (replayClass) charClass = replayClass;
    const PlanSkillNames& names = planSkillNames(*charClass);
    const std::span<const std::string_view> tested = std::span<const std::string_view>(lines).subspan(classLine);
    std::vector<PlanLineMatch> matches = matchLines(names, tested);

    for (std::size_t i = classLine; i < lines.size(); ++i) {
        for (const ValueLine& v : kValueLines) {
            if (!(matches[i - classLine].flags & v.found)) continue;
            const std::string_view text = lineValue(lines[i], v.valueAt);
            const std::string where = "Line " + std::to_string(i + 1) + ": the value of " + quoted(v.marker);
            const std::string given = text.empty() ? ", and the line gives none." : ", not " + quoted(text) + ".";
            const std::optional<long long> number = wholePartOf(text);
            if (!number)
                return refuse(PlanRefusal::NotANumber, where + " must be a number" + given + lineEndNote(text));
            if (!fitsInt16(*number))
                return refuse(PlanRefusal::OutOfRange, where + " must be a whole number from -32768 to 32767" + given);
            if (v.isLevel && *number < 1)
                return refuse(PlanRefusal::LevelBelowOne, where + " must be 1 or more" + given);
        }
    }

    CountingTarget counting(names, start);
    const ReplayTotals totals = replayMatchedLines(names, tested, matches, start, counting);
    counting.count(totals.levelCount, "the level count");
    if (!counting.passed().empty())
        return refuse(PlanRefusal::CountTooHigh,
                      "The plan would raise " + counting.passed() + " above 32767, the most the program can hold.");

    PlanCheck check;
    check.plan = CheckedPlan(*charClass, std::move(kept), std::move(lines), classLine, start, std::move(matches));
    return check;
}

}  // namespace skw
