#pragma once
// The check a plan file passes before anything of it is applied. The reader
// itself trusts every line; the check refuses, with nothing changed, what
// would make it misbehave: a file too large to be a plan, no class of the
// five, a header value that is no number or does not fit its 16-bit
// variable, a level below 1, or counts that the replay would raise past
// 32767.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/format/plan_target.h"
#include "rules/core/char_class.h"

namespace skw {

enum class PlanRefusal { None, TooLarge, NoClass, NotANumber, OutOfRange, LevelBelowOne, CountTooHigh };

struct PlanCheck;

// What the replay's substring tests found on one line. The check makes the
// tests once and the replay that follows it reuses them, since neither the
// lines nor the class change between the two.
struct PlanLineMatch {
    std::uint8_t skill = 0;      // the first skill test that matched; the number of tests when none
    std::uint8_t flags = 0;      // PlanLineMatch::Flag
    std::int8_t attribute = -1;  // the attribute an attribute entry names, -1 for none
    std::uint8_t questHits = 0;  // per quest, bit 2q its first point's texts, bit 2q+1 its second's
    enum Flag : std::uint8_t {
        History = 1,        // a history line
        HistoryLevel = 2,   // ... that stands for a level gained
        ReservedLater = 4,  // a point kept for later
        LevelLine = 8,      // the level's header line
        ReserveLine = 16,   // the reserve's
        UnspentLine = 32,   // the unspent attribute points'
        AttributeEntry = 64,
    };
};

// A file that passed the check, ready to be replayed.
class CheckedPlan {
public:
    // The class the plan is checked for and replayed into.
    CharClass charClass() const { return charClass_; }
    // Every line of the file, viewing the bytes the plan keeps.
    const std::vector<std::string_view>& lines() const { return lines_; }
    // The class line: the first line containing "Class:" whose value is one
    // of the five class names. The lines before it (the empty-plan note and
    // the plan's name) are never tested, so a name such as "MySlvl" or
    // "Level: 5" has no effect.
    std::size_t classLine() const { return classLine_; }
    const PlanStart& start() const { return start_; }
    // The tests of the lines from the class line on, as the check made them.
    const std::vector<PlanLineMatch>& matches() const { return matches_; }

private:
    friend PlanCheck checkPlan(std::string_view bytes, const PlanStart& start, std::optional<CharClass> replayClass);
    CheckedPlan(CharClass c, std::shared_ptr<const std::string> bytes, std::vector<std::string_view> lines,
                std::size_t classLine, const PlanStart& start, std::vector<PlanLineMatch> matches)
        : charClass_(c),
          bytes_(std::move(bytes)),
          lines_(std::move(lines)),
          classLine_(classLine),
          start_(start),
          matches_(std::move(matches)) {}

    CharClass charClass_;
    std::shared_ptr<const std::string> bytes_;  // on the heap, so that moving the plan leaves the views valid
    std::vector<std::string_view> lines_;
    std::size_t classLine_;
    PlanStart start_;
    std::vector<PlanLineMatch> matches_;
};

struct PlanCheck {
    std::optional<CheckedPlan> plan;          // set when the file passed
    PlanRefusal refusal = PlanRefusal::None;  // why not, otherwise
    std::string message;                      // the same for the user
    explicit operator bool() const { return plan.has_value(); }
};

// `bytes` is the whole file; `start` what the program holds when the replay
// begins, so that counts carried over are included. `replayClass` is the
// class whose window the plan will be replayed into, when the caller has
// decided it; else the class line's. The counts are those of that class's
// skills: a file's lines raise different skills in different windows.
PlanCheck checkPlan(std::string_view bytes, const PlanStart& start = {},
                    std::optional<CharClass> replayClass = std::nullopt);

}  // namespace skw
