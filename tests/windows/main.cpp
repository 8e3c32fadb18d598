// One application object for every window test.

#include <QApplication>
#include <gtest/gtest.h>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    skw::ui::installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
