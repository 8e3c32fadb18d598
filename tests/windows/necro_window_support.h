#pragma once
// Driving the Necromancer's class window as a user would: the fixture opens
// the real window with fake services, stands in for the start window, and
// offers short ways to press skills, pick popup items and read the plan back
// out of the captions and lists.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/attribute_form.h"
#include "rules/core/misc_state.h"
#include "rules/menu_form.h"
#include "skilltree/skill_tree_form.h"
#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/twips.h"

namespace skw::testing {

// Tree numbers of the Necromancer's window.
inline constexpr int kSummon = 1, kBone = 2, kCurse = 3;

inline constexpr const char* kPictureArrays[] = {"img_NecroSummon", "img_NecroBonePoison", "img_NecroCurse"};
inline constexpr const char* kPointsArrays[] = {"lbl_NecroSummon", "lbl_NecroBonePoison", "lbl_NecroCurse"};

inline constexpr const char* kWindow = "frm_NecroSkill";
inline constexpr const char* kStart = "frm_MainSelect";

inline constexpr std::uint32_t kPale = 0xFFEFB0;  // RGB(255,239,176)
inline constexpr std::uint32_t kWhiteText = 0xFFFFFF;

inline constexpr const char* kMaxPoints =
    "No more points may be added to this skill.  Maximum points are 20 per skill.";
inline constexpr const char* kMaxLevel = "Character has reached maximum allowable level(99). ";
inline constexpr const char* kNoReserve = "You have no skill points in reserve.";
inline constexpr const char* kCapText = "Skill point cap is limited to 1 point per level the skill has been available.";
inline constexpr const char* kTome = "Lam Esen's Tome quest stat points are now available.";
inline constexpr const char* kGoldenBird = "Golden Bird(+20 life potion) quest are now added to you total life.";

inline std::string notYetOpen(int row) {
    const std::string r = std::to_string(row);
    return "Not available yet, you must be character level " + r + " first (or just getting level " + r + ").";
}

// The start window does not exist yet: this stand-in records what its load
// found, which tells in which order the class window left.
class StartWindowStandIn : public ui::Form {
public:
    StartWindowStandIn() : ui::Form(kStart) { setSizeTwips(6000, 4000); }
    void Form_Load() override {
        ++loads();
        classWindowLoadedAtLoad() = ui::Forms::isLoaded(kWindow);
        dialogLoadedAtLoad() = ui::Forms::isLoaded(kAttributeFormName);
    }
    static int& loads() { static int n = 0; return n; }
    static bool& classWindowLoadedAtLoad() { static bool b = false; return b; }
    static bool& dialogLoadedAtLoad() { static bool b = false; return b; }
};

// The Necromancer's skills as the user meets them: name, row, the skills
// that must hold a point first (in the order they are asked for) with the
// notice each one gives, the picture's place and its tooltip.
struct NeedsSkill {
    int index;
    const char* refusal;
};

struct NecroSkill {
    int tree, index;
    const char* name;
    int row;
    std::vector<NeedsSkill> needs;
    int left, top;
    const char* tooltip;
};

inline const std::vector<NecroSkill>& necroSkills() {
    static const std::vector<NecroSkill> skills = {
        {kSummon, 0, "Skeleton Mastery", 1, {}, 1575, 390, "(Passive) Increases skeleton and revived quality."},
        {kSummon, 1, "Raise Skeleton", 1, {}, 3210, 390,
         "Cast on a corpse of a slain monster to raise a skeleton warrior that fights for you."},
        {kSummon, 2, "Clay Golem", 6, {}, 2400, 1200, "Creates golem to fight for caster."},
        {kSummon, 3, "Golem Mastery", 12,
         {{2, "Not available yet, you must have at least one skill point in Clay Golem"}}, 1575, 2010,
         "(Passive) Adding points to this mastery will improve the foot speed of your golem and increase its hit points."},
        {kSummon, 4, "Raise Skeletal Mage", 12,
         {{1, "Not available yet, you must have at least one skill point in Raise Skeleton"}}, 3210, 2010,
         "Reanimates skeletal mage from target corpse."},
        {kSummon, 5, "Blood Golem", 18,
         {{2, "Not available yet, you must have at least one skill point in Clay Golem"}}, 2400, 2850,
         "A golem that shares health and damage."},
        {kSummon, 6, "Summon Resistance", 24,
         {{3, "Not available yet, you must have at least one skill point in Golem Mastery"}}, 1575, 3705,
         "(Passive) Summoned monsters gain resistance."},
        {kSummon, 7, "Iron Golem", 24,
         {{5, "Not available yet, you must have at least one skill point in Blood Golem"}}, 2400, 3705,
         "Creates a golem from an item."},
        {kSummon, 8, "Fire Golem", 30,
         {{7, "Not available yet, you must have at least one skill point in Iron Golem"}}, 2400, 4530,
         "Creates a fire golem."},
        {kSummon, 9, "Revive", 30,
         {{4, "Not available yet, you must have at least one skill point in Raise Skeletal Mage"},
          {7, "Not available yet, you must have at least one skill point in Iron Golem"}},
         3210, 4530, "Raise a monster that fights for you."},

        {kBone, 0, "Teeth", 1, {}, 5205, 390, "Fires multiple teeth missiles."},
        {kBone, 1, "Bone Armor", 1, {}, 6060, 390, "Create a damage-absorbing bone shell."},
        {kBone, 2, "Poison Dagger", 6, {}, 4365, 1200, "Next dagger attack poisons target."},
        {kBone, 3, "Corpse Explosion", 6, {{0, "Not available yet, you must have at least one skill point in Teeth"}},
         5205, 1200, "Turn a corpse into a bomb."},
        {kBone, 4, "Bone Wall", 12, {{1, "Not available yet, you must have at least one skill point in Bone Armor"}},
         6060, 2010, "Creates an impassable barrier."},
        {kBone, 5, "Poison Explosion", 18,
         {{2, "Not available yet, you must have at least one skill point in Poison Dagger"},
          {3, "Not available yet, you must have at least one skill point in Corpse Explosion"}},
         4365, 2850, "Turn a corpse into a poison gas bomb."},
        {kBone, 6, "Bone Spear", 18,
         {{3, "Not available yet, you must have at least one skill point in Corpse Explosion"}}, 5205, 2850,
         "Cast a bone missile."},
        {kBone, 7, "Bone Prison", 24,
         {{4, "Not available yet, you must have at least one skill point in Bone Wall"},
          {6, "Not available yet, you must have at least one skill point in Bone Spear"}},
         6060, 3705, "Creates a bone barrier around target."},
        {kBone, 8, "Poison Nova", 30,
         {{5, "Not available yet, you must have at least one skill point in Poison Explosion"}}, 4380, 4530,
         "Cast an expanding ring of poison."},
        {kBone, 9, "Bone Spirit", 30, {{6, "Not available yet, you must have at least one skill point in Bone Spear"}},
         5205, 4530, "A seeking missile of bone"},

        {kCurse, 0, "Amplify Damage", 1, {}, 7950, 390,
         "Curse a group of enemies, increasing the non-magic damage they receive."},
        {kCurse, 1, "Dim Vision", 6, {}, 7185, 1200, "Curse a group of enemies, reducing their vision radius"},
        {kCurse, 2, "Weaken", 6,
         {{0, "Not available yet, you must have at least one skill point in Amplify Damage"}}, 8745, 1200,
         "Curse a group of enemies, reducing their ability to do damage."},
        {kCurse, 3, "Iron Maiden", 12,
         {{0, "Not available yet, you must have at least one skill point in Amplify Damage"}}, 7935, 2010,
         "Curse a group of enemies, causing them to harm themselves when harming others."},
        {kCurse, 4, "Terror", 12, {{2, "Not available yet, you must have at least one skill point in Weaken"}},
         8745, 2010, "Afflicted runs away in terror."},
        {kCurse, 5, "Confuse", 18, {{1, "Not available yet, you must have at least one skill point in Dim Vision"}},
         7185, 2850, "Afflicted attack random targets."},
        {kCurse, 6, "Life Tap", 18, {{3, "Not available yet, you must have at least one skill point in Iron Maiden"}},
         7935, 2850, "Afflicted returns life to attacker."},
        {kCurse, 7, "Attract", 24, {{5, "Not available yet, you must have at least one skill point in Confuse"}},
         7185, 3705, "Afflicted becomes universal target."},
        {kCurse, 8, "Decrepify", 24, {{4, "Not available yet, you must have at least one skill point in Terror"}},
         8745, 3705, "Weakens the joints of afflicted."},
        {kCurse, 9, "Lower Resist", 30,
         {{6, "Not available yet, you must have at least one skill point in Life Tap"},
          {8, "Not available yet, you must have at least one skill point in Decrepify"}},
         7950, 4530, "Lowers the afflicted resistance to magic."},
    };
    return skills;
}

inline const NecroSkill& necroSkill(int tree, int index) { return necroSkills().at((tree - 1) * 10 + index); }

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

class NecroWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ui::services().random = std::make_unique<BoundedRandom>();
        fakes->random = static_cast<FixedRandom*>(ui::services().random.get());
        StartWindowStandIn::loads() = 0;
        StartWindowStandIn::classWindowLoadedAtLoad() = false;
        StartWindowStandIn::dialogLoadedAtLoad() = false;
        ui::Forms::registerFactory(kStart, [] { return std::make_unique<StartWindowStandIn>(); });
        // A draw source that runs dry answers near the top of the range, so a
        // faulty run ends in a visible failure instead of drawing tree 1 forever.
        fakes->random->fallback = 0.99;
    }

    SkillTreeForm& open() {
        SkillTreeForm& w = ui::Forms::get<SkillTreeForm>(kWindow);
        w.Show();
        return w;
    }
    SkillTreeForm& win() { return ui::Forms::get<SkillTreeForm>(kWindow); }

    ui::Picture& pic(int tree, int i) { return win().get<ui::Picture>(kPictureArrays[tree - 1], i); }
    ui::Label& pointsLabel(int tree, int i) { return win().get<ui::Label>(kPointsArrays[tree - 1], i); }
    std::string points(int tree, int i) { return pointsLabel(tree, i).Caption(); }
    void setPoints(int tree, int i, int n) { pointsLabel(tree, i).setCaption(std::to_string(n)); }
    ui::Label& label(const char* name) { return win().get<ui::Label>(name); }

    // A left click on a skill picture.
    void spend(int tree, int i) { click(pic(tree, i)); }
    // A right press on a skill picture with a popup item chosen.
    void menu(int tree, int i, const char* item) {
        fakes->popups->picks.push_back(item);
        rightPress(pic(tree, i));
    }

    std::vector<std::string> history() {
        std::vector<std::string> out;
        ui::ListBox& list = *win().lb_SkillsPerLevel;
        for (int k = 0; k < list.ListCount(); ++k) out.push_back(list.List(k));
        return out;
    }
    int level() const { return misc().LevelUps + 1; }
    // Puts the character at a level without history, as a loaded plan would.
    void atLevel(int characterLevel) { misc().LevelUps = characterLevel - 1; }

    bool noticeShown() { return win().lbl_UnAvail->Visible(); }
    std::string notice() { return win().lbl_UnAvail->Caption(); }

    AttributeForm& dialog() { return frm_AtrributePoints(); }
    void allocate(Attribute a, int n = 1) {
        for (int k = 0; k < n; ++k) press(dialog().button(a));
    }
    int value(Attribute a) { return std::stoi(dialog().valueLabel(a).Caption()); }
    std::vector<std::string> attributeHistory() {
        std::vector<std::string> out;
        for (int k = 0; k < dialog().lb_Attributes->ListCount(); ++k) out.push_back(dialog().lb_Attributes->List(k));
        return out;
    }

    // What a refused click must leave: the plan untouched, the reason shown
    // on the notice line with its timer running.
    void expectRefused(const std::string& reason, const std::string& pointsBefore, int tree, int index,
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

    std::string caption(const char* menuItem) { return frm_Menu().item(menuItem).Caption(); }
    std::uint32_t rowColour(const char* name) { return label(name).ForeColor(); }
};

}  // namespace skw::testing
