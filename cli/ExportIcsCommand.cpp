// datewright-cli export-ics: writes the events of an event file as iCalendar.
#include "Command.h"
#include "UserPreferences.h"
#include "core/AppSettings.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "events/EventFile.h"
#include "events/ICalendar.h"

namespace dw::cli {
namespace {

// Runs the export-ics command: it checks the two file arguments and the date range, loads the
// user's preferences for their time zone, reads the event file and writes it as iCalendar. Options
// are parsed first, then the range, then the preferences. Files are touched only after every
// argument has passed, so a usage error never reads or writes anything. The exit status is 0 on
// success and 1 on any error.
const QString kUsage = QStringLiteral(
    "Usage: datewright-cli export-ics IN.ev2 OUT.ics [--from YYYY-MM-DD] [--to YYYY-MM-DD] "
    "[--tz HOURS]\n");

// Prints the reason after the command's prefix, then the usage line, and returns exit status 1 so
// callers can return it directly.
int UsageError(const QString& text) {
    err(QStringLiteral("export-ics: %1\n").arg(text) + kUsage);
    return 1;
}

int runExportIcs(const QStringList& args) {
    Options opts(
        args,
        QStringList{QStringLiteral("--from"), QStringLiteral("--to")} + PreferenceValueOptions(),
        PreferenceFlagOptions());
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("export-ics"));
    if (!opts.ok()) return UsageError(opts.error());
    if (opts.positional().size() != 2)
        return UsageError(QStringLiteral("needs an event file and an iCalendar file"));
    // Starts from the default range, January 1 of this year to December 31 nine years later;
    // parseDateRange replaces either end that --from or --to gives.
    const DateRange range = DefaultICalendarRange(Today());
    int from = range.from, to = range.to;
    QString error;
    if (!parseDateRange(opts, from, to, error)) return UsageError(error);
    AppSettings settings;
    NameTables names;
    // Preferences are loaded here for settings.timezone, which the export below takes.
    if (!LoadPreferences(opts, settings, names, nullptr, error)) return UsageError(error);
    const QString& input = opts.positional()[0];
    const QString& output = opts.positional()[1];
    if (!outputUsable(QStringLiteral("export-ics"), input, QStringLiteral("event file"), output,
                      QStringLiteral("iCalendar file")))
        return 1;
    StderrMessageSink sink;
    std::vector<TEventRec> events;
    // A failed read ends the command with status 1, and nothing is written.
    if (!ReadEventFileReporting(input, events, EventFileReader::Editor, sink)) return 1;
    return ExportICalendarFile(output, events, from, to, settings.timezone, sink) ? 0 : 1;
}

const CommandRegistration reg{
    {QStringLiteral("export-ics"),
     QStringLiteral("export the events of an event file as an iCalendar file (.ics)"),
     kUsage +
         QStringLiteral(
             "\nWrites the events of IN.ev2 as an iCalendar file (RFC 5545) for other calendar\n"
             "programs. An event whose rule has an exact RRULE (yearly or monthly on a day or "
             "on the\n"
             "n-th or last weekday, weekly on weekdays, daily every n days) becomes one VEVENT "
             "with\n"
             "that rule; Easter, equinox, solstice and moon-phase events, events with an "
             "offset,\n"
             "captions that number their occurrences (\"#\", \"$\") and any other rule become "
             "one\n"
             "VEVENT per occurrence from --from to --to, with the caption and time calendars "
             "show.\n"
             "Times are floating local times, as in the event file.\n\n"
             "  --from DATE  first date of expanded occurrences; default January 1 of this "
             "year\n"
             "  --to DATE    last date; default December 31 nine years later\n") +
         kPreferenceHelp,
     runExportIcs}};

}  // namespace
}  // namespace dw::cli
