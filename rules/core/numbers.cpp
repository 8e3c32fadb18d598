/*
 * Turns caption text into numbers and brings numbers into whole or 16-bit form. Both readers share
 * scanNumber(): val() takes the leading number and ignores the rest, while parseNumber() demands
 * that the scan reach the end of the text and then lets val() convert it. No exponent is
 * recognised, so val("1e5") is 1 and parseNumber("1e5") is empty.
 */
#include "rules/core/numbers.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

namespace skw {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans sign, digits and decimals from position i; returns the end of the
// number or std::string_view::npos when there are no digits at all.
std::size_t scanNumber(std::string_view t, std::size_t i) {
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so "5." and ".5" are numbers but "." and "+" are
    // not.
    return digits ? i : std::string_view::npos;
}

}  // namespace

double val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t end = scanNumber(text, i);
    if (end == std::string_view::npos) return 0.0;
    std::string number(text.substr(i, end - i));
    if (number.back() == '.') number.pop_back();
    return std::strtod(number.c_str(), nullptr);
}

int valInt(std::string_view text) { return truncInt16(val(text)); }

int truncInt16(double x) {
    double v = std::trunc(x);
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    if (v > 32767.0) return 32767;
    if (v < -32768.0) return -32768;
    return static_cast<int>(v);
}

double roundHalfEven(double x) {
    double r = std::round(x);  // halves away from zero
    // Exact halves are redone on half the value: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

std::optional<double> parseNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;
    std::size_t end = scanNumber(t, 0);
    // One test covers both failures: npos never equals the size, and a shorter end means trailing
    // text.
    if (end != t.size()) return std::nullopt;
    return val(t);
}

}  // namespace skw
