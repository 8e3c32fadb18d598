#include "assets/motifs.h"

#include <array>
#include <cstddef>
#include <optional>

namespace skw::assets {

namespace {

MotifShape build(Motif motif) {
    if (motif >= Motif::Skull && motif <= Motif::Boot) return creatureMotif(motif);
    if (motif >= Motif::Dagger && motif <= Motif::Crown) return weaponMotif(motif);
    if (motif >= Motif::Flame && motif < Motif::Count) return elementMotif(motif);
    return {};
}

}  // namespace

const MotifShape& motifShape(Motif motif) {
    // Built on first use, one motif at a time: a window shows only some.
    static std::array<std::optional<MotifShape>, std::size_t(Motif::Count)> shapes;
    static const MotifShape none;
    const auto i = std::size_t(motif);
    if (i >= shapes.size()) return none;
    if (!shapes[i]) shapes[i] = build(motif);
    return *shapes[i];
}

}  // namespace skw::assets
