// GoogleTest main for the programs that draw the game's pictures: one
// QGuiApplication for the whole run (the text of the pictures needs its
// fonts), offscreen even when started by hand.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
