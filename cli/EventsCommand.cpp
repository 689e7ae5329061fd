// datewright-cli events: lists the events of event files day by day.
#include "Command.h"
#include "UserPreferences.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "events/EventCache.h"
#include "events/EventListing.h"

namespace dw::cli {
namespace {

const QString kUsage = QStringLiteral(
    "Usage: datewright-cli events --from YYYY-MM-DD --to YYYY-MM-DD [--tz HOURS] [--weekstart N] "
    "FILES\n\n"
    "Lists, for every date from --from to --to, the events of FILES that occur on it, one line\n"
    "each, as calendars show them:\n"
    "  date <tab> occurrence number <tab> time text <tab> caption\n"
    "FILES is an event file list as calendars name it: file names joined with \"|\"; a name\n"
    "without a folder is looked up in the default event folder.\n");

int fail(const QString& text) {
    // Prints the error, followed by only the first line of the usage text, the "Usage:" line, as a
    // reminder instead of the whole help.
    err(QStringLiteral("events: %1\n%2")
            .arg(text, kUsage.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')));
    return 1;
}

int runEvents(const QStringList& args) {
    const QString from = QStringLiteral("--from"), to = QStringLiteral("--to");
    // Besides --from and --to, accepts the preference options that LoadPreferences reads, such as
    // --tz and --weekstart in the usage text.
    Options opts(args, QStringList{from, to} + PreferenceValueOptions(), PreferenceFlagOptions());
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("events"));
    if (!opts.ok()) return fail(opts.error());
    // The event file list is a single argument, with several files joined by "|" inside it, so two
    // positional arguments are an error.
    if (opts.positional().size() != 1) return fail(QStringLiteral("needs one event file list"));
    if (!opts.has(from) || !opts.has(to)) return fail(QStringLiteral("needs --from and --to"));
    int first = 0, last = 0;
    // Both dates are required, so they are read here rather than through parseDateRange, which
    // would fall back to a default serial.
    if (!parseIsoDate(opts.value(from), first) || !parseIsoDate(opts.value(to), last))
        return fail(QStringLiteral("--from and --to take %1").arg(kIsoDateRange));
    if (first > last) return fail(QStringLiteral("--from is after --to"));

    AppSettings settings;
    NameTables names;
    QString prefError;
    if (!LoadPreferences(opts, settings, names, nullptr, prefError)) return fail(prefError);

    StderrMessageSink sink;
    EventCache cache(settings, sink);
    if (!cache.SelectEventFiles(opts.positional()[0])) {
        // If SelectEventFiles fails without counting an error, the list named no files. Otherwise
        // the errors are already on stderr, so only the exit status is returned.
        if (sink.errorCount == 0) return fail(QStringLiteral("the event file list is empty"));
        return 1;
    }
    QString chunk;
    ListEvents(cache, first, last, [&](const QString& line) {
        chunk += line;
        chunk += QLatin1Char('\n');
        // Lines are gathered and written in pieces of a little over 64 Ki characters, so a long
        // range is written neither line by line nor all at once from memory.
        if (chunk.size() > 64 * 1024) {
            out(chunk);
            chunk.clear();
        }
    });
    // Writes the last piece, which is empty when the range has no events.
    out(chunk);
    return 0;
}

const CommandRegistration reg{{QStringLiteral("events"),
                               QStringLiteral("list the events of event files day by day"),
                               kUsage + kPreferenceHelp, runEvents}};

}  // namespace
}  // namespace dw::cli
