// The Barbarian's skill icons: weapon masteries in steel and bronze, warcries
// in fiery orange, combat skills in steel on crimson.

#include "assets/skill_icons.h"

namespace skw::assets {

namespace {

using M = Motif;
using I = Ink;

// clang-format off
const TreeArt trees[] = {
    {"BarBarCM",
     {{46, 40, 34}, {12, 10, 9}, {220, 170, 90}, {160, 130, 90}, {204, 208, 214}, {206, 146, 64}},
     {
         /* 0 Sword Mastery */ {{layer(M::Sword, I::Main, 46, 50, 1.0f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 1 Axe Mastery */ {{layer(M::Axe, I::Main, 44, 50, .96f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 2 Mace Mastery */ {{layer(M::Mace, I::Main, 44, 50, .96f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 3 Pole-Arm Mastery */ {{layer(M::Polearm, I::Main, 42, 50, .98f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 4 Throwing Mastery */ {{layer(M::Axe, I::Main, 34, 50, .62f, -30), layer(M::Dagger, I::Accent, 62, 46, .66f, 30), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 5 Spear Mastery */ {{layer(M::Spear, I::Main, 44, 50, 1.0f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 6 Increase Stamina */ {{layer(M::Heart, I::Blood, 46, 48, .84f), layer(M::Chevron, I::Gold, 79, 79, .42f)}},
         /* 7 Iron Skin */ {{layer(M::Armor, I::Iron, 50, 50, .96f)}},
         /* 8 Increase Speed */ {{layer(M::Wing, I::Main, 36, 40, .56f), layer(M::Boot, I::Accent, 56, 54, .84f)}},
         /* 9 Natural Resistance */ {{layer(M::Shield, I::Main, 50, 50, .94f), layer(M::Flame, I::Fire, 36, 40, .3f), layer(M::Snowflake, I::Ice, 64, 40, .3f), layer(M::Bolt, I::Shock, 50, 66, .32f)}},
     }},
    {"BarBarWC",
     {{60, 30, 10}, {16, 8, 3}, {255, 150, 60}, {170, 120, 70}, {240, 172, 86}, {232, 86, 44}},
     {
         /* 0 Howl */ {{layer(M::Waves, I::Main, 54, 50, .96f)}},
         /* 1 Find Health Potion */ {{layer(M::Potion, I::Blood, 50, 52, .9f)}},
         /* 2 Taunt */ {{layer(M::Hand, I::Main, 50, 50, .92f)}},
         /* 3 Shout */ {{layer(M::Waves, I::Main, 62, 50, .78f), layer(M::Shield, I::Accent, 26, 54, .5f)}},
         /* 4 Find Item */ {{layer(M::Gem, I::Magic, 50, 50, .92f)}},
         /* 5 Battlecry */ {{layer(M::Horn, I::Main, 50, 50, .96f)}},
         /* 6 Battle Orders */ {{layer(M::Banner, I::Accent, 52, 50, .96f)}},
         /* 7 Grim Ward */ {{layer(M::Spear, I::Wood, 50, 60, .92f), layer(M::Skull, I::Bone, 50, 30, .5f)}},
         /* 8 War Cry */ {{layer(M::Burst, I::Accent, 50, 50, 1.04f), layer(M::Mask, I::Main, 50, 50, .7f)}},
         /* 9 Battle Command */ {{layer(M::Crown, I::Gold, 50, 50, .96f)}},
     }},
    {"BarBarCS",
     {{56, 18, 14}, {15, 5, 4}, {230, 90, 60}, {160, 100, 80}, {212, 212, 218}, {214, 54, 40}},
     {
         /* 0 Bash */ {{layer(M::Burst, I::Accent, 50, 38, .8f), layer(M::Fist, I::Clay, 50, 54, .86f)}},
         /* 1 Leap */ {{layer(M::Chevron, I::Accent, 32, 30, .44f), layer(M::Boot, I::Main, 58, 60, .72f)}},
         /* 2 Double Swing */ {{layer(M::Axe, I::Main, 40, 52, .86f, -28), layer(M::Axe, I::Main, 60, 52, .86f, 28)}},
         /* 3 Stun */ {{layer(M::Mace, I::Main, 52, 58, .82f, 20), layer(M::Sparkle, I::Gold, 24, 24, .36f), layer(M::Sparkle, I::Gold, 78, 20, .3f), layer(M::Sparkle, I::Gold, 20, 70, .28f)}},
         /* 4 Double Throw */ {{layer(M::Axe, I::Main, 34, 44, .62f, -40), layer(M::Axe, I::Accent, 66, 58, .62f, 140)}},
         /* 5 Leap Attack */ {{layer(M::Boot, I::Main, 30, 68, .54f), layer(M::Sword, I::Main, 62, 44, .86f, 30)}},
         /* 6 Concentrate */ {{layer(M::Target, I::Accent, 50, 50, .96f), layer(M::Sword, I::Main, 50, 50, .7f)}},
         /* 7 Frenzy */ {{layer(M::Burst, I::Accent, 50, 50, 1.0f), layer(M::Sword, I::Main, 42, 52, .84f, -28), layer(M::Sword, I::Main, 58, 52, .84f, 28)}},
         /* 8 Whirlwind */ {{layer(M::Spiral, I::Accent, 50, 50, 1.0f), layer(M::Sword, I::Main, 50, 50, .64f, 45)}},
         /* 9 Beserker */ {{layer(M::Burst, I::Shadow, 50, 50, 1.04f), layer(M::Mask, I::Blood, 50, 50, .84f)}},
     }},
};
// clang-format on

}  // namespace

std::span<const TreeArt> barbarianArt() { return trees; }

}  // namespace skw::assets
