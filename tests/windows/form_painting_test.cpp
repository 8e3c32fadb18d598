// What a form and its text boxes draw in: the form's picture around the
// controls on it, the fonts behind the windows' font names, and the font a
// text box lays its text out in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>

#include <string>
#include <vector>

#include "tests/windows/fakes.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/form.h"
#include "ui/palette.h"

namespace skw {
namespace {

class FormPainting : public testing::WindowTest {};

// Made in the desktop's font, a box would load a font it never shows.
TEST_F(FormPainting, ATextBoxHasItsClassesFontAsSoonAsItIsMade) {
    ui::Form form{"frm_TextHost"};
    form.setSizeTwips(3000, 3000);
    ui::TextBox box{form, "txt_Test", -1, nullptr, ui::Place{0, 0, 1500, 285}, "Text1"};
    const QFont made = box.qedit()->font();
    EXPECT_EQ(made.family().toStdString(), QApplication::font("QLineEdit").family().toStdString());
    EXPECT_EQ(made.pixelSize(), QApplication::font("QLineEdit").pixelSize());
    EXPECT_EQ(box.qedit()->parentWidget(), &form);
    form.show();
    EXPECT_TRUE(box.qedit()->isVisible()) << "shown with its form";
    EXPECT_EQ(box.Text(), "Text1");
}

// Each of the windows' font names stands for the first of its faces that the
// font database knows; any other name stands for itself.
TEST_F(FormPainting, AWindowFontNameStandsForTheFirstFaceTheMachineHas) {
    struct Case {
        const char* name;
        std::vector<const char*> faces;
    };
    const Case cases[] = {
        {"Exocet", {"Linux Libertine O", "Liberation Serif", "DejaVu Serif"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        {"Some Face Nobody Ships", {}},
    };
    for (const Case& c : cases) {
        QString expected = QString::fromLatin1(c.name);
        for (const char* face : c.faces) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(face))) {
                expected = QString::fromLatin1(face);
                break;
            }
        }
        EXPECT_EQ(ui::font(c.name, 8.25).family().toStdString(), expected.toStdString()) << c.name;
    }
}

}  // namespace
}  // namespace skw
