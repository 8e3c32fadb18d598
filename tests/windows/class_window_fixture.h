#pragma once
// Driving a class window as a user would. The five class windows are one
// skill tree form under different names, so their tests share one fixture: it
// opens the window over a fresh plan, presses skills and side buttons, picks
// popup items, works the attribute dialog and reads the plan back out of the
// captions and lists.

#include <QDir>
#include <QFile>
#include <QShowEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "skilltree/skill_stats_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace skw::testing {

// A name fixed when the fixture is written, so its helpers can stay static:
// the tests call them from lambdas that capture nothing.
template <std::size_t N>
struct FixedName {
    constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N];
};

// Fixed draws that give up once they have run dry for long: a faulty random
// run then fails its test instead of drawing for ever.
class BoundedRandom : public FixedRandom {
public:
    int dryLimit = 20000;
    double next() override {
        if (draws.empty() && ++dry_ > dryLimit) throw std::runtime_error("the random run drew past its fixed draws");
        return FixedRandom::next();
    }

private:
    int dry_ = 0;
};

// The fixture of whichever class window a suite names before its SetUp runs.
class ClassWindowFixture : public WindowTest {
protected:
    // Stands in for the start window where a test registers it; it notes what
    // was still loaded when it was loaded and when it was shown.
    class StartStandIn : public ui::Form {
    public:
        StartStandIn() : ui::Form("frm_MainSelect") { setSizeTwips(6000, 4500); }
        int loads = 0, shows = 0;
        bool windowLoadedAtLoad = false, dialogLoadedAtLoad = false;
        bool windowLoadedAtShow = false, dialogLoadedAtShow = false;
        void Form_Load() override {
            ++loads;
            windowLoadedAtLoad = ui::IsFormLoaded(windowName_);
            dialogLoadedAtLoad = ui::IsFormLoaded(kAttributeFormName);
        }

    protected:
        void showEvent(QShowEvent* e) override {
            ++shows;
            windowLoadedAtShow = ui::IsFormLoaded(windowName_);
            dialogLoadedAtShow = ui::IsFormLoaded(kAttributeFormName);
            ui::Form::showEvent(e);
        }
    };

    // The window the helpers drive and the class a random build is asked for
    // by default.
    static void useWindow(const char* window, const char* className) {
        windowName_ = window;
        className_ = className;
    }
    void SetUp() override {
        WindowTest::SetUp();
        ui::services().random = std::make_unique<BoundedRandom>();
        fakes->random = static_cast<FixedRandom*>(ui::services().random.get());
    }

    // Whatever start window exists, the stand-in takes its place.
    static void useStartStandIn() {
        ui::Forms::registerFactory("frm_MainSelect", [] { return std::make_unique<StartStandIn>(); });
    }
    static StartStandIn* startStandIn() { return dynamic_cast<StartStandIn*>(ui::Forms::find("frm_MainSelect")); }

    // A new window over a fresh plan; its load sets the plan up, so a test
    // sets the level after this.
    static void fresh() {
        ui::Forms::unloadAll();
        flushDeletes();
        resetMisc();
        win();
    }
    static SkillTreeForm& win() { return ui::Forms::get<SkillTreeForm>(windowName_); }
    static SkillTreeForm& shown() {
        SkillTreeForm& w = win();
        w.Show();
        return w;
    }
    static ui::Picture& pic(int tree, int i) { return win().skillPicture(tree, i); }
    static ui::Label& pts(int tree, int i) { return win().pointsLabel(tree, i); }
    static std::string points(int tree, int i) { return pts(tree, i).Caption(); }
    static void setPoints(int tree, int i, int n) { pts(tree, i).setCaption(std::to_string(n)); }
    static ui::Label& label(const char* name) { return win().get<ui::Label>(name); }
    static std::uint32_t rowColour(const char* name) { return label(name).ForeColor(); }
    static const char* nameOf(int tree, int i) { return win().classDef().trees[tree - 1]->skills[i].name; }

    // A right press on a skill picture with a popup item chosen.
    void menu(int tree, int i, const char* item) {
        fakes->popups->picks.push_back(item);
        rightPress(pic(tree, i));
    }
    // Left clicks on a skill picture.
    static void spend(int tree, int i) { click(pic(tree, i)); }
    static void clicks(int tree, int i, int n) {
        for (int k = 0; k < n; ++k) click(pic(tree, i));
    }
    static void reserve(int n) {
        for (int k = 0; k < n; ++k) click(*win().lbl_ReserveButton);
    }
    static void undo() { click(*win().lbl_UndoLast); }

    static std::vector<std::string> history() {
        std::vector<std::string> out;
        const ui::ListBox& lb = *win().lb_SkillsPerLevel;
        for (int k = 0; k < lb.ListCount(); ++k) out.push_back(lb.List(k));
        return out;
    }
    static std::string lastEntry() {
        const auto h = history();
        return h.empty() ? std::string() : h.back();
    }
    static int level() { return misc().LevelUps + 1; }
    // Puts the character at a level without history, as a loaded plan would.
    static void atLevel(int characterLevel) { misc().LevelUps = characterLevel - 1; }

    // The notice line as the user sees it.
    static std::string notice() {
        const ui::Label& l = *win().lbl_UnAvail;
        return l.Visible() ? l.Caption() : std::string("(hidden)");
    }
    // Its caption, shown or not.
    static std::string noticeText() { return win().lbl_UnAvail->Caption(); }
    static bool noticeShown() { return win().lbl_UnAvail->Visible(); }

    static std::string caption(const char* menuItem) { return frm_Menu().item(menuItem).Caption(); }

    static AttributeForm& dialog() { return frm_AtrributePoints(); }
    // Strength, Dexterity, Vitality, Energy.
    static std::vector<std::string> attributeValues() {
        const AttributeForm& d = dialog();
        return {d.lbl_Strength->Caption(), d.lbl_Dexterity->Caption(), d.lbl_Vitality->Caption(),
                d.lbl_Energy->Caption()};
    }
    static int value(Attribute a) { return std::stoi(dialog().valueLabel(a).Caption()); }
    static std::vector<std::string> attributeHistory() {
        std::vector<std::string> out;
        for (int k = 0; k < dialog().lb_Attributes->ListCount(); ++k) out.push_back(dialog().lb_Attributes->List(k));
        return out;
    }
    // Allocations made in the dialog, opened from the window's Attributes.
    void allocate(std::vector<Attribute> order) {
        fakes->modal->whileShown = [order](ui::Form& f) {
            auto& d = dynamic_cast<AttributeForm&>(f);
            for (Attribute a : order) press(d.button(a));
            d.Hide();
        };
        click(*win().lbl_AttributesView);
        fakes->modal->whileShown = nullptr;
    }
    // Allocations pressed straight in the dialog, which need not be shown.
    static void allocateInDialog(Attribute a, int n = 1) {
        for (int k = 0; k < n; ++k) press(dialog().button(a));
    }

    // What a refused click must leave: the plan untouched, the reason shown
    // on the notice line with its timer running.
    static void expectRefused(const std::string& reason, const std::string& pointsBefore, int tree, int index,
                              std::size_t historyBefore, int levelUpsBefore, int attributePointsBefore) {
        SkillTreeForm& w = win();
        EXPECT_EQ(w.lbl_UnAvail->Caption(), reason);
        EXPECT_TRUE(w.lbl_UnAvail->Visible());
        EXPECT_TRUE(w.tim_Unavail.Enabled());
        EXPECT_EQ(points(tree, index), pointsBefore);
        EXPECT_EQ(std::size_t(w.lb_SkillsPerLevel->ListCount()), historyBefore);
        EXPECT_EQ(misc().LevelUps, levelUpsBefore);
        EXPECT_EQ(misc().AttributePoints, attributePointsBefore);
        EXPECT_TRUE(misc().ClickRefused);
        EXPECT_FALSE(misc().UseReserve);
        EXPECT_EQ(misc().UnavailMessage, reason);
    }

    // A skill's statistics, opened through its right-click menu.
    SkillStatsForm& openFromSkill(int tree, int index) {
        fakes->popups->picks.push_back("mnu_SkillInfo");
        rightPress(pic(tree, index));
        EXPECT_TRUE(fakes->popups->picks.empty());
        ui::Form* f = ui::Forms::find(kSkillStatsFormName);
        if (!f) throw std::runtime_error("no statistics window is loaded");
        return dynamic_cast<SkillStatsForm&>(*f);
    }

    // A request as the generator leaves it, served by the window's load.
    static void requestRandom(int level, const char* trees, const char* forClass = nullptr) {
        MiscState& m = misc();
        m.RandomClassRoll = 1000;
        m.RandomLevels = level;
        m.RandomClass = forClass ? forClass : className_;
        m.RandomTrees = trees;
        m.RandomSkillCap = 0;
        m.RandomGenerating = true;
    }

    static inline const char* windowName_ = "";
    static inline const char* className_ = "";
};

// The fixture of one class window: `Window` is its form name, `ClassName`
// the class a random build is asked for by default.
template <FixedName Window, FixedName ClassName>
class ClassWindowTest : public ClassWindowFixture {
protected:
    void SetUp() override {
        useWindow(Window.text, ClassName.text);
        ClassWindowFixture::SetUp();
    }
};

// A class window's fixture with a folder of its own for saved plans.
template <class WindowFixture>
class SavedPlanTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
    QTemporaryDir dir;
};

// A row of a window's table of controls as it opens.
struct Placed {
    const char* name;
    int left, top, width, height;
    const char* caption;  // nullptr: not a label, or no caption to check
    bool visible;
};

// Every control of the table stands on the form where the table says, with
// its first caption and visibility.
inline void expectPlaced(const ui::Form& w, std::span<const Placed> table) {
    for (const Placed& p : table) {
        SCOPED_TRACE(p.name);
        ui::Control* c = w.control(p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Left(), p.left);
        EXPECT_EQ(c->Top(), p.top);
        EXPECT_EQ(c->Width(), p.width);
        EXPECT_EQ(c->Height(), p.height);
        EXPECT_EQ(c->Visible(), p.visible);
        if (p.caption) EXPECT_EQ(dynamic_cast<ui::Label&>(*c).Caption(), p.caption);
    }
}

// A long fixed run of draws in [0, 1).
inline std::deque<double> fixedDraws(std::uint32_t seed, int count) {
    std::deque<double> out;
    for (int k = 0; k < count; ++k) {
        seed = seed * 1664525u + 1013904223u;
        out.push_back((seed >> 8) / double(1u << 24));
    }
    return out;
}

// A hover text cut at its line breaks.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

inline std::string bytesOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

}  // namespace skw::testing
