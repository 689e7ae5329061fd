/*
 * Fills in new events, holds the fixed field, interval, weekday and day-value tables that the file
 * code and the dialog draw on, and converts and compares the 12-hour time texts that events store.
 */
#include "events/EventRecord.h"

namespace dw {

TEventRec NewEvent() {
    TEventRec e;
    e.Priority = QStringLiteral("1");
    e.Timed = QStringLiteral("No");
    e.StartDate = QStringLiteral("1600-01-01");
    e.StopDate = QStringLiteral("3999-12-31");
    e.Recur = QStringLiteral("No");
    return e;
}

// The order is the file's element order; the file reader's per-field arrays index by the same
// positions.
const std::array<EventField, 15>& EventFields() {
    static const std::array<EventField, 15> fields = {{
        {"Name", &TEventRec::Event},
        {"Color", &TEventRec::Color},
        {"Priority", &TEventRec::Priority},
        {"Timed", &TEventRec::Timed},
        {"StartDate", &TEventRec::StartDate},
        {"StartTime", &TEventRec::StartTime},
        {"StopDate", &TEventRec::StopDate},
        {"StopTime", &TEventRec::StopTime},
        {"Recur", &TEventRec::Recur},
        {"Every", &TEventRec::Every},
        {"Interval", &TEventRec::Interval},
        {"Month", &TEventRec::Month},
        {"Day", &TEventRec::Day},
        {"Offset", &TEventRec::Offset},
        {"Image", &TEventRec::Image},
    }};
    return fields;
}

const QStringList& EventIntervalNames() {
    static const QStringList names = {
        QStringLiteral("Year"),           QStringLiteral("Month"),
        QStringLiteral("Week"),           QStringLiteral("Day"),
        QStringLiteral("Easter"),         QStringLiteral("Mar Equinox"),
        QStringLiteral("Jun Solstice"),   QStringLiteral("Sep Equinox"),
        QStringLiteral("Dec Solstice"),   QStringLiteral("New Moon"),
        QStringLiteral("First Qtr Moon"), QStringLiteral("Full Moon"),
        QStringLiteral("Last Qtr Moon")};
    return names;
}

const QStringList& WeekdayAbbreviations() {
    static const QStringList names = {
        QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
        QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
    return names;
}

const QStringList& MonthDayValues() {
    static const QStringList values = [] {
        static const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
        QStringList v;
        // 31 day numbers, then "Last Day", then five ordinals times seven weekdays: 31 + 1 + 35 =
        // 67 values, from "1" to "Last Saturday".
        for (int d = 1; d <= 31; ++d) v << QString::number(d);
        v << QStringLiteral("Last Day");
        for (const char* ordinal : {"1st", "2nd", "3rd", "4th", "Last"})
            for (const char* day : kDays)
                v << QStringLiteral("%1 %2").arg(QLatin1String(ordinal), QLatin1String(day));
        return v;
    }();
    return values;
}

namespace {

int leadingNumber(const QString& text, qsizetype from) {
    bool ok = false;
    // Two characters from `from`; anything that is not a number, like "7:", gives 0.
    const int v = text.mid(from, 2).toInt(&ok);
    return ok ? v : 0;
}

// Character-code comparison with ASCII letters folded to upper case.
int compareTextIgnoringCase(const QString& a, const QString& b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = a[i].unicode(), cb = b[i].unicode();
        // Only a to z are folded; other characters compare by code, and a shorter text that is a
        // prefix of the other ranks first.
        if (ca >= u'a' && ca <= u'z') ca -= 32;
        if (cb >= u'a' && cb <= u'z') cb -= 32;
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int EventClockMinutes(const QString& timeText) {
    int hours = leadingNumber(timeText, 0);
    const int minutes = leadingNumber(timeText, 3);
    // Example: "07:15pm" gives 7 hours and 15 minutes, plus 12 hours for pm, so 1155; "12:05am"
    // gives 0 hours, so 5.
    if (hours == 12) hours = 0;
    if (timeText.contains(QLatin1String("pm"))) hours += 12;
    return hours * 60 + minutes;
}

QString EventTimeText(int minutes) {
    int hour = minutes / 60;
    const bool pm = hour >= 12;
    hour %= 12;
    if (hour == 0) hour = 12;
    // Within a day the seven characters are built directly, e.g. 750 gives hour 12, pm, "12:30pm";
    // 45 gives "12:45am".
    if (minutes >= 0 && minutes < 24 * 60) {
        const char text[7] = {
            char('0' + hour / 10),    char('0' + hour % 10), ':', char('0' + minutes % 60 / 10),
            char('0' + minutes % 10), pm ? 'p' : 'a',        'm'};
        return QString::fromLatin1(text, 7);
    }
    // Out-of-range values take the formatted path, e.g. 1500 gives hour 25 % 12 = 1 and "01:00pm".
    return QStringLiteral("%1:%2%3")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(pm ? QLatin1String("pm") : QLatin1String("am"));
}

int CompareEvents(const TEventRec& a, const TEventRec& b, const QCollator& collator) {
    // Start times that are equal as text, including both empty, rank by priority text and then by
    // caption.
    if (a.StartTime == b.StartTime) {
        const int byPriority = compareTextIgnoringCase(a.Priority, b.Priority);
        if (byPriority != 0) return byPriority;
        return collator.compare(a.Event, b.Event);
    }
    // An empty start time ranks before any set one.
    if (a.StartTime.isEmpty()) return -1;
    if (b.StartTime.isEmpty()) return 1;
    const int ta = EventClockMinutes(a.StartTime), tb = EventClockMinutes(b.StartTime);
    // Different texts with the same clock time, such as "12:00am" and "00:00am", rank equal, with
    // no fallback to priority or caption.
    return ta == tb ? 0 : (ta < tb ? -1 : 1);
}

QCollator EventCaptionCollator(const QLocale& locale) {
    QCollator collator(locale);
    // Case-insensitive, so captions differing only in case compare equal.
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace dw
