// The Amazon's skill icons: javelins and spears under a stormy blue, passive
// and magic skills in teal, bows and arrows on forest green.

#include "assets/skill_icons.h"

namespace skw::assets {

namespace {

using M = Motif;
using I = Ink;

// clang-format off
const TreeArt trees[] = {
    {"AmazonJS",
     {{22, 32, 54}, {6, 8, 16}, {110, 160, 255}, {150, 140, 110}, {224, 196, 130}, {156, 204, 255}},
     {
         /* 0 Jab */ {{layer(M::Spear, I::Steel, 52, 28, .6f, 90), layer(M::Spear, I::Steel, 62, 50, .6f, 90), layer(M::Spear, I::Steel, 52, 72, .6f, 90)}},
         /* 1 Power Strike */ {{layer(M::Bolt, I::Accent, 74, 28, .5f), layer(M::Spear, I::Steel, 46, 54, .96f, 45)}},
         /* 2 Poison Javelin */ {{layer(M::Drop, I::Poison, 26, 74, .4f), layer(M::Spear, I::Main, 52, 48, .96f, 45)}},
         /* 3 Impale */ {{layer(M::Target, I::Blood, 50, 50, .72f), layer(M::Spear, I::Steel, 50, 50, 1.0f, 90)}},
         /* 4 Lightning Bolt */ {{layer(M::Bolt, I::Accent, 50, 50, 1.0f)}},
         /* 5 Charged Strike */ {{layer(M::Sparkle, I::Accent, 74, 26, .5f), layer(M::Sparkle, I::Accent, 28, 30, .3f), layer(M::Spear, I::Steel, 46, 54, .96f, 45)}},
         /* 6 Plague Javelin */ {{layer(M::Cloud, I::Poison, 50, 64, .96f), layer(M::Spear, I::Main, 50, 44, .9f, 45), layer(M::Skull, I::Bone, 30, 72, .3f)}},
         /* 7 Fend */ {{layer(M::Spear, I::Steel, 50, 56, .86f, -32), layer(M::Spear, I::Steel, 50, 56, .86f, 32), layer(M::Spear, I::Main, 50, 52, .9f, 0)}},
         /* 8 Lightning Strike */ {{layer(M::Bolt, I::Accent, 76, 30, .46f), layer(M::Bolt, I::Accent, 28, 30, .38f, -20), layer(M::Spear, I::Steel, 46, 58, .92f, 45)}},
         /* 9 Lightning Fury */ {{layer(M::Bolt, I::Accent, 28, 52, .62f, -22), layer(M::Bolt, I::Accent, 72, 52, .62f, 22), layer(M::Bolt, I::White, 50, 46, .74f)}},
     }},
    {"AmazonPM",
     {{18, 42, 46}, {5, 12, 14}, {100, 210, 210}, {120, 152, 150}, {160, 224, 232}, {234, 195, 92}},
     {
         /* 0 Inner Sight */ {{layer(M::Sun, I::Accent, 50, 50, 1.0f), layer(M::Eye, I::Main, 50, 50, .74f)}},
         /* 1 Critical Strike */ {{layer(M::Star, I::Accent, 50, 50, 1.0f), layer(M::Sword, I::Steel, 50, 50, .8f, 45)}},
         /* 2 Dodge */ {{layer(M::CurvedArrow, I::Main, 50, 50, .96f)}},
         /* 3 Slow Missiles */ {{layer(M::Arrow, I::Steel, 40, 58, .8f, 45), layer(M::Hourglass, I::Accent, 74, 28, .44f)}},
         /* 4 Avoid */ {{layer(M::Shield, I::Main, 50, 66, .56f), layer(M::CurvedArrow, I::Accent, 50, 40, .8f)}},
         /* 5 Penetrate */ {{layer(M::Target, I::Main, 50, 50, .96f), layer(M::Arrow, I::Accent, 50, 50, .92f, 45)}},
         /* 6 Duplicate */ {{layer(M::Figure, I::Shadow, 36, 52, .86f), layer(M::Figure, I::Main, 62, 52, .86f)}},
         /* 7 Evade */ {{layer(M::CurvedArrow, I::Main, 50, 50, .76f), layer(M::CurvedArrow, I::Accent, 50, 50, .76f, 180)}},
         /* 8 Valkyrie */ {{layer(M::Helm, I::Accent, 50, 52, 1.04f)}},
         /* 9 Pierce */ {{layer(M::Figure, I::Shadow, 32, 54, .6f), layer(M::Figure, I::Shadow, 66, 54, .6f), layer(M::Arrow, I::Accent, 50, 46, 1.0f, 90)}},
     }},
    {"AmazonBC",
     {{30, 40, 20}, {8, 12, 5}, {200, 200, 110}, {150, 140, 100}, {214, 182, 128}, {234, 195, 92}},
     {
         /* 0 Magic Arrow */ {{layer(M::Sparkle, I::Magic, 68, 32, .62f), layer(M::Arrow, I::Magic, 46, 54, .94f, 45)}},
         /* 1 Fire Arrow */ {{layer(M::Flame, I::Fire, 70, 30, .52f), layer(M::Arrow, I::Main, 44, 56, .9f, 45)}},
         /* 2 Cold Arrow */ {{layer(M::Snowflake, I::Ice, 72, 28, .46f), layer(M::Arrow, I::Main, 44, 56, .9f, 45)}},
         /* 3 Multi-Shot Arrow */ {{layer(M::Arrow, I::Main, 46, 54, .86f, 15), layer(M::Arrow, I::Main, 46, 54, .86f, 75), layer(M::Arrow, I::Accent, 46, 54, .9f, 45)}},
         /* 4 Exploding Arrow */ {{layer(M::Burst, I::Fire, 68, 32, .6f), layer(M::Arrow, I::Main, 44, 56, .9f, 45)}},
         /* 5 Ice Arrow */ {{layer(M::Shard, I::Ice, 70, 30, .56f, 45), layer(M::Arrow, I::Ice, 42, 58, .9f, 45)}},
         /* 6 Guided Arrow */ {{layer(M::Target, I::Accent, 76, 74, .42f), layer(M::CurvedArrow, I::Main, 46, 46, .8f)}},
         /* 7 Strafing Arrow */ {{layer(M::Arrow, I::Main, 44, 24, .56f, 90), layer(M::Arrow, I::Accent, 56, 50, .56f, 90), layer(M::Arrow, I::Main, 44, 76, .56f, 90)}},
         /* 8 Immolating Arrow */ {{layer(M::Flame, I::Fire, 50, 46, 1.0f), layer(M::Arrow, I::Main, 50, 56, .76f, 45)}},
         /* 9 Freezing Arrow */ {{layer(M::Snowflake, I::Ice, 50, 50, 1.0f), layer(M::Arrow, I::White, 50, 50, .8f, 45)}},
     }},
};
// clang-format on

}  // namespace

// The span views the static array of three trees without copying, so pointers into it stay valid
// for the whole run. Position carries the meaning: a skill's row number is its index, and swapping
// two rows swaps their icons while the code still compiles. Within a row the first layer lies at
// the bottom, so Power Strike's spear covers part of its bolt. Jab sets one spear three times at y
// 28, 50 and 72, turned 90 degrees. A row may hold up to five layers; a sixth would not compile,
// and those left out stay Motif::None and are skipped when painting.
std::span<const TreeArt> amazonArt() { return trees; }

}  // namespace skw::assets
