#include <QApplication>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    skw::ui::installFontSubstitutes();
    return 0;
}
