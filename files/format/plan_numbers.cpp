/*
 * Reads a header number digit by digit in integers, so no floating-point rounding can push a value
 * over a whole number.
 */
#include "files/format/plan_numbers.h"

namespace skw {

namespace {

constexpr long long kSaturated = 1'000'000'000'000LL;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long long> wholePartOf(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    long long whole = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        whole = whole >= kSaturated ? kSaturated : whole * 10 + (text[i] - '0');
    // The loop tests before it multiplies, so the thirteenth digit can still carry the value past
    // the cap.
    if (whole > kSaturated) whole = kSaturated;

    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits) fraction = fraction || text[i] != '0';
    }
    if (digits == 0 || i != text.size()) return std::nullopt;

    if (!negative) return whole;
    // Rounding down moves a negative fraction away from zero: "-2.5" gives -3, "-2.0" stays -2.
    return fraction ? -whole - 1 : -whole;
}

}  // namespace skw
