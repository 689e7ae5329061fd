// datewright-cli import-csv: turns an appointment export into an event file.
#include <QLocale>

#include "Command.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "events/AppointmentImport.h"

namespace dw::cli {
namespace {

// Runs import-csv: it reads a comma-separated appointment export and writes its appointments as a
// new event file. Dates are read with the regional formats of the system locale, and --date-order
// can replace that locale's date order; the same locale orders the captions through the collator.
// Arguments are checked and the output path is tested before the import starts. The import both
// reads the export and writes the event file, and it returns counts that are reported afterwards.
const QString kUsage =
    QStringLiteral("Usage: datewright-cli import-csv IN.csv OUT.ev2 [--date-order mdy|dmy|ymd]\n");

// Prefixes the reason with the command name, appends the usage line and yields status 1.
int UsageError(const QString& text) {
    err(QStringLiteral("import-csv: %1\n").arg(text) + kUsage);
    return 1;
}

int runImportCsv(const QStringList& args) {
    const QString kDateOrder = QStringLiteral("--date-order");
    Options opts(args, {kDateOrder}, {});
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("import-csv"));
    if (!opts.ok()) return UsageError(opts.error());
    if (opts.positional().size() != 2)
        return UsageError(QStringLiteral("needs an export and an event file"));
    // A default-constructed QLocale is the system locale, so no locale name is needed.
    const QLocale locale;  // the user's regional formats
    RegionalFormats formats = RegionalFormats::of(locale);
    if (opts.has(kDateOrder)) {
        const auto order = DateOrderFromName(opts.value(kDateOrder));
        if (!order) return UsageError(QStringLiteral("--date-order takes mdy, dmy or ymd"));
        // The named order replaces only the date order and is still built from the same locale;
        // for example, --date-order dmy reads 04/07/2024 as 4 July.
        formats = RegionalFormats::of(locale, *order);
    }
    const QString& input = opts.positional()[0];
    const QString& output = opts.positional()[1];
    if (!outputUsable(QStringLiteral("import-csv"), input, QStringLiteral("export"), output,
                      QStringLiteral("event file")))
        return 1;
    StderrMessageSink sink;

    // Today() anchors one- and two-digit years, which the help places within 50 years of this
    // year, and the collator sorts the captions in the locale's order.
    const AppointmentReading reading = ImportAppointmentsToEventFile(
        input, output, formats, Today(), EventCaptionCollator(locale), sink);
    // The help says a failed import has already put its reason on stderr, so only the status
    // remains to return.
    if (!reading.ok) return 1;
    // The count of imported events goes to stdout. The unreadable-date and cut-field counts go to
    // stderr, only when they are above zero, and neither changes the exit status 0.
    out(QStringLiteral("Events imported: %1\n").arg(reading.appointments));
    if (reading.unreadableDates > 0)
        err(UnreadableDatesText(reading.unreadableDates) + QLatin1Char('\n'));
    if (reading.cutFields > 0) err(CutFieldsText(reading.cutFields) + QLatin1Char('\n'));
    return 0;
}

const CommandRegistration reg{
    {QStringLiteral("import-csv"),
     QStringLiteral("import an appointment export (CSV) into a new event file"),
     kUsage +
         QStringLiteral(
             "\nReads a comma-separated appointment export with Outlook's column headers "
             "(\"Subject\",\n"
             "\"Start Date\", \"Start Time\", \"End Date\", \"End Time\", \"All day event\") and "
             "writes\n"
             "its appointments, sorted by caption, as a new event file, one plain event each. "
             "Dates\n"
             "and times are read in the regional formats of the user's locale (LC_TIME / "
             "LANG).\n\n"
             "  --date-order O  read dates as month/day/year (mdy), day/month/year (dmy) or\n"
             "                  year/month/day (ymd), parted by \"/\", \"-\", \".\" or the "
             "locale's\n"
             "                  separator; default the locale's order (mdy in the C and POSIX\n"
             "                  locales, as exports made without a locale are written).\n"
             "                  A date beginning with a four-digit year (2024-07-04) is read\n"
             "                  as year, month, day whatever the order; a year of one or two\n"
             "                  digits is the one within 50 years of this year.\n\n"
             "A date that cannot be read makes its event run from 1600-01-01 to 3999-12-31, so\n"
             "that it shows on every day; how many rows had such dates goes to stderr, and so\n"
             "does how many fields were cut at 65536 characters.\n"
             "Exits with status 1, after the reason on stderr, when nothing could be "
             "imported.\n"),
     runImportCsv}};

}  // namespace
}  // namespace dw::cli
