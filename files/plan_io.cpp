#include "files/plan_io.h"

#include <array>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "files/format/character_file.h"
#include "files/format/plan_path.h"
#include "files/format/plan_replay.h"
#include "files/format/plan_writer.h"
#include "files/plan_file_sink.h"
#include "rules/attribute_form.h"
#include "rules/class_window.h"
#include "rules/core/misc_state.h"
#include "rules/core/numbers.h"
#include "rules/menu_form.h"
#include "skilltree/skill_tree_form.h"
#include "ui/services.h"
#include "ui/text.h"

namespace skw {

namespace {

constexpr qint64 kMaxPlanBytes = qint64(CharacterFile::maxBytes);

// Replays a plan into the windows. A long plan makes tens of thousands of
// effects, so the windows are looked up once, and what only the end state
// shows (the points captions, the rows of the two lists, the selected entry)
// is written once, by finish().
class WindowPlanTarget : public PlanTarget {
public:
    explicit WindowPlanTarget(CharClass c) : charClass_(c) {}

    void showClassWindow() override { window().Show(); }
    void raiseSkill(int treeNumber, int index) override { ++skillRaises_[treeNumber - 1][index]; }
    void appendHistory(std::string_view line) override { history_.append(ui::qs(line)); }
    void setCharLevelCaption(const std::string& c) override { window().lbl_CharLevel->setCaption(c); }
    void setSkillLevelCaption(const std::string& c) override { window().lbl_SkillLevel->setCaption(c); }
    void setReservedCaption(const std::string& c) override { window().lbl_Reserved->setCaption(c); }
    void showNewAttributeMarks() override {
        window().img_NewAtts->setVisible(true);
        window().lbl_NewAttributes->setVisible(true);
    }
    void appendAttributeEntry(std::string_view entry) override {
        dialog();  // the first entry creates the dialog, as adding it would
        // Kept as the list's own text, like the history: tens of thousands of
        // entries are copied once, not into a string first.
        entries_.append(ui::qs(entry));
    }
    void raiseAttribute(Attribute a) override { ++attributeRaises_[static_cast<std::size_t>(a)]; }
    // Selecting lays the whole list out again to scroll the entry into view:
    // once per entry, that made reading a long plan quadratic. Only the last
    // selection can be seen.
    void selectLastAttributeEntry() override { selectLastEntry_ = true; }
    void calculateAtts() override {
        writeAttributeRaises();  // Life, Stamina and Mana follow the values
        dialog().CalculateAtts();
    }
    void setQuestCaption(Quest q, const std::string& caption) override {
        ui::MenuItem& item = questItem(q);
        if (item.Caption() != caption) item.setCaption(caption);
    }
    void setLevelUps(int v) override { misc().LevelUps = v; }
    void setReservedPoints(int v) override { misc().ReservedPoints = v; }
    void setAttributePoints(int v) override { misc().AttributePoints = v; }
    void setAttributesSpent(int v) override { misc().AttributesSpent = v; }
    void setQuestCount(Quest q, int v) override { questCount(q) = v; }
    void setGoldenBirdCount(int v) override { misc().GoldenBirdCount = v; }

    SkillTreeForm& window() {
        if (!window_) window_ = &ui::Forms::get<SkillTreeForm>(classWindowName(charClass_));
        return *window_;
    }

    void finish() {
        for (int tree = 0; tree < 3; ++tree)
            for (int index = 0; index < 10; ++index)
                if (const int n = skillRaises_[tree][index]) raise(window().pointsLabel(tree + 1, index), n);
        skillRaises_ = {};
        writeAttributeRaises();
        // Rows added in one go: the list takes them in one insertion, not one each.
        if (!history_.empty()) window().lb_SkillsPerLevel->AddItems(history_);
        if (!entries_.empty()) dialog().lb_Attributes->AddItems(entries_);
        if (selectLastEntry_) {
            ui::ListBox& l = *dialog().lb_Attributes;
            l.setListIndex(l.ListCount() - 1);
        }
    }

private:
    static void raise(ui::Label& l, int by) { l.setCaption(std::to_string(valInt(l.Caption()) + by)); }
    void writeAttributeRaises() {
        for (std::size_t i = 0; i < attributeRaises_.size(); ++i)
            if (const int n = attributeRaises_[i]) raise(dialog().valueLabel(Attribute(i)), n);
        attributeRaises_ = {};
    }
    // Touching the dialog or the menu form creates it, hidden, the first time.
    AttributeForm& dialog() {
        if (!dialog_) dialog_ = &frm_AtrributePoints();
        return *dialog_;
    }
    ui::MenuItem& questItem(Quest q) {
        ui::MenuItem*& item = questItems_[static_cast<std::size_t>(q)];
        if (!item) item = &frm_Menu().item(questInfo(q).menuItem);
        return *item;
    }

    CharClass charClass_;
    SkillTreeForm* window_ = nullptr;
    AttributeForm* dialog_ = nullptr;
    std::array<ui::MenuItem*, 3> questItems_{};
    // Raises not yet written to their captions; nothing reads those captions
    // while the replay runs but CalculateAtts, which gets its values first.
    std::array<std::array<int, 10>, 3> skillRaises_{};
    std::array<int, 4> attributeRaises_{};
    QStringList history_;
    QStringList entries_;
    bool selectLastEntry_ = false;
};

// What a fresh class window of the class starts a replay from. A plan still
// open is reset before the replay (see LoadCharacter), so nothing of it
// counts.
PlanStart freshStart(std::optional<CharClass> c) {
    const MiscState& m = misc();
    PlanStart s;
    if (loadedClassForm(ClassOrder::Milestones) == nullptr) {
        s.attributePoints = m.AttributePoints;
        s.attributesSpent = m.AttributesSpent;
        s.denOfEvilCount = m.DenOfEvilCount;
        s.bookOfSkillCount = m.BookOfSkillCount;
        s.deathOfIzualCount = m.DeathOfIzualCount;
    }
    if (c) {
        const BaseAttributes b = baseAttributes(*c);
        s.attributeValues = {b.strength, b.dexterity, b.vitality, b.energy};
    }
    return s;
}

}  // namespace

bool SaveCharacter(const std::string& path) {
    ClassWindow* w = loadedClassForm(ClassOrder::Milestones);
    if (!w) return false;
    const MiscState& m = misc();
    AttributeForm& dialog = frm_AtrributePoints();
    // Life, Stamina and Mana of the plan as it stands, not of an earlier opening.
    dialog.CalculateAtts();

    PlanWriterInput in;
    in.charClass = w->charClass();
    in.planName = planNameFromPath(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    in.levelUps = m.LevelUps;
    in.reservedPoints = m.ReservedPoints;
    in.attributePoints = m.AttributePoints;
    in.strength = dialog.lbl_Strength->Caption();
    in.dexterity = dialog.lbl_Dexterity->Caption();
    in.vitality = dialog.lbl_Vitality->Caption();
    in.life = dialog.lbl_Life->Caption();
    in.stamina = dialog.lbl_Stamina->Caption();
    in.energy = dialog.lbl_Energy->Caption();
    in.mana = dialog.lbl_Mana->Caption();
    in.skillHistory = w->lb_SkillsPerLevel->Items();
    in.attributeHistory = dialog.lb_Attributes->Items();
    w->lb_SkillsPerLevel->setListIndex(w->lb_SkillsPerLevel->ListCount() - 1);
    dialog.lb_Attributes->setListIndex(dialog.lb_Attributes->ListCount() - 1);

    const std::string bytes = writePlan(in);
    // The old file is replaced only by one that holds every byte: each step
    // must succeed before the commit, and a failure drops the new file.
    std::unique_ptr<PlanFileSink> file = makePlanFileSink();
    if (!file->open(path) || !file->write(bytes) || !file->flush() || !file->commit()) {
        const std::string why = file->error();
        file.reset();  // no half-written file beside the old one while the box shows
        ui::MsgBox(why, ui::vbOKOnly | ui::vbNoIcon, kProgramTitle, w);
        return false;
    }
    return true;
}

PlanCheck readPlanFile(const std::string& path, std::optional<CharClass> replayClass) {
    PlanCheck refused;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        refused.refusal = PlanRefusal::None;
        refused.message = "The file " + path + " cannot be read:\r\n" + file.errorString().toStdString();
        return refused;
    }
    if (file.size() > kMaxPlanBytes) {
        refused.refusal = PlanRefusal::TooLarge;
        refused.message = "The file " + path + " is too large to be a saved character.";
        return refused;
    }
    const QByteArray data = file.read(kMaxPlanBytes + 1);
    const std::string_view bytes(data.constData(), std::size_t(data.size()));
    if (replayClass) return checkPlan(bytes, freshStart(replayClass), replayClass);
    // The attribute limits depend on the class, which the first look finds.
    PlanCheck first = checkPlan(bytes, freshStart(std::nullopt));
    if (!first) return first;
    return checkPlan(bytes, freshStart(first.plan->charClass()));
}

bool LoadCharacter(const std::string& path, std::string_view callerClass, QWidget* owner) {
    // Checked as the class whose window it is replayed into.
    PlanCheck check = readPlanFile(path, classFromName(callerClass));
    if (!check) {
        ui::MsgBox(check.message, ui::vbOKOnly, kOpenRefusedTitle, owner);
        return false;
    }
    const CharClass c = check.plan->charClass();
    const char* windowName = classWindowName(c);
    if (!ui::Forms::hasFactory(windowName)) {
        ui::MsgBox(std::string("This character is a ") + className(c) +
                       ", and this version of Skillwright cannot plan that class yet.",
                   ui::vbOKOnly, kOpenRefusedTitle, owner);
        return false;
    }
    // One plan, one window: a plan still open is reset and its window
    // closed, so the file is never replayed on top of it.
    for (ClassWindow* open : loadedClassForms(ClassOrder::Milestones)) {
        if (auto* form = dynamic_cast<SkillTreeForm*>(open)) form->lbl_Reset_Click();
        ui::Forms::unload(open->formName());
    }
    ui::Forms::unload(kAttributeFormName);

    WindowPlanTarget target(c);
    replayPlan(*check.plan, target);
    target.finish();
    // The row captions follow the level read; a loaded plan gets no notices.
    colourRowCaptions(target.window(), misc().LevelUps + 1);
    return true;
}

}  // namespace skw
