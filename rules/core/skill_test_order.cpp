/*
 * Lists a class's thirty skills in natural order, pulling longer names ahead of a skill whose
 * whole name they begin with, so that a substring search meets the longer name first.
 */
#include "rules/core/skill_test_order.h"

#include <algorithm>
#include <string_view>

namespace skw {

std::vector<std::pair<int, int>> skillTestOrder(const ClassDef& def) {
    auto name = [&](std::pair<int, int> s) { return std::string_view(def.trees[s.first - 1]->skills[s.second].name); };
    std::vector<std::pair<int, int>> natural, order;
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) natural.emplace_back(t, i);
    auto placed = [&](std::pair<int, int> s) { return std::find(order.begin(), order.end(), s) != order.end(); };
    for (auto s : natural) {
        // A longer name pulled forward earlier is skipped when its own turn comes, so no skill
        // appears twice.
        if (placed(s)) continue;
        for (auto longer : natural) {
            const auto n = name(s), l = name(longer);
            if (!placed(longer) && l.size() > n.size() && l.substr(0, n.size()) == n) order.push_back(longer);
        }
        order.push_back(s);
    }
    return order;
}

}  // namespace skw
