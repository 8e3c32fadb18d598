#pragma once
// The look every class window's control table shares: its colours, from the
// program's palette, and its fonts.

#include "rules/core/skill_data.h"
#include "ui/control_row.h"
#include "ui/palette.h"

namespace skw::class_style {

inline constexpr std::uint32_t kPale = ui::kPaleGold;  // side buttons, lbl_Level1
using ui::kBlack;
using ui::kWhite;
inline constexpr ui::FontSpec kButtonFont{"Exocet", 9.75, true};
inline constexpr ui::FontSpec kRowFont{"Exocet", 9.75, true};
inline constexpr ui::FontSpec kStatusFont{"Exocet", 8.25, false};
inline constexpr ui::FontSpec kArial{"Arial", 8.25, false};
inline constexpr ui::FontSpec kPointsFont{"Arial", 8.25, true};  // the skills' points labels
inline constexpr ui::FontSpec kHeaderFont{"Exocet", 9.75, false};
inline constexpr ui::FontSpec kClassNameFont{"Exocet", 12, true};

// The fixed line at the bottom of every class window: one line, naming the
// game's maker as the holder of its rights.
inline constexpr const char* kNotice =
    "All information is subject to change.  Vauldrin II and all rights to it are held by Emberwatch.";

}  // namespace skw::class_style
