/*
 * Tests for the event record helpers. They check the order that CompareEvents gives to events, the
 * reading of clock texts into minutes since midnight by EventClockMinutes and the formatting back
 * by EventTimeText, and the defaults of NewEvent together with the interval and month-day value
 * lists. Every ordering case is run in both directions, so the comparison must be antisymmetric.
 */
#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "events/EventRecord.h"

namespace dw {
namespace {

// Only the caption, priority and start time are set; every other field keeps the NewEvent default.
TEventRec ev(const char* caption, const char* priority, const char* start) {
    TEventRec e = NewEvent();
    e.Event = QString::fromLatin1(caption);
    e.Priority = QString::fromLatin1(priority);
    e.StartTime = QString::fromLatin1(start);
    return e;
}

// Reduces any comparison result to -1, 0 or 1; for example sign(-7) is 0 - 1 = -1.
int sign(int v) {
    return (v > 0) - (v < 0);
}

// The cases show the order of keys. Untimed events (empty start time) come first. Timed events are
// ordered by clock minutes. Only when the start texts are identical do priority (compared as text,
// ignoring case) and then caption decide; different texts with the same minutes compare equal.
TEST(CompareEvents, Order) {
    const QCollator collator =
        EventCaptionCollator(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* why;
        TEventRec a, b;
        int expected;  // -1: a first, 0: equal, 1: b first
    } cases[] = {
        {"priority 1 before 2 whatever the captions", ev("A", "1", ""), ev("Z", "2", ""), -1},
        {"priority 2 after 1", ev("A", "2", ""), ev("Z", "1", ""), 1},
        {"priority by character code: 10 before 9", ev("Z", "10", ""), ev("A", "9", ""), -1},
        {"priority ignores letter case", ev("B", "a", ""), ev("A", "A", ""), 1},
        {"captions ignore case: a before B", ev("apple", "1", ""), ev("Banana", "1", ""), -1},
        {"captions equal but for case", ev("Fair", "1", ""), ev("fair", "1", ""), 0},
        {"untimed before timed", ev("Z", "5", ""), ev("A", "1", "12:00am"), -1},
        {"timed after untimed", ev("A", "1", "01:00am"), ev("Z", "5", ""), 1},
        {"12:15am before 01:00am", ev("A", "1", "12:15am"), ev("A", "1", "01:00am"), -1},
        {"12:15pm after 11:59am", ev("A", "1", "12:15pm"), ev("A", "1", "11:59am"), 1},
        {"equal texts fall back on priority", ev("A", "2", "09:00am"), ev("B", "1", "09:00am"), 1},
        {"equal texts then caption", ev("b", "1", "09:00am"), ev("A", "1", "09:00am"), 1},
        {"same clock time, other text: equal", ev("A", "1", "01:00pm"), ev("B", "5", "13:00"), 0},
        {"pm anywhere in the text", ev("A", "1", "01:00 pm"), ev("A", "1", "12:30pm"), 1},
        {"junk hours read 0", ev("A", "1", "xx:30am"), ev("A", "1", "12:31am"), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The reversed call must give the negated sign, so that the sort sees a consistent order.
        EXPECT_EQ(sign(CompareEvents(c.a, c.b, collator)), c.expected);
        EXPECT_EQ(sign(CompareEvents(c.b, c.a, collator)), -c.expected);
    }
}

// Hours are read before the colon and minutes after it, hour 12 counts as 0, and "pm" anywhere
// adds 720. For example "12:15pm" gives 0*60 + 15 + 720 = 735. "13:30" has no pm and gives 13*60 +
// 30 = 810, while "pm" alone gives 0 + 720.
TEST(EventClockMinutes, TwelveHourClock) {
    const struct {
        const char* text;
        int minutes;
    } cases[] = {{"12:00am", 0},   {"12:15am", 15},  {"01:00am", 60},  {"11:59am", 719},
                 {"12:00pm", 720}, {"12:15pm", 735}, {"01:30pm", 810}, {"11:59pm", 1439},
                 {"13:30", 810},   {"", 0},          {"pm", 720}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EventClockMinutes(QString::fromLatin1(c.text)), c.minutes);
    }
    // The reverse direction prints a two-digit twelve-hour clock: 810 is 13:30, which prints as
    // "01:30pm".
    EXPECT_EQ(EventTimeText(0), QStringLiteral("12:00am"));
    EXPECT_EQ(EventTimeText(59), QStringLiteral("12:59am"));
    EXPECT_EQ(EventTimeText(720), QStringLiteral("12:00pm"));
    EXPECT_EQ(EventTimeText(810), QStringLiteral("01:30pm"));
    EXPECT_EQ(EventTimeText(1439), QStringLiteral("11:59pm"));
}

TEST(EventModel, NewEventAndValueLists) {
    const TEventRec e = NewEvent();
    EXPECT_EQ(e.Priority, QStringLiteral("1"));
    EXPECT_EQ(e.Timed, QStringLiteral("No"));
    EXPECT_EQ(e.StartDate, QStringLiteral("1600-01-01"));
    EXPECT_EQ(e.StopDate, QStringLiteral("3999-12-31"));
    EXPECT_EQ(e.Recur, QStringLiteral("No"));
    EXPECT_TRUE(e.Event.isEmpty() && e.StartTime.isEmpty() && e.Every.isEmpty() &&
                e.Image.isEmpty());
    EXPECT_EQ(e.Count, 0);
    EXPECT_FALSE(e.modified);

    // From index 31 on, the list holds "Last Day" and then five entries for each of the seven
    // weekdays, 32 + 35 = 67 entries in all, with "Last" in place of a fifth ordinal.
    EXPECT_EQ(EventIntervalNames().size(), 13);
    const QStringList& days = MonthDayValues();
    ASSERT_EQ(days.size(), 67);
    EXPECT_EQ(days[31], QStringLiteral("Last Day"));
    EXPECT_EQ(days[32], QStringLiteral("1st Sunday"));
    EXPECT_EQ(days[66], QStringLiteral("Last Saturday"));
    EXPECT_FALSE(days.contains(QStringLiteral("5th Friday")));
}

}  // namespace
}  // namespace dw
