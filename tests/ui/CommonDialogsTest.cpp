/*
 * Checks that QtFilter turns the program's pipe-separated filter strings into Qt's
 * double-semicolon filters, one table case at a time.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/common/CommonDialogs.h"

namespace dw {
namespace {

TEST(QtFilter, TurnsProgramFiltersIntoQtFilters) {
    // Each pair shows a rule: "*.*" becomes "*", semicolons between patterns become spaces, a
    // label without parentheses gets its pattern appended, and empty stays empty.
    const struct {
        const char* program;
        const char* qt;
    } cases[] = {
        {"Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*",
         "Datewright files (*.dw2);;All files (*)"},
        {"All Images (*.bmp;*.gif)|*.bmp;*.gif|PNG Images (*.png)|*.png",
         "All Images (*.bmp *.gif);;PNG Images (*.png)"},
        {"*.txt (text files)|*.txt|*.* (all files)|*.*", "*.txt (*.txt);;*.* (*)"},
        {"Event files|*.ev2", "Event files (*.ev2)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(QtFilter(QString::fromUtf8(c.program)), QString::fromUtf8(c.qt));
    }
}

}  // namespace
}  // namespace dw
