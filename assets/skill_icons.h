#pragma once
// The skill icons: per tree a palette, per skill a few motif layers.

#include "assets/motifs.h"

#include <QColor>
#include <QPainter>
#include <QSizeF>

#include <span>
#include <string_view>

namespace skw::assets {

// The colours of one tree's icons.
struct TreePalette {
    QColor backTop;
    QColor backBottom;
    QColor glow;
    QColor rim;
    QColor main;    // Ink::Main
    QColor accent;  // Ink::Accent
};

// One motif placed on the icon. The icon's design space is 100 x 100; the
// layer puts the motif's centre at (x, y), scaled and turned (degrees,
// clockwise).
struct Layer {
    Motif motif = Motif::None;
    Ink ink = Ink::Main;
    float x = 50;
    float y = 50;
    float scale = 1;
    float angle = 0;
};

inline constexpr Layer layer(Motif motif, Ink ink, float x = 50, float y = 50, float scale = 1, float angle = 0) {
    return Layer{motif, ink, x, y, scale, angle};
}

// A skill's icon, painted bottom layer first; unused layers stay Motif::None.
struct SkillArt {
    Layer layers[5];
};

struct TreeArt {
    std::string_view code;
    TreePalette palette;
    SkillArt skills[10];  // by skill index
};

std::span<const TreeArt> necromancerArt();
std::span<const TreeArt> amazonArt();
std::span<const TreeArt> barbarianArt();
std::span<const TreeArt> paladinArt();
std::span<const TreeArt> sorceressArt();

// The tree with that code, or nullptr.
const TreeArt* findTreeArt(std::string_view code);

// Paints the icon on a transparent canvas of `size`.
void paintSkillIcon(QPainter& p, QSizeF size, const TreeArt& tree, const SkillArt& art);

}  // namespace skw::assets
