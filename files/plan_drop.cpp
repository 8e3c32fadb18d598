#include "files/plan_drop.h"

#include <QFile>
#include <QFileInfo>

#include "files/format/character_file.h"
#include "files/format/plan_lines.h"
#include "files/plan_io.h"
#include "ui/form.h"
#include "ui/services.h"

namespace skw {

namespace {

using CF = CharacterFile;

constexpr const char* kStartWindowName = "frm_MainSelect";

ui::Form* startWindow() { return ui::Forms::find(kStartWindowName); }

void say(const std::string& text, const char* title) { ui::MsgBox(text, ui::vbOKOnly, title, startWindow()); }

}  // namespace

DropCheck checkDroppedPlan(std::string_view bytes) {
    DropCheck check;
    int markers = 0;
    forEachPlanLine(bytes, [&](std::string_view line) {
        if (lineHas(line, CF::classMarker)) {
            ++markers;
            check.className = lineValue(line, CF::classValueAt);
        }
        if (lineHas(line, CF::levelMarker)) ++markers;
    });
    check.passed = markers == 2;
    return check;
}

void LoadDroppedPlanFile(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    const std::string& path = paths.front();

    QFile file(QString::fromStdString(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        const std::string why = QFileInfo(file).isDir() ? "it is a folder" : file.errorString().toStdString();
        say("The file " + path + " cannot be read:\r\n" + why, kDropUnreadableTitle);
        return;
    }
    // The reader refuses anything larger than a plan can be; the look goes
    // no further either.
    const QByteArray bytes = file.read(qint64(CF::maxBytes) + 1);
    file.close();

    const DropCheck check = checkDroppedPlan(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!check.passed) {
        say("Invalid File: \r\n" + path, kDropInvalidTitle);
        return;
    }
    if (paths.size() > 1)
        say("Only one file can be dropped at a time.\r\nOnly the first file accepted will be loaded.", kDropErrorTitle);
    // The reader refuses, with its own message, a file it cannot show; the
    // start window then stays, so the program is never left without a window.
    if (!LoadCharacter(path, check.className, startWindow())) return;
    ui::Forms::unload(kStartWindowName);
}

}  // namespace skw
