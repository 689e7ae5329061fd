/*
 * Checks EventDisplayTexts, which turns an event and a date into the caption and time text shown
 * for that day. Captions fill in the count through '#' and an ordinal through '$'. Time texts
 * depend on whether the date is the first, a middle or the last day of the event's span, and on
 * whether the event recurs.
 */
#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "events/EventDisplay.h"

namespace dw {
namespace {

using test::D;

TEST(EventDisplayTexts, CaptionPlaceholders) {
    // '#' gives the bare count and '$' the count with its suffix, while a doubled sign is one
    // literal sign, read left to right, so '###' is a literal '#' then the count. Suffixes follow
    // the last digit, except that 11 to 13 in the tens take 'th', as 111 and 113 show.
    const struct {
        const char* caption;
        int count;
        const char* expected;
    } cases[] = {
        {"Anniversary #", 12, "Anniversary 12"},
        {"$ Birthday", 11, "11th Birthday"},
        {"$ Birthday", 22, "22nd Birthday"},
        {"$ Birthday", 113, "113th Birthday"},
        {"$ Birthday", 1, "1st Birthday"},
        {"$ Birthday", 3, "3rd Birthday"},
        {"$ Birthday", 12, "12th Birthday"},
        {"$ Birthday", 101, "101st Birthday"},
        {"$ Birthday", 111, "111th Birthday"},
        {"$ Birthday", 1002, "1002nd Birthday"},
        {"## and $$", 5, "# and $"},
        {"###", 5, "#5"},
        {"$$$", 5, "$5th"},
        {"#$", 2, "22nd"},
        {"no placeholders", 7, "no placeholders"},
    };
    // One record is reused, and each case sets only the caption and count.
    TEventRec e = NewEvent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        e.Event = QString::fromLatin1(c.caption);
        e.Count = c.count;
        EXPECT_EQ(EventDisplayTexts(e, D("2024-05-03")).caption, QString::fromLatin1(c.expected));
    }
}

TEST(EventDisplayTexts, TimeTexts) {
    auto event = [](const char* recur, const char* start, const char* stop, const char* startTime,
                    const char* stopTime) {
        TEventRec e = NewEvent();
        e.Recur = QString::fromLatin1(recur);
        e.StartDate = QString::fromLatin1(start);
        e.StopDate = QString::fromLatin1(stop);
        e.StartTime = QString::fromLatin1(startTime);
        e.StopTime = QString::fromLatin1(stopTime);
        return e;
    };
    // A one-time span shows the start time with a trailing dash on its first day, a leading dash
    // with the stop time on its last day, and nothing between. An untimed span still shows a bare
    // dash on both ends. A recurring event shows its times on every day, and only one time when
    // both are equal.
    const struct {
        const char* why;
        TEventRec event;
        const char* date;
        const char* expected;
    } cases[] = {
        {"first day of a span", event("No", "2024-05-03", "2024-05-05", "09:00am", "05:00pm"),
         "2024-05-03", "09:00am-"},
        {"day within a span", event("No", "2024-05-03", "2024-05-05", "09:00am", "05:00pm"),
         "2024-05-04", ""},
        {"last day of a span", event("No", "2024-05-03", "2024-05-05", "09:00am", "05:00pm"),
         "2024-05-05", "-05:00pm"},
        {"untimed span, first day", event("No", "2024-05-03", "2024-05-05", "", ""), "2024-05-03",
         "-"},
        {"untimed span, between", event("No", "2024-05-03", "2024-05-05", "", ""), "2024-05-04",
         ""},
        {"untimed span, last day", event("No", "2024-05-03", "2024-05-05", "", ""), "2024-05-05",
         "-"},
        {"one day, two times", event("No", "2024-05-03", "2024-05-03", "09:00am", "05:00pm"),
         "2024-05-03", "09:00am-05:00pm"},
        {"one day, equal times", event("No", "2024-05-03", "2024-05-03", "09:00am", "09:00am"),
         "2024-05-03", "09:00am"},
        {"one untimed day", event("No", "2024-05-03", "2024-05-03", "", ""), "2024-05-03", ""},
        {"recurring, equal times", event("Yes", "2024-01-01", "2024-12-31", "09:00am", "09:00am"),
         "2024-05-04", "09:00am"},
        {"recurring, two times", event("Yes", "2024-01-01", "2024-12-31", "09:00am", "10:30am"),
         "2024-05-04", "09:00am-10:30am"},
        {"recurring untimed", event("Yes", "2024-01-01", "2024-12-31", "", ""), "2024-05-04", ""},
        {"Recur yes in lower case shows as plain",
         event("yes", "2024-01-01", "2024-12-31", "09:00am", "10:30am"), "2024-05-04", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Recur is matched case-sensitively: 'yes' is not recurring, so 2024-05-04 is a middle day
        // of a year-long span and shows nothing.
        EXPECT_EQ(EventDisplayTexts(c.event, D(c.date)).time, QString::fromLatin1(c.expected));
    }
}

}  // namespace
}  // namespace dw
