#pragma once
// Reading the numbers of a plan file's header lines. The reader takes the
// whole part, rounded down, of a decimal text ("2.7" gives 2, "-0.5" gives
// -1), and the result lands in a 16-bit variable.

#include <optional>
#include <string_view>

#include "rules/core/numbers.h"  // fitsInt16, for the 16-bit variable

namespace skw {

// The whole part, rounded down, of a text made of an optional sign, digits
// and an optional "." with more digits (at least one digit in all, nothing
// else, no blanks). Nothing for any other text. Worked out on the digits
// themselves, so "32767.99999999999999999" stays 32767; magnitudes past
// 10^12 are returned as +-10^12, which no caller accepts anyway.
std::optional<long long> wholePartOf(std::string_view text);

}  // namespace skw
