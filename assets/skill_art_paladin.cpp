// The Paladin's skill icons: offensive auras in gold, combat skills in silver
// on royal blue, defensive auras in pale sky blue. Every aura wears the same
// ring, with its sign inside.

#include "assets/skill_icons.h"

namespace skw::assets {

namespace {

using M = Motif;
using I = Ink;

constexpr Layer ring = layer(M::AuraRing, I::Main, 50, 50, 1.0f);

// clang-format off
const TreeArt trees[] = {
    {"PaladinOff",
     {{54, 40, 12}, {14, 10, 3}, {255, 210, 110}, {190, 160, 90}, {242, 204, 104}, {255, 250, 232}},
     {
         /* 0 Might */ {{ring, layer(M::Sword, I::Accent, 50, 50, .6f)}},
         /* 1 Holy Fire */ {{ring, layer(M::Flame, I::Fire, 50, 50, .56f)}},
         /* 2 Thorns */ {{ring, layer(M::Thorns, I::Accent, 50, 50, .58f)}},
         /* 3 Blessed Aim */ {{ring, layer(M::Target, I::Accent, 50, 50, .54f)}},
         /* 4 Concentration */ {{ring, layer(M::Hammer, I::Accent, 50, 50, .54f)}},
         /* 5 Holy Freeze */ {{ring, layer(M::Snowflake, I::Ice, 50, 50, .58f)}},
         /* 6 Holy Shock */ {{ring, layer(M::Bolt, I::Shock, 50, 50, .58f)}},
         /* 7 Sanctuary */ {{ring, layer(M::Cross, I::Accent, 50, 50, .56f)}},
         /* 8 Fanaticism */ {{ring, layer(M::Burst, I::Blood, 50, 50, .6f)}},
         /* 9 Conviction */ {{ring, layer(M::Shield, I::Accent, 50, 50, .56f), layer(M::Chevron, I::Blood, 50, 50, .3f, 180)}},
     }},
    {"PaladinCom",
     {{26, 26, 62}, {7, 7, 18}, {200, 200, 255}, {170, 170, 200}, {222, 226, 236}, {242, 204, 104}},
     {
         /* 0 Sacrafice */ {{layer(M::Sword, I::Main, 46, 54, 1.0f, 45), layer(M::Drop, I::Blood, 74, 72, .38f)}},
         /* 1 Smite */ {{layer(M::Burst, I::Accent, 50, 50, 1.0f), layer(M::Shield, I::Main, 50, 50, .74f)}},
         /* 2 Holy Bolt */ {{layer(M::Comet, I::Holy, 50, 50, 1.0f), layer(M::Cross, I::Accent, 63, 37, .32f)}},
         /* 3 Zeal */ {{layer(M::Sword, I::Main, 34, 56, .7f, -22), layer(M::Sword, I::Main, 66, 56, .7f, 22), layer(M::Sword, I::Accent, 50, 50, .76f)}},
         /* 4 Charge */ {{layer(M::Spear, I::Main, 54, 40, .96f, 90), layer(M::Shield, I::Accent, 34, 64, .56f)}},
         /* 5 Vengance */ {{layer(M::Sword, I::Main, 50, 52, .9f), layer(M::Flame, I::Fire, 20, 26, .3f), layer(M::Bolt, I::Shock, 80, 26, .3f), layer(M::Snowflake, I::Ice, 80, 76, .3f)}},
         /* 6 Blessed Hammer */ {{layer(M::Spiral, I::Holy, 50, 50, 1.0f), layer(M::Hammer, I::Accent, 50, 50, .56f, 30)}},
         /* 7 Conversion */ {{layer(M::Sun, I::Accent, 50, 18, .38f), layer(M::Figure, I::Main, 50, 60, .76f)}},
         /* 8 Holy Shield */ {{layer(M::Shield, I::Accent, 50, 50, .94f), layer(M::Cross, I::Main, 50, 46, .42f)}},
         /* 9 Fist of Heavens */ {{layer(M::Cloud, I::Main, 50, 26, .8f), layer(M::Bolt, I::Accent, 50, 64, .7f)}},
     }},
    {"PaladinDef",
     {{14, 38, 56}, {4, 10, 17}, {120, 200, 255}, {150, 180, 200}, {150, 208, 255}, {244, 232, 184}},
     {
         /* 0 Prayer */ {{ring, layer(M::Hand, I::Accent, 50, 52, .54f)}},
         /* 1 Resist Fire */ {{ring, layer(M::Shield, I::Accent, 50, 50, .56f), layer(M::Flame, I::Fire, 50, 48, .3f)}},
         /* 2 Defiance */ {{ring, layer(M::Shield, I::Accent, 50, 50, .6f)}},
         /* 3 Resist Cold */ {{ring, layer(M::Shield, I::Accent, 50, 50, .56f), layer(M::Snowflake, I::Ice, 50, 48, .3f)}},
         /* 4 Cleansing */ {{ring, layer(M::Drop, I::White, 50, 50, .52f)}},
         /* 5 Resist Lightning */ {{ring, layer(M::Shield, I::Accent, 50, 50, .56f), layer(M::Bolt, I::Shock, 50, 48, .3f)}},
         /* 6 Vigor */ {{ring, layer(M::Wing, I::Accent, 52, 48, .56f)}},
         /* 7 Meditation */ {{ring, layer(M::Orb, I::Magic, 50, 50, .56f)}},
         /* 8 Redemption */ {{ring, layer(M::Ankh, I::Accent, 50, 50, .56f)}},
         /* 9 Salvation */ {{ring, layer(M::Shield, I::Accent, 50, 50, .58f), layer(M::Flame, I::Fire, 41, 42, .2f), layer(M::Snowflake, I::Ice, 59, 42, .2f), layer(M::Bolt, I::Shock, 50, 58, .2f)}},
     }},
};
// clang-format on

}  // namespace

std::span<const TreeArt> paladinArt() { return trees; }

}  // namespace skw::assets
