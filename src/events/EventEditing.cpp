#include "events/EventEditing.h"

#include <QCollatorSortKey>
#include <QCoreApplication>
#include <algorithm>
#include <numeric>
#include <optional>

#include "core/Values.h"
#include "events/AstronomyCache.h"
#include "events/Occurrences.h"

namespace dw {
namespace {

enum class ColumnOrder { Text, Color, Number, Time };

ColumnOrder orderOf(int column) {
    switch (column) {
        case 1:
            return ColumnOrder::Color;
        case 2:
        case 9:
        case 13:
            return ColumnOrder::Number;
        case 5:
        case 7:
            return ColumnOrder::Time;
        default:
            return ColumnOrder::Text;
    }
}

int wholeNumber(const QString& text) {
    std::int32_t value = 0;
    return TryTextToInt(text, value) ? value : 0;
}

// Times sort by their "am" / "pm" first, then as texts: all morning times
// before all afternoon times.
QString timeKey(const QString& text) {
    return text.mid(5, 2) + text;
}

template <typename T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A number read from `count` characters at `position`, or `fallback`.
int numberAt(const QString& text, int position, int count, int fallback) {
    std::int32_t value = 0;
    return TryTextToInt(text.mid(position, count), value) ? value : fallback;
}

bool validClock(int hour, int minutes) {
    return hour >= 1 && hour <= 12 && minutes >= 0 && minutes <= 59;
}

// Minutes after midnight on the 24-hour clock: 12 with "am" is 0, "pm"
// adds 12 hours to the other hours.
int clockMinutes(const QString& text, int hour, int minutes) {
    const QString half = text.mid(5, 2);
    int h = hour;
    if (hour == 12 && half == QLatin1String("am"))
        h = 0;
    else if (half == QLatin1String("pm") && hour != 12)
        h = hour + 12;
    return h * 60 + minutes;
}

}  // namespace

const std::array<EventColumn, kEventColumns>& EventColumnList() {
    static const std::array<EventColumn, kEventColumns> columns = {{
        //: A column header of the events list: the event's caption.
        {QT_TRANSLATE_NOOP("Events", "Event"), 130},
        {QT_TRANSLATE_NOOP("Events", "Color"), 80},
        {QT_TRANSLATE_NOOP("Events", "Priority"), 65},
        //: A column header of the events list: whether the event has start and stop times.
        {QT_TRANSLATE_NOOP("Events", "Timed"), 62},
        {QT_TRANSLATE_NOOP("Events", "Start date"), 80},
        {QT_TRANSLATE_NOOP("Events", "Start time"), 80},
        {QT_TRANSLATE_NOOP("Events", "Stop date"), 80},
        {QT_TRANSLATE_NOOP("Events", "Stop time"), 80},
        //: A column header of the events list: whether the event recurs.
        {QT_TRANSLATE_NOOP("Events", "Recur"), 65},
        //: A column header of the events list: the number of intervals between recurrences.
        {QT_TRANSLATE_NOOP("Events", "Every"), 65},
        //: A column header of the events list: the unit of recurrence (year, month, week...).
        {QT_TRANSLATE_NOOP("Events", "Interval"), 75},
        //: A column header of the events list: the month the event recurs in.
        {QT_TRANSLATE_NOOP("Events", "Month"), 70},
        //: A column header of the events list: the day rule of the event.
        {QT_TRANSLATE_NOOP("Events", "Day"), 75},
        //: A column header of the events list: the shift in days.
        {QT_TRANSLATE_NOOP("Events", "Offset"), 70},
        //: A column header of the events list: the event's picture file.
        {QT_TRANSLATE_NOOP("Events", "Image"), 160},
    }};
    return columns;
}

const QString& EventColumnText(const TEventRec& event, int column) {
    return event.*
           (EventFields()[static_cast<size_t>(std::clamp(column, 0, kEventColumns - 1))].field);
}

int CompareEventColumn(const TEventRec& a, const TEventRec& b, int column,
                       const QCollator& collator) {
    const QString& ta = EventColumnText(a, column);
    const QString& tb = EventColumnText(b, column);
    int result = 0;
    switch (orderOf(column)) {
        case ColumnOrder::Text:
            result = collator.compare(ta, tb);
            break;
        case ColumnOrder::Color:
            result = threeWay(TextToColor(ta), TextToColor(tb));
            break;
        case ColumnOrder::Number:
            result = threeWay(wholeNumber(ta), wholeNumber(tb));
            break;
        case ColumnOrder::Time:
            result = timeKey(ta).compare(timeKey(tb));
            break;
    }
    if (result == 0) result = collator.compare(a.Event, b.Event);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

std::vector<int> SortEventRows(std::vector<TEventRec>& rows, int column, bool ascending,
                               const QCollator& collator) {
    column = std::clamp(column, 0, kEventColumns - 1);
    const size_t n = rows.size();
    // Sort keys made once per row: collation keys for texts and captions,
    // numbers for colours and whole numbers, plain texts for times.
    const ColumnOrder order = orderOf(column);
    std::vector<QCollatorSortKey> captionKeys;
    std::vector<QCollatorSortKey> textKeys;
    std::vector<qint64> numbers;
    std::vector<QString> times;
    captionKeys.reserve(n);
    for (const TEventRec& row : rows) captionKeys.push_back(collator.sortKey(row.Event));
    switch (order) {
        case ColumnOrder::Text:
            textKeys.reserve(n);
            for (const TEventRec& row : rows)
                textKeys.push_back(collator.sortKey(EventColumnText(row, column)));
            break;
        case ColumnOrder::Color:
            numbers.reserve(n);
            for (const TEventRec& row : rows) numbers.push_back(TextToColor(row.Color));
            break;
        case ColumnOrder::Number:
            numbers.reserve(n);
            for (const TEventRec& row : rows)
                numbers.push_back(wholeNumber(EventColumnText(row, column)));
            break;
        case ColumnOrder::Time:
            times.reserve(n);
            for (const TEventRec& row : rows)
                times.push_back(timeKey(EventColumnText(row, column)));
            break;
    }
    auto compare = [&](size_t a, size_t b) {
        int result = 0;
        switch (order) {
            case ColumnOrder::Text:
                result = textKeys[a].compare(textKeys[b]);
                break;
            case ColumnOrder::Color:
            case ColumnOrder::Number:
                result = threeWay(numbers[a], numbers[b]);
                break;
            case ColumnOrder::Time:
                result = times[a].compare(times[b]);
                break;
        }
        if (result == 0) result = captionKeys[a].compare(captionKeys[b]);
        return ascending ? result : -result;
    };
    std::vector<size_t> sorted(n);
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return compare(a, b) < 0; });

    std::vector<TEventRec> result;
    result.reserve(n);
    std::vector<int> moved(n);
    for (size_t i = 0; i < n; ++i) {
        moved[sorted[i]] = static_cast<int>(i);
        result.push_back(std::move(rows[sorted[i]]));
    }
    rows = std::move(result);
    return moved;
}

QString EventColumnWidthsText(const std::vector<int>& widths) {
    QString text;
    for (int width : widths)
        text += QStringLiteral("%1")
                    .arg(std::clamp(width, 5, 0xFFFF), 4, 16, QLatin1Char('0'))
                    .toUpper();
    return text;
}

std::vector<int> ReadEventColumnWidths(const QString& text) {
    std::vector<int> widths(kEventColumns, 5);
    for (int i = 0; i < kEventColumns; ++i) {
        const QString group = text.mid(i * 4, 4);
        if (group.size() != 4) continue;
        bool ok = false;
        const int width = group.toInt(&ok, 16);
        if (ok && width >= 0) widths[static_cast<size_t>(i)] = width;
    }
    return widths;
}

QString EventValidationMessage(const TEventRec& event) {
    if (event.Interval == QLatin1String("Week") && event.Day.isEmpty())
        return QCoreApplication::translate(
            "Events", "You must select at least one day when using the week interval");
    if ((event.Event + event.Image).trimmed().isEmpty())
        return QCoreApplication::translate(
            "Events", "You must specify an event caption when no image is specified");
    DaySerial start = 0, stop = 0;
    if (!ReadStoredDate(event.StartDate, start))
        return QCoreApplication::translate("Events", "Start Date is invalid");
    if (!ReadStoredDate(event.StopDate, stop))
        return QCoreApplication::translate("Events", "Stop Date is invalid");
    if (start > stop)
        return QCoreApplication::translate("Events", "Start date is later than stop date");
    if (event.Timed != QLatin1String("Yes")) return {};
    if (start != stop && event.Recur != QLatin1String("Yes")) return {};

    const int startHour = numberAt(event.StartTime, 0, 2, -1);
    const int startMinutes = numberAt(event.StartTime, 3, 2, -1);
    if (!validClock(startHour, startMinutes))
        return QCoreApplication::translate("Events", "Start Time is invalid");
    const int stopHour = numberAt(event.StopTime, 0, 2, 0);
    const int stopMinutes = numberAt(event.StopTime, 3, 2, 0);
    if (!validClock(stopHour, stopMinutes))
        return QCoreApplication::translate("Events", "Stop Time is invalid");
    if (clockMinutes(event.StartTime, startHour, startMinutes) >
        clockMinutes(event.StopTime, stopHour, stopMinutes))
        return QCoreApplication::translate("Events", "Start time is later than stop time");
    return {};
}

std::vector<DaySerial> NextEventDates(const TEventRec& event, DaySerial from, int count,
                                      int timezone, AstronomyCache& astronomy, int horizonDays) {
    std::vector<DaySerial> dates;
    const EventRule rule = EventRule::Read(event);
    if (rule.kind == EventRule::Kind::Skipped || count <= 0) return dates;
    // Nothing to look for outside the event's own span.
    DaySerial day = std::max(from, rule.kind == EventRule::Kind::Plain ? rule.start : from);
    const DaySerial last =
        std::min<DaySerial>(from + std::max(horizonDays, 0), EncodeDate(9999, 12, 31));
    for (; day <= last && static_cast<int>(dates.size()) < count; ++day) {
        if (rule.kind == EventRule::Kind::Plain && day > rule.stop) break;
        if (TestOccurrence(rule, day, timezone, astronomy).occurs) dates.push_back(day);
    }
    return dates;
}

}  // namespace dw
