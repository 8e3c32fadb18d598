// The attribute dialog as a real window over a stand-in class window:
// allocating and taking back points with the mouse, Undo Last, Close, Esc,
// the hover frame, the base values written at creation and the derived Life,
// Stamina and Mana.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/attribute_form.h"
#include "rules/core/formulas.h"
#include "rules/core/misc_state.h"
#include "tests/windows/rules_window_double.h"

namespace skw::testing {
namespace {

// Fixture for driving the dialog through mouse and key events and reading the results back from
// its captions, its history list and the shared counters in misc(). Tests set those counters
// before the dialog is opened or created, because both steps read them.
class AttributeDialogTest : public RulesWindowTest {
protected:
    // What the class window does before it shows the dialog.
    AttributeForm& open() {
        // The first call creates the form and a later call returns the same one while it stays
        // loaded, so calling open() again keeps earlier values and history. Buttons, points
        // caption and derived stats are refreshed here because creation happens only once while
        // the counters may have changed since.
        AttributeForm& d = frm_AtrributePoints();
        d.setButtonsVisible(misc().AttributePoints != 0);
        d.lbl_Points->setCaption("Attribute Points - " + std::to_string(misc().AttributePoints));
        d.CalculateAtts();
        // ShowModal has to return with the dialog still showing, as the tests send their presses
        // afterwards. That relies on the modal double, which records the form name in
        // fakes->modal->shown.
        d.ShowModal();
        return d;
    }

    // Copies the history list from oldest to newest, so back() is the entry a take-back would
    // remove. Entries read as number, colon, attribute name.
    static std::vector<std::string> entries(const AttributeForm& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.lb_Attributes->ListCount(); ++i) out.push_back(d.lb_Attributes->List(i));
        return out;
    }

    // The order is Strength, Dexterity, Vitality, Energy. Expected lists throughout the tests
    // depend on it, and buttonsVisible() uses the same order.
    static std::vector<std::string> values(const AttributeForm& d) {
        return {d.lbl_Strength->Caption(), d.lbl_Dexterity->Caption(), d.lbl_Vitality->Caption(),
                d.lbl_Energy->Caption()};
    }

    // The order is Life, Stamina, Mana. The captions are compared as text, so a rounding or
    // formatting change shows up here as well as a wrong number.
    static std::vector<std::string> derived(const AttributeForm& d) {
        return {d.lbl_Life->Caption(), d.lbl_Stamina->Caption(), d.lbl_Mana->Caption()};
    }

    static std::vector<bool> buttonsVisible(const AttributeForm& d) {
        return {d.img_Strength->Visible(), d.img_Dexterity->Visible(), d.img_Vitality->Visible(),
                d.img_Energy->Visible()};
    }

    // Vectors cannot be initialised inside the class as plain static const members, so the
    // definitions follow the class. Comparing whole vectors also catches a state where just some
    // of the four buttons are hidden.
    static const std::vector<bool> kAllShown, kAllHidden;
};

const std::vector<bool> AttributeDialogTest::kAllShown{true, true, true, true};
const std::vector<bool> AttributeDialogTest::kAllHidden{false, false, false, false};

// LevelUps counts levels gained, so 1 means character level 2. From the level 1 base of 45, 79 and
// 25, one level-up adds 1 Life, 1 Stamina and 2 Mana, which gives the opening 46, 80 and 27.
TEST_F(AttributeDialogTest, NecromancerAtLevelTwoPutsFivePointsIntoVitality) {
    load(CharClass::Necromancer);
    misc().LevelUps = 1;
    misc().AttributePoints = 5;
    AttributeForm& d = open();

    EXPECT_EQ(fakes->modal->shown, std::vector<std::string>{"frm_AtrributePoints"});
    EXPECT_EQ(values(d), (std::vector<std::string>{"15", "25", "15", "25"}));
    EXPECT_EQ(buttonsVisible(d), kAllShown);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 5");
    EXPECT_EQ(derived(d), (std::vector<std::string>{"46", "80", "27"}));

    // The fifth press spends the last point, which must also hide the buttons. Each Vitality point
    // gives this class 2 Life and 1 Stamina: 46 + 10 = 56 and 80 + 5 = 85, with Mana unchanged.
    for (int i = 0; i < 5; ++i) press(*d.img_Vitality);

    EXPECT_EQ(d.lbl_Vitality->Caption(), "20");
    EXPECT_EQ(entries(d),
              (std::vector<std::string>{"1: Vitality", "2: Vitality", "3: Vitality", "4: Vitality", "5: Vitality"}));
    EXPECT_EQ(d.lb_Attributes->ListIndex(), 4) << "the newest entry is selected";
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 0");
    EXPECT_EQ(buttonsVisible(d), kAllHidden);
    EXPECT_EQ(derived(d), (std::vector<std::string>{"56", "85", "27"}));
    EXPECT_EQ(values(d), (std::vector<std::string>{"15", "25", "20", "25"}));
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 5);
}

// Four different buttons are pressed once each, with Energy before Vitality, so a swapped handler
// would show both in the values and in the order of the history.
TEST_F(AttributeDialogTest, EachButtonRaisesItsOwnAttribute) {
    load(CharClass::Sorceress);
    misc().AttributePoints = 4;
    AttributeForm& d = open();
    press(*d.img_Strength);
    press(*d.img_Dexterity);
    press(*d.img_Energy);
    press(*d.img_Vitality);
    EXPECT_EQ(values(d), (std::vector<std::string>{"11", "26", "11", "36"}));
    EXPECT_EQ(entries(d), (std::vector<std::string>{"1: Strength", "2: Dexterity", "3: Energy", "4: Vitality"}));
    // Sorceress at level 1: Life 2 x 1 + 40, Stamina 1 + 74, Mana 2 x 1 + 35.
    EXPECT_EQ(derived(d), (std::vector<std::string>{"42", "75", "37"}));
}

// The expected numbers fit 1.5 Mana per Energy point above 15, with the gain rounded before the
// base is added. One point: 1.5 becomes 2, so 17. Three points: 4.5 becomes 4, so 19. Five points:
// 7.5 becomes 8, so 23. Rounding the sum instead would give 16, 20 and 22 for those, and rounding
// halves up would give 20 at three points.
TEST_F(AttributeDialogTest, AmazonManaRoundsHalvesToEven) {
    load(CharClass::Amazon);
    misc().AttributePoints = 5;
    AttributeForm& d = open();
    const char* mana[] = {"17", "18", "19", "21", "23"};  // Energy 16 to 20
    for (const char* m : mana) {
        press(*d.img_Energy);
        EXPECT_EQ(d.lbl_Mana->Caption(), m) << "Energy " << d.lbl_Energy->Caption();
    }
}

TEST_F(AttributeDialogTest, LeftPressWithoutPointsOnlyRefreshes) {
    load(CharClass::Paladin);
    misc().AttributePoints = 0;
    AttributeForm& d = open();
    // open() has just hidden the buttons because there are no points, so they are forced back to
    // make the press possible. The press must then hide them again without adding an entry or
    // driving the counter below zero.
    d.setButtonsVisible(true);
    press(*d.img_Strength);
    EXPECT_EQ(values(d), (std::vector<std::string>{"25", "20", "25", "15"}));
    EXPECT_TRUE(entries(d).empty());
    EXPECT_EQ(misc().AttributePoints, 0);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(buttonsVisible(d), kAllHidden);
}

// The history decides what is taken back, not the button under the mouse. Strength is pressed once
// and Vitality twice, so a right press on Strength must lower Vitality from 17 to 16 and leave
// Strength at 16.
TEST_F(AttributeDialogTest, RightPressTakesBackTheNewestEntryWhicheverButton) {
    load(CharClass::Necromancer);
    misc().AttributePoints = 5;
    AttributeForm& d = open();
    press(*d.img_Strength);
    press(*d.img_Vitality);
    press(*d.img_Vitality);

    rightPress(*d.img_Strength);

    EXPECT_EQ(values(d), (std::vector<std::string>{"16", "25", "16", "25"})) << "Vitality falls, not Strength";
    EXPECT_EQ(entries(d), (std::vector<std::string>{"1: Strength", "2: Vitality"}));
    // After a mouse take-back the selection moves to the new last entry, index 1 of two. Undo Last
    // differs here and leaves nothing selected.
    EXPECT_EQ(d.lb_Attributes->ListIndex(), 1);
    EXPECT_EQ(misc().AttributePoints, 3);
    EXPECT_EQ(misc().AttributesSpent, 2);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 3");
    // One Vitality point remains at level 1: Life 45 + 2 = 47 and Stamina 79 + 1 = 80. Mana stays
    // at its base of 25.
    EXPECT_EQ(derived(d), (std::vector<std::string>{"47", "80", "25"}));

    // The middle button takes back too.
    press(*d.img_Energy, Qt::MiddleButton);
    EXPECT_EQ(entries(d), (std::vector<std::string>{"1: Strength"}));
    EXPECT_EQ(values(d), (std::vector<std::string>{"16", "25", "15", "25"}));
    EXPECT_EQ(misc().AttributePoints, 4);
}

// Visibility follows the points counter in both directions: spending the single point hides the
// buttons, and the refund from 0 to 1 brings them back. The right press is delivered to a button
// that is hidden at that moment.
TEST_F(AttributeDialogTest, TakingBackTheLastPointShowsTheButtonsAgain) {
    load(CharClass::Barbarian);
    misc().AttributePoints = 1;
    AttributeForm& d = open();
    press(*d.img_Dexterity);
    ASSERT_EQ(buttonsVisible(d), kAllHidden);
    rightPress(*d.img_Vitality);
    EXPECT_EQ(buttonsVisible(d), kAllShown);
    EXPECT_EQ(d.lbl_Dexterity->Caption(), "20");
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 1");
}

TEST_F(AttributeDialogTest, TakingBackAtTheBaseValueKeepsTheValueAndRefunds) {
    load(CharClass::Necromancer);
    misc().AttributePoints = 2;
    AttributeForm& d = open();
    press(*d.img_Energy);
    // The caption is itself the stored value, so writing it changes what the take-back sees.
    // Energy goes from 26 to the Necromancer base of 25 while its history entry remains.
    d.lbl_Energy->setCaption("25");  // as Reset leaves it under an old entry

    rightPress(*d.img_Energy);

    // The base value is a floor: Energy must not drop to 24. The entry is still removed and the
    // point returned, so points go from 1 back to 2 and spent from 1 to 0.
    EXPECT_EQ(d.lbl_Energy->Caption(), "25");
    EXPECT_TRUE(entries(d).empty());
    EXPECT_EQ(misc().AttributePoints, 2);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

// Both ways of taking back are tried on an empty history. Neither may refund, or points would
// appear that were never spent: 3 must stay 3 and spent must not go to -1.
TEST_F(AttributeDialogTest, EmptyHistoryTakeBackChangesNothing) {
    load(CharClass::Amazon);
    misc().AttributePoints = 3;
    misc().AttributesSpent = 0;
    AttributeForm& d = open();
    const auto before = values(d);

    rightPress(*d.img_Strength);
    click(*d.lbl_UndoLastAtt);

    EXPECT_EQ(values(d), before);
    EXPECT_TRUE(entries(d).empty());
    EXPECT_EQ(misc().AttributePoints, 3);
    EXPECT_EQ(misc().AttributesSpent, 0);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 3");
}

// The dialog is only created, not opened, and no class is loaded. Undo Last must therefore stop at
// the empty history before it refunds, without help from a class lookup.
TEST_F(AttributeDialogTest, EmptyHistoryRefundsNothingEvenWithoutAClassWindow) {
    misc().AttributePoints = 3;
    AttributeForm& d = frm_AtrributePoints();
    click(*d.lbl_UndoLastAtt);
    EXPECT_EQ(misc().AttributePoints, 3);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

TEST_F(AttributeDialogTest, ATakenBackNumberIsGivenToTheNextAllocation) {
    load(CharClass::Paladin);
    misc().AttributePoints = 10;
    AttributeForm& d = open();
    // Seven presses give Strength, Dexterity and Vitality two points each and Energy one, from a
    // Paladin base of 25, 20, 25 and 15.
    for (ui::Picture* b : {d.img_Strength, d.img_Dexterity, d.img_Vitality, d.img_Energy, d.img_Strength,
                           d.img_Dexterity, d.img_Vitality})
        press(*b);
    ASSERT_EQ(entries(d).back(), "7: Vitality");

    // Removing entry 7 leaves six, so the next allocation is numbered 7 again and the list has no
    // gap or duplicate. Vitality falls from 27 to 26 and Energy rises from 16 to 17, while spent
    // goes 7, 6, 7.
    rightPress(*d.img_Dexterity);
    press(*d.img_Energy);

    EXPECT_EQ(entries(d), (std::vector<std::string>{"1: Strength", "2: Dexterity", "3: Vitality", "4: Energy",
                                                    "5: Strength", "6: Dexterity", "7: Energy"}));
    EXPECT_EQ(values(d), (std::vector<std::string>{"27", "22", "26", "17"}));
    EXPECT_EQ(misc().AttributesSpent, 7);
    EXPECT_EQ(misc().AttributePoints, 3);
}

TEST_F(AttributeDialogTest, UndoLastRefundsAndLeavesNoEntrySelected) {
    load(CharClass::Necromancer);
    misc().LevelUps = 1;
    misc().AttributePoints = 3;
    AttributeForm& d = open();
    for (int i = 0; i < 3; ++i) press(*d.img_Vitality);
    ASSERT_EQ(buttonsVisible(d), kAllHidden);
    // Level 2 Life of 46 plus 2 for each of three Vitality points. Undoing one brings it to 50,
    // and Stamina from 83 to 82.
    ASSERT_EQ(d.lbl_Life->Caption(), "52");

    click(*d.lbl_UndoLastAtt);

    EXPECT_EQ(d.lbl_Vitality->Caption(), "17");
    EXPECT_EQ(entries(d), (std::vector<std::string>{"1: Vitality", "2: Vitality"}));
    // No selection, unlike a right press, which selects the entry that is now last.
    EXPECT_EQ(d.lb_Attributes->ListIndex(), -1);
    EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 1");
    EXPECT_EQ(misc().AttributePoints, 1);
    EXPECT_EQ(misc().AttributesSpent, 2);
    EXPECT_EQ(buttonsVisible(d), kAllShown);
    EXPECT_EQ(d.lbl_Life->Caption(), "50");
    EXPECT_EQ(d.lbl_Stamina->Caption(), "82");
}

// Two class windows are loaded to show that Close clears the marks on both, not just on the one
// whose class supplies the values. The first Close happens with one point left and must leave the
// marks on; the second happens with none.
TEST_F(AttributeDialogTest, CloseHidesTheNewAttributeMarksOnlyWithNoPointsLeft) {
    ClassWindowDouble& necro = load(CharClass::Necromancer);
    ClassWindowDouble& amazon = load(CharClass::Amazon);
    for (ClassWindowDouble* w : {&necro, &amazon}) {
        w->lbl_NewAttributes->setVisible(true);
        w->img_NewAtts->setVisible(true);
    }
    misc().AttributePoints = 2;
    AttributeForm& d = open();
    press(*d.img_Strength);

    click(*d.lbl_Close);
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(ui::IsFormLoaded("frm_AtrributePoints")) << "Close only hides";
    for (ClassWindowDouble* w : {&necro, &amazon}) {
        EXPECT_TRUE(w->lbl_NewAttributes->Visible()) << w->formName();
        EXPECT_TRUE(w->img_NewAtts->Visible()) << w->formName();
    }

    // The same form is shown again, so the reference d stays valid and the remaining point can be
    // spent on top of the earlier one.
    open();
    press(*d.img_Strength);
    click(*d.lbl_Close);
    EXPECT_FALSE(d.isVisible());
    for (ClassWindowDouble* w : {&necro, &amazon}) {
        EXPECT_FALSE(w->lbl_NewAttributes->Visible()) << w->formName() << ": every loaded window";
        EXPECT_FALSE(w->img_NewAtts->Visible()) << w->formName();
    }
    // Hidden, not reset: the values and history wait for the next opening.
    EXPECT_EQ(entries(d), (std::vector<std::string>{"1: Strength", "2: Strength"}));
}

TEST_F(AttributeDialogTest, EscapeOnTheWindowOrItsListHidesWithoutTouchingTheMarks) {
    ClassWindowDouble& w = load(CharClass::Necromancer);
    w.lbl_NewAttributes->setVisible(true);
    w.img_NewAtts->setVisible(true);
    // The single point is spent first, so the counter is 0 and Close would clear the marks here.
    // Marks that survive Esc therefore prove that Esc takes a different path.
    misc().AttributePoints = 1;
    AttributeForm& d = open();
    press(*d.img_Dexterity);
    ASSERT_EQ(misc().AttributePoints, 0);

    key(&d, Qt::Key_A, "a");
    EXPECT_TRUE(d.isVisible()) << "other keys are not handled";
    key(&d, Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(w.lbl_NewAttributes->Visible());
    EXPECT_TRUE(w.img_NewAtts->Visible());

    open();
    ASSERT_TRUE(d.isVisible());
    // The key goes to the list's own widget, since a list holding the focus receives keys before
    // the window does. Esc has to work from there too.
    key(d.lb_Attributes->widget(), Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(w.lbl_NewAttributes->Visible());
    EXPECT_TRUE(w.img_NewAtts->Visible());
    EXPECT_TRUE(ui::IsFormLoaded("frm_AtrributePoints"));
    EXPECT_EQ(d.lbl_Dexterity->Caption(), "26");
}

TEST_F(AttributeDialogTest, HoverFrameAndButtonColours) {
    load(CharClass::Necromancer);
    AttributeForm& d = open();
    // The frame is parked outside the window until a button is hovered, and returns to this
    // position when the mouse reaches the bare window.
    EXPECT_EQ(d.sh_Highlight->Left(), -1000);
    EXPECT_EQ(d.sh_Highlight->Top(), -1000);
    EXPECT_EQ(d.sh_Highlight->Width(), 510);
    EXPECT_EQ(d.sh_Highlight->Height(), 510);

    struct Place {
        ui::Picture* button;
        int left, top;
    };
    for (const Place& p : {Place{d.img_Strength, 1845, 360}, Place{d.img_Dexterity, 1845, 1275},
                           Place{d.img_Vitality, 1845, 2205}, Place{d.img_Energy, 1845, 3120}}) {
        hover(*p.button);
        EXPECT_EQ(d.sh_Highlight->Left(), p.left) << p.button->name();
        EXPECT_EQ(d.sh_Highlight->Top(), p.top) << p.button->name();
    }

    // Value labels and pictures change nothing.
    hover(*d.lbl_Vitality);
    // The frame still stands at the Energy position from the last loop step, so these two hovers
    // must neither move nor park it.
    hover(d.get<ui::Picture>("Image4"));
    EXPECT_EQ(d.sh_Highlight->Left(), 1845);
    EXPECT_EQ(d.sh_Highlight->Top(), 3120);

    // The hovered label turns white and the other goes back to pale gold, so moving straight from
    // one to the other never leaves both lit.
    hover(*d.lbl_Close);
    EXPECT_EQ(d.lbl_Close->ForeColor(), ui::kWhite);
    EXPECT_EQ(d.lbl_UndoLastAtt->ForeColor(), ui::kPaleGold);
    hover(*d.lbl_UndoLastAtt);
    EXPECT_EQ(d.lbl_UndoLastAtt->ForeColor(), ui::kWhite);
    EXPECT_EQ(d.lbl_Close->ForeColor(), ui::kPaleGold);
    EXPECT_EQ(d.sh_Highlight->Left(), 1845) << "the frame stays until the bare window is reached";

    hoverForm(d, 300, 3000);
    EXPECT_EQ(d.sh_Highlight->Left(), -1000);
    EXPECT_EQ(d.sh_Highlight->Top(), -1000);
    EXPECT_EQ(d.lbl_UndoLastAtt->ForeColor(), ui::kPaleGold);
    EXPECT_EQ(d.lbl_Close->ForeColor(), ui::kPaleGold);
}

// One row of expected captions per class. The values are written out rather than taken from
// baseAttributes(), so an error in that table cannot hide itself.
struct BaseCase {
    CharClass cls;
    std::vector<std::string> values;   // Strength, Dexterity, Vitality, Energy
    std::vector<std::string> derived;  // Life, Stamina, Mana at level 1
};

TEST_F(AttributeDialogTest, CreationWritesTheLoadedClassesBaseValues) {
    // clang-format off
    const BaseCase cases[] = {
        {CharClass::Amazon, {"20", "25", "20", "15"}, {"50", "84", "15"}},
        {CharClass::Barbarian, {"30", "20", "25", "10"}, {"55", "91", "10"}},
        {CharClass::Necromancer, {"15", "25", "15", "25"}, {"45", "79", "25"}},
        {CharClass::Paladin, {"25", "20", "25", "15"}, {"55", "89", "15"}},
        {CharClass::Sorceress, {"10", "25", "10", "35"}, {"40", "74", "35"}},
    };
    // clang-format on
    for (const BaseCase& c : cases) {
        // Base values are written at creation, so a dialog kept from the previous case would show
        // the previous class. Unloading and flushing the deletions comes before the next load to
        // give each case a new form.
        ui::Forms::unloadAll();
        flushDeletes();
        resetMisc();
        misc().AttributePoints = 7;
        load(c.cls);
        // open() is avoided on purpose: it sets the points caption and recalculates, which would
        // hide a creation step that failed to do so.
        AttributeForm& d = frm_AtrributePoints();
        EXPECT_FALSE(d.isVisible()) << "created hidden";
        EXPECT_EQ(values(d), c.values) << className(c.cls);
        EXPECT_EQ(derived(d), c.derived) << className(c.cls);
        EXPECT_EQ(d.lbl_Points->Caption(), "Attribute Points - 7") << className(c.cls);
        EXPECT_TRUE(entries(d).empty());
        EXPECT_EQ(misc().AttributePoints, 7) << "the load changes no counter";
    }
}

// The pairs fix the whole order. Amazon precedes Barbarian, Barbarian precedes Necromancer,
// Necromancer precedes Paladin and Paladin precedes Sorceress, and the other two rows agree with
// that chain.
TEST_F(AttributeDialogTest, WithTwoClassWindowsTheFirstOfTheAttributeOrderDecides) {
    struct Pair {
        CharClass first, second, decides;
    };
    // clang-format off
    const Pair pairs[] = {
        {CharClass::Necromancer, CharClass::Amazon, CharClass::Amazon},
        {CharClass::Sorceress, CharClass::Paladin, CharClass::Paladin},
        {CharClass::Paladin, CharClass::Necromancer, CharClass::Necromancer},
        {CharClass::Necromancer, CharClass::Barbarian, CharClass::Barbarian},
        {CharClass::Sorceress, CharClass::Barbarian, CharClass::Barbarian},
        {CharClass::Barbarian, CharClass::Amazon, CharClass::Amazon},
    };
    // clang-format on
    for (const Pair& p : pairs) {
        // Loaded in both orders: the order of asking decides, not of loading.
        for (bool swap : {false, true}) {
            ui::Forms::unloadAll();
            flushDeletes();
            resetMisc();
            load(swap ? p.second : p.first);
            load(swap ? p.first : p.second);
            const BaseAttributes b = baseAttributes(p.decides);
            AttributeForm& d = frm_AtrributePoints();
            EXPECT_EQ(values(d), (std::vector<std::string>{std::to_string(b.strength), std::to_string(b.dexterity),
                                                           std::to_string(b.vitality), std::to_string(b.energy)}))
                << className(p.first) << " and " << className(p.second);
            // The two zeros match the counters after resetMisc(): no level-ups and no Golden
            // Birds. Life and Mana are checked as well as the base values, so the formulas must
            // pick the same class.
            const Derived expected = derivedStats(p.decides, b.vitality, b.energy, 0, 0);
            EXPECT_EQ(d.lbl_Life->Caption(), std::to_string(expected.life));
            EXPECT_EQ(d.lbl_Mana->Caption(), std::to_string(expected.mana));
        }
    }
}

TEST_F(AttributeDialogTest, BaseValuesBelongToTheClassLoadedAtCreation) {
    load(CharClass::Necromancer);
    frm_AtrributePoints();
    // The Necromancer window goes away while the dialog stays loaded, which separates values
    // stored at creation from formulas that look up the class on every calculation.
    ui::Forms::unload("frm_NecroSkill");
    flushDeletes();
    load(CharClass::Sorceress);
    AttributeForm& d = frm_AtrributePoints();
    EXPECT_EQ(values(d), (std::vector<std::string>{"15", "25", "15", "25"})) << "written only when created";
    d.CalculateAtts();
    // Energy still shows the Necromancer's 25, which is 10 below the Sorceress base of 35. At 2
    // Mana per point that is 35 - 20 = 15, so the gain can be negative.
    EXPECT_EQ(d.lbl_Mana->Caption(), "15") << "the formulas follow the window now loaded";

    ui::Forms::unload("frm_AtrributePoints");
    flushDeletes();
    EXPECT_EQ(values(frm_AtrributePoints()), (std::vector<std::string>{"10", "25", "10", "35"}));
}

// Each bird adds 20 Life: 2 x 47 level-ups + 55 base + 3 x 20 = 209. Stamina and Mana take no
// share of it.
TEST_F(AttributeDialogTest, LifeCountsTheGoldenBirds) {
    load(CharClass::Barbarian);
    misc().LevelUps = 47;
    misc().GoldenBirdCount = 3;
    AttributeForm& d = open();
    EXPECT_EQ(derived(d), (std::vector<std::string>{std::to_string(2 * 47 + 55 + 60), std::to_string(47 + 91),
                                                    std::to_string(47 + 10)}));
    // Each recomputation starts from the formula again.
    d.CalculateAtts();
    // Adding the birds to the caption already shown would give 269 on this second call.
    EXPECT_EQ(d.lbl_Life->Caption(), "209");
}

TEST_F(AttributeDialogTest, WithoutAClassWindowTheValuesStayUnwritten) {
    misc().AttributePoints = 5;
    AttributeForm& d = open();
    EXPECT_EQ(values(d), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(derived(d), (std::vector<std::string>{"0", "0", "0"}));

    // Strength 0: a right press does nothing at all.
    rightPress(*d.img_Vitality);
    // The guard reads Strength although Vitality was pressed, so the button makes no difference to
    // it.
    EXPECT_EQ(misc().AttributePoints, 5);

    press(*d.img_Strength);
    EXPECT_EQ(d.lbl_Strength->Caption(), "1");
    EXPECT_EQ(entries(d), std::vector<std::string>{"1: Strength"});
    EXPECT_EQ(misc().AttributePoints, 4);

    // With Strength above 0 the take-back runs, but with no class to hold
    // the base value no value is lowered; the point and the entry go back.
    rightPress(*d.img_Strength);
    EXPECT_EQ(d.lbl_Strength->Caption(), "1");
    EXPECT_TRUE(entries(d).empty());
    EXPECT_EQ(misc().AttributePoints, 5);
    EXPECT_EQ(misc().AttributesSpent, 0);
}

// The class part of the formula is missing, but the bird bonus is added on its own: 0 + 20 for one
// bird.
TEST_F(AttributeDialogTest, WithoutAClassWindowOnlyTheGoldenBirdIsAddedToLife) {
    misc().GoldenBirdCount = 1;
    AttributeForm& d = frm_AtrributePoints();
    EXPECT_EQ(d.lbl_Life->Caption(), "20");
    EXPECT_EQ(d.lbl_Stamina->Caption(), "0");
    EXPECT_EQ(d.lbl_Mana->Caption(), "0");
}

// Sizes are in twips. The tooltip text is one string shared by the four buttons, and its run of
// spaces is part of the comparison.
TEST_F(AttributeDialogTest, LabelsAndTooltips) {
    AttributeForm& d = frm_AtrributePoints();
    EXPECT_EQ(d.formName(), "frm_AtrributePoints");
    EXPECT_EQ(d.Caption(), "Attribute Points");
    EXPECT_EQ(d.WidthTwips(), 3975);
    EXPECT_EQ(d.HeightTwips(), 4185);
    EXPECT_EQ(d.lbl_UndoLastAtt->Caption(), "Undo Last");
    EXPECT_EQ(d.lbl_Close->Caption(), "Close");
    for (ui::Picture* b : {d.img_Strength, d.img_Dexterity, d.img_Vitality, d.img_Energy})
        EXPECT_EQ(b->ToolTipText(), "Left = Add     Right = Remove last") << b->name();
    EXPECT_EQ(attributeName(Attribute::Strength), std::string("Strength"));
    EXPECT_EQ(attributeName(Attribute::Dexterity), std::string("Dexterity"));
    EXPECT_EQ(attributeName(Attribute::Vitality), std::string("Vitality"));
    EXPECT_EQ(attributeName(Attribute::Energy), std::string("Energy"));
}

}  // namespace
}  // namespace skw::testing
