// The levels, captions and orders that several parts of the program share,
// each asked where it is kept.

#include <gtest/gtest.h>

#include "rules/core/attributes.h"
#include "rules/core/milestones.h"
#include "rules/core/quests.h"
#include "ui/palette.h"

namespace skw {
namespace {

// Sweeps the levels 0 to 100 against counts from -1 to 7, so out-of-range counts are compared as
// well: -1 behaves like 0, and 7 is never offered.
TEST(QuestOffers, TheRightClickMenuOffersEachDifficultyFromItsLevelWhileItsPointIsOpen) {
    // The menu's rule as the right press has always applied it.
    auto offered = [](Quest q, int L, int n) {
        // Each clause gives one difficulty its own ceiling on the count. Den of Evil at level 25
        // with one point passes n < 2; with two points it must wait for level 41.
        switch (q) {
            case Quest::DenOfEvil: return (n < 3 && L >= 41) || (n < 2 && L >= 25) || (n < 1 && L >= 3);
            case Quest::BookOfSkill: return (n < 3 && L >= 45) || (n < 2 && L >= 30) || (n < 1 && L >= 15);
            case Quest::DeathOfIzual: break;
        }
        // Izual's ceilings climb by two, so a difficulty stays open for two counts: at level 23 a
        // count of 1 is still offered, while 2 waits for level 40.
        return (n < 6 && L >= 59) || (n < 4 && L >= 40) || (n < 2 && L >= 23);
    };
    for (Quest q : {Quest::DenOfEvil, Quest::BookOfSkill, Quest::DeathOfIzual})
        for (int L = 0; L <= 100; ++L)
            for (int count = -1; count <= 7; ++count)
                EXPECT_EQ(questOffered(q, L, count), offered(q, L, count))
                    << questInfo(q).menuItem << " level " << L << " count " << count;
}

TEST(QuestOffers, DeathOfIzualIsOfferedALevelBeforeItIsAnnounced) {
    EXPECT_TRUE(questOffered(Quest::DeathOfIzual, 23, 0));
    // Only the level changes between these two calls, so the result turns on 23 against 24 alone.
    EXPECT_EQ(questAnnouncementAt(23, 1, 1, 0), std::nullopt);
    EXPECT_NE(questAnnouncementAt(24, 1, 1, 0), std::nullopt);
}

TEST(Milestones, GoldenBirdsAndTomePointsReachedByALevel) {
    for (int L = 0; L <= 100; ++L) {
        // The highest threshold is tested first: level 38 fails 48, passes 38 and gives 2, while
        // level 37 falls through to 1.
        const int birds = L >= 48 ? 3 : L >= 38 ? 2 : L >= 20 ? 1 : 0;
        const int tome = L >= 50 ? 15 : L >= 39 ? 10 : L >= 22 ? 5 : 0;
        EXPECT_EQ(goldenBirdsBy(L), birds) << "level " << L;
        EXPECT_EQ(tomePointsBy(L), tome) << "level " << L;
    }
}

// The captions differ only in the case of "of", so the start window's cannot be replaced by the
// menu's: Book of Skill here, Book Of Skill there.
TEST(QuestCaptions, TheStartWindowSpellsItsOwn) {
    EXPECT_EQ(questStartCaption(Quest::BookOfSkill), "&Book of Skill (Normal)");
    EXPECT_EQ(questStartCaption(Quest::DenOfEvil), "&Den Of Evil (Normal)");
    EXPECT_EQ(questStartCaption(Quest::DeathOfIzual), "&Death Of Izual (Normal)");
    // The menu's own first captions and the reset's.
    EXPECT_EQ(questProcedureCaption(Quest::BookOfSkill, 0), "&Book Of Skill (Normal)");
    EXPECT_EQ(questProcedureCaption(Quest::DeathOfIzual, 0), "&Death of Izual (Normal)");
    EXPECT_EQ(questRestoreCaption(Quest::BookOfSkill, 0), "&Book of Skill (Normal)");
}

// Where an entry names two attributes, the winner stands second in the text, so a search for the
// leftmost name would fail. Chained together, the pairs fix Vitality, Strength, Energy, Dexterity.
// Matching respects case: "vitality" names nothing.
TEST(Attributes, AnEntrysAttributeIsTheFirstNamedInTheOneOrder) {
    struct Case {
        const char* entry;
        std::optional<Attribute> named;
    };
    // clang-format off
    const Case cases[] = {
        {"3: Vitality", Attribute::Vitality},
        {"12: Strength", Attribute::Strength},
        {"1: Energy", Attribute::Energy},
        {"7: Dexterity", Attribute::Dexterity},
        {"1: Dexterity Energy", Attribute::Energy},
        {"1: Energy Strength", Attribute::Strength},
        {"1: Strength Vitality", Attribute::Vitality},
        {"1: vitality", std::nullopt},
        {"", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(attributeNamedIn(c.entry), c.named) << '"' << c.entry << '"';
}

TEST(Palette, StyleSheetsWriteAColourAsItsThreeParts) {
    EXPECT_EQ(ui::styleColour(ui::kGold), "rgb(191,133,49)");
    EXPECT_EQ(ui::styleColour(ui::kBrightGold), "rgb(234,195,92)");
    EXPECT_EQ(ui::styleColour(ui::kBlack), "rgb(0,0,0)");
}

}  // namespace
}  // namespace skw
