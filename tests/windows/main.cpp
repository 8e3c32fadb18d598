// One application object for every window test.

#include <gtest/gtest.h>
#include <QApplication>

#include "shell/register_all.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
    // The tests drive real windows off screen, also when the build lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    skw::ui::installFontSubstitutes();
    skw::ui::installTextBoxFont();
    // Every case finds the five classes, also one that registers its own windows.
    skw::registerClasses();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
