#include "rules/core/milestones.h"

namespace skw {

std::array<RowColour, 5> rowColoursFor(int L) {
    constexpr int rows[5] = {6, 12, 18, 24, 30};
    std::array<RowColour, 5> out{};
    for (int i = 0; i < 5; ++i) out[i] = L >= rows[i] - 1 ? RowColour::Open : RowColour::White;
    return out;
}

std::optional<int> goldenBirdAt(int L) {
    switch (L) {
        case 20: return 1;
        case 38: return 2;
        case 48: return 3;
        default: return std::nullopt;
    }
}

bool isTomeLevel(int L) { return L == 22 || L == 39 || L == 50; }

std::optional<std::string> questAnnouncementAt(int L, int den, int book, int izual) {
    struct Row { int level; bool holds; const char* text; };
    const Row rows[] = {
        {3, den == 0, "Den Of Evil (Normal) quest skill point is now available.  Right click to use."},
        {25, den == 1, "Den Of Evil (Nightmare) quest skill point is now available.  Right click to use."},
        {41, den == 2, "Den Of Evil (Hell) quest skill point is now available.  Right click to use."},
        {15, book == 0, "Book Of Skill (Normal) quest skill point is now available.  Right click to use."},
        {30, book == 1, "Book Of Skill (Nightmare) quest skill point is now available.  Right click to use."},
        {45, book == 2, "Book Of Skill (Hell) quest skill point is now available.  Right click to use."},
        {24, izual == 0 || izual == 1, "Death of Izual (Normal) quest skill point is now available.  Right click to use."},
        {40, izual >= 0 && izual <= 3, "Death of Izual (Nightmare) quest skill point is now available.  Right click to use."},
        {59, izual == 4 || izual == 5, "Death of Izual (Hell) quest skill point is now available.  Right click to use."},
    };
    for (const Row& r : rows)
        if (r.level == L && r.holds) return std::string(r.text);
    return std::nullopt;
}

}  // namespace skw
