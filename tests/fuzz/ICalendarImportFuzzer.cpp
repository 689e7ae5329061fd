// Reads any bytes as an iCalendar file and checks what the import says: a
// failure names the file and the reason on lines of their own, a success
// holds no more events than an import makes, all of them in the program's
// years, and its summary names what was left out.
#include <QCoreApplication>
#include <QTimeZone>
#include <cstdint>
#include <cstdlib>

#include "core/Dates.h"
#include "events/ICalendar.h"
#include "events/Occurrences.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool OneLine(const QString& text) {
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_icalimport";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const QTimeZone zones[] = {QTimeZone::utc(), QTimeZone("America/New_York"),
                                      QTimeZone("Asia/Kolkata")};

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the range and the local zone.
    const int pick = size > 0 ? data[0] : 0;
    const int year = 1590 + pick % 8 * 60;
    const dw::DaySerial from = dw::EncodeDate(year, 1, 1);
    const dw::DaySerial to = dw::EncodeDate(year + 1 + pick / 8 % 3 * 4, 12, 31);
    const dw::ICalendarImport import =
        dw::ImportICalendarBytes(bytes, QStringLiteral("fuzz.ics"), from, to, zones[pick / 32 % 3]);
    if (!import.ok) {
        check(import.message == QStringLiteral("Error loading fuzz.ics"));
        check(!import.detail.isEmpty() && OneLine(import.detail));
        check(import.rows.empty());
        return 0;
    }
    check(static_cast<qsizetype>(import.rows.size()) <= dw::kMaxICalendarRows);
    check(import.exact + import.expanded == static_cast<qsizetype>(import.rows.size()));
    for (const QString& note : import.notes) check(OneLine(note));
    const dw::DaySerial first = dw::EncodeDate(1600, 1, 1), last = dw::EncodeDate(3999, 12, 31);
    for (const dw::TEventRec& row : import.rows) {
        check(row.modified);
        dw::DaySerial start = 0;
        check(dw::ReadStoredDate(row.StartDate, start) && start >= first && start <= last);
        check(!row.Event.contains(QLatin1Char('\r')) && !row.Event.contains(QLatin1Char('\n')));
    }
    check(dw::ICalendarImportedMessage(import).startsWith(QStringLiteral("Events imported: ")));
    return 0;
}
