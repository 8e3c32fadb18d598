// The list of what the build paints ahead of time.

#include "assets/embedded_pictures.h"

#include "assets/skill_icons.h"

#include <array>
#include <iterator>
#include <string>

namespace skw::assets {

namespace {

struct PictureSize {
    std::string_view key;
    int width;
    int height;
    bool atStart = false;  // needed before the start window is on screen
};

// Every size at which the windows show each picture, in pixels (their places
// in twips over 15), and the sizes of the window icon and the pointer. A test
// opens every window and checks that it asks for nothing missing here.
// clang-format off
constexpr PictureSize kSizes[] = {
    // the start window
    {"main_background", 800, 600, true},
    {"portrait_Amazon_0", 103, 202, true},
    {"portrait_Amazon_1", 103, 202, true},
    {"portrait_Barbarian_0", 103, 202, true},
    {"portrait_Barbarian_1", 103, 202, true},
    {"portrait_Necromancer_0", 103, 202, true},
    {"portrait_Necromancer_1", 103, 202, true},
    {"portrait_Paladin_0", 103, 202, true},
    {"portrait_Paladin_1", 103, 202, true},
    {"portrait_Sorceress_0", 103, 202, true},
    {"portrait_Sorceress_1", 103, 202, true},
    {"main_button", 150, 36, true},
    {"main_button", 151, 29, true},
    // the program's look, set up before the start window
    {"window_icon", 16, 16, true},
    {"window_icon", 24, 24, true},
    {"window_icon", 32, 32, true},
    {"window_icon", 48, 48, true},
    {"window_icon", 64, 64, true},
    {"cursor", 32, 32, true},
    // the class windows and the statistics window
    {"class_side_panel", 160, 349},
    {"class_lower_panel", 811, 223},
    {"new_attributes", 34, 34},
    {"connector_mark", 23, 25},
    {"connector_mark", 21, 21},
    {"stats_band", 670, 111},
    {"stats_button", 150, 36},
    // the attribute dialog
    {"attribute_dialog", 265, 279},
    {"word_stamina", 96, 22},
    {"word_life", 96, 22},
    {"word_mana", 96, 22},
    {"button_backdrop", 98, 23},
    {"button_backdrop", 98, 27},
    {"button_backdrop", 84, 27},
    // the generator, open and save dialogs
    {"generator_background", 256, 255},
    {"tab_button", 80, 25},
    {"main_button", 109, 36},
    {"open_background", 552, 230},
    {"save_background", 403, 219},
};
// clang-format on

// The size of a skill's picture in every tree.
constexpr QSize kSkillIconSize(36, 37);

}  // namespace

std::vector<PictureRequest> picturesAtStart() {
    std::vector<PictureRequest> start;
    for (const PictureSize& s : kSizes)
        if (s.atStart) start.push_back({s.key, QSize(s.width, s.height)});
    return start;
}

std::vector<EmbeddedPicture> embeddedPictures() {
    std::vector<EmbeddedPicture> all;
    for (const PictureSize& s : kSizes) {
        const QSize size(s.width, s.height);
        all.push_back({pictureFile(s.key, size), [key = s.key, size] { return paintedPicture(key, size); }, s.atStart});
    }
    using Family = std::span<const TreeArt> (*)();
    constexpr std::array<Family, 5> families{necromancerArt, amazonArt, barbarianArt, paladinArt, sorceressArt};
    for (Family family : families) {
        for (const TreeArt& tree : family()) {
            for (int i = 0; i < int(std::size(tree.skills)); ++i) {
                all.push_back({skillIconFile(tree.code, i, kSkillIconSize),
                               [code = tree.code, i] { return paintedSkillIcon(code, i, kSkillIconSize); }, false});
            }
        }
    }
    return all;
}

}  // namespace skw::assets
