// datewright-cli format-date: tries a date format on one date.
#include "Command.h"
#include "core/Dates.h"

namespace dw::cli {
namespace {

// Runs format-date: it checks that a format and an ISO date were given, reads --weekstart as a
// number from 0 to 6 and --language as english or local, and prints the date written in that
// format. Each check prints its own message to stderr and returns 1 before any output, so stdout
// carries only the formatted date.
int runFormatDate(const QStringList& args) {
    Options opts(args, {QStringLiteral("--weekstart"), QStringLiteral("--language")}, {});
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("format-date"));
    // One message serves both failures: a parse error shows the parser's text, and a wrong number
    // of arguments says which arguments are needed.
    if (!opts.ok() || opts.positional().size() != 2) {
        err(QStringLiteral("format-date: %1\nUsage: datewright-cli format-date FORMAT YYYY-MM-DD "
                           "[--weekstart N] [--language english|local]\n")
                .arg(opts.ok() ? QStringLiteral("needs a format and a date") : opts.error()));
        return 1;
    }
    int date = 0;
    if (!parseIsoDate(opts.positional()[1], date)) {
        err(QStringLiteral("format-date: \"%1\" is not %2\n")
                .arg(opts.positional()[1], kIsoDateRange));
        return 1;
    }
    bool ok = true;
    // Without the option, the text "0" gives Sunday; a text such as "x" clears ok and "7" is out
    // of range, and both are refused.
    const int weekstart = opts.value(QStringLiteral("--weekstart"), QStringLiteral("0")).toInt(&ok);
    if (!ok || weekstart < 0 || weekstart > 6) {
        err(QStringLiteral("format-date: --weekstart takes 0 (Sunday) to 6 (Saturday)\n"));
        return 1;
    }
    NameTables names;
    const QString language = opts.value(QStringLiteral("--language"), QStringLiteral("english"));
    // Only "local" changes the names tables; "english" leaves them as constructed, and any other
    // word is refused.
    if (language == QLatin1String("local")) {
        names.language = Language::Local;
    } else if (language != QLatin1String("english")) {
        err(QStringLiteral("format-date: --language takes english or local\n"));
        return 1;
    }
    // The names and the week start go together into FormatDate as one DateNames.
    out(FormatDate(opts.positional()[0], date, DateNames{names, weekstart}) + QLatin1Char('\n'));
    return 0;
}

const CommandRegistration reg{
    {QStringLiteral("format-date"), QStringLiteral("write a date with a date format"),
     QStringLiteral(
         "Usage: datewright-cli format-date FORMAT YYYY-MM-DD [--weekstart N] [--language "
         "english|local]\n\n"
         "Prints the date written with FORMAT, the two-letter date codes that designs use:\n"
         "  dd day   d2 day, two digits   nn month   n2 month, two digits\n"
         "  ds weekday number (0 = Sunday)   dw position in the week   wk week number\n"
         "  ww weekday name   w1 w2 w3 its first letters\n"
         "  mm month name     m1 m2 m3 its first letters\n"
         "  yy year   y2 last two digits   y3 apostrophe and last two digits\n"
         "Text inside double quotes is copied as it stands; two double quotes give one.\n\n"
         "  --weekstart N   first day of the week, 0 = Sunday ... 6 = Saturday (default 0)\n"
         "  --language L    english (default) or local: the system's month and weekday names\n"),
     runFormatDate}};

}  // namespace
}  // namespace dw::cli
