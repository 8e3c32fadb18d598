/*
 * Registers factories under the real form names, so a rule that asks ui::Forms for a class window
 * or for frm_SkillStats gets one of these doubles. The rule then writes to the controls through
 * the pointers inherited from ClassWindow, and a replayed click lands in treeClick, which copies
 * the shared misc state and the quest captions before it runs an optional hook. The statistics
 * double reports through counters of static lifetime, because the form itself can be replaced
 * during a test. Set-up has a fixed order: the base class first, then the factories, then the
 * counters.
 */
#pragma once
// A stand-in class window for the character rules' window tests: it carries
// the controls that shared code writes, reports its class and records the
// tree clicks replayed into it, so the rules can be driven without the real
// skill-tree window. Also a stand-in statistics window.

#include <functional>
#include <string>
#include <vector>

#include "rules/class_window.h"
#include "rules/core/char_class.h"
#include "rules/core/misc_state.h"
#include "rules/core/quests.h"
#include "rules/menu_form.h"
#include "tests/windows/fakes.h"
#include "ui/control_table.h"
#include "ui/form.h"
#include "ui/twips.h"

namespace skw::testing {

// What a replayed click found when it arrived.
struct RecordedClick {
    int tree, index;
    bool useReserve;
    // Copied by value at the moment of the click, so they keep that state even if the hook or the
    // calling rule changes misc or the menu afterwards.
    int denCount, bookCount, izualCount;
    bool denPending, bookPending, izualPending;
    std::string denCaption, bookCaption, izualCaption;
};

// clang-format off
inline constexpr ui::ControlSpec kDoubleControls[] = {
    {.name = "lb_SkillsPerLevel", .kind = ui::Kind::ListBox, .left = 9000, .top = 600, .width = 2400, .height = 3000},
    {.name = "lbl_CharLevel", .left = 9000, .top = 3700, .width = 2400, .height = 255, .caption = "Level 1",
     .fore = ui::kPaleGold},
    {.name = "lbl_SkillLevel", .left = 9000, .top = 4000, .width = 2400, .height = 255,
     .caption = "Skill Points:  0", .fore = ui::kPaleGold, .visible = false},
    {.name = "lbl_Reserved", .left = 9000, .top = 4300, .width = 2400, .height = 255,
     .caption = "Reserved Points: 0", .fore = ui::kPaleGold},
    {.name = "lbl_UnAvail", .left = 600, .top = 7200, .width = 8000, .height = 255, .fore = ui::kWhite,
     .alignment = ui::vbCenter, .visible = false},
    {.name = "lbl_NewAttributes", .left = 9000, .top = 4600, .width = 2400, .height = 255,
     .caption = "New Attributes", .fore = ui::kPaleGold, .visible = false},
    {.name = "img_NewAtts", .kind = ui::Kind::Picture, .left = 9000, .top = 4900, .width = 510, .height = 510,
     .visible = false},
    {.name = "lbl_Description", .left = 600, .top = 7500, .width = 8000, .height = 600, .fore = ui::kWhite},
    {.name = "lbl_Level1", .left = 100, .top = 600, .width = 1200, .height = 255, .caption = "[  Level 1  ]",
     .fore = ui::kPaleGold},
    {.name = "lbl_Level6", .left = 100, .top = 1700, .width = 1200, .height = 255, .caption = "[  Level 6  ]",
     .fore = ui::kWhite},
    {.name = "lbl_Level12", .left = 100, .top = 2800, .width = 1200, .height = 255, .caption = "[  Level 12  ]",
     .fore = ui::kWhite},
    {.name = "lbl_Level18", .left = 100, .top = 3900, .width = 1200, .height = 255, .caption = "[  Level 18  ]",
     .fore = ui::kWhite},
    {.name = "lbl_Level24", .left = 100, .top = 5000, .width = 1200, .height = 255, .caption = "[  Level 24  ]",
     .fore = ui::kWhite},
    {.name = "lbl_Level30", .left = 100, .top = 6100, .width = 1200, .height = 255, .caption = "[  Level 30  ]",
     .fore = ui::kWhite},
};
// clang-format on

class ClassWindowDouble : public ClassWindow {
public:
    // The controls have to be built before the pointers are taken, since get looks each one up by
    // its name in the table. A control renamed in the table must be renamed here too.
    ClassWindowDouble(const char* name, CharClass c) : ClassWindow(name), class_(c) {
        setSizeTwips(11700, 8400);
        ui::buildControls(*this, kDoubleControls);
        lb_SkillsPerLevel = &get<ui::ListBox>("lb_SkillsPerLevel");
        lbl_CharLevel = &get<ui::Label>("lbl_CharLevel");
        lbl_SkillLevel = &get<ui::Label>("lbl_SkillLevel");
        lbl_Reserved = &get<ui::Label>("lbl_Reserved");
        lbl_UnAvail = &get<ui::Label>("lbl_UnAvail");
        lbl_NewAttributes = &get<ui::Label>("lbl_NewAttributes");
        img_NewAtts = &get<ui::Picture>("img_NewAtts");
        lbl_Description = &get<ui::Label>("lbl_Description");
        // Index 0 is the level 1 row; index i from 1 to 5 stands for level 6 * i, so
        // rowCaptions[3] is the level 18 row.
        const char* rows[] = {"lbl_Level1", "lbl_Level6", "lbl_Level12", "lbl_Level18", "lbl_Level24", "lbl_Level30"};
        for (int i = 0; i < 6; ++i) rowCaptions[i] = &get<ui::Label>(rows[i]);
        // One tick ends a notice: the line is hidden and the timer disabled, so it does not keep
        // ticking over a hidden label.
        tim_Unavail.onTimer = [this] {
            lbl_UnAvail->setVisible(false);
            tim_Unavail.setEnabled(false);
        };
    }

    CharClass charClass() const override { return class_; }

    // Grants no point and clears no pending flag by itself. A test that needs those effects
    // supplies them through onClick.
    void treeClick(int treeNumber, int index) override {
        const MiscState& m = misc();
        MenuForm& menu = frm_Menu();
        // Filled by position, so the values must stay in the order of the fields of RecordedClick;
        // two swapped counts or flags would still compile.
        clicks.push_back({treeNumber, index, m.UseReserve, m.DenOfEvilCount, m.BookOfSkillCount, m.DeathOfIzualCount,
                          m.DenOfEvilPending, m.BookOfSkillPending, m.DeathOfIzualPending,
                          menu.mnu_DenOfEvil().Caption(), menu.mnu_BookOfSkill().Caption(),
                          menu.mnu_DeathOfIzual().Caption()});
        // Runs after the recording, so a hook that clears flags cannot change what was recorded.
        // The test is needed because calling an empty std::function throws.
        if (onClick) onClick(treeNumber, index);
    }

    // The row captions of levels 6 to 30, as colours.
    std::vector<std::uint32_t> rowColours() const {
        // Starts at 1 to leave out the level 1 row, so element 0 of the result is level 6 and
        // element 4 is level 30.
        std::vector<std::uint32_t> out;
        for (int i = 1; i < 6; ++i) out.push_back(rowCaptions[i]->ForeColor());
        return out;
    }

    // Returns copies in list order; an empty list box gives an empty vector.
    std::vector<std::string> history() const {
        std::vector<std::string> out;
        for (int i = 0; i < lb_SkillsPerLevel->ListCount(); ++i) out.push_back(lb_SkillsPerLevel->List(i));
        return out;
    }

    std::vector<RecordedClick> clicks;
    std::function<void(int tree, int index)> onClick;

private:
    CharClass class_;
};

// Counts how often a statistics window was made and loaded.
struct StatsStandInCounters {
    int made = 0;
    int loads = 0;
    std::string treeAtLoad;
};

// The static lives for the whole test process, so its values carry over from one test to the next
// unless SetUp resets them.
inline StatsStandInCounters& statsCounters() {
    static StatsStandInCounters c;
    return c;
}

class StatsStandIn : public ui::Form {
public:
    StatsStandIn() : ui::Form("frm_SkillStats") {
        setSizeTwips(6000, 4000);
        ++statsCounters().made;
    }
    void Form_Load() override {
        // Counted apart from construction, so a test can tell a form that was merely created from
        // one whose load event ran.
        ++statsCounters().loads;
        statsCounters().treeAtLoad = misc().SelectedTree;
    }
};

// Window tests of the rules: the five class windows and the statistics
// window are the stand-ins above; the rules' own windows are the real ones.
// Each case starts from the program's own factories again, so the stand-ins
// do not outlive it.
class RulesWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Each factory runs later than this loop, so the lambda captures c by value; a reference
        // would dangle.
        for (CharClass c : kAllClasses)
            ui::Forms::registerFactory(classWindowName(c),
                                       [c] { return std::make_unique<ClassWindowDouble>(classWindowName(c), c); });
        ui::Forms::registerFactory("frm_SkillStats", [] { return std::make_unique<StatsStandIn>(); });
        statsCounters() = {};
    }

    // Creates the window on the first call and returns the same one afterwards, so it cannot serve
    // to ask whether a window is loaded.
    static ClassWindowDouble& load(CharClass c) { return ui::Forms::get<ClassWindowDouble>(classWindowName(c)); }

    static bool anyClassWindowLoaded() {
        for (CharClass c : kAllClasses)
            if (ui::IsFormLoaded(classWindowName(c))) return true;
        return false;
    }
};

}  // namespace skw::testing
