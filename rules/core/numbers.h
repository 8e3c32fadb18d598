#pragma once
// Numbers shown to the user live in captions and are parsed back when needed.
// These helpers do that parsing the forgiving way captions need: text that is
// not a number reads as 0 instead of failing.

#include <optional>
#include <string>
#include <string_view>

namespace skw {

// The leading number of a text: blanks, an optional sign, digits with an
// optional decimal part. Anything after that is ignored; no number gives 0.
double val(std::string_view text);

// val() truncated to a whole number, clamped to the 16-bit range the
// counters use.
int valInt(std::string_view text);

// A number read by val(), as valInt() makes it whole.
int truncInt16(double v);

// Rounds to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double x);

// Strict reading of a whole text as a number: optional blanks around an
// optional sign, digits, and an optional "." followed by any digits.
// Returns nothing for anything else (empty text included).
std::optional<double> parseNumber(std::string_view text);

// True when v fits a 16-bit signed counter.
constexpr bool fitsInt16(double v) { return v >= -32768.0 && v <= 32767.0; }

inline std::string str(long long v) { return std::to_string(v); }

}  // namespace skw
