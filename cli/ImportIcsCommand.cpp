// datewright-cli import-ics: turns an iCalendar file into an event file.
#include "Command.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "events/EventFile.h"
#include "events/ICalendar.h"

namespace dw::cli {
namespace {

// Runs import-ics: it reads an iCalendar file, turns its events into event rows, expanding those
// that need it between --from and --to, and writes them as a new event file. The whole file is
// converted in memory first, and the event file is written only after that succeeds, so a file
// that cannot be read leaves OUT untouched. A one-line summary of the import goes to stdout at the
// end.
const QString kUsage = QStringLiteral(
    "Usage: datewright-cli import-ics IN.ics OUT.ev2 [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n");

// Prints the reason after the command prefix, then the usage line, and returns status 1.
int UsageError(const QString& text) {
    err(QStringLiteral("import-ics: %1\n").arg(text) + kUsage);
    return 1;
}

int runImportIcs(const QStringList& args) {
    Options opts(args, {QStringLiteral("--from"), QStringLiteral("--to")}, {});
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("import-ics"));
    if (!opts.ok()) return UsageError(opts.error());
    if (opts.positional().size() != 2)
        return UsageError(QStringLiteral("needs an iCalendar file and an event file"));
    // The default range runs from January 1 of this year to December 31 nine years later; --from
    // and --to replace either end.
    const DateRange range = DefaultICalendarRange(Today());
    int from = range.from, to = range.to;
    QString rangeError;
    if (!parseDateRange(opts, from, to, rangeError)) return UsageError(rangeError);
    const QString& input = opts.positional()[0];
    const QString& output = opts.positional()[1];
    // This check comes before the import, so an unusable output stops the command before the input
    // is read.
    if (!outputUsable(QStringLiteral("import-ics"), input, QStringLiteral("iCalendar file"), output,
                      QStringLiteral("event file")))
        return 1;
    StderrMessageSink sink;
    // The import works on the input alone and keeps its rows, message and detail in one result, so
    // nothing is written yet.
    const ICalendarImport import = ImportICalendarFile(input, from, to);
    if (!import.ok) {
        // Both the reason and its detail go to stderr.
        sink.errorWithDetail(import.message, import.detail);
        return 1;
    }
    // Only a successful import reaches the write, and a failed write still ends with status 1.
    if (!WriteEventFile(output, import.rows, sink)) return 1;
    // The summary counts the imported events, the rules kept as they are and the occurrences, as
    // the help describes.
    out(ICalendarImportedMessage(import) + QLatin1Char('\n'));
    return 0;
}

const CommandRegistration reg{
    {QStringLiteral("import-ics"),
     QStringLiteral("import an iCalendar file (.ics) into a new event file"),
     kUsage + QStringLiteral(
                  "\nReads an iCalendar file (RFC 5545) and writes its events, in file order, as a "
                  "new\n"
                  "event file. An event whose rule an event rule can say exactly (yearly on a day "
                  "of a\n"
                  "month or on the n-th or last weekday of a month, monthly likewise, weekly on "
                  "weekdays,\n"
                  "daily every n days, a one-off date; with its interval, first date and UNTIL or "
                  "COUNT)\n"
                  "becomes that event. Any other (EXDATE, RDATE, BYSETPOS, hourly rules, changed "
                  "single\n"
                  "occurrences, times in a time zone other than the local one) becomes one event "
                  "for each\n"
                  "occurrence from --from to --to, with the same caption; times are shown in the "
                  "local\n"
                  "time zone (TZ).\n\n"
                  "  --from DATE  first date of expanded occurrences; default January 1 of this "
                  "year\n"
                  "  --to DATE    last date; default December 31 nine years later\n\n"
                  "Prints how many events were imported, how many of them are rules kept as they "
                  "are\n"
                  "and how many are occurrences; then, on lines of their own, how many occurrences "
                  "fell\n"
                  "outside the years 1600-3999 and were left out, and each rule that cannot be "
                  "evaluated\n"
                  "(its event keeps its other dates). Exits with status 1, after the reason on "
                  "stderr and\n"
                  "without touching OUT.ev2, when the file cannot be read as iCalendar or a rule "
                  "would take\n"
                  "too long to expand.\n"),
     runImportIcs}};

}  // namespace
}  // namespace dw::cli
