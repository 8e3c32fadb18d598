// The Necromancer's skill icons: summoning in grave green, bone and poison on
// violet, curses in blood and purple.

#include "assets/skill_icons.h"

namespace skw::assets {

namespace {

using M = Motif;
using I = Ink;

// clang-format off
const TreeArt trees[] = {
    {"NecroSummon",
     {{26, 46, 36}, {5, 12, 9}, {80, 190, 130}, {122, 140, 112}, {228, 216, 184}, {112, 204, 122}},
     {
         /* 0 Skeleton Mastery */ {{layer(M::Skull, I::Main, 48, 47, .82f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 1 Raise Skeleton */ {{layer(M::Skeleton, I::Main, 50, 50, .96f)}},
         /* 2 Clay Golem */ {{layer(M::Golem, I::Clay, 50, 52, .92f)}},
         /* 3 Golem Mastery */ {{layer(M::Golem, I::Accent, 46, 52, .84f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 4 Raise Skeletal Mage */ {{layer(M::Sparkle, I::Magic, 72, 26, .5f), layer(M::Skull, I::Main, 44, 58, .72f), layer(M::Orb, I::Magic, 72, 26, .2f)}},
         /* 5 Blood Golem */ {{layer(M::Golem, I::Blood, 50, 54, .9f), layer(M::Drop, I::Blood, 82, 20, .3f)}},
         /* 6 Summon Resistance */ {{layer(M::Shield, I::Accent, 50, 52, .9f), layer(M::Skull, I::Main, 50, 46, .42f)}},
         /* 7 Iron Golem */ {{layer(M::Golem, I::Iron, 50, 52, .92f)}},
         /* 8 Fire Golem */ {{layer(M::Flame, I::Fire, 50, 44, 1.05f), layer(M::Golem, I::Clay, 50, 58, .74f)}},
         /* 9 Revive */ {{layer(M::Sparkle, I::Accent, 50, 22, .5f), layer(M::Hand, I::Bone, 50, 64, .72f)}},
     }},
    {"NecroBone",
     {{38, 30, 54}, {9, 6, 14}, {160, 140, 224}, {132, 122, 152}, {234, 224, 198}, {130, 212, 78}},
     {
         /* 0 Teeth */ {{layer(M::Fangs, I::Main, 50, 50, .94f)}},
         /* 1 Bone Armor */ {{layer(M::Armor, I::Main, 50, 50, .92f), layer(M::Bone, I::Bone, 50, 56, .42f, 45)}},
         /* 2 Poison Dagger */ {{layer(M::Drop, I::Poison, 74, 74, .38f), layer(M::Dagger, I::Steel, 46, 50, .94f, 35)}},
         /* 3 Corpse Explosion */ {{layer(M::Burst, I::Fire, 50, 50, 1.0f), layer(M::Skull, I::Main, 50, 52, .5f)}},
         /* 4 Bone Wall */ {{layer(M::Bone, I::Main, 50, 26, .62f, 45), layer(M::Bone, I::Main, 50, 50, .62f, 45), layer(M::Bone, I::Main, 50, 74, .62f, 45)}},
         /* 5 Poison Explosion */ {{layer(M::Cloud, I::Poison, 50, 56, 1.0f), layer(M::Skull, I::Main, 50, 42, .44f)}},
         /* 6 Bone Spear */ {{layer(M::Spear, I::Bone, 50, 50, 1.02f, 45)}},
         /* 7 Bone Prison */ {{layer(M::Cage, I::Bone, 50, 50, .9f)}},
         /* 8 Poison Nova */ {{layer(M::Nova, I::Accent, 50, 50, 1.0f)}},
         /* 9 Bone Spirit */ {{layer(M::Comet, I::Shadow, 50, 50, 1.0f), layer(M::Skull, I::Main, 63, 37, .42f)}},
     }},
    {"NecroCurse",
     {{58, 14, 36}, {14, 3, 10}, {210, 60, 130}, {152, 92, 122}, {198, 86, 170}, {222, 44, 40}},
     {
         /* 0 Amplify Damage */ {{layer(M::Burst, I::Accent, 50, 54, .96f), layer(M::Chevron, I::Main, 50, 50, .5f)}},
         /* 1 Dim Vision */ {{layer(M::Eye, I::Main, 50, 44, .92f), layer(M::Cloud, I::Shadow, 50, 74, .72f)}},
         /* 2 Weaken */ {{layer(M::BrokenSword, I::Steel, 50, 50, .96f, 20)}},
         /* 3 Iron Maiden */ {{layer(M::Coffin, I::Iron, 50, 50, .92f)}},
         /* 4 Terror */ {{layer(M::Mask, I::Main, 50, 50, .92f)}},
         /* 5 Confuse */ {{layer(M::Spiral, I::Main, 50, 50, .96f)}},
         /* 6 Life Tap */ {{layer(M::Heart, I::Accent, 46, 50, .86f), layer(M::Drop, I::Blood, 78, 78, .36f)}},
         /* 7 Attract */ {{layer(M::Target, I::Main, 50, 50, .96f)}},
         /* 8 Decrepify */ {{layer(M::Hourglass, I::Main, 50, 50, .92f)}},
         /* 9 Lower Resist */ {{layer(M::Shield, I::Main, 50, 52, .9f), layer(M::Chevron, I::Accent, 50, 52, .46f, 180)}},
     }},
};
// clang-format on

}  // namespace

std::span<const TreeArt> necromancerArt() { return trees; }

}  // namespace skw::assets
