#include "shell/program_look.h"

#include <QApplication>
#include <string>

#include "assets/assets.h"
#include "ui/control_table.h"
#include "ui/fonts.h"
#include "ui/form.h"

namespace skw {

void installProgramLook() {
    ui::installFontSubstitutes();
    ui::setPictureProvider([](std::string_view key, QSize size) {
        // "skill/<tree code>/<index>" names a skill icon.
        constexpr std::string_view prefix = "skill/";
        if (key.substr(0, prefix.size()) == prefix) {
            const std::string_view rest = key.substr(prefix.size());
            const auto slash = rest.find('/');
            if (slash != std::string_view::npos)
                return assets::skillIcon(rest.substr(0, slash), std::stoi(std::string(rest.substr(slash + 1))), size);
        }
        return assets::picture(key, size);
    });
    QApplication::setWindowIcon(assets::windowIcon());
    ui::setDefaultCursor(assets::cursor());
}

}  // namespace skw
