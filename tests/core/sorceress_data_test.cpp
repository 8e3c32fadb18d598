// The Sorceress's data: her three trees (names, rows, prerequisites and their
// refusal texts, places, hover texts), the connector drawing checked against
// the prerequisites, the plan reader's name table, and her statistics sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classes/sorceress/sorceress_stats.h"
#include "classes/sorceress/sorceress_trees.h"
#include "files/format/plan_skill_names.h"

namespace skw {
namespace {

// Ends in a blank on purpose: the refusal check appends a skill name straight after it, so
// "...skill point in " + "Ice Blast" gives the whole sentence.
constexpr std::string_view kNeeds = "Not available yet, you must have at least one skill point in ";

// Position is tree number minus one: fire 1, lightning 2, cold 3. The tests below turn tree
// numbers into entries by this order, so a reordering would shift all the expectation tables
// against the data.
const std::array<const SkillTree*, 3> kTrees = {&sorceressFireTree(), &sorceressLightningTree(), &sorceressColdTree()};

// Takes the 1-based tree number. A number outside 1 to 3 throws from at() instead of reading past
// the array; for 0 the index wraps to a huge unsigned value, which at() also refuses.
const SkillTree& tree(int number) { return *kTrees.at(number - 1); }

// ---------------------------------------------------------------- identity

TEST(SorceressTrees, CodesHeadersAndControlArrays) {
    struct Identity {
        // C strings, so the checks below go through EXPECT_STREQ, which compares the characters; a
        // plain EXPECT_EQ would compare addresses.
        const char *code, *headerControl, *header, *pictures, *labels;
    };
    // clang-format off
    const Identity want[3] = {
        {"SorcFire", "lbl_Summon", "FIRE BASED", "img_SorceressFire", "lbl_SorceressFire"},
        {"SorcLight", "lbl_PB", "LIGHTNING BASED", "img_SorceressLightning", "lbl_SorceressLightning"},
        {"SorcCold", "Label1", "COLD BASED", "img_SorceressCold", "lbl_SorceressCold"},
    };
    // clang-format on
    for (int t = 1; t <= 3; ++t) {
        // Adds the tree number to each failure in this round; without it a mismatch would not show
        // which of the three trees it came from.
        SCOPED_TRACE(t);
        const SkillTree& tr = tree(t);
        EXPECT_EQ(&tr, kTrees[t - 1]) << "one table, handed out again";
        EXPECT_EQ(tr.treeNumber, t);
        EXPECT_STREQ(tr.code, want[t - 1].code);
        EXPECT_STREQ(tr.headerControl, want[t - 1].headerControl);
        EXPECT_STREQ(tr.header, want[t - 1].header);
        EXPECT_STREQ(tr.pictures, want[t - 1].pictures);
        EXPECT_STREQ(tr.pointsLabels, want[t - 1].labels);
    }
}

// ---------------------------------------------------- names, rows, prerequisites

struct SkillRule {
    // The tree is counted from 1, the index from 0 inside that tree: 1/3 is Blaze, the fourth fire
    // skill.
    int tree, index;
    const char* name;
    int row;
    // Indices of skills in the same tree, compared as a vector, so order counts as well as
    // content. Energy Shield has {6, 5}: Teleport comes before Chain Lightning, and {5, 6} would
    // fail.
    std::vector<int> prerequisites;  // in check order
    // Positions share one coordinate system for the whole window rather than one per tree, which
    // is why the cold tree starts at 7185 and not near zero.
    int pictureLeft, pictureTop, labelLeft, labelTop;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SkillRule. It makes a failing parameter read "1/3 Blaze"; without it the struct would be printed
// as raw bytes.
void PrintTo(const SkillRule& r, std::ostream* os) { *os << r.tree << "/" << r.index << " " << r.name; }

// clang-format off
const std::vector<SkillRule> kRules = {
    {1, 0, "Fire Bolt", 1, {}, 2400, 390, 2985, 765},
    {1, 1, "Warmth", 1, {}, 3225, 390, 3750, 765},
    {1, 2, "Inferno", 6, {}, 1575, 1170, 2145, 1545},
    {1, 3, "Blaze", 12, {2}, 1575, 1995, 2145, 2340},
    {1, 4, "Fireball", 12, {0}, 2400, 1995, 2970, 2340},
    {1, 5, "Firewall", 18, {3}, 1575, 2850, 2145, 3225},
    {1, 6, "Enchant", 18, {1, 4}, 3210, 2850, 3765, 3225},
    {1, 7, "Meteor", 24, {4, 5}, 2400, 3705, 2970, 4050},
    {1, 8, "Fire Mastery", 30, {}, 2400, 4530, 2970, 4875},
    {1, 9, "Hydra", 30, {6}, 3210, 4530, 3765, 4875},
    {2, 0, "Charged Bolt", 1, {}, 5205, 390, 5775, 750},
    {2, 1, "Static Field", 6, {}, 4365, 1170, 4920, 1545},
    {2, 2, "Telekinesis", 6, {}, 6060, 1170, 6600, 1545},
    {2, 3, "Nova", 12, {1}, 4365, 1995, 4920, 2325},
    {2, 4, "Lightning", 12, {0}, 5205, 1995, 5775, 2325},
    {2, 5, "Chain Lightning", 18, {4}, 5205, 2850, 5775, 3225},
    {2, 6, "Teleport", 18, {2}, 6060, 2850, 6600, 3225},
    {2, 7, "Thunderstorm", 24, {3, 5}, 4380, 3705, 4920, 4080},
    {2, 8, "Energy Shield", 24, {6, 5}, 6060, 3705, 6600, 4080},
    {2, 9, "Lightning Mastery", 30, {}, 5205, 4530, 5775, 4875},
    {3, 0, "Ice Bolt", 1, {}, 7935, 390, 8475, 735},
    {3, 1, "Frozen Armor", 1, {}, 8745, 390, 9300, 735},
    {3, 2, "Frost Nova", 6, {}, 7185, 1170, 7740, 1545},
    {3, 3, "Ice Blast", 6, {0}, 7935, 1170, 8475, 1545},
    {3, 4, "Shiver Armor", 12, {1, 3}, 8745, 1995, 9300, 2340},
    {3, 5, "Glacier Spike", 18, {3}, 7935, 2850, 8475, 3180},
    {3, 6, "Blizzard", 24, {2, 5}, 7185, 3705, 7740, 4050},
    {3, 7, "Chilling Armor", 24, {4}, 8745, 3690, 9300, 4050},
    {3, 8, "Frozen Orb", 30, {6}, 7185, 4530, 7740, 4875},
    {3, 9, "Cold Mastery", 30, {}, 7935, 4530, 8475, 4875},
};
// clang-format on

class SorceressSkill : public ::testing::TestWithParam<SkillRule> {};

// Runs once per entry of kRules and ties that table to the real skill data. Other tests here
// reason about kRules alone, so their results hold for the shipped trees only as long as this one
// passes.
TEST_P(SorceressSkill, NameRowPrerequisitesAndPlaces) {
    const SkillRule& want = GetParam();
    const SkillDef& s = tree(want.tree).skills[want.index];
    EXPECT_STREQ(s.name, want.name);
    EXPECT_EQ(s.rowLevel, want.row);
    // Only the skill indices are pulled out, in stored order, so that one vector comparison
    // catches a missing, extra, doubled or swapped prerequisite. The refusal texts have their own
    // test.
    std::vector<int> prerequisites;
    for (const Prerequisite& p : s.prerequisites) prerequisites.push_back(p.skill);
    EXPECT_EQ(prerequisites, want.prerequisites);
    EXPECT_EQ(s.pictureLeft, want.pictureLeft);
    EXPECT_EQ(s.pictureTop, want.pictureTop);
    EXPECT_EQ(s.labelLeft, want.labelLeft);
    EXPECT_EQ(s.labelTop, want.labelTop);
    // Her hovers carry no extra line and the common hint.
    EXPECT_EQ(s.note, nullptr);
    // The hint must be present and exact, whereas the note just above must be a null pointer; an
    // empty string there would not pass.
    EXPECT_STREQ(s.hint, "Right click for reserve options and skill stats.");
}

// Turns the thirty entries of kRules into thirty separate tests, so a wrong skill fails on its own
// and the others still run.
INSTANTIATE_TEST_SUITE_P(AllThirty, SorceressSkill, ::testing::ValuesIn(kRules));

// Builds the expected refusal from the prerequisite's own name, so a renamed skill needs its
// refusal texts changed too. The one exception is the spelling "Clacier Spike", which belongs to
// the refusal only; the skill's name keeps its G.
TEST(SorceressTrees, RefusalsNameTheMissingSkillAndGlacierSpikeIsMisspelt) {
    for (const SkillTree* t : kTrees)
        for (const SkillDef& s : t->skills)
            for (const Prerequisite& p : s.prerequisites) {
                // The index p.skill is looked up in t, the tree being walked, because
                // prerequisites never reach into another tree.
                SCOPED_TRACE(std::string(s.name) + " needs " + t->skills[p.skill].name);
                std::string named = t->skills[p.skill].name;
                if (named == "Glacier Spike") named = "Clacier Spike";
                // Both sides become std::string so that the text is compared, and the fixed prefix
                // and the name can be joined.
                EXPECT_EQ(std::string(p.refusal), std::string(kNeeds) + named);
                // A prerequisite stands in an earlier row of the same tree.
                EXPECT_LT(t->skills[p.skill].rowLevel, s.rowLevel);
            }
    // Written out in full so that the odd spelling is pinned without the replacement used in the
    // loop. Blizzard's prerequisites are Frost Nova and then Glacier Spike, hence at(1).
    EXPECT_STREQ(sorceressColdTree().skills[6].prerequisites.at(1).refusal,
                 "Not available yet, you must have at least one skill point in Clacier Spike");
    // Glacier Spike's own refusal names Ice Blast, so the spelling above stays out of it.
    EXPECT_STREQ(sorceressColdTree().skills[5].prerequisites.at(0).refusal,
                 "Not available yet, you must have at least one skill point in Ice Blast");
}

TEST(SorceressTrees, PicturesStandInTheirRowAndPointsLabelsAtTheirLowerRight) {
    // Maps the level a row requires to the top edge shared by its pictures. A row level outside
    // these six makes at() throw, which fails the test.
    const std::map<int, int> rowTop = {{1, 390}, {6, 1170}, {12, 1995}, {18, 2850}, {24, 3705}, {30, 4530}};
    for (const SkillRule& r : kRules) {
        SCOPED_TRACE(r.name);
        // Chilling Armor stands 15 twips higher than the rest of its row.
        EXPECT_EQ(r.pictureTop, rowTop.at(r.row) - (r.tree == 3 && r.index == 7 ? 15 : 0));
        // A picture is 540 wide, so the label starts right of its middle. Fire Bolt: 2985 - 2400 =
        // 585, which is above 270.
        EXPECT_GT(r.labelLeft, r.pictureLeft + 540 / 2);
        // The label may start slightly outside the picture: up to 600 is accepted, 60 past the
        // right edge. Fire Bolt's 585 uses 45 of that.
        EXPECT_LE(r.labelLeft, r.pictureLeft + 600);
        // Integer division makes the lower bound 277. Fire Bolt's label lies 765 - 390 = 375 below
        // the picture's top, between 277 and the full height of 555.
        EXPECT_GT(r.labelTop, r.pictureTop + 555 / 2);
        EXPECT_LT(r.labelTop, r.pictureTop + 555);
    }
    // Each tree in its own column between the separators.
    const int columns[3][2] = {{1365, 4125}, {4125, 6915}, {6915, 9540}};
    // The bounds 4125 and 6915 are the same ones treeAt uses to tell the trees apart, so a picture
    // crossing them would also break the connector tests. The right edge counts as well: Warmth
    // ends at 3225 + 540 = 3765.
    for (const SkillRule& r : kRules) {
        EXPECT_GE(r.pictureLeft, columns[r.tree - 1][0]) << r.name;
        EXPECT_LE(r.pictureLeft + 540, columns[r.tree - 1][1]) << r.name;
    }
}

// ---------------------------------------------------------------- hover texts

struct TextCase {
    // Same numbering as SkillRule: tree from 1, index from 0.
    int tree, index;
    const char* text;
};

// Punctuation and the "(Passive) " prefix with its blank are part of the comparison.
// DescriptionsOpenWithTheTooltipInQuotes builds on these texts, so changing a tooltip usually
// means changing the start of its description too.
TEST(SorceressTrees, TooltipsWordForWord) {
    // clang-format off
    const TextCase cases[] = {
        {1, 0, "Creates a magical bolt of fire."},
        {1, 1, "(Passive) Increases your mana recovery rate."},
        {1, 2, "Cast a flame jet."},
        {1, 3, "Leave a wall of fire in your wake."},
        {1, 4, "Cast a ball of fire and heat."},
        {1, 5, "Create a wall of flame."},
        {1, 6, "Enchant melee weapons."},
        {1, 7, "Pull a meteor down from the heavens."},
        {1, 8, "(Passive) Increases fire damage."},
        {1, 9, "Summon multi-headed fire beast."},
        {2, 0, "Cast multiple charged bolts."},
        {2, 1, "Damage all enemies around you."},
        {2, 2, "Move objects with your mind."},
        {2, 3, "An electrically-charged ring of destruction."},
        {2, 4, "Pure directed energy."},
        {2, 5, "Cast a retargeting bolt of lightning."},
        {2, 6, "Instantly jump to target."},
        {2, 7, "Causes a thunder storm."},
        {2, 8, "A shield of energy protects you."},
        {2, 9, "(Passive) Reduces the cost of lightning spells."},
        {3, 0, "Cast an ice bolt that slows target."},
        {3, 1, "Armor class bonus and freeze attacker."},
        {3, 2, "Slows all nearby enemies"},  // no full stop
        {3, 3, "Cast an ice bolt that freezes target."},
        {3, 4, "Slow and damage attackers."},
        {3, 5, "Cast powerful ice missile."},
        {3, 6, "Cast a storm of a destructive nature."},
        {3, 7, "Armor bonus against ranged attackers."},
        {3, 8, "A pulsating orb of frozen death."},
        {3, 9, "(Passive) Reduces enemy's resistance."},
    };
    // clang-format on
    for (const TextCase& c : cases) EXPECT_STREQ(tree(c.tree).skills[c.index].tooltip, c.text) << c.text;
}

// The summary in single quotes that opens a description ("'Cast a flame jet'. ...").
std::string summaryOf(std::string_view text) {
    // Drops just the nine characters of the prefix. In the descriptions the quote follows it
    // directly, with no blank, so "(Passive) '" would fall through to the empty result below.
    if (text.starts_with("(Passive)")) text.remove_prefix(9);
    // An empty result stands for a text without a quoted opening. It can't match a real tooltip,
    // so the caller's comparison fails.
    if (!text.starts_with('\'')) return {};
    // Looks for the quote together with the full stop, because a summary may hold an apostrophe:
    // in "'Reduces enemy's resistance'." a search for the quote alone would stop after "enemy".
    // Starting at 1 skips the opening quote.
    const std::size_t close = text.find("'.", 1);
    // The length is close - 1 because the text starts at 1. In "'Cast a flame jet'." the closing
    // quote is at 17, giving the 16 characters between the quotes.
    return close == std::string_view::npos ? std::string() : std::string(text.substr(1, close - 1));
}

TEST(SorceressTrees, DescriptionsOpenWithTheTooltipInQuotes) {
    for (const SkillTree* t : kTrees)
        for (const SkillDef& s : t->skills) {
            SCOPED_TRACE(s.name);
            // Brings the tooltip to the form summaryOf returns: no prefix and no final full stop.
            std::string tip = s.tooltip;
            // Ten characters here against nine in summaryOf, since the tooltips have a blank after
            // "(Passive)".
            if (tip.starts_with("(Passive) ")) tip.erase(0, 10);
            // Conditional because Frost Nova's tooltip has no full stop; cutting blindly would
            // lose the last letter of "enemies". back() needs a non-empty tooltip.
            if (tip.back() == '.') tip.pop_back();
            EXPECT_EQ(summaryOf(s.description), tip);
            // A description is one unbroken line of text, without carriage returns or line feeds.
            EXPECT_EQ(std::string_view(s.description).find_first_of("\r\n"), std::string_view::npos);
            // Asks for more than 40 characters beyond the tooltip, so a description that merely
            // repeats its summary fails.
            EXPECT_GT(std::strlen(s.description), std::strlen(s.tooltip) + 40);
        }
}

// Runs of two or more blanks: their length and the twelve characters before them.
std::vector<std::pair<int, std::string>> blankRuns(std::string_view text) {
    std::vector<std::pair<int, std::string>> out;
    // The index is moved inside the loop, either by one character or past a whole run, so a run is
    // recorded once and not again from its second blank.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] == ' ') ++j;
        // Single blanks are ordinary word gaps and are dropped. Near the start there may be fewer
        // than twelve characters before the run, so the context is cut short: "a  b" gives length
        // 2 and context "a". Without that test, i - 12 would wrap around.
        if (j - i >= 2) out.emplace_back(int(j - i), std::string(text.substr(i < 12 ? 0 : i - 12, i < 12 ? i : 12)));
        i = j;
    }
    return out;
}

// The runs are part of the text, so tidying the blanks in a description breaks this test. Each
// expected run gives its length and the characters just before it, listed in reading order.
TEST(SorceressTrees, LightningDescriptionsKeepTheirRunsOfBlanks) {
    using Runs = std::vector<std::pair<int, std::string>>;
    // clang-format off
    const std::pair<int, Runs> cases[] = {
        {0, {}},
        {1, {}},
        {2, {{2, "the sequel."}, {2, "om Vauldrin."}, {2, "to pick up."}}},
        {3, {{3, "struction'."}}},
        {4, {}},
        {5, {{2, "r Lightning."}, {2, "to creature."}}},
        {6, {{2, "owering mob."}}},
        {7, {{3, "nder storm'."}}},
        {8, {}},
        {9, {{2, "ing spells'."}, {2, "is reduced."}}},
    };
    // clang-format on
    for (const auto& [index, want] : cases) {
        // The number in each case is the index within the lightning tree; an empty list means that
        // no run of two or more blanks may occur.
        const SkillDef& s = sorceressLightningTree().skills[index];
        SCOPED_TRACE(s.name);
        const Runs got = blankRuns(s.description);
        // Must be an ASSERT: the loop below indexes want with positions from got, and would read
        // past its end if more runs were found than expected.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].first, want[k].first);
            // Compared from the end because blankRuns returns up to twelve characters, while some
            // expected snippets, such as "to pick up.", have eleven.
            EXPECT_TRUE(got[k].second.ends_with(want[k].second)) << "'" << got[k].second << "'";
        }
    }
}

TEST(SorceressTrees, DescriptionsThatEndInABlank) {
    // Pairs of tree number and skill index, so {2, 7} is Thunderstorm. blankRuns ignores single
    // blanks, so this is where a lone one at the end is caught.
    const std::set<std::pair<int, int>> trailing = {{1, 3}, {1, 9}, {2, 7}, {2, 9}, {3, 1}, {3, 4}, {3, 7}, {3, 9}};
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i) {
            const std::string_view d = tree(t).skills[i].description;
            // Works in both directions: a listed description must end in a blank, and one that
            // isn't listed must not.
            EXPECT_EQ(d.ends_with(' '), trailing.count({t, i}) == 1) << tree(t).skills[i].name;
            // One trailing blank is the limit, for listed descriptions too.
            EXPECT_FALSE(d.ends_with("  ")) << tree(t).skills[i].name;
        }
}

// Full texts for a few skills. Outside the lightning tree, runs of blanks are only pinned here, as
// in Shiver Armor and Meteor.
TEST(SorceressTrees, SpotChecksOfTheDescriptions) {
    EXPECT_STREQ(sorceressFireTree().skills[0].description,
                 "'Creates a magical bolt of fire'. The Fire Bolt returns. Looks and acts just like the original "
                 "{a bolt of fire} although with new improved graphics.");
    EXPECT_STREQ(sorceressFireTree().skills[1].description,
                 "(Passive)'Increases your mana recovery rate'. This skill previously regenerated health but has "
                 "since changed to mana.");
    EXPECT_STREQ(sorceressLightningTree().skills[7].description,
                 "'Causes a thunder storm'.   Will cause a thunder storm that periodically hits a nearby target "
                 "with a bolt of lightning. ");
    EXPECT_STREQ(sorceressColdTree().skills[4].description,
                 "'Slow and damage attackers'.   Foes successfully strike the Sorceress when this is activated "
                 "will be frozen on the spot. ");
    EXPECT_STREQ(sorceressColdTree().skills[9].description,
                 "(Passive)'Reduces enemy's resistance'. Reduces target's resistance to the Sorceress cold-based "
                 "attacks. ");
    // Meteor is checked in pieces: two places where three blanks follow a full stop, and the
    // closing words, which also rule out a trailing blank.
    const std::string meteor = sorceressFireTree().skills[7].description;
    EXPECT_NE(meteor.find("sound effects.   On impact"), std::string::npos);
    EXPECT_NE(meteor.find("to impact.   So you will"), std::string::npos);
    EXPECT_TRUE(meteor.ends_with("just before impact make haste."));
}

// ---------------------------------------------------------- the plan reader

TEST(SorceressTrees, ThePlanReaderKnowsHerNamesWithLightningMasteryBeforeLightning) {
    // The entries refer to skills by tree number and index, and the test resolves each through
    // tree(), so the plan reader's names can't drift from those in the skill trees.
    const PlanSkillNames& names = planSkillNames(CharClass::Sorceress);
    EXPECT_EQ(names.charClass, CharClass::Sorceress);
    EXPECT_STREQ(names.classWindow, "frm_Sorceress");
    for (int t = 1; t <= 3; ++t) EXPECT_STREQ(names.pointsLabels[t - 1], tree(t).pointsLabels);
    // Records the skills met so far. Thirty distinct pairs, together with the order check at the
    // end, mean that each skill is listed exactly once.
    std::set<std::pair<int, int>> seen;
    // Stay at -1 if the entry is never met, which then fails the position checks below.
    int lightningAt = -1, masteryAt = -1;
    for (int k = 0; k < 30; ++k) {
        const SkillNameTest& test = names.tests[k];
        EXPECT_STREQ(test.name, tree(test.treeNumber).skills[test.index].name) << k;
        EXPECT_TRUE(seen.insert({test.treeNumber, test.index}).second) << k;
        if (test.treeNumber == 2 && test.index == 4) lightningAt = k;
        if (test.treeNumber == 2 && test.index == 9) masteryAt = k;
    }
    // Ten fire skills take 0 to 9 and the first four lightning skills 10 to 13, so Lightning
    // Mastery, index 9 of its tree, lands at 14.
    EXPECT_EQ(masteryAt, 14);
    // "Lightning" is also how "Lightning Mastery" begins, so a search that stops at the first
    // matching prefix would take the shorter name if it came first.
    EXPECT_EQ(lightningAt, 15);
    // Otherwise tree by tree, index by index.
    std::vector<std::pair<int, int>> order;
    // Walks the whole table rather than a fixed thirty entries, so its length is checked too when
    // the two vectors are compared.
    for (const SkillNameTest& test : names.tests) order.emplace_back(test.treeNumber, test.index);
    std::vector<std::pair<int, int>> want;
    for (int i = 0; i < 10; ++i) want.emplace_back(1, i);
    // Index 9 is moved up in front of 4; the other lightning skills keep their order.
    for (int i : {0, 1, 2, 3, 9, 4, 5, 6, 7, 8}) want.emplace_back(2, i);
    for (int i = 0; i < 10; ++i) want.emplace_back(3, i);
    EXPECT_EQ(order, want);
}

// ---------------------------------------------------------------- connectors

struct Rect {
    int left, top, right, bottom;
    // Edges count as inside, so a line that ends exactly on a picture's border still touches it.
    // Tops are smaller than bottoms because y grows downwards.
    bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Gives each picture the common size of 540 by 555. Fire Bolt at 2400, 390 reaches to 2940, 945.
Rect pictureRect(const SkillDef& s) { return {s.pictureLeft, s.pictureTop, s.pictureLeft + 540, s.pictureTop + 555}; }

// The tree a point of the window belongs to, by the column separators.
int treeAt(double x) { return x < 4125 ? 1 : x < 6915 ? 2 : 3; }

// The pictures a line passes through, in the order it meets them.
std::vector<int> picturesAlong(const ConnectorLine& l, int treeNumber) {
    std::vector<int> out;
    // Samples 1001 points, both ends included. The longest connector, Line4, is 4170 long, so its
    // samples are about 4 units apart, tiny against a picture of 540 by 555. Dividing by 1000.0
    // keeps the fractions.
    for (int step = 0; step <= 1000; ++step) {
        const double x = l.x1 + (l.x2 - l.x1) * step / 1000.0, y = l.y1 + (l.y2 - l.y1) * step / 1000.0;
        // Successive samples inside one picture are merged by comparing with the last entry. Line6
        // runs down x = 1845 from 1260 to 3270 and gives {2, 3, 5}: Inferno, Blaze, Firewall.
        for (int i = 0; i < 10; ++i)
            if (pictureRect(tree(treeNumber).skills[i]).holds(x, y) && (out.empty() || out.back() != i))
                out.push_back(i);
    }
    return out;
}

std::string lineName(const ConnectorLine& l) {
    // A negative index marks a control that isn't part of an array, so its name stands alone;
    // otherwise the result reads like "Line7(0)". The inner parentheses make a std::string first,
    // so the sum also works if the name is a C string.
    return l.index < 0 ? l.name : l.name + ("(" + std::to_string(l.index) + ")");
}

// Checks both directions. Each neighbouring pair of pictures on a line must be a prerequisite and
// its dependent, and each prerequisite in the trees must have been drawn. One line may serve
// several pairs: Line9 gives Static Field to Nova and Nova to Thunderstorm.
TEST(SorceressConnectors, TheLinesDrawExactlyThePrerequisites) {
    std::set<std::pair<int, std::pair<int, int>>> drawn;  // (tree, (prerequisite, dependent))
    for (const ConnectorLine& l : sorceressConnectorLines()) {
        const std::string name = lineName(l);
        // These two are the vertical separators between the trees, at x = 4125 and 6915, and join
        // no skills.
        if (name == "Line1" || name == "Line2") continue;
        SCOPED_TRACE(name);
        // The tree is taken from the line's starting point, and the pictures are searched in that
        // tree alone, so the other end has to lie in the same column.
        const int t = treeAt(l.x1);
        EXPECT_EQ(treeAt(l.x2), t) << "a connector stays in its tree";
        const std::vector<int> along = picturesAlong(l, t);
        // A connector meeting fewer than two pictures joins nothing. Being an ASSERT, it ends the
        // whole test at the first such line.
        ASSERT_GE(along.size(), 2u);
        for (std::size_t k = 0; k + 1 < along.size(); ++k) {
            // The order along the line matters: a is met first and must be the prerequisite. A
            // line stored from bottom to top would give the pairs reversed and fail.
            int a = along[k], b = along[k + 1];
            const auto& needs = tree(t).skills[b].prerequisites;
            const bool aNeededByB =
                std::any_of(needs.begin(), needs.end(), [&](const Prerequisite& p) { return p.skill == a; });
            EXPECT_TRUE(aNeededByB) << tree(t).skills[a].name << " to " << tree(t).skills[b].name;
            // Added even when the check above fails, so a wrong pair also shows up in the final
            // count. As a set, it counts a pair drawn by two lines once.
            drawn.insert({t, {a, b}});
        }
    }
    for (int t = 1; t <= 3; ++t)
        for (int i = 0; i < 10; ++i)
            for (const Prerequisite& p : tree(t).skills[i].prerequisites)
                EXPECT_EQ(drawn.count({t, {p.skill, i}}), 1u)
                    << "no line from " << tree(t).skills[p.skill].name << " to " << tree(t).skills[i].name;
    // Eight prerequisites in each of the three trees, counting both for skills such as Meteor that
    // need two.
    EXPECT_EQ(drawn.size(), 24u);
}

// Pins names, end points and list order. Each line is flattened into one string, such as "Line7(0)
// 1800,3360 2580,4140", so a failure shows readable text.
TEST(SorceressConnectors, LinesAsTheWindowDrawsThem) {
    std::vector<std::string> got;
    for (const ConnectorLine& l : sorceressConnectorLines())
        got.push_back(lineName(l) + " " + std::to_string(l.x1) + "," + std::to_string(l.y1) + " " +
                      std::to_string(l.x2) + "," + std::to_string(l.y2));
    // clang-format off
    const std::vector<std::string> want = {
        "Line1 4125,-420 4125,5145",  "Line2 6915,-210 6915,5145",  "Line6 1845,1260 1845,3270",
        "Line5 2685,705 2700,4050",   "Line4 3495,780 3495,4950",   "Line3 2700,2550 3345,3195",
        "Line7(0) 1800,3360 2580,4140", "Line10 5490,570 5490,3165", "Line9 4635,1530 4635,4050",
        "Line8 6345,1380 6345,3705",  "Line11 5475,3360 4875,3960", "Line12 5430,3285 6105,3960",
        "Line13 8235,645 8235,3165",  "Line15 9030,735 9030,4005",  "Line14 7455,1350 7455,4710",
        "Line17 8280,1680 8955,2355", "Line16 8250,3375 7650,3975",
    };
    // clang-format on
    EXPECT_EQ(got, want);
}

struct MarkCase {
    const char* name;
    // An index of -1 means a control with a plain name, as in lineName.
    int index, left, top;
    const char* into;  // the skill it points into, or nullptr on a run past an empty row
};

// Compares the arrow list entry by entry, then works out from the geometry which skill each arrow
// points into, so an arrow moved together with its expected place still has to hit the right
// picture.
TEST(SorceressConnectors, EachSkillThatNeedsAnotherHasOneArrowJustAboveIt) {
    // clang-format off
    const MarkCase want[] = {
        {"Image7", -1, 1650, 1740, "Blaze"},      {"Image6", -1, 1650, 2580, "Firewall"},
        {"Image5", -1, 2490, 1710, "Fireball"},   {"Image4", -1, 2490, 3435, "Meteor"},
        {"Image2", -1, 3300, 2580, "Enchant"},    {"Image3", 0, 3300, 4275, "Hydra"},
        {"Image3", 3, 5295, 1710, "Lightning"},   {"Image3", 1, 5295, 2565, "Chain Lightning"},
        {"Image10", -1, 4440, 1725, "Nova"},      {"Image3", 4, 4440, 2580, nullptr},
        {"Image3", 5, 4440, 3435, "Thunderstorm"}, {"Image9", 0, 6150, 2580, "Teleport"},
        {"Image3", 2, 6150, 3435, "Energy Shield"}, {"Image9", 5, 8040, 900, "Ice Blast"},
        {"Image8", 1, 8835, 1740, "Shiver Armor"}, {"Image9", 3, 8040, 2595, "Glacier Spike"},
        {"Image9", 1, 7260, 3435, "Blizzard"},    {"Image8", 0, 8835, 3450, "Chilling Armor"},
        {"Image9", 4, 7260, 4260, "Frozen Orb"},
    };
    // clang-format on
    const auto& marks = sorceressConnectorMarks();
    // Guards the loop below, which uses one index for both lists.
    ASSERT_EQ(marks.size(), std::size(want));
    // A multiset, so that two arrows into the same skill count as two and fail the final check; a
    // set would hide the second.
    std::multiset<std::string> pointedInto;
    std::set<std::pair<std::string, int>> names;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const ConnectorMark& m = marks[k];
        const MarkCase& w = want[k];
        SCOPED_TRACE(std::string(w.name) + " " + std::to_string(w.index));
        EXPECT_STREQ(m.name, w.name);
        EXPECT_EQ(m.index, w.index);
        EXPECT_EQ(m.left, w.left);
        EXPECT_EQ(m.top, w.top);
        EXPECT_EQ(m.width, 345);
        EXPECT_EQ(m.height, 375);
        // Names alone may repeat: Image3 occurs with indices 0 to 5. Only the pair must be unique.
        EXPECT_TRUE(names.insert({m.name, m.index}).second) << "one control per name and index";
        // The arrow's middle stands over a picture whose top edge it crosses.
        const int t = treeAt(m.left);
        // Image7 has its middle at 1650 + 172.5 = 1822.5, inside Blaze's 1575 to 2115. It spans
        // 1740 to 2115 vertically and so crosses Blaze's top edge at 1995.
        const double mid = m.left + m.width / 2.0;
        // Stays null when the arrow crosses no top edge. That is right for Image3(4), which spans
        // 2580 to 2955 at the left of the lightning tree, where row 18 has no picture.
        const char* crossed = nullptr;
        for (const SkillDef& s : tree(t).skills) {
            const Rect r = pictureRect(s);
            if (mid > r.left && mid < r.right && m.top < r.top && m.top + m.height > r.top) crossed = s.name;
        }
        if (w.into) {
            ASSERT_NE(crossed, nullptr);
            EXPECT_STREQ(crossed, w.into);
            pointedInto.insert(w.into);
        } else {
            EXPECT_EQ(crossed, nullptr);
        }
    }
    // One arrow per dependent skill, not per prerequisite: Meteor needs two skills and still has
    // one arrow. Skills without prerequisites must have none.
    for (const SkillTree* t : kTrees)
        for (const SkillDef& s : t->skills)
            EXPECT_EQ(pointedInto.count(s.name), s.prerequisites.empty() ? 0u : 1u) << s.name;
}

// ---------------------------------------------------------------- statistics

const std::array<const StatSheets*, 3> kStats = {&kSorceressFireStats, &kSorceressLightningStats, &kSorceressColdStats};

// Tells an unused row by its header text, not by its values. The string_view makes this a
// comparison of characters rather than of pointers.
bool notUsed(const StatRow& row) { return std::string_view(row.header) == "Not Used"; }

// Compares texts, not numbers, so "3" and "3.0" would differ. An unused row also counts as the
// same at every level, so callers must rule those out first.
bool sameAtEveryLevel(const StatRow& row) {
    return std::all_of(row.values.begin(), row.values.end(),
                       [&](const char* v) { return std::string_view(v) == row.values[0]; });
}

// Written out rather than built from the skill names, because the two differ: the tree says
// "Firewall" and the sheet "Fire Wall", and some titles carry an addition such as "(Passive)".
// Here the tree is counted from 0.
TEST(SorceressStats, TitlesAsTheWindowShowsThem) {
    // clang-format off
    const char* want[3][10] = {
        {"Current Skill: Fire Bolt", "Current Skill: Warmth (Passive)", "Current Skill: Inferno",
         "Current Skill: Blaze", "Current Skill: Fireball", "Current Skill: Fire Wall", "Current Skill: Enchant",
         "Current Skill: Meteor", "Current Skill: Fire Mastery (Passive)", "Current Skill: Hydra"},
        {"Current Skill: Charged Bolt", "Current Skill: Static Field", "Current Skill: Telekinesis",
         "Current Skill: Nova", "Current Skill: Lightning", "Current Skill: Chain Lightning", "Current Skill: Teleport",
         "Current Skill: Thunderstorm", "Current Skill: Energy Shield", "Current Skill: Lightning Mastery (Passive)"},
        {"Current Skill: Ice Bolt", "Current Skill: Frozen Armor", "Current Skill: Frost Nova",
         "Current Skill: Ice Blast", "Current Skill: Shiver Armor (Cold Length : 4 seconds)",
         "Current Skill: Glacier Spike", "Current Skill: Blizzard", "Current Skill: Chilling Armor",
         "Current Skill: Frozen Orb", "Current Skill: Cold Mastery (Passive)"},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s) EXPECT_STREQ((*kStats[t])[s].title, want[t][s]) << t << "/" << s;
}

// Headers are matched exactly, capitals included: Frozen Armor's last row reads "Mana cost" while
// other sheets have "Mana Cost". The test also links header and values: an unused row is empty at
// each level, a used one at none.
TEST(SorceressStats, HeadersAndTheRowsInUse) {
    // The four headers of every sheet, "-" for "Not Used".
    // clang-format off
    const char* want[3][10][4] = {
        {{"Damage", "Mana Cost", "-", "-"},
         {"Regenerate Mana (%)", "-", "-", "-"},
         {"Damage (Per Second)", "Range (Yards)", "Mana Cost", "-"},
         {"Damage", "Duration (In Seconds)", "Mana Cost", "-"},
         {"Damage", "Radius (Yards)", "Mana Cost", "-"},
         {"Damage Per Second", "Duration (In Seconds)", "Mana Cost", "-"},
         {"Damage", "Duration (In Seconds)", "Mana Cost", "-"},
         {"Damage", "Fire Damage Per Second", "Radius (Yards)", "Mana Cost"},
         {"Fire Damage Increased (%)", "-", "-", "-"},
         {"Damage", "Duration (In Seconds)", "Mana Cost", "-"}},
        {{"Damage", "Number of Bolts", "Mana Cost", "-"},
         {"Radius (Yards)", "Damage (%)", "Mana Cost", "-"},
         {"Damage", "Mana Cost", "-", "-"},
         {"Damage", "Mana Cost", "-", "-"},
         {"Damage", "Mana Cost", "-", "-"},
         {"Damage", "Mana Cost", "Number of Tagets Hit", "-"},
         {"Mana Cost", "-", "-", "-"},
         {"Damage", "Duration (In Seconds)", "Mana Cost", "-"},
         {"Damage Absorbed (%)", "Duration (In Seconds)", "Mana Cost", "-"},
         {"Lightning Cost Reduced (%)", "-", "-", "-"}},
        {{"Damage", "Cold Length (In Seconds)", "Mana Cost", "-"},
         {"Defense Bonus (%)", "Duration (In Seconds)", "Freeze Length (In Seconds)", "Mana cost"},
         {"Cold Damage", "Cold Length (In Seconds)", "Mana Cost", "-"},
         {"Damage", "Freeze Length (In Seconds)", "Mana Cost", "-"},
         {"Damage", "Defense Bonus (%)", "Duration (In Seconds)", "Mana Cost"},
         {"Damage", "Freeze Length (In Seconds)", "Mana Cost", "-"},
         {"Damage Per Seconds", "Freeze Length (In Seconds)", "Mana Cost", "-"},
         {"Damage", "Defense Bonus (%)", "Duration (In Seconds)", "Mana Cost"},
         {"Damage", "Cold Length (In Seconds)", "Mana Cost", "-"},
         {"Enemy Resistance - (%)", "-", "-", "-"}},
    };
    // clang-format on
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s)
            for (int r = 0; r < 4; ++r) {
                const StatRow& row = (*kStats[t])[s].rows[r];
                SCOPED_TRACE(std::string((*kStats[t])[s].title) + " row " + std::to_string(r + 1));
                // Expands the table's short "-" to the header the sheets really hold.
                const std::string header = std::strcmp(want[t][s][r], "-") == 0 ? "Not Used" : want[t][s][r];
                EXPECT_EQ(header, row.header);
                for (const char* v : row.values) {
                    // Must stop the test at a null pointer, since the statistics tests below build
                    // strings from these values, which is undefined for null.
                    ASSERT_NE(v, nullptr);
                    if (notUsed(row))
                        EXPECT_STREQ(v, "");
                    else
                        EXPECT_STRNE(v, "");
                }
            }
}

TEST(SorceressStats, EveryValueIsAWholeNumberAOneDecimalNumberOrARange) {
    // In a range the hyphen follows the first number directly and a blank comes after it: "3- 6"
    // passes, "3-6" and "10.25" don't. regex_match has to cover the whole text, so stray blanks at
    // either end fail as well. Empty texts would fail too, hence the skipping of unused rows.
    const std::regex shape(R"(\d+(\.\d)?|\d+- \d+)");
    for (const StatSheets* sheets : kStats)
        for (const SkillStatSheet& sheet : *sheets)
            for (const StatRow& row : sheet.rows)
                if (!notUsed(row))
                    for (const char* v : row.values)
                        EXPECT_TRUE(std::regex_match(v, shape)) << sheet.title << ": '" << v << "'";
}

// The set must match exactly, so a row that becomes constant, or stops being so, fails here. Rows
// are counted from 1 in these triples and skills from 0: {1, 0, 2} is rows[1] of Fire Bolt's
// sheet.
TEST(SorceressStats, RowsWithOneTextAtEveryLevel) {
    // (tree, skill, row) of the rows in use that hold one text for all 20 levels.
    // clang-format off
    const std::set<std::array<int, 3>> want = {
        {1, 0, 2}, {1, 4, 2}, {1, 7, 3},                          // fire: Fire Bolt's mana, the two radii
        {2, 1, 2}, {2, 1, 3}, {2, 2, 2}, {2, 5, 3}, {2, 7, 3}, {2, 8, 3},  // lightning
        {3, 0, 3}, {3, 1, 4}, {3, 4, 4}, {3, 7, 4},               // cold
    };
    // clang-format on
    std::set<std::array<int, 3>> got;
    for (int t = 0; t < 3; ++t)
        for (int s = 0; s < 10; ++s)
            for (int r = 0; r < 4; ++r) {
                const StatRow& row = (*kStats[t])[s].rows[r];
                // Unused rows are left out first, because their empty texts are the same at each
                // level. Tree and row are raised by one to match the numbering of the expected
                // set.
                if (!notUsed(row) && sameAtEveryLevel(row)) got.insert({t + 1, s, r + 1});
            }
    EXPECT_EQ(got, want);
    // The set above has shown that these rows hold one text throughout, so a single level, picked
    // freely, fixes the value for all twenty.
    EXPECT_STREQ(kSorceressLightningStats[1].rows[1].values[19], "25");
    EXPECT_STREQ(kSorceressLightningStats[5].rows[2].values[0], "5");
    EXPECT_STREQ(kSorceressColdStats[0].rows[2].values[7], "3");
    EXPECT_STREQ(kSorceressColdStats[1].rows[3].values[12], "7");
    EXPECT_STREQ(kSorceressColdStats[4].rows[3].values[3], "11");
    EXPECT_STREQ(kSorceressColdStats[7].rows[3].values[18], "17");
    EXPECT_STREQ(kSorceressFireStats[0].rows[1].values[10], "2.5");
}

// Copies the C strings into std::string so that EXPECT_EQ compares texts instead of pointers. The
// pointers must not be null.
std::vector<std::string> valuesOf(const StatRow& row) { return {row.values.begin(), row.values.end()}; }

TEST(SorceressStats, WholeRowsTheWindowMustShow) {
    using V = std::vector<std::string>;
    // Value index 0 is level 1. The expected list stands in parentheses because the preprocessor
    // would otherwise split the macro's arguments at the commas between the braces.
    EXPECT_EQ(valuesOf(kSorceressFireStats[0].rows[0]),
              (V{"3- 6",   "4- 7",   "6- 9",   "7- 10",  "9- 12",  "10- 13", "12- 15", "13- 16", "15- 18", "16- 19",
                 "18- 21", "19- 22", "21- 24", "22- 25", "24- 27", "25- 28", "27- 30", "28- 31", "30- 33", "31- 34"}));
    EXPECT_EQ(valuesOf(kSorceressFireStats[2].rows[1]),
              (V{"3.3", "3.3", "4.0", "4.6", "5.3",  "5.3",  "6.0",  "6.6",  "7.3",  "7.3",
                 "8.0", "8.6", "9.3", "9.3", "10.0", "10.6", "11.3", "11.3", "12.0", "12.6"}));
    // Inferno's damage at levels 14 and 15 is below its neighbours; it is shown as given.
    EXPECT_STREQ(kSorceressFireStats[2].rows[0].values[13], "134- 136");
    // Index 14 holds level 15.
    EXPECT_STREQ(kSorceressFireStats[2].rows[0].values[14], "143- 146");
    EXPECT_EQ(valuesOf(kSorceressFireStats[3].rows[2]),
              (V{"11.0", "11.5", "12.0", "12.0", "13.0", "13.0", "14.0", "14.0", "15.0", "15.0",
                 "16.0", "16.0", "17.0", "17.0", "18.0", "18.0", "19.0", "19.0", "20.0", "20.0"}));
    EXPECT_EQ(valuesOf(kSorceressFireStats[8].rows[0]),
              (V{"18", "32", "43", "52", "60", "66", "70", "74", "79", "81",
                 "85", "87", "90", "92", "93", "96", "97", "98", "99", "100"}));
    // Teleport: one row, falling by one from 24 to 5.
    V teleport;
    // Counting from 24 down to 5 gives twenty values, one per level.
    for (int v = 24; v >= 5; --v) teleport.push_back(std::to_string(v));
    EXPECT_EQ(valuesOf(kSorceressLightningStats[6].rows[0]), teleport);
    EXPECT_EQ(valuesOf(kSorceressLightningStats[4].rows[1]),
              (V{"8.0",  "8.5",  "9.0",  "9.5",  "10.0", "10.5", "11.0", "11.5", "12.0", "12.0",
                 "13.0", "13.0", "14.0", "14.0", "15.0", "15.0", "16.0", "16.0", "17.0", "17.0"}));
    // Energy Shield and Lightning Mastery share their first row under different headers.
    EXPECT_EQ(valuesOf(kSorceressLightningStats[8].rows[0]), valuesOf(kSorceressLightningStats[9].rows[0]));
    // With the equality just above, this one list fixes Lightning Mastery's row as well.
    EXPECT_EQ(valuesOf(kSorceressLightningStats[8].rows[0]),
              (V{"15", "23", "30", "35", "40", "43", "46", "48", "51", "52",
                 "54", "56", "57", "58", "59", "61", "61", "62", "63", "63"}));
    // Both ends of the range rise by 10 a level: level n shows 10n - 9 to 10n + 90, so level 20
    // gives 191 to 290. StepRow can't express this, as it holds a single number per level.
    EXPECT_EQ(valuesOf(kSorceressLightningStats[7].rows[0]),
              (V{"1- 100",   "11- 110",  "21- 120",  "31- 130",  "41- 140",  "51- 150",  "61- 160",
                 "71- 170",  "81- 180",  "91- 190",  "101- 200", "111- 210", "121- 220", "131- 230",
                 "141- 240", "151- 250", "161- 260", "171- 270", "181- 280", "191- 290"}));
    EXPECT_EQ(valuesOf(kSorceressColdStats[9].rows[0]),
              (V{"23", "34", "42", "49", "55", "59", "63", "65", "69", "71",
                 "73", "75", "77", "79", "80", "82", "82", "83", "84", "85"}));
    EXPECT_EQ(valuesOf(kSorceressColdStats[1].rows[2]),
              (V{"1.2", "1.3", "1.4", "1.5", "1.6", "1.8", "1.9", "2.0", "2.1", "2.2",
                 "2.4", "2.5", "2.6", "2.7", "2.8", "3.0", "3.1", "3.2", "3.3", "3.4"}));
    EXPECT_EQ(valuesOf(kSorceressColdStats[8].rows[0]),
              (V{"32- 35",   "38- 41",   "44- 47",   "50- 53",   "56- 59",   "62- 65",   "68- 71",
                 "74- 77",   "80- 83",   "86- 89",   "92- 95",   "98- 101",  "104- 107", "110- 113",
                 "116- 119", "122- 125", "128- 131", "134- 137", "140- 143", "146- 149"}));
}

// Rows that rise by a fixed step from level to level.
struct StepRow {
    // The tree is counted from 1, but skill and row from 0, unlike the triples in
    // RowsWithOneTextAtEveryLevel, where the row starts at 1.
    int tree, skill, row;
    // Level n shows first + step * (n - 1).
    int first, step;
};

TEST(SorceressStats, RowsThatRiseByAFixedStep) {
    // clang-format off
    const StepRow cases[] = {
        {1, 1, 0, 30, 12},  {1, 5, 2, 22, 2},   {1, 6, 1, 144, 24}, {1, 6, 2, 25, 5},  {1, 7, 3, 17, 1},
        {1, 9, 1, 12, 1},   {1, 9, 2, 21, 2},   {2, 0, 1, 3, 1},    {2, 3, 1, 15, 1},  {2, 5, 1, 9, 1},
        {2, 7, 1, 32, 8},   {2, 8, 1, 144, 48}, {3, 1, 0, 30, 5},   {3, 1, 1, 120, 12}, {3, 2, 1, 8, 1},
        {3, 2, 2, 9, 2},    {3, 3, 0, 10, 7},   {3, 4, 1, 45, 6},   {3, 4, 2, 120, 12}, {3, 6, 1, 4, 1},
        {3, 6, 2, 23, 1},   {3, 7, 1, 45, 5},   {3, 7, 2, 144, 6},  {3, 8, 1, 8, 1},   {3, 8, 2, 25, 2},
    };
    // clang-format on
    for (const StepRow& c : cases) {
        // Only the tree needs lowering by one; skill and row are used as they stand.
        const StatRow& row = (*kStats[c.tree - 1])[c.skill].rows[c.row];
        SCOPED_TRACE(std::string((*kStats[c.tree - 1])[c.skill].title) + " " + row.header);
        // Here l is the level minus one. Warmth's {1, 1, 0, 30, 12} gives 30 at level 1, 42 at
        // level 2 and 30 + 12 * 19 = 258 at level 20. std::to_string of an int writes no decimals,
        // so a row shown as "8.0", "8.5" can't be listed in this table.
        for (int l = 0; l < 20; ++l)
            EXPECT_EQ(row.values[l], std::to_string(c.first + c.step * l)) << "level " << l + 1;
    }
}

}  // namespace
}  // namespace skw
