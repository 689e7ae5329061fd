// datewright-cli events: lists the events of event files day by day.
#include "AppSettings.h"
#include "Command.h"
#include "EventCache.h"
#include "EventListing.h"
#include "MessageSink.h"

namespace dw::cli {
namespace {

const QString kUsage = QStringLiteral(
    "Usage: datewright-cli events --from YYYY-MM-DD --to YYYY-MM-DD [--tz HOURS] [--weekstart N] "
    "FILES\n\n"
    "Lists, for every date from --from to --to, the events of FILES that occur on it, one line\n"
    "each, as calendars show them:\n"
    "  date <tab> occurrence number <tab> time text <tab> caption\n"
    "FILES is an event file list as calendars name it: file names joined with \"|\"; a name\n"
    "without a folder is looked up in the default event folder.\n\n"
    "  --tz HOURS      time zone of seasons and moon phases, -12 ... 14 hours east of\n"
    "                  Greenwich (default: the system's)\n"
    "  --weekstart N   first day of the week, 0 = Sunday ... 6 = Saturday (default 0)\n");

int fail(const QString& text) {
    err(QStringLiteral("events: %1\n%2")
            .arg(text, kUsage.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')));
    return 1;
}

bool readWhole(const QString& text, int low, int high, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

int runEvents(const QStringList& args) {
    const QString from = QStringLiteral("--from"), to = QStringLiteral("--to"),
                  tz = QStringLiteral("--tz"), weekstart = QStringLiteral("--weekstart");
    Options opts(args, {from, to, tz, weekstart}, {});
    if (!opts.ok()) return fail(opts.error());
    if (opts.positional().size() != 1) return fail(QStringLiteral("needs one event file list"));
    if (!opts.has(from) || !opts.has(to)) return fail(QStringLiteral("needs --from and --to"));
    int first = 0, last = 0;
    if (!parseIsoDate(opts.value(from), first) || !parseIsoDate(opts.value(to), last))
        return fail(QStringLiteral("--from and --to take %1").arg(kIsoDateRange));
    if (first > last) return fail(QStringLiteral("--from is after --to"));

    AppSettings settings = AppSettings::defaults();
    if (opts.has(tz) && !readWhole(opts.value(tz), -12, 14, settings.timezone))
        return fail(QStringLiteral("--tz takes whole hours from -12 to 14"));
    if (opts.has(weekstart) && !readWhole(opts.value(weekstart), 0, 6, settings.weekstart))
        return fail(QStringLiteral("--weekstart takes 0 (Sunday) to 6 (Saturday)"));

    StderrMessageSink sink;
    EventCache cache(settings, sink);
    if (!cache.SelectEventFiles(opts.positional()[0])) {
        if (sink.errorCount == 0) return fail(QStringLiteral("the event file list is empty"));
        return 1;
    }
    QString chunk;
    ListEvents(cache, first, last, [&](const QString& line) {
        chunk += line;
        chunk += QLatin1Char('\n');
        if (chunk.size() > 64 * 1024) {
            out(chunk);
            chunk.clear();
        }
    });
    out(chunk);
    return 0;
}

const CommandRegistration reg{{QStringLiteral("events"),
                               QStringLiteral("list the events of event files day by day"), kUsage,
                               runEvents}};

}  // namespace
}  // namespace dw::cli
