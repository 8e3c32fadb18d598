#include "ui/fonts.h"

#include <QStringList>

namespace skw::ui {

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Exocet"),
                               QStringList() << "Linux Libertine O" << "Liberation Serif" << "DejaVu Serif");
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList() << "Liberation Sans" << "DejaVu Sans");
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList() << "Liberation Sans" << "DejaVu Sans");
}

QFont font(std::string_view family, double points, bool bold) {
    QFont f(QString::fromUtf8(family.data(), qsizetype(family.size())));
    // Sizes are given for 96 dpi; pixel sizes keep every window's text inside
    // the boxes it was laid out for, whatever the screen reports.
    f.setPixelSize(qRound(points * 96.0 / 72.0));
    f.setBold(bold);
    // The decorative face draws its small letters as smaller capitals.
    if (family == "Exocet") f.setCapitalization(QFont::SmallCaps);
    return f;
}

}  // namespace skw::ui
