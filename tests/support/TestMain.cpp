#include <gtest/gtest.h>

#include <QCoreApplication>

// Tests run inside a QCoreApplication so that Qt's locale, time-zone and
// file services behave as in the program.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
