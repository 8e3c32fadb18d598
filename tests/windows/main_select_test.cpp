// The start window driven as a user would: its load, the hover steps with
// their asymmetries, the class choice by portrait and by label and the look
// each leaves behind, the two popups, Random, OPen and Command1, the end of
// the program by Esc and by the close label, and the hover texts that the
// Necromancer's window shows once chosen here.

#include <gtest/gtest.h>
#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/char_class.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "shell/main_select_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/twips.h"

namespace skw::testing {
namespace {

// Red is the high byte here: 0xBF is 191, 0x85 is 133 and 0x31 is 49. A value with blue in the
// high byte would match neither colour, and lit() would report the label.
constexpr std::uint32_t kNormal = 0xBF8531;     // RGB(191,133,49)
constexpr std::uint32_t kHighlight = 0xEAC35C;  // RGB(234,195,92)

// The labels the hover steps colour, by their short names.
const std::vector<std::string> kButtonLabels = {"Amazon",    "Barbarian", "Necromancer", "Paladin",
                                                "Sorceress", "Close",     "Random",      "OpenFile"};
// Each name completes both "lbl_" and "img_" to a control's name, so it must be spelled as the
// controls are. The same five names are in kButtonLabels too, which lets a case compare lit() and
// hiddenPortraits() with the same set.
const std::vector<std::string> kClassNames = {"Amazon", "Barbarian", "Necromancer", "Paladin", "Sorceress"};

// The accessors ask for the window anew at each call and keep no reference between them. The looks
// are read from the controls themselves, so the fixture has no state of its own that could drift
// from what the window shows.
class MainSelectTest : public WindowTest {
protected:
    // Hands over a window that has been drawn, so txt_Focus and Command1 exist. The cases about
    // the time before the first drawing must therefore not use it and call Forms::get instead.
    MainSelectForm& start() { return drawnStartWindow(); }
    ui::Label& label(const std::string& shortName) { return start().get<ui::Label>("lbl_" + shortName); }
    // Element 0 is the normal picture and element 1 the highlighted one, both at the same place.
    ui::Picture& portrait(const std::string& cls, int element) {
        return start().get<ui::Picture>("img_" + cls, element);
    }
    // The index -1 means a control outside any array. The result is dereferenced at once, so the
    // name and index must belong to a control of the window.
    ui::Control& control(const std::string& name, int index = -1) { return *start().control(name, index); }

    // The labels in the highlight colour and the portraits whose normal
    // element is hidden.
    std::set<std::string> lit() {
        // Sorts every button label into lit or normal. A label in any third colour fails the case
        // right here, so a label missing from the returned set is known to have kNormal and not
        // just some other colour.
        std::set<std::string> out;
        for (const std::string& l : kButtonLabels)
            if (label(l).ForeColor() == kHighlight)
                out.insert(l);
            else
                EXPECT_EQ(label(l).ForeColor(), kNormal) << l;
        return out;
    }
    std::set<std::string> hiddenPortraits() {
        // The highlight is shown by hiding element 0, which uncovers element 1 behind it. Element
        // 1 must stay visible throughout, and this is checked on each call, so every case that
        // asks for the hidden portraits tests it as well.
        std::set<std::string> out;
        for (const std::string& c : kClassNames) {
            EXPECT_TRUE(portrait(c, 1).Visible()) << "nothing hides the highlighted element of " << c;
            if (!portrait(c, 0).Visible()) out.insert(c);
        }
        return out;
    }
    std::string contact() { return start().lbl_ContactInfo->Caption(); }

    // Writes the look straight into the controls and goes through no hover step. That gives a
    // known start for a step under test, including looks such as all lit that no single move in
    // the table produces.
    void setLook(bool allLit, bool allHidden, const std::string& hint) {
        for (const std::string& l : kButtonLabels) label(l).setForeColor(allLit ? kHighlight : kNormal);
        for (const std::string& c : kClassNames) portrait(c, 0).setVisible(!allHidden);
        start().lbl_ContactInfo->setCaption(hint);
    }

    // The hint is a parameter because the resting look can come with or without one: a portrait
    // press empties the line, while Random and OPen leave theirs standing.
    void expectRestingLook(const std::string& hint) {
        EXPECT_TRUE(lit().empty());
        EXPECT_TRUE(hiddenPortraits().empty());
        EXPECT_EQ(contact(), hint);
    }

    // The pointer over the list's rows, which lie in its viewport.
    static void moveOverRows(ui::ListBox& list) {
        // A QListWidget is a scroll area, and Qt delivers mouse events over its rows to the
        // viewport, not to the list itself. Sending the move to the list would miss the path a
        // real pointer takes. The spot is the viewport's middle, so a 200 by 100 viewport gives
        // (100, 50).
        QWidget* rows = list.qlist()->viewport();
        const QPointF at(rows->width() / 2.0, rows->height() / 2.0);
        QMouseEvent e(QEvent::MouseMove, at, rows->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(rows, &e);
    }

    // Where the opening itself is the point, a case asserts isLoaded before it comes here, so a
    // press that opened nothing fails at that line.
    SkillTreeForm& necro() { return ui::Forms::get<SkillTreeForm>("frm_NecroSkill"); }

    // Focus events reach only the active window's controls, so a case that
    // moves the focus makes the start window active first.
    static void activate(MainSelectForm& s) {
        // A failed ASSERT leaves just this helper, and the calling case goes on with a failure
        // recorded. Cases that depend on the focus may then show further failures that follow from
        // this one.
        s.activateWindow();
        settle();
        ASSERT_TRUE(s.isActiveWindow());
    }

    void changeClassAndBack(MainSelectForm& s) {
        // Leaves by the portrait and returns by the class window's label. flushDeletes comes
        // before the checks so that the class window is really gone, and activate comes last
        // because the start window was hidden in between and the next focus step needs it active.
        press(control("img_Necromancer", 0));
        click(*necro().lbl_ChangeClass);
        flushDeletes();
        ASSERT_TRUE(s.isVisible());
        activate(s);
    }
};

// ---- load ----

TEST_F(MainSelectTest, LoadShowsItselfZeroesThePlanAndWritesTheQuestCaptions) {
    // Each field gets a value that differs from its reset value, since a field that was zero
    // already would prove nothing. All of this must stand before the first start(), which runs the
    // load.
    MiscState& m = misc();
    m.LevelUps = 40;
    m.ReservedPoints = 3;
    m.DenOfEvilCount = 2;
    m.BookOfSkillCount = 1;
    m.DeathOfIzualCount = 5;
    m.RandomGenerating = true;
    // These belong to others and stay as they are.
    m.DenOfEvilPending = true;
    m.AttributePoints = 12;
    m.AttributesSpent = 4;
    m.GoldenBirdCount = 2;
    m.RandomClassRoll = 77;
    m.RandomLevels = 9;
    m.RandomClass = "Paladin";
    m.RandomTrees = "13";
    m.SelectedTree = "NecroBone";
    m.UnavailMessage = "earlier";
    // The captions are set to other difficulties first, so the "(Normal)" texts found later can
    // only have been written by the load.
    MenuForm& menu = frm_Menu();
    menu.mnu_BookOfSkill().setCaption("&Book Of Skill (Hell)");
    menu.mnu_DenOfEvil().setCaption("&Den Of Evil (Nightmare)");
    menu.mnu_DeathOfIzual().setCaption("&Death of Izual (Hell)");

    MainSelectForm& s = start();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.Caption(), "Vauldrin II Skillwright");
    // In pixels at 96 dpi, where one pixel is 15 twips, this is 800 by 600.
    EXPECT_EQ(s.WidthTwips(), 12000);
    EXPECT_EQ(s.HeightTwips(), 9000);
    EXPECT_EQ(s.focusWidget(), s.txt_Focus->widget()) << "Esc works from the first key";

    EXPECT_EQ(m.LevelUps, 0);
    EXPECT_EQ(m.ReservedPoints, 0);
    EXPECT_EQ(m.DenOfEvilCount, 0);
    EXPECT_EQ(m.BookOfSkillCount, 0);
    EXPECT_EQ(m.DeathOfIzualCount, 0);
    EXPECT_FALSE(m.RandomGenerating);
    EXPECT_TRUE(m.DenOfEvilPending);
    EXPECT_EQ(m.AttributePoints, 12);
    EXPECT_EQ(m.AttributesSpent, 4);
    EXPECT_EQ(m.GoldenBirdCount, 2);
    EXPECT_EQ(m.RandomClassRoll, 77);
    EXPECT_EQ(m.RandomLevels, 9);
    EXPECT_EQ(m.RandomClass, "Paladin");
    EXPECT_EQ(m.RandomTrees, "13");
    EXPECT_EQ(m.SelectedTree, "NecroBone");
    EXPECT_EQ(m.UnavailMessage, "earlier");

    // The capitals matter. The load writes "Death Of Izual" with a large O, while RESET in the
    // class window writes "Death of Izual". A later case relies on that one letter to tell which
    // of the two wrote the caption.
    EXPECT_EQ(menu.mnu_BookOfSkill().Caption(), "&Book of Skill (Normal)");
    EXPECT_EQ(menu.mnu_DenOfEvil().Caption(), "&Den Of Evil (Normal)");
    EXPECT_EQ(menu.mnu_DeathOfIzual().Caption(), "&Death Of Izual (Normal)");
    EXPECT_FALSE(menu.isVisible()) << "the menu window is never shown";

    // Nothing else is created at load.
    std::set<std::string> loaded;
    // The whole set is compared, so a window created too early fails the case just as a missing
    // one does.
    for (ui::Form* f : ui::Forms::loaded()) loaded.insert(f->formName());
    EXPECT_EQ(loaded, (std::set<std::string>{"frm_MainSelect", "frm_Menu"}));
}

TEST_F(MainSelectTest, TheLoadCreatesTheMenuWindowWhenItIsMissing) {
    // The case above calls frm_Menu() before the load. Here nothing has touched the menu window,
    // so the load has to bring it into being before it can write the captions.
    ASSERT_FALSE(ui::Forms::isLoaded("frm_Menu"));
    start();
    ASSERT_TRUE(ui::Forms::isLoaded("frm_Menu"));
    EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death Of Izual (Normal)");
}

TEST_F(MainSelectTest, ControlsAtStart) {
    MainSelectForm& s = start();
    // clang-format off
    const std::map<std::string, std::string> captions = {
        {"lbl_Amazon", "Amazon"},        {"lbl_Barbarian", "Barbarian"}, {"lbl_Necromancer", "Necromancer"},
        {"lbl_Paladin", "Paladin"},      {"lbl_Sorceress", "Sorceress"}, {"lbl_Title", "SKILLWRIGHT"},
        {"lbl_ContactInfo", ""},         {"lbl_Random", "Random"},       {"lbl_OpenFile", "OPen"},
        {"lbl_Close", "X"},              {"lbl_Version", "Version 2.2.1"}, {"Label2", "Design By:"},
    };
    // clang-format on
    for (const auto& [name, caption] : captions) {
        const ui::Label& l = s.get<ui::Label>(name);
        EXPECT_EQ(l.Caption(), caption) << name;
        EXPECT_TRUE(l.Visible()) << name;
        // The contact line has the highlight colour from the start and keeps it. It is not in
        // kButtonLabels, so lit() neither reports it nor expects it to be normal.
        EXPECT_EQ(l.ForeColor(), name == "lbl_ContactInfo" ? kHighlight : kNormal) << name;
    }
    EXPECT_TRUE(hiddenPortraits().empty());
    for (const std::string& c : kClassNames) {
        const ui::Picture& p0 = portrait(c, 0);
        const ui::Picture& p1 = portrait(c, 1);
        EXPECT_EQ(p0.Width(), 1545);
        EXPECT_EQ(p0.Height(), 3030);
        // Both elements must share one place, because a step changes the portrait by hiding the
        // front one. With an offset the figure would jump under the pointer.
        EXPECT_EQ(p0.Left(), p1.Left()) << c << ": the two elements lie on one another";
        EXPECT_EQ(p0.Top(), p1.Top()) << c;
    }
    EXPECT_EQ(s.img_Quorrel->ToolTipText(), "Quorrel");
    EXPECT_FALSE(s.img_Quorrel->hasPicture()) << "a hot area over the painted signature";
    EXPECT_EQ(s.txt_Focus->Text(), "Text1");
    // The window is 12000 twips wide, so a Left from there on puts the control out of sight while
    // it stays visible to Qt. A hidden widget could not take the focus, and Esc and Tab would have
    // nowhere to start.
    EXPECT_GE(s.txt_Focus->Left(), 12000) << "beyond the right edge";
    EXPECT_GE(s.Command1->Left(), 12000) << "beyond the right edge";
}

TEST_F(MainSelectTest, TheWindowIsMadeOnTheDisplayInItsPlaceBeforeItShows) {
    // Moves of the native window, as the display reports them.
    struct Moves : QObject {
        int count = 0;
        // Returning false lets every event go on to the window, so the counting does not change
        // what happens.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Move) ++count;
            return false;
        }
    } moves;
    // Constructed directly and not through Forms, so that the moment between construction and Show
    // can be looked at.
    MainSelectForm s;
    // windowHandle() is null until the native window exists, so a handle before Show means that
    // the constructor made it.
    ASSERT_NE(s.windowHandle(), nullptr) << "made with the form";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center() rounds down: an area of 1024 by 768 at the origin has its centre at (511,
    // 383), and a window of 800 by 600 then belongs at (111, 83). The sum here has to use the same
    // whole numbers to match exactly.
    EXPECT_EQ(s.pos(), area.center() - QPoint(s.width() / 2, s.height() / 2)) << "centred";
    // Installed after construction, so the placing of the window does not count. What is left is a
    // move caused by Show.
    s.windowHandle()->installEventFilter(&moves);
    s.Show();
    // A move may be reported through the event queue, so the queue is worked off before the count
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(moves.count, 0) << "not moved as it shows";
}

TEST_F(MainSelectTest, TheFocusBoxTakesTheWindowsDefaultFontNotTheDesktops) {
    // It names no font of its own; the info list names the windows' default.
    const QFont box = start().txt_Focus->qedit()->font();
    const QFont list = start().lb_Info->qlist()->font();
    EXPECT_EQ(box.family(), list.family());
    EXPECT_EQ(box.pixelSize(), list.pixelSize());
    EXPECT_EQ(box.pixelSize(), 11);
    EXPECT_NE(box.family(), QApplication::font().family()) << "the desktop's font would load a face of its own";
}

TEST_F(MainSelectTest, InfoListHasElevenRowsOfReadableLength) {
    ui::ListBox& list = *start().lb_Info;
    ASSERT_EQ(list.ListCount(), 11);
    for (int i = 0; i < 11; ++i) {
        const std::string row = list.List(i);
        EXPECT_FALSE(row.empty()) << i;
        // size() counts bytes, so a character outside ASCII takes up more than one of the 120.
        EXPECT_LE(row.size(), 120u) << "row " << i + 1 << " is pre-wrapped";
        EXPECT_EQ(row.find('\r'), std::string::npos) << i;
        EXPECT_EQ(row.find('\n'), std::string::npos) << i;
        EXPECT_EQ(row, kInfoRows[i]);
    }
    // Rows are counted from 1 here and from 0 in the list: rowHas(7, ...) looks at List(6).
    auto rowHas = [&](int row, const char* word) { return list.List(row - 1).find(word) != std::string::npos; };
    std::string paragraph;
    // The rows are one paragraph wrapped by hand. Joining them with a blank lets a phrase such as
    // "free of charge" be found even where it runs over the end of a row, so the text can be
    // wrapped anew without touching this case.
    for (int r = 0; r < 6; ++r) paragraph += list.List(r) + " ";
    for (const char* word : {"free of charge", "complete archive", "sold", "trademarks", "Morrowend", "Quorrel"})
        EXPECT_NE(paragraph.find(word), std::string::npos) << word;
    EXPECT_TRUE(rowHas(7, "skill information"));
    EXPECT_TRUE(rowHas(8, "hosting"));
    EXPECT_TRUE(rowHas(9, "faults"));
    EXPECT_TRUE(rowHas(10, "warranty"));
    EXPECT_TRUE(rowHas(11, "use"));
}

TEST_F(MainSelectTest, ContactLinesAreFiveLinesEndingWithTheHint) {
    std::vector<std::string> lines;
    // Splits at CR LF. For "a\r\nb" the loop finds position 1, stores "a" and goes on from 3. The
    // rest, "b", has no line end after it and is added after the loop.
    const std::string text = kContactLines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("@"), std::string::npos) << "the e-mail address";
    EXPECT_NE(lines[1].find(".example"), std::string::npos) << "a made-up address";
    EXPECT_NE(lines[3].find("none"), std::string::npos) << "the guild line says there is none";
    EXPECT_EQ(lines[4], "(Click for email/web)");
    // The first LF must directly follow the first CR: with CR LF at position 10, the LF is found
    // at 11. A bare LF before it would make the two sides differ.
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n") + 1) << "lines are joined by CR LF";
}

// ---- hover ----

struct HoverCase {
    // An empty name stands for the window's bare background, which is no control and is hovered
    // with hoverForm.
    std::string control;
    int index;                             // element of a portrait array, -1 otherwise
    std::set<std::string> litFromRest;     // labels lit after the move, from the resting look
    std::set<std::string> hiddenFromRest;  // portraits whose normal element the move hides
    std::set<std::string> normalFromLit;   // labels the move turns normal, from all lit
    bool showsAllPortraits;                // the move makes every normal element visible
    std::optional<std::string> hint;       // the hint line after the move; none: unchanged
};

// Both this set and the table below are filled at program start, in the order in which they stand
// in the file. The set must therefore come after kButtonLabels and before the table, whose rows
// call allBut().
const std::set<std::string> kAllButtons(kButtonLabels.begin(), kButtonLabels.end());
// Works on a copy, so kAllButtons stays whole for the other rows. A name that is not in the set
// removes nothing.
std::set<std::string> allBut(const std::string& l) {
    std::set<std::string> s = kAllButtons;
    s.erase(l);
    return s;
}

// The table copies these strings as it is built, so they have to stand above it. The focus and
// choice cases compare with the same constants.
const std::string kAmazonHint = "Create a Plan for an Amazon";
const std::string kBarbarianHint = "Create a Plan for a Barbarian";
const std::string kNecroHint = "Create a Plan for a Necromancer";
const std::string kPaladinHint = "Create a Plan for a Paladin";
const std::string kSorceressHint = "Create a Plan for a Sorceress";

// clang-format off
const HoverCase kHoverCases[] = {
    {"img_Amazon", 0, {"Amazon"}, {"Amazon"}, {"Random"}, false, kAmazonHint},
    {"img_Amazon", 1, {"Amazon"}, {"Amazon"}, {"Random"}, false, kAmazonHint},
    {"lbl_Amazon", -1, {"Amazon"}, {"Amazon"}, {"Random", "OpenFile"}, false, kAmazonHint},
    {"img_Barbarian", 0, {"Barbarian"}, {"Barbarian"}, {"Random", "OpenFile"}, false, kBarbarianHint},
    {"img_Barbarian", 1, {"Barbarian"}, {"Barbarian"}, {"Random", "OpenFile"}, false, kBarbarianHint},
    {"lbl_Barbarian", -1, {"Barbarian"}, {"Barbarian"}, {"Random", "OpenFile"}, false, kBarbarianHint},
    {"img_Necromancer", 0, {"Necromancer"}, {"Necromancer"}, {"Random"}, false, kNecroHint},
    {"img_Necromancer", 1, {"Necromancer"}, {"Necromancer"}, {"Random"}, false, kNecroHint},
    {"lbl_Necromancer", -1, {"Necromancer"}, {"Necromancer"}, {"Random"}, false, kNecroHint},
    {"img_Paladin", 0, {"Paladin"}, {"Paladin"}, {"Random", "OpenFile"}, false, kPaladinHint},
    {"img_Paladin", 1, {"Paladin"}, {"Paladin"}, {"Random", "OpenFile"}, false, kPaladinHint},
    {"lbl_Paladin", -1, {"Paladin"}, {"Paladin"}, {"Random", "OpenFile"}, false, kPaladinHint},
    {"img_Sorceress", 0, {"Sorceress"}, {"Sorceress"}, {"Random", "OpenFile"}, false, kSorceressHint},
    {"img_Sorceress", 1, {"Sorceress"}, {"Sorceress"}, {"Random", "OpenFile"}, false, kSorceressHint},
    {"lbl_Sorceress", -1, {"Sorceress"}, {"Sorceress"}, {"Random"}, false, kSorceressHint},
    {"lbl_Random", -1, {"Random"}, {}, allBut("Random"), true, "Generate a random character."},
    {"lbl_OpenFile", -1, {"OpenFile"}, {}, allBut("OpenFile"), true, "Open a previously created character."},
    {"lbl_Close", -1, {"Close"}, {}, {"OpenFile"}, false, std::nullopt},
    {"lbl_Title", -1, {}, {}, kAllButtons, true, std::nullopt},
    {"lbl_ContactInfo", -1, {}, {}, kAllButtons, true, std::nullopt},
    {"", -1, {}, {}, kAllButtons, true, ""},  // the bare background
    {"lb_Info", -1, {}, {}, {}, false, "Right click for links refered to within agreement."},
    {"img_Quorrel", -1, {}, {}, {}, false, kContactLines},
    {"Label2", -1, {}, {}, {}, false, std::nullopt},
    {"lbl_Version", -1, {}, {}, {}, false, std::nullopt},
    {"Image1", -1, {}, {}, {}, false, std::nullopt},
    {"Image2", -1, {}, {}, {}, false, std::nullopt},
};
// clang-format on

TEST_F(MainSelectTest, EveryHoverStepFromTheRestingLookAndFromAllLit) {
    const std::set<std::string> allClasses(kClassNames.begin(), kClassNames.end());
    // Two starting looks are needed because each hides half of a step: from rest one sees what it
    // lights, from all lit what it clears. For element 0 of img_Amazon the first pass gives Amazon
    // lit, and the second gives Random alone turned normal with OpenFile still lit. The Amazon's
    // label clears both, and such differences are intended.
    for (const HoverCase& c : kHoverCases) {
        SCOPED_TRACE(c.control.empty() ? std::string("background") : c.control + "(" + std::to_string(c.index) + ")");
        // Looks the control up at each call and picks the way in which that control gets its
        // moves: the form itself, the list's viewport, or the control's own widget.
        auto move = [&] {
            if (c.control.empty())
                hoverForm(start(), 6000, 7300);
            else if (c.control == "lb_Info")
                moveOverRows(*start().lb_Info);
            else
                hover(control(c.control, c.index));
        };

        // "before" is a text that no step writes. If it is still there after the move, the step
        // left the hint alone, which is different from emptying it, as the background does.
        setLook(false, false, "before");
        move();
        EXPECT_EQ(lit(), c.litFromRest);
        EXPECT_EQ(hiddenPortraits(), c.hiddenFromRest);
        EXPECT_EQ(contact(), c.hint.value_or("before"));

        setLook(true, true, "before");
        move();
        std::set<std::string> normal;
        for (const std::string& l : kButtonLabels)
            if (!lit().count(l)) normal.insert(l);
        EXPECT_EQ(normal, c.normalFromLit);
        // Every normal element was hidden by setLook, so there are two outcomes: the step shows
        // them all, or it leaves all five hidden. A class's own portrait is hidden already and
        // cannot be told apart here, which is why the first pass looks at it.
        EXPECT_EQ(hiddenPortraits(), c.showsAllPortraits ? std::set<std::string>{} : allClasses);
        EXPECT_EQ(contact(), c.hint.value_or("before"));

        // Moving again within the control changes nothing further.
        const std::set<std::string> litNow = lit();
        move();
        EXPECT_EQ(lit(), litNow);
    }
}

TEST_F(MainSelectTest, AHighlightStaysUntilAnotherStepClearsIt) {
    // The Necromancer's portrait clears Random but not OPen, so both are lit afterwards. Adding
    // OPen to what that step clears would break the intended look.
    hover(control("lbl_OpenFile"));
    hover(control("img_Necromancer", 0));
    EXPECT_EQ(lit(), (std::set<std::string>{"OpenFile", "Necromancer"})) << "OPen stays lit next to the Necromancer";
    EXPECT_EQ(contact(), kNecroHint);

    // OPen clears every other label and brings back all portraits, which gives the Barbarian's
    // step a start with OPen alone lit.
    hover(control("lbl_OpenFile"));
    EXPECT_EQ(lit(), (std::set<std::string>{"OpenFile"}));
    EXPECT_TRUE(hiddenPortraits().empty());
    hover(control("img_Barbarian", 0));
    EXPECT_EQ(lit(), (std::set<std::string>{"Barbarian"})) << "the Barbarian's step clears OPen";

    // Class steps leave the other classes alone.
    hover(control("lbl_Paladin"));
    // The Barbarian is still lit from above, and no class step clears another class, so three are
    // lit now. The background clears them all at once.
    hover(control("img_Amazon", 0));
    EXPECT_EQ(lit(), (std::set<std::string>{"Barbarian", "Paladin", "Amazon"}));
    EXPECT_EQ(hiddenPortraits(), (std::set<std::string>{"Barbarian", "Paladin", "Amazon"}));

    hoverForm(start(), 6000, 7300);
    expectRestingLook("");
}

// ---- class choice ----

TEST_F(MainSelectTest, PortraitPressOfAnyButtonOpensTheNecromancerAndLeavesTheRestingLook) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (int element : {0, 1}) {
            SCOPED_TRACE("button " + std::to_string(int(button)) + " on element " + std::to_string(element));
            MainSelectForm& s = start();
            // OPen is lit first and survives the Necromancer's step. The press then has to clear a
            // label that is not its own, or the resting look below would not be reached.
            hover(control("lbl_OpenFile"));
            hover(control("img_Necromancer", 0));
            ASSERT_EQ(contact(), kNecroHint);
            press(control("img_Necromancer", element), button);

            ASSERT_TRUE(ui::Forms::isLoaded("frm_NecroSkill"));
            EXPECT_TRUE(necro().isVisible());
            EXPECT_TRUE(ui::Forms::isLoaded(kMainSelectName)) << "hidden, not closed";
            EXPECT_FALSE(s.isVisible());
            expectRestingLook("");
            EXPECT_TRUE(fakes->popups->shown.empty()) << "a right press on a portrait pops nothing up";

            // Back again with CHANGE CLASS: the same window, without its load.
            // While hidden it may lose its keyboard focus, as it does on X11.
            s.txt_Focus->widget()->clearFocus();
            // A marker that tells three outcomes apart: if it is still there, nobody wrote the
            // caption; "Of" with a large O would be the load; "of" with a small one is RESET.
            frm_Menu().mnu_DeathOfIzual().setCaption("written by the class window");
            click(*necro().lbl_ChangeClass);
            flushDeletes();
            // The address is compared because a newly created window would look the same but would
            // have run its load and lost what the old one held.
            ASSERT_EQ(ui::Forms::find(kMainSelectName), &s);
            EXPECT_TRUE(s.isVisible());
            EXPECT_FALSE(ui::Forms::isLoaded("frm_NecroSkill"));
            EXPECT_EQ(frm_Menu().mnu_DeathOfIzual().Caption(), "&Death of Izual (Normal)")
                << "RESET wrote it; the start window's load did not run again";
            expectRestingLook("");
            EXPECT_EQ(s.focusWidget(), s.txt_Focus->widget()) << "Esc and Tab work again";
        }
    }
}

TEST_F(MainSelectTest, LabelPressLeavesItsLookBehindUntilThePointerCrossesTheBackground) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE("button " + std::to_string(int(button)));
        MainSelectForm& s = start();
        // Unlike a portrait press, a label press does not restore the resting look. The lit label,
        // the hidden portrait and the hint are all still there on return, until the background is
        // crossed.
        hover(control("lbl_Necromancer"));
        press(control("lbl_Necromancer"), button);
        ASSERT_TRUE(ui::Forms::isLoaded("frm_NecroSkill"));
        EXPECT_TRUE(necro().isVisible());
        EXPECT_FALSE(s.isVisible());

        click(*necro().lbl_ChangeClass);
        flushDeletes();
        ASSERT_TRUE(s.isVisible());
        EXPECT_EQ(lit(), (std::set<std::string>{"Necromancer"}));
        EXPECT_EQ(hiddenPortraits(), (std::set<std::string>{"Necromancer"}));
        EXPECT_EQ(contact(), kNecroHint);

        hoverForm(s, 300, 5000);
        expectRestingLook("");
    }
}

TEST_F(MainSelectTest, EscInTheHistoryListAlsoBringsTheStartWindowBackAsItWasLeft) {
    MainSelectForm& s = start();
    hover(control("lbl_Necromancer"));
    press(control("lbl_Necromancer"));
    // In the class window Esc leads back to the start window, whereas in the start window it ends
    // the program. The look is that of the label press, so the way back does not matter to it.
    key(necro().lb_SkillsPerLevel->widget(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(lit(), (std::set<std::string>{"Necromancer"}));
    EXPECT_EQ(contact(), kNecroHint);
}

TEST_F(MainSelectTest, TheFocusComesBackToTheInfoListWhenItWasLeftThere) {
    MainSelectForm& s = start();
    ASSERT_TRUE(s.txt_Focus);
    for (Qt::FocusReason how : {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        SCOPED_TRACE(how);
        activate(s);
        // Qt sends no focus event when a widget that has the focus is given it again. From the
        // second round on the list still has it, so the focus goes to the box first and the list
        // then gets a real change with the reason under test.
        s.txt_Focus->widget()->setFocus(Qt::TabFocusReason);  // the user's choice, elsewhere
        s.lb_Info->widget()->setFocus(how);
        changeClassAndBack(s);
        EXPECT_EQ(s.focusWidget(), s.lb_Info->widget());
    }

    // Also when the focus was lost while the window was hidden, as on X11.
    s.hide();
    // The list loses the focus while hidden, so the window can't find it by asking Qt on its
    // return. It must have remembered the list from the earlier choice.
    s.lb_Info->widget()->clearFocus();
    s.show();
    EXPECT_EQ(s.focusWidget(), s.lb_Info->widget());
}

// A window manager that activates the window for a moment, as the generator
// closes, has Qt hand the list the focus; the list would then show its
// first row marked when the window comes back.
TEST_F(MainSelectTest, TheFocusQtGaveTheInfoListGoesBackToTheFocusBox) {
    MainSelectForm& s = start();
    ASSERT_TRUE(s.txt_Focus);
    activate(s);
    // ActiveWindowFocusReason is what Qt gives when the activation of a window moves the focus. It
    // does not count as a choice by the user, in contrast to the mouse, Tab and backtab reasons of
    // the case above.
    s.lb_Info->widget()->setFocus(Qt::ActiveWindowFocusReason);
    changeClassAndBack(s);
    EXPECT_EQ(s.focusWidget(), s.txt_Focus->widget());

    // Put there by the user, then taken away and given back by Qt, as when
    // the user leaves the program for another and comes back, it stays.
    s.lb_Info->widget()->setFocus(Qt::MouseFocusReason);
    s.txt_Focus->widget()->setFocus(Qt::ActiveWindowFocusReason);
    s.lb_Info->widget()->setFocus(Qt::ActiveWindowFocusReason);
    changeClassAndBack(s);
    EXPECT_EQ(s.focusWidget(), s.lb_Info->widget());

    // Taken elsewhere by the user, it is the user's no longer.
    s.txt_Focus->widget()->setFocus(Qt::TabFocusReason);
    s.lb_Info->widget()->setFocus(Qt::ActiveWindowFocusReason);
    changeClassAndBack(s);
    EXPECT_EQ(s.focusWidget(), s.txt_Focus->widget());
}

TEST_F(MainSelectTest, AClassWithoutAWindowYetOffersNothing) {
    // With every window built, the Paladin's is taken away for the case.
    if (std::all_of(std::begin(kAllClasses), std::end(kAllClasses),
                    [](CharClass c) { return ui::Forms::hasFactory(classWindowName(c)); }))
        ui::Forms::removeFactory(classWindowName(CharClass::Paladin));
    for (CharClass c : kAllClasses) {
        if (ui::Forms::hasFactory(classWindowName(c))) continue;
        const std::string name = className(c);
        SCOPED_TRACE(name);
        MainSelectForm& s = start();
        // The look of a class tried before stays behind, since its presses do nothing. Without
        // this reset the next class would find two labels lit.
        setLook(false, false, "");
        hover(control("lbl_" + name));
        // Portrait and label are pressed one after the other, as they are separate ways into the
        // choice. A portrait press that restored the look before finding no window would show
        // below.
        press(control("img_" + name, 0));
        press(control("lbl_" + name), Qt::RightButton);
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(ui::Forms::isLoaded(classWindowName(c)));
        EXPECT_EQ(lit(), (std::set<std::string>{name})) << "the look stays";
        EXPECT_EQ(hiddenPortraits(), (std::set<std::string>{name}));
    }
}

TEST_F(MainSelectTest, TheAmazonPortraitSparesOPen) {
    if (!ui::Forms::hasFactory("frm_AmazonSkill")) GTEST_SKIP() << "the Amazon's window is not built yet";
    MainSelectForm& s = start();
    // Amazon's portrait leaves OPen lit, and the close label then clears OPen and lights itself,
    // so Amazon and Close remain.
    hover(control("lbl_OpenFile"));
    hover(control("img_Amazon", 0));
    hover(control("lbl_Close"));
    ASSERT_EQ(lit(), (std::set<std::string>{"Amazon", "Close"}));
    // Set directly, because hovering over OPen would clear Amazon and Close, and the press would
    // then have nothing to clear. After the press those two are normal and OPen alone is still
    // lit.
    label("OpenFile").setForeColor(kHighlight);
    press(control("img_Amazon", 0));
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(lit(), (std::set<std::string>{"OpenFile"}));
    EXPECT_TRUE(hiddenPortraits().empty());
    EXPECT_EQ(contact(), "");
}

// ---- popups ----

TEST_F(MainSelectTest, RightPressOnTheInfoListPopsUpTheLinks) {
    MainSelectForm& s = start();
    press(*s.lb_Info, Qt::LeftButton);
    press(*s.lb_Info, Qt::MiddleButton);
    EXPECT_TRUE(fakes->popups->shown.empty()) << "other buttons only act on the list";

    // The pick has to be queued before the press, because the popup is answered while the press is
    // being handled.
    fakes->popups->picks.push_back("mnu_Emberwatch");
    rightPress(*s.lb_Info);
    ASSERT_EQ(fakes->popups->shown.size(), 1u);
    EXPECT_EQ(fakes->popups->shown[0].menu, "mnu_Links");
    const std::vector<std::string>& offered = fakes->popups->shown[0].offered;
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[0], "Emberwatch");
    EXPECT_EQ(offered[3], "The Stockade");
    ASSERT_EQ(fakes->links->opened.size(), 1u) << "the chosen item acts by itself";
    EXPECT_TRUE(s.isVisible());
}

TEST_F(MainSelectTest, AnyPressOnTheSignaturePopsUpTheDesignersMenu) {
    MainSelectForm& s = start();
    // No pick is queued for these three presses, so the menu is recorded each time and no item
    // acts. The count of opened links below can therefore come from the fourth press alone.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) press(*s.img_Quorrel, button);
    ASSERT_EQ(fakes->popups->shown.size(), 3u);
    for (const Popup& p : fakes->popups->shown) {
        EXPECT_EQ(p.menu, "mnu_Quorrel");
        EXPECT_EQ(p.offered, (std::vector<std::string>{"Email Quorrel", "Visit Website"}));
    }
    fakes->popups->picks.push_back("mnu_QuorrelEmail");
    press(*s.img_Quorrel);
    ASSERT_EQ(fakes->links->opened.size(), 1u);
    // rfind with position 0 looks at the very start of the text and nowhere else, so the result is
    // 0 exactly when the text begins with "mailto:".
    EXPECT_EQ(fakes->links->opened[0].rfind("mailto:", 0), 0u);
}

// ---- Random, OPen, Command1 ----

TEST_F(MainSelectTest, RandomOpensTheGeneratorAndHidesTheStartWindowWithItsHint) {
    // The Necromancer is hovered over first, and Random's step then clears it. The click has only
    // Random's own highlight left to clear, and it keeps the hint where a portrait press would
    // empty it.
    MainSelectForm& s = start();
    hover(control("img_Necromancer", 0));
    hover(control("lbl_Random"));
    click(*s.lbl_Random);
    ASSERT_TRUE(ui::Forms::isLoaded("frm_RandomGenerator"));
    EXPECT_TRUE(ui::Forms::find("frm_RandomGenerator")->isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(lit().empty()) << "the resting look, Random included";
    EXPECT_TRUE(hiddenPortraits().empty());
    EXPECT_EQ(contact(), "Generate a random character.");

    click(ui::Forms::find("frm_RandomGenerator")->get<ui::Label>("lbl_Cancel"));
    flushDeletes();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(contact(), "Generate a random character.");
    EXPECT_FALSE(ui::Forms::isLoaded("frm_RandomGenerator"));
}

TEST_F(MainSelectTest, TabAndEnterReachCommand1WhichKeepsTheStartWindowShowing) {
    MainSelectForm& s = start();
    hover(control("lbl_Paladin"));
    key(s.txt_Focus->widget(), Qt::Key_Tab);
    ASSERT_EQ(s.focusWidget(), s.Command1->widget());
    // Command1 and the Random label open the same window in different ways. The button shows it
    // modally over a start window that stays visible with its look unchanged; the label hides the
    // start window.
    key(s.Command1->widget(), Qt::Key_Return, "\r");
    ASSERT_TRUE(ui::Forms::isLoaded("frm_RandomGenerator"));
    EXPECT_EQ(fakes->modal->shown, (std::vector<std::string>{"frm_RandomGenerator"}))
        << "the start window takes no input while the generator is open";
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(lit(), (std::set<std::string>{"Paladin"})) << "unchanged";
    EXPECT_EQ(contact(), kPaladinHint);

    // The generator is unloaded first, or the check after Space would be met by the window that
    // Return opened.
    ui::Forms::unload("frm_RandomGenerator");
    flushDeletes();
    key(s.Command1->widget(), Qt::Key_Space, " ");
    EXPECT_TRUE(ui::Forms::isLoaded("frm_RandomGenerator")) << "Space presses it too";
}

TEST_F(MainSelectTest, OpenShowsTheOpenDialogWhenThereIsOne) {
    MainSelectForm& s = start();
    // The Paladin's highlight is there to be cleared by OPen's step, so that OPen is the one label
    // lit in both branches before the click.
    hover(control("lbl_Paladin"));
    hover(control("lbl_OpenFile"));
    click(*s.lbl_OpenFile);
    if (!ui::Forms::hasFactory("frm_FileOpen")) {
        EXPECT_TRUE(s.isVisible()) << "no open dialog yet: nothing happens";
        EXPECT_EQ(lit(), (std::set<std::string>{"OpenFile"}));
        return;
    }
    EXPECT_TRUE(ui::Forms::isLoaded("frm_FileOpen"));
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(contact(), "Open a previously created character.");
}

// ---- the end ----

TEST_F(MainSelectTest, EscEndsTheProgramFromEveryControlThatTakesKeys) {
    // The widget is fetched by a function because the table is built before any window is at hand.
    // Each round passes in the window of that round.
    struct Where {
        const char* what;
        std::function<QWidget*(MainSelectForm&)> widget;
    };
    // clang-format off
    const Where places[] = {
        {"txt_Focus", [](MainSelectForm& s) { return s.txt_Focus->widget(); }},
        {"lb_Info", [](MainSelectForm& s) { return s.lb_Info->widget(); }},
        {"Command1", [](MainSelectForm& s) { return s.Command1->widget(); }},
        {"the window", [](MainSelectForm& s) { return static_cast<QWidget*>(&s); }},
    };
    // clang-format on
    for (const Where& w : places) {
        SCOPED_TRACE(w.what);
        MainSelectForm& s = start();
        // Esc in the round before hid the window, so it is shown again before the next key.
        s.Show();
        QWidget* target = w.widget(s);
        // The fake counts quits over all rounds, so each round looks at the increase and not at
        // the total.
        const int before = fakes->events->quits;
        key(target, Qt::Key_Escape);
        EXPECT_EQ(fakes->events->quits, before + 1);
        EXPECT_FALSE(s.isVisible());
        // Nothing was shown modally, so the program ends without asking first.
        EXPECT_TRUE(fakes->modal->shown.empty());
    }
}

TEST_F(MainSelectTest, BeforeItsFirstDrawingTheWindowHoldsTheKeysAndThenHandsThemToTheFocusBox) {
    // Taken from Forms and not from start(), so that the window is loaded and visible but has not
    // been drawn. The two controls beyond the right edge do not exist at this point.
    auto& s = ui::Forms::get<MainSelectForm>(kMainSelectName);
    ASSERT_TRUE(s.isVisible());
    EXPECT_EQ(s.txt_Focus, nullptr);
    EXPECT_EQ(s.Command1, nullptr);
    EXPECT_EQ(s.focusWidget(), &s) << "not the list, which would mark its first row";

    // Drawn by the event loop, as on a desktop; the two are made next.
    ASSERT_TRUE(runUntil([&] { return s.txt_Focus != nullptr; }));
    ASSERT_NE(s.Command1, nullptr);
    EXPECT_TRUE(s.txt_Focus->widget()->isVisibleTo(&s));
    EXPECT_TRUE(s.Command1->widget()->isVisibleTo(&s));
    EXPECT_EQ(s.focusWidget(), s.txt_Focus->widget());
    // Tab order follows the focus chain, so Command1 must come directly after the box for one Tab
    // to reach it, although both are made late.
    EXPECT_EQ(s.txt_Focus->widget()->nextInFocusChain(), s.Command1->widget());
    // No row is current, so the list shows no marked row after the focus has been handed over.
    EXPECT_FALSE(s.lb_Info->qlist()->currentIndex().isValid());
}

TEST_F(MainSelectTest, EscBeforeTheFirstDrawingEndsTheProgram) {
    auto& s = ui::Forms::get<MainSelectForm>(kMainSelectName);
    ASSERT_EQ(s.txt_Focus, nullptr);
    ASSERT_EQ(s.focusWidget(), &s);
    // Without the focus box the form itself holds the focus and has to handle Esc. The key is sent
    // to the same widget that the check above found.
    key(&s, Qt::Key_Escape);
    EXPECT_EQ(fakes->events->quits, 1);
    EXPECT_FALSE(s.isVisible());
}

// Runs `then` from an event posted at `priority` by an application-wide
// filter at a window's first drawing: the filter sees the drawing before the
// window does, as the program's warm-up is queued.
class AtFirstDrawing : public QObject {
public:
    // The window is watched and not owned, and must outlive this object. Filters on the
    // application see an event before its receiver does, which is what puts the posted event ahead
    // of anything the window posts while it draws.
    AtFirstDrawing(QWidget& window, Qt::EventPriority priority, std::function<void()> then)
        : window_(&window), priority_(priority), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }
    ~AtFirstDrawing() override { qApp->removeEventFilter(this); }
    bool ran = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // posted_ limits this to the first drawing, as later paints would run the work again. The
        // paint goes on to the window, since the filter returns false in every case.
        if (e->type() == QEvent::Paint && o == window_ && !posted_) {
            posted_ = true;
            // Posted and not called directly, so the work runs after the drawing and not in the
            // middle of it. The queue takes ownership of the event, which must therefore come from
            // new.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), priority_);
        }
        return false;
    }
    bool event(QEvent* e) override {
        // Other events, such as timers or deferred deletion, must reach QObject or they would be
        // lost.
        if (e->type() != QEvent::User) return QObject::event(e);
        // Set before the work runs, so a wait on it ends after the event loop has come back from
        // this handler.
        ran = true;
        then_();
        return true;
    }

private:
    QWidget* window_;
    Qt::EventPriority priority_;
    std::function<void()> then_;
    bool posted_ = false;
};

TEST_F(MainSelectTest, TheFocusBoxIsMadeBeforeTheWorkQueuedAtTheFirstDrawing) {
    auto& s = ui::Forms::get<MainSelectForm>(kMainSelectName);
    bool made = false;
    // This event is queued before the window sees its first paint. Among equal priorities Qt
    // delivers in the order of posting, so the box can exist by then only if the window makes it
    // at once or with a higher priority than normal.
    AtFirstDrawing queued(s, Qt::NormalEventPriority, [&] { made = s.txt_Focus != nullptr; });
    ASSERT_TRUE(runUntil([&] { return queued.ran; }));
    EXPECT_TRUE(made);
}

TEST_F(MainSelectTest, AWindowHiddenAsItWasFirstDrawnMakesThemAtItsNextDrawing) {
    auto& s = ui::Forms::get<MainSelectForm>(kMainSelectName);
    // Hidden by work queued at the first drawing ahead of the window's own.
    AtFirstDrawing hide(s, Qt::HighEventPriority, [&] { s.Hide(); });
    ASSERT_TRUE(runUntil([&] { return hide.ran; }));
    // Gives the window's own queued work its turn. It finds the window hidden and must make
    // nothing, and the null check after it would mean little without this wait.
    settle();
    EXPECT_EQ(s.txt_Focus, nullptr) << "made for a window no one sees";

    // Being hidden at the first drawing must not use up the chance: the next drawing has to make
    // both controls and hand over the focus as usual.
    s.Show();
    ASSERT_TRUE(runUntil([&] { return s.txt_Focus != nullptr; })) << "made at the next drawing";
    EXPECT_EQ(s.focusWidget(), s.txt_Focus->widget());
}

TEST_F(MainSelectTest, OtherKeysEndNothing) {
    MainSelectForm& s = start();
    // One key that writes text and one that moves in the list, so that neither kind is taken for
    // the end of the program.
    key(s.txt_Focus->widget(), Qt::Key_A, "a");
    key(s.lb_Info->widget(), Qt::Key_Down);
    EXPECT_EQ(fakes->events->quits, 0);
    EXPECT_TRUE(s.isVisible());
}

TEST_F(MainSelectTest, TheCloseLabelEndsTheProgram) {
    MainSelectForm& s = start();
    click(*s.lbl_Close);
    EXPECT_EQ(fakes->events->quits, 1);
    EXPECT_FALSE(s.isVisible());
}

// ---- hover texts of the Necromancer's window, reached from here ----

struct SkillHover {
    // Trees are counted from 1 and the pictures within a tree from 0, so {2, 9} is the last
    // picture this table uses in the second tree.
    int tree;
    int index;
    const char* title;
    const char* tooltip;
    const char* description;  // null: any description of the usual shape
};

// The last line of every description; the part between the title and this line is what differs
// from skill to skill.
constexpr const char* kHint = "Right click for reserve options and skill stats.";

// clang-format off
const SkillHover kSkillHovers[] = {
    {1, 0, "Skeleton Mastery", "(Passive) Increases skeleton and revived quality.", nullptr},
    {1, 3, "Golem Mastery",
     "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its hit points.",
     "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its hit points."},
    {1, 9, "Revive", "Raise a monster that fights for you.", nullptr},
    {2, 0, "Teeth", "Fires multiple teeth missiles.", nullptr},
    {2, 4, "Bone Wall", "Creates an impassable barrier.", nullptr},
    {2, 6, "Bone Spear", "Cast a bone missile.",
     "'Cast a bone missile'. A projectile attack propelling a bone missile which passes through multiple enemies "
     "inflicting physical damage."},
    {2, 9, "Bone Spirit", "A seeking missile of bone", nullptr},
    {3, 0, "Amplify Damage", "Curse a group of enemies, increasing the non-magic damage they receive.", nullptr},
    {3, 1, "Dim Vision", "Curse a group of enemies, reducing their vision radius", nullptr},
    {3, 9, "Lower Resist", "Lowers the afflicted resistance to magic.", nullptr},
};
// clang-format on

TEST_F(MainSelectTest, TheChosenNecromancerDescribesItsSkillsUnderThePointer) {
    press(control("img_Necromancer", 0));
    SkillTreeForm& w = necro();
    ASSERT_TRUE(w.isVisible());
    for (const SkillHover& h : kSkillHovers) {
        SCOPED_TRACE(h.title);
        ui::Picture& pic = w.skillPicture(h.tree, h.index);
        EXPECT_EQ(pic.ToolTipText(), h.tooltip);
        hover(pic);
        const std::string text = w.lbl_Description->Caption();
        // The caption has the form title, description, hint. For "Teeth\r\nD\r\nH" first is 5 and
        // last is 8, so the title is the first 5 characters, the hint starts at 10 and the
        // description is the 8 - 5 - 2 = 1 character from 7.
        const std::size_t first = text.find("\r\n");
        const std::size_t last = text.rfind("\r\n");
        ASSERT_NE(first, std::string::npos);
        // Equal positions would mean a single line break. More than two breaks pass this line, but
        // the extra ones would lie within the description and are caught there.
        ASSERT_NE(first, last) << "three lines";
        EXPECT_EQ(text.substr(0, first), h.title);
        EXPECT_EQ(text.substr(last + 2), kHint);
        const std::string description = text.substr(first + 2, last - first - 2);
        if (h.description) {
            EXPECT_EQ(description, h.description);
        } else {
            EXPECT_GE(description.size(), 75u);
            EXPECT_LE(description.size(), 610u);
            EXPECT_EQ(description.find('\r'), std::string::npos);
            EXPECT_EQ(description.find('\n'), std::string::npos);
            // The tooltip decides what the description must look like: a passive skill puts
            // "(Passive) " before the opening quote, while any other begins with the quote itself.
            const bool passive = std::string(h.tooltip).rfind("(Passive) ", 0) == 0;
            EXPECT_EQ(description.rfind(passive ? "(Passive) '" : "'", 0), 0u) << "opens with its summary in quotes";
            EXPECT_NE(description.find("'. "), std::string::npos) << "the summary ends with a full stop";
        }
        // The outline starts 20 twips above and to the left of the picture. Checking it for each
        // skill shows that it follows the pointer and does not stay at the first picture.
        EXPECT_EQ(w.sh_Outline->Top(), pic.Top() - 20);
        EXPECT_EQ(w.sh_Outline->Left(), pic.Left() - 20);
    }
    // Leaving the pictures for the background must empty the text, or the last skill's description
    // would stay on show.
    hoverForm(w, 9000, 5000);
    EXPECT_EQ(w.lbl_Description->Caption(), "");
}

}  // namespace
}  // namespace skw::testing
