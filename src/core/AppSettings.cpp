/*
 * Builds the system-dependent parts of the default preferences. The three default folders sit
 * under the user's Documents folder, or the home folder when there is none. The time zone is the
 * system's current offset from UTC, cut to whole hours.
 */
#include "core/AppSettings.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTimeZone>

namespace dw {

QString DocumentsFolder() {
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    if (!docs.endsWith(QLatin1Char('/'))) docs += QLatin1Char('/');
    return docs;
}

std::int32_t TimezoneHoursFromOffset(int offsetSeconds) {
    // Integer division truncates toward zero, as the rule asks.
    return static_cast<std::int32_t>((offsetSeconds / 60) / 60);
}

std::int32_t SystemTimezoneHours() {
    QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return 0;
    // The offset is taken for this moment, so summer time in force now counts: a zone at +01:00
    // that is on +02:00 today gives 2.
    return TimezoneHoursFromOffset(zone.offsetFromUtc(QDateTime::currentDateTimeUtc()));
}

AppSettings AppSettings::defaults() {
    AppSettings s;
    s.timezone = SystemTimezoneHours();
    const QString docs = DocumentsFolder();
    s.cfolder = docs + QStringLiteral("Datewright/Calendars/");
    s.efolder = docs + QStringLiteral("Datewright/Events/");
    s.ifolder = docs + QStringLiteral("Datewright/Images/");
    return s;
}

}  // namespace dw
