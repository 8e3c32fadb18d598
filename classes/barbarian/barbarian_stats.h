#pragma once
// The Barbarian's statistics sheets, one per tree (Combat Masteries, Warcries,
// Combat Skills), indexed like the tree's skills. The texts are shown as they
// stand; nothing is derived from them.

#include <array>

#include "rules/core/skill_data.h"

namespace skw {

extern const StatSheets kBarbarianCMStats, kBarbarianWCStats, kBarbarianCSStats;

// A row of plain whole numbers rising by the same step, From at skill level 1
// and To at level 20 ("30 to 182 in steps of 8"). The texts live in one
// constant per row kind, so the row's pointers stay valid.
template <int From, int To, int Step>
struct IntegerStepTexts {
    static_assert(From >= 0 && Step > 0, "plain numbers without a sign");
    static_assert(From + 19 * Step == To, "twenty steps must end at the last value");
    static constexpr auto texts = [] {
        std::array<std::array<char, 8>, 20> out{};
        for (int i = 0; i < 20; ++i) {
            char digits[8]{};
            int n = 0;
            for (int v = From + i * Step; n == 0 || v > 0; v /= 10) digits[n++] = char('0' + v % 10);
            for (int k = 0; k < n; ++k) out[i][k] = digits[n - 1 - k];
        }
        return out;
    }();
};

template <int From, int To, int Step>
constexpr StatRow integerSteps(const char* header) {
    StatRow row{header, {}};
    for (int i = 0; i < 20; ++i) row.values[i] = IntegerStepTexts<From, To, Step>::texts[i].data();
    return row;
}

}  // namespace skw
