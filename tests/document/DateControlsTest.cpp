/*
 * Exercises `DateControls`, the year, month and day lists behind the date bar with their spin
 * steps and change callback. It also exercises `ApplyDateSet`, which moves those controls
 * according to a `DateSet` item's `Year`, `Month` and `Day` parameters, given an explicit today.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "document/DateControls.h"
#include "document/Document.h"
#include "document/ItemParameters.h"

using namespace dw;

namespace {
// Packs the current year, month and day into one value so each check compares all three at once.
YMD ymd(const DateControls& c) {
    return YMD{c.current().year, c.current().month, c.current().day};
}
}  // namespace

TEST(DateControls, ListsAndSpinButtons) {
    DateControls c(EncodeDate(2005, 12, 31));
    int changes = 0;
    c.changed = [&] { ++changes; };
    // The year list starts at 1600, so 2005 sits at index 405.
    EXPECT_EQ(c.yearIndex(), 405);
    EXPECT_EQ(c.dayCount(), 31);

    c.nextDay();
    EXPECT_EQ(ymd(c), (YMD{2006, 1, 1}));
    EXPECT_EQ(changes, 1);

    c.setDate(2004, 3, 1);
    c.previousDay();
    EXPECT_EQ(ymd(c), (YMD{2004, 2, 29}));
    EXPECT_EQ(c.current().date, EncodeDate(2004, 2, 29));

    c.setDate(2024, 1, 31);
    c.chooseMonth(1);  // February keeps the day index, lowered to the last day
    EXPECT_EQ(ymd(c), (YMD{2024, 2, 29}));
    EXPECT_EQ(c.dayCount(), 29);
    // Index 425 selects 2025. Since 2025 has no 29 February, the day drops to 28.
    c.chooseYear(2025 - 1600);
    EXPECT_EQ(ymd(c), (YMD{2025, 2, 28}));

    c.setDate(2024, 12, 15);
    c.nextMonth();
    EXPECT_EQ(ymd(c), (YMD{2025, 1, 15}));
    c.previousMonth();
    c.previousMonth();
    EXPECT_EQ(ymd(c), (YMD{2024, 11, 15}));
    c.nextYear();
    EXPECT_EQ(ymd(c), (YMD{2025, 11, 15}));

    // The lists end at 1 January 1600 and 31 December 3999.
    c.setDate(3999, 12, 31);
    // Steps that cannot move past the list ends leave the date unchanged and fire no `changed`
    // callback.
    const int before = changes;
    c.nextDay();
    c.nextMonth();
    c.nextYear();
    EXPECT_EQ(ymd(c), (YMD{3999, 12, 31}));
    EXPECT_EQ(changes, before);
    c.setDate(1600, 1, 1);
    c.previousDay();
    c.previousMonth();
    c.previousYear();
    EXPECT_EQ(ymd(c), (YMD{1600, 1, 1}));

    // Entries beyond a list are held at its ends.
    c.chooseYear(99999);
    c.chooseMonth(-4);
    c.chooseDay(40);
    EXPECT_EQ(ymd(c), (YMD{3999, 1, 31}));
}

TEST(DateControls, DateSetItem) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        YMD expected;
    };
    // Today is 20 June 2026; the date bar shows 31 January 2024.
    const Case cases[] = {
        {"PC clock", "No change", "1", {2026, 1, 1}},
        {"No change", "No change", "No change", {2024, 1, 31}},
        {"PC clock", "PC clock", "PC clock", {2026, 6, 20}},
        {"2030", "2", "No change", {2030, 2, 28}},
        {"abc", "13", "", {2026, 12, 20}},
        {"1200", "3", "31", {1600, 3, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " / " << c.month << " / " << c.day);
        CalendarDocument doc;
        DocNode* item = FindSection(doc, kDefaultsSection)->appendChild("DateSet");
        SetItemParameters(*item, {{false, ParamKind::Text, "Year", c.year},
                                  {false, ParamKind::Text, "Month", c.month},
                                  {false, ParamKind::Text, "Day", c.day},
                                  {false, ParamKind::Text, "Remark", ""}});
        DateControls controls(EncodeDate(2024, 1, 31));
        // Today is passed in, so the results do not depend on the real clock.
        ApplyDateSet(*item, controls, EncodeDate(2026, 6, 20));
        EXPECT_EQ(ymd(controls), c.expected);
    }
}
