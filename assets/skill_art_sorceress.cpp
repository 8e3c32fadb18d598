// The Sorceress's skill icons: fire on ember red, lightning on violet, cold on
// glacier blue.

#include "assets/skill_icons.h"

namespace skw::assets {

namespace {

using M = Motif;
using I = Ink;

// clang-format off
const TreeArt trees[] = {
    {"SorcFire",
     {{64, 18, 6}, {16, 4, 2}, {255, 140, 40}, {180, 110, 60}, {255, 132, 36}, {255, 220, 120}},
     {
         /* 0 Fire Bolt */ {{layer(M::Comet, I::Main, 50, 50, .82f)}},
         /* 1 Warmth */ {{layer(M::Sun, I::Accent, 50, 50, .96f)}},
         /* 2 Inferno */ {{layer(M::Flame, I::Main, 56, 40, .8f, 20), layer(M::Hand, I::Clay, 30, 72, .5f, -30)}},
         /* 3 Blaze */ {{layer(M::Boot, I::Clay, 46, 40, .58f), layer(M::Flame, I::Main, 22, 78, .4f), layer(M::Flame, I::Accent, 50, 80, .46f), layer(M::Flame, I::Main, 78, 78, .4f)}},
         /* 4 Fireball */ {{layer(M::Burst, I::Main, 50, 50, 1.0f), layer(M::Orb, I::Accent, 50, 50, .56f)}},
         /* 5 Firewall */ {{layer(M::Flame, I::Main, 22, 56, .58f), layer(M::Flame, I::Main, 78, 56, .58f), layer(M::Flame, I::Accent, 50, 50, .72f)}},
         /* 6 Enchant */ {{layer(M::Flame, I::Main, 50, 48, 1.0f), layer(M::Sword, I::Steel, 50, 50, .88f, 45)}},
         /* 7 Meteor */ {{layer(M::Comet, I::Main, 50, 50, 1.0f, 180), layer(M::Orb, I::Clay, 37, 63, .5f)}},
         /* 8 Fire Mastery */ {{layer(M::Flame, I::Main, 46, 50, .96f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 9 Hydra */ {{layer(M::Hydra, I::Main, 50, 50, .98f)}},
     }},
    {"SorcLight",
     {{34, 20, 60}, {8, 5, 17}, {170, 140, 255}, {150, 140, 190}, {188, 200, 255}, {255, 255, 255}},
     {
         /* 0 Charged Bolt */ {{layer(M::Sparkle, I::Main, 28, 64, .46f), layer(M::Sparkle, I::Accent, 54, 38, .52f), layer(M::Sparkle, I::Main, 76, 68, .4f)}},
         /* 1 Static Field */ {{layer(M::AuraRing, I::Main, 50, 50, 1.0f), layer(M::Bolt, I::Accent, 50, 50, .52f)}},
         /* 2 Telekinesis */ {{layer(M::Sparkle, I::Accent, 50, 20, .4f), layer(M::Hand, I::Main, 50, 60, .8f)}},
         /* 3 Nova */ {{layer(M::Nova, I::Main, 50, 50, 1.0f)}},
         /* 4 Lightning */ {{layer(M::Bolt, I::Main, 50, 50, 1.0f, 15)}},
         /* 5 Chain Lightning */ {{layer(M::Bolt, I::Main, 24, 44, .56f), layer(M::Bolt, I::Accent, 50, 58, .56f), layer(M::Bolt, I::Main, 76, 44, .56f)}},
         /* 6 Teleport */ {{layer(M::Spiral, I::Main, 50, 50, 1.0f), layer(M::Figure, I::Accent, 50, 50, .42f)}},
         /* 7 Thunderstorm */ {{layer(M::Cloud, I::Shadow, 50, 28, .86f), layer(M::Bolt, I::Main, 36, 70, .46f), layer(M::Bolt, I::Accent, 64, 72, .4f)}},
         /* 8 Energy Shield */ {{layer(M::Shield, I::Magic, 50, 50, .92f), layer(M::Sparkle, I::Accent, 50, 46, .42f)}},
         /* 9 Lightning Mastery */ {{layer(M::Bolt, I::Main, 44, 50, .96f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
     }},
    {"SorcCold",
     {{14, 40, 60}, {4, 10, 19}, {140, 210, 255}, {150, 180, 200}, {176, 228, 255}, {246, 250, 255}},
     {
         /* 0 Ice Bolt */ {{layer(M::Shard, I::Main, 50, 50, .84f, 40)}},
         /* 1 Frozen Armor */ {{layer(M::Armor, I::Main, 50, 50, .92f), layer(M::Snowflake, I::Accent, 50, 52, .38f)}},
         /* 2 Frost Nova */ {{layer(M::Nova, I::Main, 50, 50, 1.0f)}},
         /* 3 Ice Blast */ {{layer(M::Burst, I::Main, 50, 50, 1.0f), layer(M::Shard, I::Accent, 50, 50, .56f)}},
         /* 4 Shiver Armor */ {{layer(M::Armor, I::Main, 50, 56, .84f), layer(M::Shard, I::Accent, 22, 24, .38f, -30), layer(M::Shard, I::Accent, 78, 24, .38f, 30)}},
         /* 5 Glacier Spike */ {{layer(M::Shard, I::Main, 50, 50, 1.02f)}},
         /* 6 Blizzard */ {{layer(M::Cloud, I::Shadow, 50, 28, .86f), layer(M::Shard, I::Main, 26, 70, .4f, 200), layer(M::Shard, I::Accent, 52, 76, .4f, 200), layer(M::Shard, I::Main, 78, 68, .4f, 200)}},
         /* 7 Chilling Armor */ {{layer(M::Armor, I::Main, 50, 58, .76f), layer(M::Comet, I::Accent, 76, 24, .4f), layer(M::Comet, I::Accent, 24, 24, .4f, -90)}},
         /* 8 Frozen Orb */ {{layer(M::SpikedOrb, I::Main, 50, 50, 1.0f)}},
         /* 9 Cold Mastery */ {{layer(M::Snowflake, I::Main, 46, 50, .96f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
     }},
};
// clang-format on

}  // namespace

// Ink::Main and Ink::Accent take their colour from the tree's own palette, so Nova and Frost Nova
// share one identical layer and differ only in tint, while the mastery chevrons use the fixed
// Ink::Gold and match across trees. A chevron at (79, 79) scaled by .42 maps a 100-unit box to 58
// to 100, right into the lower right corner. Meteor turns the comet by 180 degrees about (50, 50),
// which carries the point (63, 37) to (37, 63), and the clay orb is centred there. Changing that
// angle means moving the orb as well.
std::span<const TreeArt> sorceressArt() { return trees; }

}  // namespace skw::assets
