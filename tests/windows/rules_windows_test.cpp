// The character rules that act on windows: the popup menu form and its
// commands (reserved points, quest points, links, Skill Stats), the level
// milestones on the loaded class window, and the loaded-window lookups.

#include <gtest/gtest.h>

#include <QPointer>
#include <QThread>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/attribute_form.h"
#include "rules/class_window.h"
#include "rules/core/char_class.h"
#include "rules/core/milestones.h"
#include "rules/core/misc_state.h"
#include "rules/core/quests.h"
#include "rules/core/tree_codes.h"
#include "rules/links.h"
#include "rules/menu_form.h"
#include "rules/mod_misc.h"
#include "tests/windows/rules_window_double.h"
#include "ui/services.h"

namespace skw::testing {
namespace {

using C = CharClass;
// A row takes this colour one level before the level it names, so the level 6 row has it from
// character level 5; rows further ahead are white.
constexpr std::uint32_t kOpen = ui::kPaleGold;
constexpr std::uint32_t kWhite = ui::kWhite;

// ---- IsFormLoaded and the loaded class window ----

TEST_F(RulesWindowTest, IsFormLoadedIgnoresCaseAndNeverLoads) {
    // These queries come before any window exists. The zero count of made statistics windows shows
    // that asking did not even run the factory, which a plain isLoaded check after an unload could
    // not show.
    EXPECT_FALSE(ui::IsFormLoaded("frm_SkillStats"));
    EXPECT_FALSE(ui::IsFormLoaded("frm_NecroSkill"));
    EXPECT_FALSE(ui::IsFormLoaded("frm_AtrributePoints"));
    EXPECT_FALSE(ui::Forms::isLoaded("frm_SkillStats")) << "asking opens nothing";
    EXPECT_FALSE(ui::Forms::isLoaded("frm_NecroSkill"));
    EXPECT_EQ(statsCounters().made, 0);

    load(C::Necromancer);
    for (const char* name : {"frm_NecroSkill", "FRM_NECROSKILL", "frm_necroskill", "Frm_NecroSKILL"})
        EXPECT_TRUE(ui::IsFormLoaded(name)) << name;
    // The whole name has to match apart from case: one letter short, one letter long, a leading
    // space and the empty string all fail, and so does a proper name whose window is not loaded.
    for (const char* name : {"frm_NecroSkil", "frm_NecroSkillX", " frm_NecroSkill", "", "frm_AmazonSkill"})
        EXPECT_FALSE(ui::IsFormLoaded(name)) << '"' << name << '"';

    // The lookup must forget the window as soon as unload returns, without a call to flushDeletes
    // in between.
    ui::Forms::unload("frm_NecroSkill");
    EXPECT_FALSE(ui::IsFormLoaded("frm_NecroSkill"));
}

// Each order is a fixed ranking of the classes, and the lookup returns the loaded window that
// ranks first. Barbarian and Paladin loaded together give Paladin for Milestones, where it ranks
// third against fourth, but Barbarian for Attributes, where it ranks second against fourth.
// Sorceress and Necromancer give Necromancer in both.
TEST_F(RulesWindowTest, TheTwoOrdersOfTheLoadedClassWindow) {
    EXPECT_EQ(loadedClassForm(ClassOrder::Milestones), nullptr);
    EXPECT_EQ(loadedClassForm(ClassOrder::Attributes), nullptr);
    EXPECT_FALSE(anyClassWindowLoaded()) << "the lookup loads nothing";

    struct Pair {
        C a, b, milestones, attributes;
    };
    // clang-format off
    const Pair pairs[] = {
        {C::Amazon, C::Necromancer, C::Necromancer, C::Amazon},
        {C::Necromancer, C::Amazon, C::Necromancer, C::Amazon},
        {C::Paladin, C::Sorceress, C::Sorceress, C::Paladin},
        {C::Amazon, C::Barbarian, C::Barbarian, C::Amazon},
        {C::Barbarian, C::Paladin, C::Paladin, C::Barbarian},
        {C::Sorceress, C::Necromancer, C::Necromancer, C::Necromancer},
        {C::Amazon, C::Sorceress, C::Sorceress, C::Amazon},
    };
    // clang-format on
    for (const Pair& p : pairs) {
        // A window left from the previous pair could rank above both of the new ones and be
        // returned in their place.
        ui::Forms::unloadAll();
        load(p.a);
        load(p.b);
        EXPECT_EQ(loadedClassForm(ClassOrder::Milestones)->charClass(), p.milestones)
            << className(p.a) << " + " << className(p.b);
        EXPECT_EQ(loadedClassForm(ClassOrder::Attributes)->charClass(), p.attributes)
            << className(p.a) << " + " << className(p.b);
    }

    ui::Forms::unloadAll();
    // The loading order matches neither of the expected lists, so the two results can only come
    // from the ranking that was asked for.
    for (C c : {C::Sorceress, C::Amazon, C::Paladin, C::Necromancer, C::Barbarian}) load(c);
    std::vector<C> a, b;
    for (ClassWindow* w : loadedClassForms(ClassOrder::Milestones)) a.push_back(w->charClass());
    for (ClassWindow* w : loadedClassForms(ClassOrder::Attributes)) b.push_back(w->charClass());
    EXPECT_EQ(a, (std::vector<C>{C::Necromancer, C::Sorceress, C::Paladin, C::Barbarian, C::Amazon}));
    EXPECT_EQ(b, (std::vector<C>{C::Amazon, C::Barbarian, C::Necromancer, C::Paladin, C::Sorceress}));
}

// ---- The menu form ----

struct ItemRow {
    const char* name;
    // Held as std::string so that the later comparison with "-" compares text; with a plain char
    // pointer the same expression would compare addresses.
    std::string caption;
};

struct MenuRow {
    const char* name;
    const char* caption;
    std::vector<ItemRow> items;
};

// The rows stand in menu order, because the test compares by position. Go by the captions when
// reading it: mnu_Skillstats is a separator, and the item that opens the statistics is
// mnu_SkillInfo. Two link captions are taken from the constants in links, so they follow a change
// there.
std::vector<MenuRow> expectedMenus() {
    return {
        {"mnu_ReserveMenu",
         "ReserveMenu",
         {{"mnu_ReservePoint", "&Reserve Skill Point"},
          {"mnu_UseReserve", "&Use Reserved Point"},
          {"mnu_ReserveSpacer", "-"},
          {"mnu_DenOfEvil", "&Den Of Evil (Normal)"},
          {"mnu_BookOfSkill", "&Book Of Skill (Normal)"},
          {"mnu_DeathOfIzual", "&Death of Izual (Normal)"},
          {"mnu_Skillstats", "-"},
          {"mnu_SkillInfo", "&Skill Stats"}}},
        {"mnu_FenmarchPop",
         "Morrowend",
         {{"mnu_FenmarchEmail", "Email Morrowend"}, {"mnu_FenmarchWeb", "Visit Website"}}},
        {"mnu_Quorrel", "Quorrel", {{"mnu_QuorrelEmail", "Email Quorrel"}, {"mnu_QuorrelSite", "Visit Website"}}},
        {"mnu_Links",
         "Links",
         {{"mnu_Emberwatch", "Emberwatch"},
          {"mnu_Gloamreach", links::kNetworkDomain},
          {"mnu_Yarrowby", links::kFanSiteDomain},
          {"mnu_Stockade", "The Stockade"}}},
    };
}

TEST_F(RulesWindowTest, MenuFormHoldsItsMenusInOrder) {
    MenuForm& menu = frm_Menu();
    EXPECT_EQ(menu.formName(), "frm_Menu");
    EXPECT_FALSE(menu.isVisible()) << "created hidden";
    // Compares addresses, not contents. The quest commands rename items on this form, and the
    // renamed captions are visible to later callers just because each call returns the same
    // object.
    EXPECT_EQ(&menu, &frm_Menu()) << "one menu window";

    const ui::MenuItem* roots[] = {&menu.mnu_ReserveMenu, &menu.mnu_FenmarchPop, &menu.mnu_Quorrel, &menu.mnu_Links};
    const auto expected = expectedMenus();
    // Fatal, because the loop below indexes both lists with one counter and would run past the
    // shorter one if their sizes differed. The item count inside the loop is asserted for the same
    // reason.
    ASSERT_EQ(expected.size(), std::size(roots));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const ui::MenuItem& root = *roots[m];
        EXPECT_EQ(root.name(), expected[m].name);
        EXPECT_EQ(root.Caption(), expected[m].caption);
        EXPECT_TRUE(root.Visible());
        ASSERT_EQ(root.items().size(), expected[m].items.size()) << root.name();
        for (std::size_t i = 0; i < root.items().size(); ++i) {
            const ui::MenuItem& item = *root.items()[i];
            EXPECT_EQ(item.name(), expected[m].items[i].name) << root.name() << " item " << i;
            EXPECT_EQ(item.Caption(), expected[m].items[i].caption) << item.name();
            EXPECT_TRUE(item.Visible()) << item.name();
            EXPECT_TRUE(item.items().empty()) << item.name();
            EXPECT_EQ(item.isSeparator(), expected[m].items[i].caption == "-") << item.name();
            // The lookup by name must reach this very item, not an equal one; two items sharing a
            // name would fail here for one of them.
            EXPECT_EQ(&menu.item(item.name()), &item);
        }
    }
    EXPECT_EQ(menu.mnu_ReserveSpacer().name(), "mnu_ReserveSpacer");
    EXPECT_EQ(menu.mnu_DenOfEvil().name(), "mnu_DenOfEvil");
    EXPECT_EQ(menu.mnu_BookOfSkill().name(), "mnu_BookOfSkill");
    EXPECT_EQ(menu.mnu_DeathOfIzual().name(), "mnu_DeathOfIzual");
    // An unknown name throws instead of returning a null or default item, so a mistyped name in a
    // test stops at once.
    EXPECT_THROW(menu.item("mnu_Nothing"), std::out_of_range);
}

// The fake popup service records what would be offered and no pick is queued here, so the test
// reads the list without running a command. Separators appear in it as "-".
TEST_F(RulesWindowTest, ReserveMenuOffersEveryItemAtCreation) {
    ClassWindowDouble& w = load(C::Necromancer);
    ui::services().popups->popup(w, frm_Menu().mnu_ReserveMenu);
    ASSERT_EQ(fakes->popups->shown.size(), 1u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_ReserveMenu");
    EXPECT_EQ(fakes->popups->shown[0].offered,
              (std::vector<std::string>{"&Reserve Skill Point", "&Use Reserved Point", "-", "&Den Of Evil (Normal)",
                                        "&Book Of Skill (Normal)", "&Death of Izual (Normal)", "-", "&Skill Stats"}));
}

// ---- Reserve Skill Point ----

void reserve() { frm_Menu().item("mnu_ReservePoint").Click(); }

// LevelUps counts the levels gained after level 1, so the character level is LevelUps + 1: one
// reservation takes LevelUps from 0 to 1 and the caption to Level 2. Each reservation also adds
// five attribute points.
TEST_F(RulesWindowTest, ReservePointAtLevelOne) {
    ClassWindowDouble& w = load(C::Necromancer);
    misc().SelectedTree = "NecroSummon";

    reserve();

    EXPECT_EQ(misc().LevelUps, 1);
    EXPECT_EQ(misc().ReservedPoints, 1);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 1");
    // The trailing space is part of the list entry, and the comparison is exact.
    EXPECT_EQ(w.history(), std::vector<std::string>{"Clvl 2 Reserved For Later "});
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 0);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 2");
    EXPECT_EQ(w.lbl_SkillLevel->Caption(), "Skill Level 1");
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_TRUE(w.lbl_NewAttributes->Visible());
    EXPECT_TRUE(w.img_NewAtts->Visible());
    EXPECT_TRUE(w.clicks.empty()) << "no skill takes the point";
    EXPECT_FALSE(ui::IsFormLoaded("frm_AtrributePoints")) << "the attribute dialog is not created";

    // Another tree of the same class still writes to the same window. The selection moves along to
    // the newest entry, index 1, and the attribute points go from 5 to 10.
    misc().SelectedTree = "NecroCurse";
    reserve();
    EXPECT_EQ(w.history(), (std::vector<std::string>{"Clvl 2 Reserved For Later ", "Clvl 3 Reserved For Later "}));
    EXPECT_EQ(w.lb_SkillsPerLevel->ListIndex(), 1);
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 2");
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 3");
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_FALSE(ui::IsFormLoaded("frm_AtrributePoints"));
}

TEST_F(RulesWindowTest, ReservePointReachesLevelNinetyNineAndNoFurther) {
    ClassWindowDouble& w = load(C::Paladin);
    misc().SelectedTree = "PaladinCom";
    // LevelUps 97 is level 98, the last level from which a point can still be reserved. The call
    // gives LevelUps 98, reserved points 2 + 1 = 3 and attribute points 4 + 5 = 9; the second call
    // must leave all three alone.
    misc().LevelUps = 97;
    misc().ReservedPoints = 2;
    misc().AttributePoints = 4;

    reserve();
    EXPECT_EQ(misc().LevelUps, 98);
    EXPECT_EQ(w.history(), std::vector<std::string>{"Clvl 99 Reserved For Later "});
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 99");
    EXPECT_EQ(w.lbl_Reserved->Caption(), "Reserved Points: 3");
    EXPECT_EQ(misc().AttributePoints, 9);

    // Hidden by hand, because the first reservation has already shown it; otherwise a refused call
    // that shows it again would go unnoticed.
    w.lbl_NewAttributes->setVisible(false);
    reserve();
    EXPECT_EQ(misc().LevelUps, 98);
    EXPECT_EQ(misc().ReservedPoints, 3);
    EXPECT_EQ(misc().AttributePoints, 9);
    EXPECT_EQ(w.history().size(), 1u);
    EXPECT_EQ(w.lbl_CharLevel->Caption(), "Level 99");
    EXPECT_FALSE(w.lbl_NewAttributes->Visible()) << "nothing at all happens at level 99";
}

// With the dialog loaded, the reservation also rewrites its caption: 2 + 5 = 7. It does so without
// showing the dialog, just as it does not create one that is not loaded.
TEST_F(RulesWindowTest, ReservePointUpdatesALoadedAttributeDialog) {
    load(C::Necromancer);
    AttributeForm& d = frm_AtrributePoints();
    misc().AttributePoints = 2;
    misc().SelectedTree = "NecroBone";
    reserve();
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 7");
    EXPECT_FALSE(d.isVisible());
}

TEST_F(RulesWindowTest, ReservePointActsOnTheWindowTheTreeCodeNames) {
    for (C c : kAllClasses) load(c);
    for (const TreeCodeInfo& t : treeCodes()) {
        // Empties the lists so that a size of 1 or 0 speaks for this code alone. LevelUps goes
        // back to 0 as well, so no round depends on how many codes came before it or runs into the
        // level 99 stop.
        for (C c : kAllClasses) load(c).lb_SkillsPerLevel->Clear();
        misc().LevelUps = 0;
        misc().SelectedTree = t.code;
        reserve();
        for (C c : kAllClasses)
            EXPECT_EQ(load(c).history().size(), c == t.charClass ? 1u : 0u) << t.code << " in " << className(c);
    }
}

// The code must match in full and in case: the list tries an empty code, a lower-case one, one
// that is too long and a bare prefix. This is stricter than the lookup of windows, which ignores
// case. An unmatched code must also not load a window.
TEST_F(RulesWindowTest, ReservePointWithAnUnknownTreeCodeDoesNothing) {
    for (const char* code : {"", "necrosummon", "NecroBonePoison", "Necro"}) {
        misc().SelectedTree = code;
        reserve();
        EXPECT_EQ(misc().LevelUps, 0) << '"' << code << '"';
        EXPECT_EQ(misc().ReservedPoints, 0);
        EXPECT_EQ(misc().AttributePoints, 0);
        EXPECT_FALSE(anyClassWindowLoaded());
    }
}

TEST_F(RulesWindowTest, ReservePointRunsTheMilestonesOfTheNewLevel) {
    ClassWindowDouble& w = load(C::Necromancer);
    misc().SelectedTree = "NecroSummon";
    // LevelUps 3 is level 4, so the reservation arrives at level 5, the first level at which the
    // level 6 row changes colour.
    misc().LevelUps = 3;
    reserve();  // level 5: the row of level 6 opens
    EXPECT_EQ(w.rowColours(), (std::vector<std::uint32_t>{kOpen, kWhite, kWhite, kWhite, kWhite}));

    misc().LevelUps = 20;
    // Set to 0 so that the sum is plain: five points for the new level and five from the Tome make
    // 10. The milestones have to run after LevelUps is raised, or they would still see level 21.
    misc().AttributePoints = 0;
    reserve();  // level 22: the Tome's five points and the level's five
    EXPECT_EQ(misc().AttributePoints, 10);
    EXPECT_EQ(w.lbl_UnAvail->Caption(), kTomeNotice);
    EXPECT_TRUE(w.lbl_UnAvail->Visible());
}

TEST_F(RulesWindowTest, ReservePointKeepsTheNoticeAndTheReserveFlag) {
    ClassWindowDouble& w = load(C::Sorceress);
    // The reservation leads to level 2, which announces nothing, so an earlier notice must stay on
    // screen. A reserve flag that was already set is likewise left for whoever set it.
    w.showNotice("Older notice");
    misc().UseReserve = true;
    misc().SelectedTree = "SorcLight";
    reserve();
    EXPECT_TRUE(w.lbl_UnAvail->Visible());
    EXPECT_EQ(w.lbl_UnAvail->Caption(), "Older notice");
    EXPECT_TRUE(misc().UseReserve);
}

// ---- Use Reserved Point and the quest procedures ----

struct CodeTarget {
    const char* code;
    C cls;
    // The number handed to treeClick, from 1 to 3 within each class.
    int tree;
};

// clang-format off
const CodeTarget kTargets[] = {
    {"NecroSummon", C::Necromancer, 1}, {"NecroBone", C::Necromancer, 2}, {"NecroCurse", C::Necromancer, 3},
    {"AmazonJS", C::Amazon, 1},         {"AmazonPM", C::Amazon, 2},       {"AmazonBC", C::Amazon, 3},
    {"BarBarCM", C::Barbarian, 1},      {"BarBarWC", C::Barbarian, 2},    {"BarBarCS", C::Barbarian, 3},
    {"PaladinOff", C::Paladin, 1},      {"PaladinCom", C::Paladin, 2},    {"PaladinDef", C::Paladin, 3},
    {"SorcFire", C::Sorceress, 1},      {"SorcLight", C::Sorceress, 2},   {"SorcCold", C::Sorceress, 3},
};
// clang-format on

TEST_F(RulesWindowTest, UseReservedPointReplaysTheClickTheTreeCodeNames) {
    for (C c : kAllClasses) load(c);
    int index = 0;
    for (const CodeTarget& t : kTargets) {
        // Drops the clicks of earlier rounds, so that exactly one click in the right window and
        // none elsewhere can be checked for this code.
        for (C c : kAllClasses) load(c).clicks.clear();
        // Reset in every round, so the flag found in the recorded click was set by this command
        // and not by the one before.
        misc().UseReserve = false;
        misc().SelectedTree = t.code;
        misc().SelectedSkill = index;
        frm_Menu().item("mnu_UseReserve").Click();
        for (C c : kAllClasses) {
            const auto& clicks = load(c).clicks;
            if (c != t.cls) {
                EXPECT_TRUE(clicks.empty()) << t.code << " clicked in " << className(c);
                continue;
            }
            ASSERT_EQ(clicks.size(), 1u) << t.code;
            EXPECT_EQ(clicks[0].tree, t.tree) << t.code;
            EXPECT_EQ(clicks[0].index, index) << t.code;
            EXPECT_TRUE(clicks[0].useReserve) << t.code << ": the click runs with the reserve flag set";
        }
        EXPECT_EQ(misc().SelectedSkill, index);
        // Steps of 3 modulo 10 give 0, 3, 6, 9, 2, 5, 8, 1, 4, 7 and then 0 again. The fifteen
        // codes thus cover every index from 0 to 9, and neighbouring rounds differ, which exposes
        // an index kept from the previous round.
        index = (index + 3) % 10;
    }
}

// No class window is loaded beforehand; the command itself has to bring up the one that the code
// names, and no other.
TEST_F(RulesWindowTest, UseReservedPointLoadsTheNamedWindow) {
    misc().SelectedTree = "AmazonPM";
    misc().SelectedSkill = 9;
    UseReservedPoint();
    // Asked before load is used, since load would create a missing window and hide the failure.
    ASSERT_TRUE(ui::IsFormLoaded("frm_AmazonSkill"));
    ASSERT_EQ(load(C::Amazon).clicks.size(), 1u);
    EXPECT_EQ(load(C::Amazon).clicks[0].tree, 2);
    EXPECT_EQ(load(C::Amazon).clicks[0].index, 9);
    EXPECT_FALSE(ui::IsFormLoaded("frm_NecroSkill"));
}

TEST_F(RulesWindowTest, UseReservedPointWithAnUnknownCodeSetsTheFlagOnly) {
    load(C::Necromancer);
    // The codes are case-sensitive, so this one names no tree. The flag is set all the same and is
    // still set when the call returns.
    misc().SelectedTree = "necrobone";
    UseReservedPoint();
    EXPECT_TRUE(misc().UseReserve);
    EXPECT_TRUE(load(C::Necromancer).clicks.empty());
}

// Lets the same checks run for all three quests. The length of captions is also the number of
// points taken, 3 or 6. A caption names the difficulty of the next point, so Izual, with two
// points for each difficulty, repeats its texts in pairs; the last two entries are equal because
// the final point renames nothing.
struct QuestRun {
    Quest quest;
    const char* item;
    // Caption after taking point 1, 2, ... when the click grants each one.
    std::vector<std::string> captions;
};

// clang-format off
const QuestRun kQuestRuns[] = {
    {Quest::DenOfEvil, "mnu_DenOfEvil", {"&Den Of Evil (Nightmare)", "&Den Of Evil (Hell)", "&Den Of Evil (Hell)"}},
    {Quest::BookOfSkill,
     "mnu_BookOfSkill",
     {"&Book Of Skill (Nightmare)", "&Book Of Skill (Hell)", "&Book Of Skill (Hell)"}},
    {Quest::DeathOfIzual,
     "mnu_DeathOfIzual",
     {"&Death of Izual (Normal)", "&Death of Izual (Nightmare)", "&Death of Izual (Nightmare)",
      "&Death of Izual (Hell)", "&Death of Izual (Hell)", "&Death of Izual (Hell)"}},
};
// clang-format on

TEST_F(RulesWindowTest, QuestPointsCountMarkPendingRenameAndReplayTheClick) {
    ClassWindowDouble& w = load(C::Necromancer);
    // The click grants the point and clears the flag, as the real one does.
    w.onClick = [](int, int) {
        // Clearing all three is harmless to the checks below: the double has recorded the flags
        // before it calls this hook, so the click still shows its own flag as set.
        for (Quest q : {Quest::DenOfEvil, Quest::BookOfSkill, Quest::DeathOfIzual}) questPending(q) = false;
    };
    for (const QuestRun& run : kQuestRuns) {
        // Starts each quest from zero counts; without it the comparison of each count with n + 1
        // could not hold when a test has left counts behind.
        resetMisc();
        misc().SelectedTree = "NecroCurse";
        ui::MenuItem& item = frm_Menu().item(run.item);
        for (std::size_t n = 0; n < run.captions.size(); ++n) {
            // Changes with every point, so a replay that used an old skill index would show up in
            // click.index.
            misc().SelectedSkill = int(n);
            w.clicks.clear();
            item.Click();
            ASSERT_EQ(w.clicks.size(), 1u) << run.item << " point " << n + 1;
            const RecordedClick& click = w.clicks[0];
            EXPECT_EQ(click.tree, 3);
            EXPECT_EQ(click.index, int(n));
            EXPECT_FALSE(click.useReserve);
            // Counted, pending and renamed before the click runs.
            const int countAtClick = run.quest == Quest::DenOfEvil     ? click.denCount
                                     : run.quest == Quest::BookOfSkill ? click.bookCount
                                                                       : click.izualCount;
            const bool pendingAtClick = run.quest == Quest::DenOfEvil     ? click.denPending
                                        : run.quest == Quest::BookOfSkill ? click.bookPending
                                                                          : click.izualPending;
            const std::string captionAtClick = run.quest == Quest::DenOfEvil     ? click.denCaption
                                               : run.quest == Quest::BookOfSkill ? click.bookCaption
                                                                                 : click.izualCaption;
            EXPECT_EQ(countAtClick, int(n) + 1) << run.item;
            EXPECT_TRUE(pendingAtClick) << run.item;
            // The caption is compared twice, once as the click saw it and once after the command.
            // For the first Den Of Evil point both are Nightmare, so the rename comes before the
            // replay and the replay does not undo it.
            EXPECT_EQ(captionAtClick, run.captions[n]) << run.item << " point " << n + 1;
            EXPECT_EQ(item.Caption(), run.captions[n]);
            EXPECT_EQ(questCount(run.quest), int(n) + 1);
            // A quest point is no level-up, so the character level must not move.
            EXPECT_EQ(misc().LevelUps, 0);
        }
        // Checked after the whole run: the point that brings the count up to its limit is still
        // granted without a message.
        EXPECT_TRUE(fakes->messages->shown.empty());
    }
}

TEST_F(RulesWindowTest, TheLastQuestPointLeavesTheCaptionAsItWas) {
    load(C::Necromancer);
    misc().SelectedTree = "NecroBone";
    for (const QuestRun& run : kQuestRuns) {
        const int limit = questInfo(run.quest).limit;
        // One short of the limit, so this click is accepted and brings the count to the limit.
        questCount(run.quest) = limit - 1;
        ui::MenuItem& item = frm_Menu().item(run.item);
        // A text that no rule writes. If the command wrote the Hell caption once more, the text
        // would look right in the menu, but this placeholder would be gone.
        item.setCaption("as before");
        item.Click();
        EXPECT_EQ(questCount(run.quest), limit);
        EXPECT_EQ(item.Caption(), "as before") << run.item;
    }
}

TEST_F(RulesWindowTest, AQuestAtItsLimitShowsTheMessageAndChangesNothing) {
    ClassWindowDouble& w = load(C::Amazon);
    misc().SelectedTree = "AmazonPM";
    for (const QuestRun& run : kQuestRuns) {
        fakes->messages->shown.clear();
        const int limit = questInfo(run.quest).limit;
        questCount(run.quest) = limit;
        // Cleared by hand, so that a refused command which still raised the flag would be caught
        // below.
        questPending(run.quest) = false;
        ui::MenuItem& item = frm_Menu().item(run.item);
        item.setCaption(run.captions.back());

        item.Click();

        ASSERT_EQ(fakes->messages->shown.size(), 1u) << run.item;
        EXPECT_EQ(fakes->messages->shown[0].title, "No Longer valid");
        // One text serves all three quests, so the limit of the quest does not appear in it.
        EXPECT_EQ(fakes->messages->shown[0].text, "You may only complete this quest once for each level, 3 times.");
        EXPECT_EQ(fakes->messages->shown[0].buttons, ui::vbOKOnly);
        EXPECT_EQ(questCount(run.quest), limit);
        EXPECT_FALSE(questPending(run.quest));
        EXPECT_EQ(item.Caption(), run.captions.back());
        EXPECT_TRUE(w.clicks.empty()) << run.item;
    }
}

// Two windows are loaded and the tree code belongs to the Sorceress. The Necromancer ranks first
// in the milestone order, so a procedure that asked for the loaded window instead of following the
// code would click in the wrong one.
TEST_F(RulesWindowTest, QuestProceduresReplayIntoTheWindowTheCodeNames) {
    ClassWindowDouble& necro = load(C::Necromancer);
    ClassWindowDouble& sorc = load(C::Sorceress);
    misc().SelectedTree = "SorcCold";
    misc().SelectedSkill = 6;
    AddDenOfEvilPoint();
    AddBookOfSkillPoint();
    AddDeathOfIzualPoint();
    EXPECT_TRUE(necro.clicks.empty());
    ASSERT_EQ(sorc.clicks.size(), 3u);
    for (const RecordedClick& c : sorc.clicks) {
        EXPECT_EQ(c.tree, 3);
        EXPECT_EQ(c.index, 6);
    }
    // The double does not clear the flags: each procedure set its own.
    EXPECT_TRUE(sorc.clicks[0].denPending);
    // False because the Book Of Skill procedure has not run yet. The flags pile up from click to
    // click, so each click can only be checked for its own flag and for those of later procedures.
    EXPECT_FALSE(sorc.clicks[0].bookPending);
    EXPECT_TRUE(sorc.clicks[1].bookPending);
    EXPECT_FALSE(sorc.clicks[1].izualPending);
    EXPECT_TRUE(sorc.clicks[2].izualPending);
}

TEST_F(RulesWindowTest, AQuestPointWithAnUnknownCodeReplaysNothing) {
    load(C::Necromancer);
    misc().SelectedTree = "";
    AddDenOfEvilPoint();
    // Counting, marking and renaming do not depend on the tree code; only the replay does. The
    // point therefore stays pending although no click has used it.
    EXPECT_EQ(misc().DenOfEvilCount, 1);
    EXPECT_TRUE(misc().DenOfEvilPending);
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Nightmare)");
    EXPECT_TRUE(load(C::Necromancer).clicks.empty());
}

TEST_F(RulesWindowTest, RestoredQuestCaptionsFollowTheCount) {
    struct Case {
        Quest q;
        int count;
        // Compared exactly. This path writes "Book of Skill" with a small o, while the menu
        // command writes "Book Of Skill", so the expected texts of the two tests cannot be shared.
        const char* caption;  // nullptr: left as it was
    };
    // clang-format off
    const Case cases[] = {
        {Quest::DenOfEvil, 0, "&Den Of Evil (Normal)"},       {Quest::DenOfEvil, 1, "&Den Of Evil (Nightmare)"},
        {Quest::DenOfEvil, 2, "&Den Of Evil (Hell)"},         {Quest::DenOfEvil, 3, nullptr},
        {Quest::BookOfSkill, 0, "&Book of Skill (Normal)"},   {Quest::BookOfSkill, 1, "&Book of Skill (Nightmare)"},
        {Quest::BookOfSkill, 2, "&Book of Skill (Hell)"},     {Quest::BookOfSkill, 3, nullptr},
        {Quest::DeathOfIzual, 0, "&Death of Izual (Normal)"}, {Quest::DeathOfIzual, 1, "&Death of Izual (Normal)"},
        {Quest::DeathOfIzual, 2, "&Death of Izual (Nightmare)"},
        {Quest::DeathOfIzual, 3, "&Death of Izual (Nightmare)"},
        {Quest::DeathOfIzual, 4, "&Death of Izual (Hell)"},   {Quest::DeathOfIzual, 5, "&Death of Izual (Hell)"},
        {Quest::DeathOfIzual, 6, nullptr},                    {Quest::DeathOfIzual, -1, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        ui::MenuItem& item = frm_Menu().item(questInfo(c.q).menuItem);
        item.setCaption("as before");
        // For Izual the difficulty follows from count / 2: counts 2 and 3 give 1, Nightmare. The
        // count of -1 is listed because -1 / 2 is 0 in C++, so a bare division would write the
        // Normal caption instead of leaving the text alone.
        restoreQuestCaption(c.q, c.count);
        EXPECT_EQ(item.Caption(), c.caption ? c.caption : "as before") << item.name() << " at " << c.count;
    }
}

// ---- Links and Skill Stats ----

TEST_F(RulesWindowTest, LinkItemsOpenTheirAddresses) {
    struct Link {
        const char* item;
        const char* address;
    };
    // clang-format off
    const Link linksTable[] = {
        {"mnu_FenmarchEmail", links::kCreatorMail},   {"mnu_FenmarchWeb", links::kCreatorSite},
        {"mnu_QuorrelEmail", links::kRedesignerMail}, {"mnu_QuorrelSite", links::kRedesignerSite},
        {"mnu_Emberwatch", links::kGameMakerSite},    {"mnu_Gloamreach", links::kNetworkSite},
        {"mnu_Yarrowby", links::kFanSite},            {"mnu_Stockade", links::kRedesignerSite},
    };
    // clang-format on
    std::set<std::string> distinct;
    for (const Link& l : linksTable) {
        // Emptied for each item, so the comparison with a list of one address also proves that a
        // click opens nothing else.
        fakes->links->opened.clear();
        frm_Menu().item(l.item).Click();
        EXPECT_EQ(fakes->links->opened, std::vector<std::string>{l.address}) << l.item;
        distinct.insert(l.address);
        const std::string a = l.address;
        const bool mail = std::string(l.item).find("Email") != std::string::npos;
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // the address starts with the prefix. Items with Email in their name need a mail address,
        // the others a web address.
        EXPECT_EQ(a.rfind(mail ? "mailto:" : "https://", 0), 0u) << l.item << ": " << a;
    }
    // Eight items lead to seven addresses, since mnu_Stockade and mnu_QuorrelSite use the same
    // constant.
    EXPECT_EQ(distinct.size(), 7u) << "only The Stockade shares an address";
    // The menu shows the domain as a caption while the click opens the full address. They are
    // separate constants, so this guards against changing one and forgetting the other.
    EXPECT_NE(std::string(links::kNetworkSite).find(links::kNetworkDomain), std::string::npos);
    EXPECT_NE(std::string(links::kFanSite).find(links::kFanSiteDomain), std::string::npos);
    EXPECT_FALSE(frm_Menu().isVisible());
}

TEST_F(RulesWindowTest, StockadeAndTheRedesignersSiteOpenTheSameAddressFromTheirPopups) {
    ClassWindowDouble& w = load(C::Necromancer);
    // The fake uses one pick for each popup, in this order, so the first popup chooses from the
    // Links menu and the second from the Quorrel menu.
    fakes->popups->picks = {"mnu_Stockade", "mnu_QuorrelSite"};
    ui::services().popups->popup(w, frm_Menu().mnu_Links);
    ui::services().popups->popup(w, frm_Menu().mnu_Quorrel);
    ASSERT_EQ(fakes->links->opened.size(), 2u);
    EXPECT_EQ(fakes->links->opened[0], fakes->links->opened[1]);
    EXPECT_EQ(fakes->popups->shown[0].offered,
              (std::vector<std::string>{"Emberwatch", links::kNetworkDomain, links::kFanSiteDomain, "The Stockade"}));
    EXPECT_EQ(fakes->popups->shown[1].offered, (std::vector<std::string>{"Email Quorrel", "Visit Website"}));
}

TEST_F(RulesWindowTest, SkillStatsShowsAFreshStatisticsWindow) {
    misc().SelectedTree = "NecroBone";
    frm_Menu().item("mnu_SkillInfo").Click();
    ui::Form* first = ui::Forms::find("frm_SkillStats");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->parentWidget(), nullptr) << "no owner window";
    EXPECT_FALSE(first->isShownModal());
    EXPECT_EQ(statsCounters().loads, 1);
    EXPECT_EQ(statsCounters().treeAtLoad, "NecroBone");

    // A QPointer turns null when its object is destroyed, so the later check does not touch a
    // deleted form. Comparing the old address with the new would prove nothing, since a new form
    // may be placed at the same address.
    QPointer<ui::Form> old(first);
    // Changing the tree between the two clicks shows that the second window loaded with the
    // current selection and not with the one from the first click.
    misc().SelectedTree = "AmazonBC";
    frm_Menu().item("mnu_SkillInfo").Click();
    flushDeletes();
    EXPECT_TRUE(old.isNull()) << "the open statistics window is unloaded";
    ui::Form* second = ui::Forms::find("frm_SkillStats");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    // Two made and two loaded: the second click built a new form rather than loading or showing
    // the old one again.
    EXPECT_EQ(statsCounters().made, 2);
    EXPECT_EQ(statsCounters().loads, 2);
    EXPECT_EQ(statsCounters().treeAtLoad, "AmazonBC");
    EXPECT_EQ(ui::Forms::loaded().size(), 2u) << "the menu window and one statistics window";
}

// ---- Level milestones ----

void runAt(int level, bool grantTome = true) {
    // The level is not passed on; the milestones take it from misc, where level 5 is stored as
    // LevelUps 4. The value stays there after the run.
    misc().LevelUps = level - 1;
    UpdateLevelMilestones(grantTome);
}

TEST_F(RulesWindowTest, MilestonesWithoutAClassWindowDoNothing) {
    misc().AttributePoints = 3;
    // The levels cover every kind of milestone: quest notices at 3 and 24, a row at 5, Golden
    // Birds at 20 and 38, the Tome at 22, 39 and 50. Without a class window even the effects that
    // live in misc must not happen.
    for (int level : {3, 5, 20, 22, 24, 38, 39, 50}) runAt(level);
    EXPECT_EQ(misc().AttributePoints, 3);
    EXPECT_EQ(misc().GoldenBirdCount, 0);
    EXPECT_FALSE(anyClassWindowLoaded());
}

TEST_F(RulesWindowTest, RowCaptionsAreColouredFromTheLevel) {
    ClassWindowDouble& w = load(C::Necromancer);
    // A row for level n opens from level n - 1: level 16 leaves the level 18 row white and level
    // 17 opens it. The cases stand on both sides of each step.
    struct Case {
        int level;
        std::vector<std::uint32_t> colours;
    };
    // clang-format off
    const Case cases[] = {
        {1, {kWhite, kWhite, kWhite, kWhite, kWhite}},  {4, {kWhite, kWhite, kWhite, kWhite, kWhite}},
        {5, {kOpen, kWhite, kWhite, kWhite, kWhite}},   {10, {kOpen, kWhite, kWhite, kWhite, kWhite}},
        {11, {kOpen, kOpen, kWhite, kWhite, kWhite}},   {16, {kOpen, kOpen, kWhite, kWhite, kWhite}},
        {17, {kOpen, kOpen, kOpen, kWhite, kWhite}},    {22, {kOpen, kOpen, kOpen, kWhite, kWhite}},
        {23, {kOpen, kOpen, kOpen, kOpen, kWhite}},     {28, {kOpen, kOpen, kOpen, kOpen, kWhite}},
        {29, {kOpen, kOpen, kOpen, kOpen, kOpen}},      {30, {kOpen, kOpen, kOpen, kOpen, kOpen}},
        {99, {kOpen, kOpen, kOpen, kOpen, kOpen}},
    };
    // clang-format on
    constexpr std::uint32_t kStale = 0x123456;
    for (const Case& c : cases) {
        // A colour that neither kind of row uses, so the test sees that each run writes all five
        // rows, the white ones included, and does not just recolour the row that opens.
        for (ui::Label* l : w.rowCaptions) l->setForeColor(kStale);
        runAt(c.level);
        EXPECT_EQ(w.rowColours(), c.colours) << "level " << c.level;
        EXPECT_EQ(w.rowCaptions[0]->ForeColor(), kStale) << "the level 1 caption is never touched";
    }
    EXPECT_EQ(w.rowCaptions[0]->Caption(), "[  Level 1  ]");
    EXPECT_EQ(w.rowCaptions[1]->Caption(), "[  Level 6  ]");
}

// The colours are worked out anew from the level in each run, not added to what was there. Going
// from 11 to 10 therefore closes the level 12 row, and going from 30 to 4 closes all five at once.
TEST_F(RulesWindowTest, ARunAtALowerLevelWhitensTheRowsNoLongerReachable) {
    ClassWindowDouble& w = load(C::Necromancer);
    runAt(11);
    ASSERT_EQ(w.rowColours(), (std::vector<std::uint32_t>{kOpen, kOpen, kWhite, kWhite, kWhite}));
    runAt(10);  // an undo from level 11 to 10
    EXPECT_EQ(w.rowColours(), (std::vector<std::uint32_t>{kOpen, kWhite, kWhite, kWhite, kWhite}));
    runAt(30);
    runAt(4);
    EXPECT_EQ(w.rowColours(), (std::vector<std::uint32_t>{kWhite, kWhite, kWhite, kWhite, kWhite}));
}

// The count is set from the level, not raised by one: level 20 gives 1, level 38 gives 2 and level
// 48 gives 3, whatever it was before. Reaching 38 with a count of 3 gives 2, not 4. A repeated run
// at the same level thus changes nothing, unlike the Tome. Other levels leave the count alone.
TEST_F(RulesWindowTest, GoldenBirdCountIsAssignedWithItsNotice) {
    ClassWindowDouble& w = load(C::Barbarian);
    struct Case {
        int level, before, after;
        bool notice;
    };
    // clang-format off
    const Case cases[] = {
        {20, 0, 1, true}, {20, 1, 1, true}, {38, 0, 2, true}, {38, 3, 2, true}, {48, 1, 3, true},
        {48, 3, 3, true}, {19, 0, 0, false}, {21, 1, 1, false}, {37, 1, 1, false}, {49, 3, 3, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        w.lbl_UnAvail->setVisible(false);
        w.lbl_UnAvail->setCaption("");
        misc().GoldenBirdCount = c.before;
        runAt(c.level);
        EXPECT_EQ(misc().GoldenBirdCount, c.after) << "level " << c.level << " from " << c.before;
        EXPECT_EQ(w.lbl_UnAvail->Visible(), c.notice) << "level " << c.level;
        EXPECT_EQ(w.lbl_UnAvail->Caption(), c.notice ? kGoldenBirdNotice : "") << "level " << c.level;
    }
}

TEST_F(RulesWindowTest, GoldenBirdReachesLifeAtTheNextRecomputation) {
    load(C::Necromancer);
    AttributeForm& d = frm_AtrributePoints();
    // LevelUps 19 is already level 20, and the run below stores the same value, so the Golden Bird
    // is the only thing that changes between the two calculations. The difference in Life, 84 - 64
    // = 20, is therefore its effect.
    misc().LevelUps = 19;
    d.CalculateAtts();
    ASSERT_EQ(d.lbl_Life->Caption(), "64");
    runAt(20);
    EXPECT_EQ(d.lbl_Life->Caption(), "64") << "the milestones do not recompute Life";
    d.CalculateAtts();
    EXPECT_EQ(d.lbl_Life->Caption(), "84");
    EXPECT_EQ(d.lbl_Stamina->Caption(), "98");
}

// Nothing remembers that a level has already paid out, so two runs at level 22 take the points
// from 3 to 8 and then to 13. A caller that runs the milestones again at a level must pass false
// to avoid a second grant.
TEST_F(RulesWindowTest, TomeAddsFivePointsAtEachRunOfItsLevels) {
    ClassWindowDouble& w = load(C::Paladin);
    for (int level : {22, 39, 50}) {
        misc().AttributePoints = 3;
        w.lbl_UnAvail->setVisible(false);
        runAt(level);
        EXPECT_EQ(misc().AttributePoints, 8) << level;
        EXPECT_EQ(w.lbl_UnAvail->Caption(), kTomeNotice);
        EXPECT_TRUE(w.lbl_UnAvail->Visible());
        runAt(level);
        EXPECT_EQ(misc().AttributePoints, 13) << level << ": a run at the same level grants again";
    }
    // The direct neighbours of the three levels. Level 38 is a Golden Bird level too, so it also
    // shows that the bird adds no attribute points.
    for (int level : {21, 23, 38, 40, 49, 51}) {
        misc().AttributePoints = 3;
        runAt(level);
        EXPECT_EQ(misc().AttributePoints, 3) << level;
    }
}

TEST_F(RulesWindowTest, TomeNotGrantedAnewAddsNothingAndShowsNothing) {
    ClassWindowDouble& w = load(C::Necromancer);
    for (int level : {22, 39, 50}) {
        misc().AttributePoints = 3;
        w.lbl_UnAvail->setCaption("earlier");
        w.lbl_UnAvail->setVisible(false);
        // Caption, visibility and timer are all put in a known state first, because a notice shown
        // by mistake would change every one of them.
        w.tim_Unavail.setEnabled(false);
        runAt(level, false);
        EXPECT_EQ(misc().AttributePoints, 3) << level;
        EXPECT_FALSE(w.lbl_UnAvail->Visible()) << level;
        EXPECT_EQ(w.lbl_UnAvail->Caption(), "earlier") << level;
        EXPECT_FALSE(w.tim_Unavail.Enabled()) << level;
    }
    // Everything else still runs.
    runAt(23, false);
    EXPECT_EQ(w.rowColours(), (std::vector<std::uint32_t>{kOpen, kOpen, kOpen, kOpen, kWhite}));
    runAt(20, false);
    EXPECT_EQ(misc().GoldenBirdCount, 1);
    EXPECT_EQ(w.lbl_UnAvail->Caption(), kGoldenBirdNotice);
    // No Den Of Evil point has been taken in this test, so the level 3 notice applies, and it
    // replaces the Golden Bird text from the run before.
    runAt(3, false);
    EXPECT_EQ(w.lbl_UnAvail->Caption(),
              "Den Of Evil (Normal) quest skill point is now available.  Right click to use.");
}

TEST_F(RulesWindowTest, TomePastTheSixteenBitRangeIsSkippedButAnnounced) {
    ClassWindowDouble& w = load(C::Necromancer);
    // The last value that still fits: 32762 + 5 = 32767, the largest signed 16-bit number.
    misc().AttributePoints = 32762;
    runAt(22);
    EXPECT_EQ(misc().AttributePoints, 32767);
    w.lbl_UnAvail->setVisible(false);
    // One more would give 32768, so the five points are dropped as a whole rather than cut down to
    // the maximum. The notice does not depend on the sum and appears either way.
    misc().AttributePoints = 32763;
    runAt(22);
    EXPECT_EQ(misc().AttributePoints, 32763);
    EXPECT_TRUE(w.lbl_UnAvail->Visible());
    EXPECT_EQ(w.lbl_UnAvail->Caption(), kTomeNotice);
}

TEST_F(RulesWindowTest, TomeLeavesTheAttributeDialogCaption) {
    load(C::Necromancer);
    AttributeForm& d = frm_AtrributePoints();
    misc().AttributePoints = 3;
    // The milestone raises the number in misc to 8 but does not write to the dialog, even when it
    // is loaded. Bringing the label up to date is left to others; a reservation, for one, does it.
    d.lbl_Points->setCaption("Attribute Points - 3");
    runAt(39);
    EXPECT_EQ(misc().AttributePoints, 8);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 3");
}

// Den Of Evil and Book Of Skill are announced only when the count equals the number of earlier
// difficulties: level 25 needs exactly 1 Den point. Izual differs: level 24 accepts 0 or 1, level
// 40 announces at 0 and at 3 but not at 4, and level 59 announces at 4 and 5 but not at 3 or 6.
// The counts of the other quests play no part, as level 3 with 0/2/5 shows.
TEST_F(RulesWindowTest, QuestAnnouncementsWithTheirCountConditions) {
    ClassWindowDouble& w = load(C::Amazon);
    struct Case {
        int level, den, book, izual;
        const char* notice;  // nullptr: none
    };
    // The texts are compared exactly, including the two spaces before "Right click".
    const char* den1 = "Den Of Evil (Normal) quest skill point is now available.  Right click to use.";
    const char* den2 = "Den Of Evil (Nightmare) quest skill point is now available.  Right click to use.";
    const char* den3 = "Den Of Evil (Hell) quest skill point is now available.  Right click to use.";
    const char* book1 = "Book Of Skill (Normal) quest skill point is now available.  Right click to use.";
    const char* book2 = "Book Of Skill (Nightmare) quest skill point is now available.  Right click to use.";
    const char* book3 = "Book Of Skill (Hell) quest skill point is now available.  Right click to use.";
    const char* iz1 = "Death of Izual (Normal) quest skill point is now available.  Right click to use.";
    const char* iz2 = "Death of Izual (Nightmare) quest skill point is now available.  Right click to use.";
    const char* iz3 = "Death of Izual (Hell) quest skill point is now available.  Right click to use.";
    // clang-format off
    const Case cases[] = {
        {3, 0, 0, 0, den1},    {3, 1, 0, 0, nullptr},  {3, 0, 2, 5, den1},
        {25, 1, 0, 0, den2},   {25, 0, 0, 0, nullptr}, {25, 2, 0, 0, nullptr},
        {41, 2, 0, 0, den3},   {41, 0, 0, 0, nullptr}, {41, 1, 0, 0, nullptr}, {41, 3, 0, 0, nullptr},
        {15, 0, 0, 0, book1},  {15, 0, 1, 0, nullptr},
        {30, 0, 1, 0, book2},  {30, 0, 0, 0, nullptr}, {30, 0, 2, 0, nullptr},
        {45, 0, 2, 0, book3},  {45, 0, 3, 0, nullptr},
        {24, 0, 0, 0, iz1},    {24, 0, 0, 1, iz1},     {24, 0, 0, 2, nullptr},
        {40, 0, 0, 0, iz2},    {40, 0, 0, 3, iz2},     {40, 0, 0, 4, nullptr}, {40, 0, 0, 6, nullptr},
        {59, 0, 0, 4, iz3},    {59, 0, 0, 5, iz3},     {59, 0, 0, 3, nullptr}, {59, 0, 0, 6, nullptr},
        {23, 0, 0, 0, nullptr}, {2, 0, 0, 0, nullptr}, {4, 0, 0, 0, nullptr},  {60, 0, 0, 4, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Since some cases expect no notice, the line starts hidden with a text that no rule
        // writes; either change would give away an unwanted notice.
        w.lbl_UnAvail->setCaption("untouched");
        w.lbl_UnAvail->setVisible(false);
        misc().DenOfEvilCount = c.den;
        misc().BookOfSkillCount = c.book;
        misc().DeathOfIzualCount = c.izual;
        runAt(c.level);
        const std::string where = "level " + std::to_string(c.level) + ", counts " + std::to_string(c.den) + "/" +
                                  std::to_string(c.book) + "/" + std::to_string(c.izual);
        EXPECT_EQ(w.lbl_UnAvail->Caption(), c.notice ? c.notice : "untouched") << where;
        EXPECT_EQ(w.lbl_UnAvail->Visible(), c.notice != nullptr) << where;
    }
}

TEST_F(RulesWindowTest, ANoticeReplacesTheLineAndRestartsItsTimer) {
    ClassWindowDouble& w = load(C::Necromancer);
    ASSERT_FALSE(w.lbl_UnAvail->Visible());
    ASSERT_FALSE(w.tim_Unavail.Enabled());
    EXPECT_EQ(w.tim_Unavail.Interval(), 5000);

    runAt(3);
    EXPECT_TRUE(w.lbl_UnAvail->Visible());
    EXPECT_TRUE(w.tim_Unavail.Enabled());
    // A range rather than an exact value, as some time passes between the start of the timer and
    // this check.
    EXPECT_GT(w.tim_Unavail.remainingMs(), 4900);
    EXPECT_LE(w.tim_Unavail.remainingMs(), 5000);

    // A notice while another is showing starts the five seconds again.
    w.showNotice("A refusal");
    // Lets the remaining time fall to about 4700 ms, which the next line confirms. A reading above
    // 4900 after the second notice can then only come from a restart; a timer that simply ran on
    // would stay below 4750.
    QThread::msleep(300);
    ASSERT_LT(w.tim_Unavail.remainingMs(), 4750);
    runAt(15);
    EXPECT_EQ(w.lbl_UnAvail->Caption(),
              "Book Of Skill (Normal) quest skill point is now available.  Right click to use.");
    EXPECT_TRUE(w.lbl_UnAvail->Visible());
    EXPECT_TRUE(w.tim_Unavail.Enabled());
    EXPECT_GT(w.tim_Unavail.remainingMs(), 4900);

    // The tick hides the line; a later notice shows it again.
    w.tim_Unavail.fire();
    ASSERT_FALSE(w.lbl_UnAvail->Visible());
    runAt(20);
    EXPECT_TRUE(w.lbl_UnAvail->Visible());
    EXPECT_EQ(w.lbl_UnAvail->Caption(), kGoldenBirdNotice);
    EXPECT_GT(w.tim_Unavail.remainingMs(), 4900);
}

TEST_F(RulesWindowTest, ALevelWithoutANoticeLeavesTheLine) {
    ClassWindowDouble& w = load(C::Necromancer);
    // Written straight to the label instead of through showNotice, so the timer stays off and a
    // run that started it would be seen. Levels 5, 11 and 23 open rows, which must not disturb the
    // line either.
    w.lbl_UnAvail->setCaption("A refusal");
    w.lbl_UnAvail->setVisible(true);
    for (int level : {1, 2, 4, 5, 11, 21, 23, 26, 60, 99}) {
        runAt(level);
        EXPECT_EQ(w.lbl_UnAvail->Caption(), "A refusal") << level;
        EXPECT_TRUE(w.lbl_UnAvail->Visible()) << level;
        EXPECT_FALSE(w.tim_Unavail.Enabled()) << level;
    }
}

TEST_F(RulesWindowTest, WithTwoClassWindowsOnlyTheFirstOfTheMilestoneOrderChanges) {
    struct Pair {
        C first, second;  // first in the order Necromancer, Sorceress, Paladin, Barbarian, Amazon
    };
    // clang-format off
    const Pair pairs[] = {
        {C::Necromancer, C::Amazon}, {C::Sorceress, C::Amazon},      {C::Paladin, C::Barbarian},
        {C::Barbarian, C::Amazon},   {C::Necromancer, C::Sorceress}, {C::Sorceress, C::Paladin},
    };
    // clang-format on
    for (const Pair& p : pairs) {
        // The previous pair has to go completely, and misc has to be reset, because the Tome check
        // below expects exactly five points and so depends on a start from zero.
        ui::Forms::unloadAll();
        flushDeletes();
        resetMisc();
        // Loaded in the other order: the order of asking decides, not of loading.
        ClassWindowDouble& second = load(p.second);
        ClassWindowDouble& first = load(p.first);
        const std::string which = std::string(className(p.first)) + " + " + className(p.second);

        runAt(5);
        EXPECT_EQ(first.rowCaptions[1]->ForeColor(), kOpen) << which;
        EXPECT_EQ(second.rowCaptions[1]->ForeColor(), kWhite) << which;

        // Starts from 0 points, since the run at level 5 grants none. Applying the Tome once for
        // each loaded window would give 10 instead of 5.
        runAt(22);
        EXPECT_EQ(misc().AttributePoints, 5) << which << ": one window, one Tome";
        EXPECT_TRUE(first.lbl_UnAvail->Visible()) << which;
        EXPECT_EQ(first.lbl_UnAvail->Caption(), kTomeNotice) << which;
        EXPECT_FALSE(second.lbl_UnAvail->Visible()) << which;
        EXPECT_EQ(second.lbl_UnAvail->Caption(), "") << which;
        // The window that comes second must show no trace of the notice: no text, no visible line
        // and no running timer.
        EXPECT_FALSE(second.tim_Unavail.Enabled()) << which;
    }
}

}  // namespace
}  // namespace skw::testing
