#pragma once
// The Paladin's statistics sheets, one per tree (offensive auras, combat
// skills, defensive auras), indexed like the tree's skills. The texts are
// shown as they stand; nothing is derived from them.

#include <array>

#include "rules/core/skill_data.h"

namespace skw {

extern const StatSheets kPaladinOffStats, kPaladinComStats, kPaladinDefStats;

namespace paladin_stats {

// The twenty texts of whole numbers from From at skill level 1 to To at level
// 20, one Step apart. One constant per kind of row keeps the texts alive for
// the row's pointers.
template <int From, int To, int Step>
struct StepTexts {
    static_assert(From >= 0 && Step > 0, "plain numbers without a sign");
    static_assert(From + 19 * Step == To, "twenty steps must end at the last value");
    static constexpr auto texts = [] {
        std::array<std::array<char, 8>, 20> out{};
        for (int i = 0; i < 20; ++i) {
            char reversed[8]{};
            int n = 0;
            for (int v = From + i * Step; n == 0 || v > 0; v /= 10) reversed[n++] = char('0' + v % 10);
            for (int k = 0; k < n; ++k) out[i][k] = reversed[n - 1 - k];
        }
        return out;
    }();
};

// A row of whole numbers rising by the same step ("20 to 115 in steps of 5").
template <int From, int To, int Step>
constexpr StatRow integerSteps(const char* header) {
    StatRow row{header, {}};
    for (int i = 0; i < 20; ++i) row.values[i] = StepTexts<From, To, Step>::texts[i].data();
    return row;
}

}  // namespace paladin_stats

}  // namespace skw
