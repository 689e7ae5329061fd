/*
 * Builds the caption and time texts that calendars show for one occurrence of an event.
 * Placeholders in the caption become the occurrence count. The time text depends on whether the
 * event recurs and on which day of a multi-day span is shown.
 */
#include "events/EventDisplay.h"

#include <cstdlib>

#include "events/Occurrences.h"

namespace dw {

QString OrdinalSuffix(int number) {
    // Taking abs after % 100 handles negatives: -112 % 100 is -12, giving 12 and so "th". Numbers
    // ending 11 to 13 take "th" even though they end in 1 to 3.
    const int n = std::abs(number % 100);
    if (n >= 11 && n <= 13) return QStringLiteral("th");
    switch (n % 10) {
        case 1:
            return QStringLiteral("st");
        case 2:
            return QStringLiteral("nd");
        case 3:
            return QStringLiteral("rd");
        default:
            return QStringLiteral("th");
    }
}

namespace {

QString fillPlaceholders(const QString& caption, int count) {
    // Without a placeholder character, the caption is returned as is, with no scan.
    if (!caption.contains(QLatin1Char('#')) && !caption.contains(QLatin1Char('$'))) return caption;
    const QString number = QString::number(count);
    QString out;
    out.reserve(caption.size() + 8);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c != QLatin1Char('#') && c != QLatin1Char('$')) {
            out += c;
        } else if (i + 1 < caption.size() && caption[i + 1] == c) {
            out += c;
            ++i;
        } else {
            // For a count of 3, "#" gives "3" and "$" gives "3rd".
            out += number;
            if (c == QLatin1Char('$')) out += OrdinalSuffix(count);
        }
    }
    return out;
}

QString timeText(const TEventRec& e, DaySerial date) {
    const QString& s = e.StartTime;
    const QString& t = e.StopTime;
    if (e.Recur == QLatin1String("Yes")) return s == t ? s : s + QLatin1Char('-') + t;
    const QString day = StoredDateText(date);
    const bool oneDay = e.StartDate == e.StopDate;
    if (s == t && oneDay) return s;
    if (day == e.StartDate && day != e.StopDate) return s + QLatin1Char('-');
    if (s != t && oneDay) return s + QLatin1Char('-') + t;
    if (!oneDay && day == e.StopDate) return QLatin1Char('-') + t;
    // Days strictly inside a plain multi-day span get an empty time text.
    return QString();
}

}  // namespace

EventTexts EventDisplayTexts(const TEventRec& event, DaySerial date) {
    return {fillPlaceholders(event.Event, event.Count), timeText(event, date)};
}

}  // namespace dw
