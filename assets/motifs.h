#pragma once
// The motif library of the skill icons. Each motif is a shape in a 100 x 100
// box centred on (50, 50): a body filled with the layer's ink, an optional
// bright core (flame hearts, irises, liquids), dark details cut into it (eye
// sockets, facets) and dark engraved lines. Painting them all the same way is
// what makes thirty icons of a class look like one set.

#include <QPainterPath>

namespace skw::assets {

enum class Motif {
    None,
    // creatures and bodies
    Skull,
    Bone,
    Skeleton,
    Golem,
    Fangs,
    Eye,
    Hand,
    Fist,
    Heart,
    Mask,
    Coffin,
    Hydra,
    Wing,
    Figure,
    Boot,
    // arms and armour
    Dagger,
    Sword,
    BrokenSword,
    Axe,
    Mace,
    Hammer,
    Polearm,
    Spear,
    Arrow,
    Bow,
    Shield,
    Armor,
    Helm,
    Banner,
    Horn,
    Cage,
    Crown,
    // elements and signs
    Flame,
    Comet,
    Bolt,
    Snowflake,
    Shard,
    Star,
    Burst,
    Sparkle,
    Cross,
    AuraRing,
    Nova,
    Cloud,
    Spiral,
    Orb,
    SpikedOrb,
    Waves,
    Sun,
    Ankh,
    Target,
    Hourglass,
    Chevron,
    Gem,
    Potion,
    Drop,
    CurvedArrow,
    Thorns,
    Count
};

// Which colour a layer is painted in: the tree's own two, or a fixed material.
enum class Ink {
    Main,
    Accent,
    Bone,
    Steel,
    Gold,
    Fire,
    Ice,
    Shock,
    Poison,
    Blood,
    Holy,
    Shadow,
    Wood,
    Clay,
    Iron,
    Magic,
    White
};

struct MotifShape {
    QPainterPath body;
    QPainterPath core;
    QPainterPath detail;
    QPainterPath lines;
};

// The shape of a motif, built once.
const MotifShape& motifShape(Motif motif);

// Builders, grouped by the files that hold them.
MotifShape creatureMotif(Motif motif);
MotifShape weaponMotif(Motif motif);
MotifShape elementMotif(Motif motif);

}  // namespace skw::assets
