// datewright-cli run: runs a calendar's script once and shows its variables.
#include "CalendarPages.h"
#include "Command.h"
#include "UserPreferences.h"
#include "output/PageRun.h"
#include "script/ScriptRun.h"

namespace dw::cli {
namespace {

// Parses the run arguments, loads preferences and the calendar, runs the script once and prints
// its variables. It returns 1 for bad usage, a bad date, bad preferences or a file that does not
// open, 2 when the script reported new errors, and 0 otherwise.
int runScript(const QStringList& args) {
    Options opts(args, QStringList{QStringLiteral("--date")} + PreferenceValueOptions(),
                 PreferenceFlagOptions());
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("run"));
    // Exactly one positional argument, the calendar file, is accepted. When option parsing itself
    // failed, its own error text is shown instead of the "needs one calendar file" message.
    if (!opts.ok() || opts.positional().size() != 1) {
        err(QStringLiteral(
                "run: %1\nUsage: datewright-cli run CAL.dw2 [--date YYYY-MM-DD] [--tz HOURS] "
                "[--weekstart N]\n")
                .arg(opts.ok() ? QStringLiteral("needs one calendar file") : opts.error()));
        return 1;
    }
    CalendarPages calendar;
    AppSettings& settings = calendar.settings;
    // The page date is today unless --date is given and parses; a --date that does not parse stops
    // the command before any file is read.
    DaySerial date = Today();
    if (opts.has(QStringLiteral("--date")) &&
        !parseIsoDate(opts.value(QStringLiteral("--date")), date)) {
        err(QStringLiteral("run: --date takes %1\n").arg(kIsoDateRange));
        return 1;
    }
    QString prefError;
    // This fills calendar.settings, calendar.names and calendar.exportSettings, and the page
    // bitmap below takes its geometry and colour from exportSettings.
    if (!LoadPreferences(opts, settings, calendar.names, &calendar.exportSettings, prefError)) {
        err(QStringLiteral("run: %1\n").arg(prefError));
        return 1;
    }

    StderrMessageSink& sink = calendar.sink;
    if (!calendar.open(opts.positional()[0])) return 1;
    const CalendarSession& session = calendar.session;

    // The page is drawn on an offscreen bitmap of the export geometry, so
    // that pictures and grids run as they would on a real page.
    const ScriptEnvironment env = calendar.environment(CurrentDate::fromSerial(date));
    // Only errors counted from here on decide exit status 2, so messages from loading the calendar
    // do not change it.
    const int errorsBefore = sink.errorCount;
    const ExportSettings& page = calendar.exportSettings;
    // When no bitmap can be made (a null image), the script still runs once on a copy of the
    // environment with an empty drawing area, so the variables below are still printed.
    if (RenderPageBitmap(env, page.geometry, page.imageColor, page.imageColor).isNull()) {
        ScriptEnvironment headless = env;
        RunScript(headless, nullptr, DrawingArea{});
    }

    // User variables come before local variables, each printed as kind, tab, name, tab, value.
    for (const auto& u : session.users)
        out(QStringLiteral("user\t%1\t%2\n").arg(u.varname, u.varcurrent));
    for (const auto& l : session.locals)
        out(QStringLiteral("local\t%1\t%2\n").arg(l.varname, l.varcurrent));
    return sink.errorCount > errorsBefore ? 2 : 0;
}

// Registers the command under "run"; drawsPages is set because the script runs on a page bitmap.
const CommandRegistration reg{
    {QStringLiteral("run"), QStringLiteral("run a calendar's script and print its variables"),
     QStringLiteral(
         "Usage: datewright-cli run CAL.dw2 [--date YYYY-MM-DD] [--tz HOURS] [--weekstart N]\n\n"
         "Loads the calendar, runs its Script section once for the page date on an offscreen page "
         "of\n"
         "the calendar's export size and prints every\n"
         "variable afterwards: user variables first, then local variables, in the order the\n"
         "Variables section holds them, as `user` or `local`, a tab, the name, a tab, the value.\n"
         "Script errors are printed on stderr and make the exit status 2.\n\n"
         "  --date D        the page date (default: today)\n") +
         kPreferenceHelp,
     runScript,
     /*drawsPages=*/true}};

}  // namespace
}  // namespace dw::cli
