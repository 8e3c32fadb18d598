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

namespace skw {
namespace {

class FormPainting : public testing::WindowTest {};

// Every pixel its own colour, so that a picture drawn out of place shows.
QPixmap patterned(QSize size, bool alpha) {
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x + y) % 256, alpha ? 0 : 255));
    return QPixmap::fromImage(image);
}

// What opaque controls leave of a form to repaint is a region of several
// rectangles; each is drawn whole from the picture, and nothing outside it.
TEST_F(FormPainting, TheFormsPictureFillsEveryRectangleOfTheRegionItRepaints) {
    ui::Form form{"frm_PaintHost"};
    form.setSizeTwips(3000, 3000);  // 200 x 200 pixels
    const QPixmap picture = patterned(QSize(200, 200), false);
    form.setPicture(picture);

    const QRegion region = QRegion(0, 0, 200, 50) + QRegion(0, 50, 40, 150) + QRegion(170, 120, 30, 80);
    const QRgb untouched = qRgb(1, 2, 3);
    QImage drawn(200, 200, QImage::Format_RGB32);
    drawn.fill(untouched);
    form.render(&drawn, QPoint(), region, QWidget::DrawWindowBackground);

    const QImage expected = picture.toImage();
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb want = region.contains(QPoint(x, y)) ? expected.pixel(x, y) : untouched;
            if (drawn.pixel(x, y) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FormPainting, UnderAPictureWithTransparencyLiesTheWindowColour) {
    ui::Form form{"frm_PaintHost"};
    form.setSizeTwips(1500, 1500);
    form.setPicture(patterned(QSize(100, 100), true));  // fully transparent
    QPalette p = form.palette();
    p.setColor(QPalette::Window, QColor(10, 20, 30));
    form.setPalette(p);
    const QImage drawn = form.grab().toImage();
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(10, 20, 30));
    EXPECT_EQ(drawn.pixel(95, 60), qRgb(10, 20, 30));
}

// Made in the desktop's font, a box would load a font it never shows, and
// change to its class's font only as it joins its window.
TEST_F(FormPainting, ATextBoxHasItsClassesFontAsSoonAsItIsMade) {
    struct FontChanges : QObject {
        int count = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::FontChange && qobject_cast<QLineEdit*>(o)) ++count;
            return false;
        }
    } changes;
    ui::Form form{"frm_TextHost"};
    form.setSizeTwips(3000, 3000);
    qApp->installEventFilter(&changes);
    ui::TextBox box{form, "txt_Test", -1, nullptr, ui::Place{0, 0, 1500, 285}, "Text1"};
    qApp->removeEventFilter(&changes);
    EXPECT_EQ(changes.count, 0) << "laid out in one font from the start";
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
