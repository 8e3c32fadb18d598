// Saving the plan the windows hold and reading it back into a class window.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include "files/plan_file_sink.h"
#include "files/plan_io.h"
#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/twips.h"

namespace skw {
namespace {

using testing::click;
using testing::rightPress;

// Works on the real windows and on real files in a temporary folder; popups and message boxes are
// answered and recorded by fakes.
class PlanFiles : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    // Gets the window anew on each call, building it when it is not loaded. Leaving the window or
    // reading a plan replaces it, so a reference kept across those steps would point to the old
    // one.
    SkillTreeForm& necro() { return ui::Forms::get<SkillTreeForm>("frm_NecroSkill"); }
    ui::Picture& skill(const char* tree, int i) { return necro().get<ui::Picture>(tree, i); }
    // Only joins the name to the folder and creates nothing, so it can also name files that must
    // not exist.
    std::string path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }

    static std::string bytesOf(const std::string& p) {
        QFile f(QString::fromStdString(p));
        // A failed open marks the test as failed but does not stop it; the caller then gets an
        // empty string.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
    static void writeBytes(const std::string& p, const std::string& bytes) {
        QFile f(QString::fromStdString(p));
        // Opened without QIODevice::Text, so the CRLF line ends of the hand-made plans reach the
        // disk as written on every platform.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }

    // A right press on a skill with a menu item picked.
    void menu(const char* tree, int i, const char* item) {
        // The choice is queued before the press, because the menu is opened and answered while the
        // press is being handled.
        fakes->popups->picks.push_back(item);
        rightPress(skill(tree, i));
    }

    // A plan with every kind of history entry and some allocations.
    void buildRichPlan() {
        // The order matters: a point must be reserved before it can be used, and the Den Of Evil
        // point has to come after three clicks on Teeth to be saved as "Slvl 4".
        for (int k = 0; k < 3; ++k) click(skill("img_NecroBonePoison", 0));  // Teeth 1..3, level 4
        menu("img_NecroBonePoison", 0, "mnu_DenOfEvil");                     // quest point at level 4
        menu("img_NecroSummon", 1, "mnu_ReservePoint");                      // level 5, kept
        menu("img_NecroSummon", 1, "mnu_UseReserve");                        // spent on Raise Skeleton
        for (int k = 0; k < 20; ++k) click(skill("img_NecroCurse", 0));      // up to level 24 and beyond
        menu("img_NecroBonePoison", 1, "mnu_DeathOfIzual");
        menu("img_NecroBonePoison", 1, "mnu_BookOfSkill");
        menu("img_NecroSummon", 0, "mnu_ReservePoint");  // one left in reserve
        AttributeForm& d = frm_AtrributePoints();
        for (int k = 0; k < 7; ++k) testing::press(*d.img_Vitality);
        for (int k = 0; k < 4; ++k) testing::press(*d.img_Energy);
    }

    QTemporaryDir dir;
};

// Comparing the bytes of two saves covers the entire file, while the checks in between show that
// the windows and counters were really rebuilt from it.
TEST_F(PlanFiles, RoundTripGivesTheSameBytes) {
    buildRichPlan();
    const std::string first = path("rich.txt");
    ASSERT_TRUE(SaveCharacter(first));
    const std::string saved = bytesOf(first);
    EXPECT_NE(saved.find("Den Of Evil: Normal Slvl 4: Teeth"), std::string::npos);
    EXPECT_NE(saved.find("Reserved Slvl 1: Raise Skeleton"), std::string::npos);

    // Back at the start: the window is left, then the file read.
    necro().lbl_ChangeClass_Click();
    // The window that was left is deleted later by Qt. Doing it now keeps the old one from
    // lingering while the plan is read into a new one.
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(first));
    SkillTreeForm& w = necro();
    // Three clicks and the Den Of Evil point make 4, so points from quests are replayed as well as
    // those from levels.
    EXPECT_EQ(w.get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "4");
    EXPECT_EQ(w.get<ui::Label>("lbl_NecroCurse", 0).Caption(), "20");
    EXPECT_EQ(misc().DenOfEvilCount, 1);
    EXPECT_EQ(misc().DeathOfIzualCount, 1);
    EXPECT_EQ(misc().BookOfSkillCount, 1);
    // With the Normal quest used once, the menu must offer the next difficulty; the count alone
    // would not show that the menu was brought up to date.
    EXPECT_EQ(frm_Menu().mnu_DenOfEvil().Caption(), "&Den Of Evil (Nightmare)");

    const std::string second = path("again.txt");
    ASSERT_TRUE(SaveCharacter(second));
    // Only the name line differs.
    std::string a = saved, b = bytesOf(second);
    // The plan's name follows the file's name, so "rich" becomes "again". find takes the first
    // hit, which is right only while the name stands ahead of other text holding those letters.
    a.replace(a.find("rich"), 4, "again");
    EXPECT_EQ(a, b);
}

TEST_F(PlanFiles, EmptyPlanRoundTrips) {
    necro().Show();
    const std::string p = path("empty.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string saved = bytesOf(p);
    // rfind with position 0 matches only at the very start, so the note has to be the first line
    // of the file.
    EXPECT_EQ(saved.rfind("No Skills selected, Empty character\r\n", 0), 0u);
    necro().lbl_ChangeClass_Click();
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(p));
    EXPECT_EQ(necro().lb_SkillsPerLevel->ListCount(), 0);
    // Saved under the same name this time, so the bytes must agree without adjusting the name
    // line.
    ASSERT_TRUE(SaveCharacter(p));
    EXPECT_EQ(bytesOf(p), saved);
}

TEST_F(PlanFiles, SaveWritesRecomputedDerivedValues) {
    necro().Show();
    // The dialog computed its values at level 1; the plan goes on without it.
    frm_AtrributePoints().CalculateAtts();
    // Nine clicks lead from level 1 to 10 after the dialog did its sums, so its stored values are
    // now out of date.
    for (int k = 0; k < 9; ++k) click(skill("img_NecroBonePoison", 0));
    const std::string p = path("derived.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string saved = bytesOf(p);
    // Necromancer at level 10 with base values: Life 45 + 9, Mana 25 + 18.
    EXPECT_NE(saved.find("\tLife: 54\r\n"), std::string::npos) << saved;
    // The 18 is nine levels at 2 Mana each. Values left over from level 1 would be written as Life
    // 45 and Mana 25.
    EXPECT_NE(saved.find("\tMana: 43\r\n"), std::string::npos) << saved;
}

// The second save goes to a path whose folder is missing, so it fails for real, without a
// substitute sink.
TEST_F(PlanFiles, FailedSaveKeepsTheOldFileAndSaysWhy) {
    necro().Show();
    click(skill("img_NecroBonePoison", 0));
    const std::string p = path("kept.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string before = bytesOf(p);
    // A folder that is not there.
    EXPECT_FALSE(SaveCharacter(path("missing/kept.txt")));
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, kProgramTitle);
    EXPECT_FALSE(fakes->messages->shown[0].icon);
    EXPECT_NE(fakes->messages->shown[0].text.find("\r\n"), std::string::npos);
    EXPECT_EQ(bytesOf(p), before);
    // The history list must still be on screen after the failure, so the user can go on with the
    // plan.
    EXPECT_TRUE(necro().lb_SkillsPerLevel->Visible());
}

// The file system's sink with one step failing, as on a full disk: the
// bytes before the failure do reach the new file.
enum class FailingStep { Open, Write, Flush, Commit };

// Passes each step to a real sink except the chosen one, so what happened before the failure has
// left its traces on disk.
class FailingSink final : public PlanFileSink {
public:
    explicit FailingSink(FailingStep step) : step_(step) {}
    // The comparison comes first, so the real sink is not opened at all when this is the failing
    // step. flush and commit work the same way.
    bool open(const std::string& path) override { return step_ != FailingStep::Open && real_->open(path); }
    bool write(std::string_view bytes) override {
        if (step_ != FailingStep::Write) return real_->write(bytes);
        // Half the bytes are really written before the failure is reported: of 200 bytes, 100
        // reach the new file. The old file must survive that too.
        real_->write(bytes.substr(0, bytes.size() / 2));
        return false;
    }
    bool flush() override { return step_ != FailingStep::Flush && real_->flush(); }
    bool commit() override { return step_ != FailingStep::Commit && real_->commit(); }
    // A fixed text for each step, so the test can check that the message box shows the sink's
    // words unchanged.
    std::string error() const override { return "4\r\nNo space left on device"; }

private:
    FailingStep step_;
    // Owned here and destroyed with this object. After a failed step it is dropped without a
    // commit, and that must leave the old file alone and no partial file behind.
    std::unique_ptr<PlanFileSink> real_ = makeFileSystemSink();
};

TEST_F(PlanFiles, ASaveThatFailsAtAnyStepKeepsEveryByteOfTheOldFile) {
    struct Case {
        const char* name;
        FailingStep step;
    };
    const Case cases[] = {{"open", FailingStep::Open},
                          {"write", FailingStep::Write},
                          {"flush", FailingStep::Flush},
                          {"commit", FailingStep::Commit}};
    necro().Show();
    click(skill("img_NecroBonePoison", 0));
    const std::string p = path("kept.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string before = bytesOf(p);
    // Without this second skill the old and the new bytes would be equal, and an overwritten file
    // would go unnoticed.
    click(skill("img_NecroBonePoison", 1));  // the plan now differs from the file

    for (const Case& c : cases) {
        fakes->messages->shown.clear();
        // The factory holds c by reference, which is fine only because it is taken out again
        // within the same round.
        setPlanFileSinkFactory([&c] { return std::make_unique<FailingSink>(c.step); });
        EXPECT_FALSE(SaveCharacter(p)) << c.name;
        // A null factory brings back the file system's sink. This comes ahead of the assertions,
        // since one that ends the test early would otherwise leave the failing sink installed for
        // later tests.
        setPlanFileSinkFactory(nullptr);
        ASSERT_EQ(fakes->messages->shown.size(), 1u) << c.name;
        EXPECT_EQ(fakes->messages->shown[0].text, "4\r\nNo space left on device") << c.name;
        EXPECT_EQ(fakes->messages->shown[0].title, kProgramTitle) << c.name;
        EXPECT_FALSE(fakes->messages->shown[0].icon) << c.name;
        EXPECT_EQ(bytesOf(p), before) << c.name;
        // Nor is half a new file left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"}) << c.name;
        EXPECT_TRUE(necro().lb_SkillsPerLevel->Visible()) << c.name;
    }
    // With nothing failing, the same save goes through.
    ASSERT_TRUE(SaveCharacter(p));
    EXPECT_NE(bytesOf(p), before);
}

// The file's name ends up in the plan's name line, here full of words that also introduce levels,
// history entries and reserves. The reader must take none of them from that line.
TEST_F(PlanFiles, NameHoldingHistoryMarkersReadsBackUnchanged) {
    necro().Show();
    click(skill("img_NecroBonePoison", 0));
    const std::string p = path("Clvl 40 Slvl 9- Reserved For Later Level 7.txt");
    ASSERT_TRUE(SaveCharacter(p));
    necro().lbl_ChangeClass_Click();
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(p));
    // One click makes level 2, so 1. Taken from the name, level 7 or 40 would have given 6 or 39.
    EXPECT_EQ(misc().LevelUps, 1);
    EXPECT_EQ(misc().ReservedPoints, 0);
    EXPECT_EQ(necro().lb_SkillsPerLevel->ListCount(), 1);
}

struct Refusal {
    const char* name;
    std::string bytes;
};
// Keeps googletest from printing the raw bytes of a failing case, one of which is over a megabyte
// long.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// PlanFiles is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlanRefusals : public PlanFiles, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PlanRefusals, RefusedWithAMessageAndNothingChanged) {
    const std::string p = path("bad.txt");
    writeBytes(p, GetParam().bytes);
    // The class of a plan whose window is not there.
    ui::Forms::removeFactory("frm_Paladin");
    misc().AttributePoints = 0;
    EXPECT_FALSE(LoadCharacter(p));
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, kOpenRefusedTitle);
    EXPECT_FALSE(fakes->messages->shown[0].text.empty());
    // Neither the class window nor the attribute dialog may have been loaded, so a plan has to be
    // checked in full before the first window is built.
    EXPECT_FALSE(ui::IsFormLoaded("frm_NecroSkill"));
    EXPECT_FALSE(ui::IsFormLoaded("frm_AtrributePoints"));
    EXPECT_EQ(misc().LevelUps, 0);
}

// A valid name line and class line, so a case that adds a bad value is refused for that value and
// not for a missing class.
const std::string kHead = "x\r\nClass: Necromancer\r\n";
// Level fails as text, as a number too high and as 0, since levels start at 1. TooLarge is the 23
// bytes of the head plus 1048576 letters, just over 1 MiB. ClassNotBuilt is well formed and fails
// only because the test removes the Paladin's factory.
INSTANTIATE_TEST_SUITE_P(Files, PlanRefusals,
                         ::testing::Values(Refusal{"Empty", ""}, Refusal{"NoClass", "hello\r\nworld\r\n"},
                                           Refusal{"LevelNotANumber", kHead + "Level: many\r\n"},
                                           Refusal{"LevelTooBig", kHead + "Level: 40000\r\n"},
                                           Refusal{"LevelBelowOne", kHead + "Level: 0\r\n"},
                                           Refusal{"ReserveNotANumber", kHead + "Level: 5\r\nPoints In Reserve: x\r\n"},
                                           Refusal{"TooLarge", kHead + std::string(1024 * 1024, 'a')},
                                           Refusal{"ClassNotBuilt", "x\r\nClass: Paladin\r\nLevel: 5\r\n"}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(PlanFiles, UnreadableFileIsRefused) {
    EXPECT_FALSE(LoadCharacter(path("nowhere.txt")));
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_FALSE(ui::IsFormLoaded("frm_NecroSkill"));
}

// The open plan has five points in Teeth and the file has none, so a Teeth count of 0 proves that
// the old plan was replaced and not merged.
TEST_F(PlanFiles, OpeningReplacesAPlanStillOpen) {
    necro().Show();
    for (int k = 0; k < 5; ++k) click(skill("img_NecroBonePoison", 0));
    const std::string p = path("one.txt");
    writeBytes(p, "one\r\nClass: Necromancer\r\nLevel: 2\r\nClvl 2 Slvl 1: Bone Armor\r\n");
    ASSERT_TRUE(LoadCharacter(p));
    testing::flushDeletes();
    SkillTreeForm& w = necro();
    EXPECT_EQ(w.get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "0");
    EXPECT_EQ(w.get<ui::Label>("lbl_NecroBonePoison", 1).Caption(), "1");
    EXPECT_EQ(w.lb_SkillsPerLevel->ListCount(), 1);
}

TEST_F(PlanFiles, AReadPlanEndsWithItsLastAttributeEntrySelectedAndInView) {
    std::string bytes =
        "long\r\nClass: Necromancer\r\nLevel: 61\r\n"
        "Points In Reserve: 0\r\nAttributes In Reserve: 0\r\n";
    // Levels 2 to 61 give 60 entries. Each says "Slvl 1", yet the count ends at 60: the reader
    // adds a point per line and does not take over the number written there.
    for (int i = 2; i <= 61; ++i) bytes += "Clvl " + std::to_string(i) + " Slvl 1: Teeth\r\n";
    for (int i = 1; i <= 60; ++i) bytes += "     " + std::to_string(i) + ": Energy\r\n";
    const std::string p = path("long.txt");
    writeBytes(p, bytes);
    ASSERT_TRUE(LoadCharacter(p));
    // Lets queued layout and scroll events run before the positions are read.
    QCoreApplication::processEvents();

    AttributeForm& d = frm_AtrributePoints();
    QListWidget* entries = d.lb_Attributes->qlist();
    ASSERT_EQ(d.lb_Attributes->ListCount(), 60);
    EXPECT_EQ(d.lb_Attributes->ListIndex(), 59);
    // The wrapper's index and the row of the Qt list beneath it are checked apart, since both must
    // point to the last of 60 entries, index 59.
    EXPECT_EQ(entries->currentRow(), 59);
    d.Show();
    QCoreApplication::processEvents();
    // Scrolled to the end: the last entry at the bottom, as the user left it.
    EXPECT_GT(entries->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(entries->verticalScrollBar()->value(), entries->verticalScrollBar()->maximum());
    EXPECT_TRUE(entries->viewport()->rect().contains(entries->visualItemRect(entries->item(59))));

    // The history is appended to and nothing more: no selection, at its top.
    QListWidget* history = necro().lb_SkillsPerLevel->qlist();
    ASSERT_EQ(necro().lb_SkillsPerLevel->ListCount(), 60);
    EXPECT_EQ(necro().lb_SkillsPerLevel->ListIndex(), -1);
    // Again there must be room to scroll, or standing at the top would mean nothing.
    EXPECT_GT(history->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(history->verticalScrollBar()->value(), 0);
    EXPECT_EQ(necro().get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "60");
    // The Necromancer's 25 base Energy plus the 60 entries.
    EXPECT_EQ(d.lbl_Energy->Caption(), "85");
}

// A row counts as open one level early, because the next click also raises the level: at 17 a
// click reaches 18, so row 18 is open and row 24 is not.
TEST_F(PlanFiles, RowCaptionsFollowTheLevelRead) {
    const std::string p = path("high.txt");
    writeBytes(p, "high\r\nClass: Necromancer\r\nLevel: 17\r\n");
    ASSERT_TRUE(LoadCharacter(p));
    SkillTreeForm& w = necro();
    EXPECT_EQ(w.rowCaptions[1]->ForeColor(), ui::kPaleGold);  // row 6
    EXPECT_EQ(w.rowCaptions[3]->ForeColor(), ui::kPaleGold);  // row 18, open from 17
    EXPECT_EQ(w.rowCaptions[4]->ForeColor(), ui::kWhite);     // row 24
    EXPECT_FALSE(w.lbl_UnAvail->Visible());                   // no notices
}

}  // namespace
}  // namespace skw

namespace skw {
namespace {

// Runs the round trip in a second class window, so the reader must choose window and skill names
// by the class line instead of assuming the Necromancer.
TEST_F(PlanFiles, AmazonPlanRoundTrips) {
    auto& w = ui::Forms::get<SkillTreeForm>("frm_AmazonSkill");
    w.Show();
    for (int k = 0; k < 6; ++k) testing::click(w.get<ui::Picture>("img_AmazonJS", 0));  // Jab
    testing::click(w.get<ui::Picture>("img_AmazonBC", 0));                              // Magic Arrow
    testing::click(w.get<ui::Picture>("img_AmazonBC", 3));                              // Multi-Shot Arrow
    fakes->popups->picks.push_back("mnu_DenOfEvil");
    testing::rightPress(w.get<ui::Picture>("img_AmazonPM", 2));  // Dodge, a quest point
    testing::press(*frm_AtrributePoints().img_Dexterity);
    const std::string p = path("amazon.txt");
    ASSERT_TRUE(SaveCharacter(p));
    const std::string saved = bytesOf(p);
    EXPECT_NE(saved.find("Class: Amazon\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Den Of Evil: Normal Slvl 1: Dodge"), std::string::npos);

    w.lbl_ChangeClass_Click();
    testing::flushDeletes();
    ASSERT_TRUE(LoadCharacter(p));
    // Fetched again, because w refers to the window that was left and deleted above.
    auto& again = ui::Forms::get<SkillTreeForm>("frm_AmazonSkill");
    EXPECT_EQ(again.get<ui::Label>("lbl_AmazonJS", 0).Caption(), "6");
    EXPECT_EQ(again.get<ui::Label>("lbl_AmazonBC", 3).Caption(), "1");
    EXPECT_EQ(again.get<ui::Label>("lbl_AmazonPM", 2).Caption(), "1");
    // One press on top of the Amazon's 25 base Dexterity.
    EXPECT_EQ(frm_AtrributePoints().lbl_Dexterity->Caption(), "26");
    ASSERT_TRUE(SaveCharacter(p));
    EXPECT_EQ(bytesOf(p), saved);
}

}  // namespace
}  // namespace skw

namespace skw {
namespace {

TEST_F(PlanFiles, TheCallersClassDecidesTheWindow) {
    // A hand-made file with two class lines: the open dialog's preview and
    // the drop name the last one.
    const std::string p = path("two.txt");
    writeBytes(p, "two\r\nClass: Paladin\r\nLevel: 3\r\nClvl 2 Slvl 1: Jab\r\nClass: Amazon\r\n");
    ASSERT_TRUE(LoadCharacter(p, "Amazon"));
    EXPECT_TRUE(ui::IsFormLoaded("frm_AmazonSkill"));
    EXPECT_FALSE(ui::IsFormLoaded("frm_Paladin"));
    // Jab is an Amazon skill, so its point shows that the history was replayed by the caller's
    // class as well.
    EXPECT_EQ(ui::Forms::get<SkillTreeForm>("frm_AmazonSkill").get<ui::Label>("lbl_AmazonJS", 0).Caption(), "1");
}

TEST_F(PlanFiles, ThePlanIsCheckedAsTheClassItIsReplayedInto) {
    // Checked as the Paladin of its first class line, nothing would count:
    // ": Jab" names no Paladin skill. In the Amazon window it names Jab.
    std::string bytes = "two\r\nClass: Paladin\r\nLevel: 3\r\n";
    // 32768 lines are one more than 32767, the highest count accepted, so the plan must be refused
    // once they count as Jab.
    for (int i = 0; i < 32768; ++i) bytes += "x: Jab\r\n";
    bytes += "Class: Amazon\r\n";
    const std::string p = path("two.txt");
    writeBytes(p, bytes);
    EXPECT_FALSE(LoadCharacter(p, "Amazon"));
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].title, kOpenRefusedTitle);
    // The refusal comes before either window is built, so the check has to use the caller's class
    // from the start.
    EXPECT_FALSE(ui::IsFormLoaded("frm_AmazonSkill"));
    EXPECT_FALSE(ui::IsFormLoaded("frm_Paladin"));
}

TEST_F(PlanFiles, AttributeLimitsAreThoseOfTheClassReplayedInto) {
    // 32752 points on a Necromancer's 15 Strength reach 32767; on an
    // Amazon's 20 they would pass it.
    std::string bytes = "two\r\nClass: Necromancer\r\nLevel: 3\r\n";
    for (int i = 1; i <= 32752; ++i) bytes += "     " + std::to_string(i) + ": Strength\r\n";
    bytes += "Class: Amazon\r\n";
    const std::string p = path("strong.txt");
    writeBytes(p, bytes);
    // With no class given, the first class line decides, here the Necromancer; going by the last
    // line, the Amazon, this would be refused.
    EXPECT_TRUE(readPlanFile(p));
    EXPECT_TRUE(readPlanFile(p, CharClass::Necromancer));
    const PlanCheck asAmazon = readPlanFile(p, CharClass::Amazon);
    EXPECT_FALSE(asAmazon);
    // 20 and 32752 make 32772, which is 5 above the limit of 32767.
    EXPECT_EQ(asAmazon.refusal, PlanRefusal::CountTooHigh);
}

TEST_F(PlanFiles, ACallersClassThatNamesNoneFallsBackOnTheFile) {
    const std::string p = path("odd.txt");
    writeBytes(p, "odd\r\nClass: Necromancer\r\nLevel: 2\r\nClvl 2 Slvl 1: Teeth\r\n");
    // "Invalid" is not the name of a class, so it must neither open a window nor cause a refusal;
    // the file's own class line is used.
    ASSERT_TRUE(LoadCharacter(p, "Invalid"));
    EXPECT_EQ(necro().get<ui::Label>("lbl_NecroBonePoison", 0).Caption(), "1");
}

}  // namespace
}  // namespace skw
