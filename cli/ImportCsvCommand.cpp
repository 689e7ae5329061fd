// datewright-cli import-csv: turns an appointment export into an event file.
#include <QLocale>
#include <algorithm>

#include "AppointmentImport.h"
#include "Command.h"
#include "EventFile.h"
#include "MessageSink.h"

namespace dw::cli {
namespace {

int runImportCsv(const QStringList& args) {
    Options opts(args, {}, {});
    if (!opts.ok() || opts.positional().size() != 2) {
        err(QStringLiteral("import-csv: %1\nUsage: datewright-cli import-csv IN.csv OUT.ev2\n")
                .arg(opts.ok() ? QStringLiteral("needs an export and an event file")
                               : opts.error()));
        return 1;
    }
    StderrMessageSink sink;
    const QLocale locale;  // the user's regional formats
    AppointmentImport result = ImportAppointmentFile(opts.positional()[0], locale, Today());
    if (!result.ok) {
        sink.error(result.message);
        return 1;
    }
    const QCollator collator = EventCaptionCollator(locale);
    std::stable_sort(result.rows.begin(), result.rows.end(),
                     [&](const TEventRec& a, const TEventRec& b) {
                         return collator.compare(a.Event, b.Event) < 0;
                     });
    if (!WriteEventFile(opts.positional()[1], result.rows, sink)) return 1;
    out(QStringLiteral("Events imported: %1\n").arg(result.rows.size()));
    return 0;
}

const CommandRegistration reg{
    {QStringLiteral("import-csv"),
     QStringLiteral("import an appointment export (CSV) into a new event file"),
     QStringLiteral(
         "Usage: datewright-cli import-csv IN.csv OUT.ev2\n\n"
         "Reads a comma-separated appointment export with Outlook's column headers (\"Subject\",\n"
         "\"Start Date\", \"Start Time\", \"End Date\", \"End Time\", \"All day event\") and "
         "writes\n"
         "its appointments, sorted by caption, as a new event file, one plain event each. Dates\n"
         "and times are read in the regional formats of the user's locale (LC_TIME / LANG).\n"),
     runImportCsv}};

}  // namespace
}  // namespace dw::cli
