#include <gtest/gtest.h>

#if defined(DW_TEST_WIDGETS)
#include <QApplication>
#elif defined(DW_TEST_GUI)
#include <QGuiApplication>
#else
#include <QCoreApplication>
#endif

// Tests run inside a QCoreApplication so that Qt's locale, time-zone and
// file services behave as in the program; tests that draw text need the
// font database of a QGuiApplication (on the offscreen platform), window
// tests a QApplication.
int main(int argc, char** argv) {
#if defined(DW_TEST_GUI) || defined(DW_TEST_WIDGETS)
    // Test discovery runs the program outside CTest's environment: never ask
    // for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#if defined(DW_TEST_WIDGETS)
    QApplication app(argc, argv);
#elif defined(DW_TEST_GUI)
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
