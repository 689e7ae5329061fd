/*
 * Helpers for the event tests: D turns an ISO date into a day serial, and Recurring builds a
 * recurring event on NewEvent defaults.
 */
#include "EventTestSupport.h"

#include "events/Occurrences.h"

namespace dw::test {

DaySerial D(const char* isoDate) {
    DaySerial d = 0;
    // qFatal stops the whole test run, so a mistyped date can never quietly become serial 0.
    if (!ReadStoredDate(QString::fromLatin1(isoDate), d)) qFatal("bad test date %s", isoDate);
    return d;
}

TEventRec Recurring(const QString& interval, const QString& every, const QString& start,
                    const QString& month, const QString& day, const QString& offset,
                    const QString& stop) {
    TEventRec e = NewEvent();
    e.Event = interval;
    e.Recur = QStringLiteral("Yes");
    e.Interval = interval;
    e.Every = every;
    e.StartDate = start;
    e.StopDate = stop;
    e.Month = month;
    e.Day = day;
    e.Offset = offset;
    return e;
}

}  // namespace dw::test
