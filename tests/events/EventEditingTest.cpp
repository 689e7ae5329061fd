/*
 * Tests the helpers behind the event editing table: comparing and sorting rows by a column with a
 * caption collator, reading and writing the saved column widths, validating an edited event, and
 * listing its next dates. withField reaches a column's field through the pointer-to-member that
 * EventFields gives for that column, so each case sets just the value being compared.
 */
#include <gtest/gtest.h>

#include "events/AstronomyCache.h"
#include "events/EventEditing.h"

namespace dw {
namespace {

QCollator english() {
    return EventCaptionCollator(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEventRec withField(int column, const QString& text, const QString& caption = QStringLiteral("x")) {
    TEventRec e = NewEvent();
    e.Event = caption;
    // The column number indexes EventFields, whose entry holds a pointer to the QString member for
    // that column.
    e.*(EventFields()[static_cast<size_t>(column)].field) = text;
    return e;
}

TEST(EventColumns, CompareByColumn) {
    const QCollator collator = english();
    // Each column compares by its own reading of the text. Captions and paths ignore case, and
    // dates compare as text. Colours compare as numbers, with red 255 before green 65280 and empty
    // as -1. Priority and Every compare as integers, with a non-number as 0. Times put am before
    // pm and then compare by text, so 12:30am follows 11:00am.
    const struct {
        const char* why;
        int column;
        const char *a, *b;
        int expected;
    } cases[] = {
        {"captions ignore case", 0, "apple", "Banana", -1},
        {"months sort alphabetically", 11, "April", "January", -1},
        {"dates sort by their text", 4, "1999-12-31", "2000-01-01", -1},
        {"colours by value: red (255) before green (65280)", 1, "255.0.0", "0.255.0", -1},
        {"an empty colour (-1) before black (0)", 1, "", "0.0.0", -1},
        {"priority as a number: 2 before 10", 2, "2", "10", -1},
        {"priority that is no number counts as 0", 2, "x", "1", -1},
        {"every as a number", 9, "9", "10", -1},
        {"negative offset before positive", 13, "-5", "3", -1},
        {"all am before all pm", 5, "11:59am", "01:00pm", -1},
        {"12:30am after 11:00am by text", 5, "12:30am", "11:00am", 1},
        {"12:00pm after 11:59pm by text", 7, "12:00pm", "11:59pm", 1},
        {"stop time equal", 7, "10:00am", "10:00am", 0},
        {"image paths ignore case", 14, "/a/B.png", "/a/b.png", 0},
    };
    for (const auto& c : cases) {
        const TEventRec a = withField(c.column, QString::fromUtf8(c.a));
        const TEventRec b = withField(c.column, QString::fromUtf8(c.b));
        EXPECT_EQ(CompareEventColumn(a, b, c.column, collator), c.expected) << c.why;
        // The reversed call must give the opposite sign, so every comparison is checked both ways.
        EXPECT_EQ(CompareEventColumn(b, a, c.column, collator), -c.expected) << c.why;
    }
}

TEST(EventColumns, TiesFallBackOnCaption) {
    const QCollator collator = english();
    const TEventRec a = withField(2, QStringLiteral("3"), QStringLiteral("beta"));
    const TEventRec b = withField(2, QStringLiteral("3"), QStringLiteral("Alpha"));
    // Equal priorities fall back on the caption, compared without case, so beta sorts after Alpha.
    EXPECT_GT(CompareEventColumn(a, b, 2, collator), 0);
}

QStringList captions(const std::vector<TEventRec>& rows) {
    QStringList list;
    for (const auto& r : rows) list << r.Event;
    return list;
}

TEST(EventColumns, SortMatchesPairwiseOrderBothWays) {
    const QCollator collator = english();
    std::vector<TEventRec> rows;
    const char* times[] = {"12:30am", "11:00am", "01:00pm", "", "11:00am", "12:00pm"};
    const char* names[] = {"f", "e", "d", "c", "b", "a"};
    for (int i = 0; i < 6; ++i)
        rows.push_back(withField(5, QString::fromLatin1(times[i]), QString::fromLatin1(names[i])));
    std::vector<TEventRec> sorted = rows;
    // moved[i] is the new position of original row i; the ties at 11:00am keep caption order, b
    // before e.
    const std::vector<int> moved = SortEventRows(sorted, 5, true, collator);
    // Empty time first, then 11:00am (captions b, e), 12:30am, 01:00pm, 12:00pm.
    EXPECT_EQ(captions(sorted), QStringList({"c", "b", "e", "f", "d", "a"}));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(moved[i])].Event, rows[i].Event);
    // Neighbours must be in order by the same comparison, so the sort and CompareEventColumn
    // cannot disagree.
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(CompareEventColumn(sorted[i - 1], sorted[i], 5, collator), 0);

    // Descending is the exact reverse, ties included, so e now comes before b.
    SortEventRows(sorted, 5, false, collator);
    EXPECT_EQ(captions(sorted), QStringList({"a", "d", "f", "e", "b", "c"}));
}

TEST(EventColumns, WidthsText) {
    // Each width becomes four upper-case hex digits: 130 is 0082 and 0x1ABC stays 1ABC, while the
    // 3 comes out as 0005.
    EXPECT_EQ(EventColumnWidthsText({130, 3, 0x1ABC}), QStringLiteral("008200051ABC"));
    // Fewer groups than columns, and a group that is no number: width 5.
    const std::vector<int> widths = ReadEventColumnWidths(QStringLiteral("0082zz5000A0"));
    ASSERT_EQ(widths.size(), size_t(kEventColumns));
    EXPECT_EQ(widths[0], 130);
    EXPECT_EQ(widths[1], 5);
    EXPECT_EQ(widths[2], 160);
    for (size_t i = 3; i < widths.size(); ++i) EXPECT_EQ(widths[i], 5) << i;
    std::vector<int> all;
    for (const auto& c : EventColumnList()) all.push_back(c.width);
    // The default widths survive a write and a read unchanged.
    EXPECT_EQ(ReadEventColumnWidths(EventColumnWidthsText(all)), all);
}

// A one-day untimed event that passes validation; each case makes its changes from here.
TEventRec validEvent() {
    TEventRec e = NewEvent();
    e.Event = QStringLiteral("Meeting");
    e.StartDate = QStringLiteral("2024-05-01");
    e.StopDate = QStringLiteral("2024-05-01");
    return e;
}

TEST(EventValidation, MessagesInOrder) {
    const QString week =
        QStringLiteral("You must select at least one day when using the week interval");
    const QString caption =
        QStringLiteral("You must specify an event caption when no image is specified");
    // Only the first failing check is reported, so these cases fix the order of the checks: week
    // days before the caption, the start date before the stop date, and dates before times. A
    // caption of only spaces counts as missing unless an image is set.
    const struct {
        const char* why;
        std::function<void(TEventRec&)> change;
        QString expected;
    } cases[] = {
        {"a valid untimed event", [](TEventRec&) {}, {}},
        {"weekly without days, before the missing caption",
         [](TEventRec& e) {
             e.Recur = "Yes";
             e.Interval = "Week";
             e.Day = "";
             e.Event = "";
         },
         week},
        {"neither caption nor image", [](TEventRec& e) { e.Event = "  "; }, caption},
        {"an image without caption is fine",
         [](TEventRec& e) {
             e.Event = "";
             e.Image = "/p/photo.jpg";
         },
         {}},
        {"29 February of a common year", [](TEventRec& e) { e.StartDate = "2023-02-29"; },
         "Start Date is invalid"},
        {"start date not a date, before the stop date",
         [](TEventRec& e) {
             e.StartDate = "2024-1x-01";
             e.StopDate = "bad";
         },
         "Start Date is invalid"},
        {"stop date invalid", [](TEventRec& e) { e.StopDate = "2024-13-01"; },
         "Stop Date is invalid"},
        {"start after stop", [](TEventRec& e) { e.StartDate = "2024-05-02"; },
         "Start date is later than stop date"},
        {"untimed events ignore the times", [](TEventRec& e) { e.StartTime = "99:99xm"; }, {}},
        {"timed over two days ignores the order of times",
         [](TEventRec& e) {
             // Across two days, a one-time event may end at an earlier clock time.
             e.Timed = "Yes";
             e.StopDate = "2024-05-02";
             e.StartTime = "10:00pm";
             e.StopTime = "02:00am";
         },
         {}},
        {"timed on one day: 10pm to 2am refused",
         [](TEventRec& e) {
             e.Timed = "Yes";
             e.StartTime = "10:00pm";
             e.StopTime = "02:00am";
         },
         "Start time is later than stop time"},
        {"recurring over two days looks at the times",
         [](TEventRec& e) {
             // A recurring event compares its times even when its dates span more than one day.
             e.Timed = "Yes";
             e.Recur = "Yes";
             e.Interval = "Day";
             e.Every = "1";
             e.StopDate = "2024-06-01";
             e.StartTime = "10:00pm";
             e.StopTime = "02:00am";
         },
         "Start time is later than stop time"},
        {"00:30am is no time",
         [](TEventRec& e) {
             // Hours run from 1 to 12, so 00 is rejected; 12:30am counts as just after midnight,
             // before 01:00am, while 12:00pm is noon.
             e.Timed = "Yes";
             e.StartTime = "00:30am";
             e.StopTime = "01:00am";
         },
         "Start Time is invalid"},
        {"12:30am is half past midnight, before 01:00am",
         [](TEventRec& e) {
             e.Timed = "Yes";
             e.StartTime = "12:30am";
             e.StopTime = "01:00am";
         },
         {}},
        {"12:00pm is noon, after 11:00am",
         [](TEventRec& e) {
             e.Timed = "Yes";
             e.StartTime = "12:00pm";
             e.StopTime = "11:00am";
         },
         "Start time is later than stop time"},
        {"start minutes not a number",
         [](TEventRec& e) {
             // Unreadable start minutes fail, but unreadable stop minutes are read as 0 and pass.
             e.Timed = "Yes";
             e.StartTime = "10:  am";
             e.StopTime = "11:00am";
         },
         "Start Time is invalid"},
        {"stop minutes not a number read as 0",
         [](TEventRec& e) {
             e.Timed = "Yes";
             e.StartTime = "10:00am";
             e.StopTime = "11:  am";
         },
         {}},
        {"stop hour 13",
         [](TEventRec& e) {
             // An hour of 13 fails for the stop time as well.
             e.Timed = "Yes";
             e.StartTime = "10:00am";
             e.StopTime = "13:00am";
         },
         "Stop Time is invalid"},
    };
    for (const auto& c : cases) {
        TEventRec e = validEvent();
        c.change(e);
        EXPECT_EQ(EventValidationMessage(e), c.expected) << c.why;
    }
}

TEST(NextEventDates, FollowsTheRule) {
    // One AstronomyCache is shared by all the calls below.
    AstronomyCache astronomy;
    TEventRec weekly = validEvent();
    weekly.StartDate = "2024-01-01";
    weekly.StopDate = "3999-12-31";
    weekly.Recur = "Yes";
    weekly.Every = "1";
    weekly.Interval = "Week";
    weekly.Day = "Mon Fri ";
    const DaySerial from = EncodeDate(2024, 5, 1);  // a Wednesday
    // From Wednesday 1 May the next Mon/Fri dates begin on Friday 3 May, and the count of 5 caps
    // the result.
    EXPECT_EQ(NextEventDates(weekly, from, 5, 0, astronomy),
              (std::vector<DaySerial>{EncodeDate(2024, 5, 3), EncodeDate(2024, 5, 6),
                                      EncodeDate(2024, 5, 10), EncodeDate(2024, 5, 13),
                                      EncodeDate(2024, 5, 17)}));

    TEventRec once = validEvent();  // 2024-05-01 only
    // A one-day event gives just its date when asked from before it, nothing when asked from after
    // it, and an unreadable start date gives nothing.
    EXPECT_EQ(NextEventDates(once, EncodeDate(2024, 4, 1), 5, 0, astronomy),
              std::vector<DaySerial>{EncodeDate(2024, 5, 1)});
    EXPECT_TRUE(NextEventDates(once, EncodeDate(2024, 5, 2), 5, 0, astronomy).empty());

    TEventRec broken = validEvent();
    broken.StartDate = "not a date";
    EXPECT_TRUE(NextEventDates(broken, from, 5, 0, astronomy).empty());
}

}  // namespace
}  // namespace dw
