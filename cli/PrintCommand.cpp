// datewright-cli print: prints a calendar's pages on a printer or into a PDF
// file, as the desktop program's print command does.
#include <memory>
#include <optional>

#include "CalendarPages.h"
#include "Command.h"
#include "UserPreferences.h"
#include "core/FileAccess.h"
#include "output/Defaults.h"
#include "output/PrintRun.h"
#include "print/QtPrinter.h"
#include "render/CalendarRenderers.h"

namespace dw::cli {
namespace {

// Runs the print command: it checks the options, opens either a PDF file or the system printer,
// loads the user's preferences and then the calendar, and prints the calendar's pages. Loading the
// calendar applies its Printer item through a callback, so the printer, paper and orientation
// given on the command line are applied after loading and take precedence. The page geometry is
// recomputed from the final printer state. The page count is then capped at the last date, and the
// pages are printed with each sheet's status sent to stderr. The exit status is 1 on any failure,
// 2 when script errors were counted during printing, else 0.
const QString kUsage = QStringLiteral(
    "Usage: datewright-cli print CAL.dw2 (--printer NAME | --pdf OUT.pdf) [--date YYYY-MM-DD]\n"
    "         [--pages N] [--step year|month|day] [--by S] [--copies C]\n"
    "         [--collate|--no-collate] [--paper NAME] [--orientation portrait|landscape]\n"
    "         [--jobs N]\n");

const QString kHelp =
    kUsage + kPreferenceHelp +
    QStringLiteral(
        "\nLoads the calendar, applying its Defaults items (the printer, paper, paper source and\n"
        "orientation of its Printer item, and the page date), and prints its pages.\n\n"
        "  --printer NAME    print on this installed printer (see datewright-cli printers)\n"
        "  --pdf OUT.pdf     write the pages into a PDF file at 300 dots per inch instead;\n"
        "                    its papers are A3, A4, A5, B4, B5, Letter, Legal, Executive and\n"
        "                    Tabloid (default A4), without unprintable edges\n"
        "  --date D          the first page's date (default: the calendar's date setting, else "
        "today)\n"
        "  --pages N         pages to print, 1 ... 99999 (default 1)\n"
        "  --step UNIT       after each page the date moves on by years, months or days\n"
        "                    (default month); a month step keeps the day, lowered to the last\n"
        "                    day of a shorter month\n"
        "  --by S            how many units per page, 1 ... 99999 (default 1)\n"
        "  --copies C        copies, 1 ... 99999 (default 1)\n"
        "  --collate         print the copies as whole sets: 1, 2, 3, 1, 2, 3 (the default)\n"
        "  --no-collate      print the copies of each page together: 1, 1, 2, 2, 3, 3\n"
        "  --paper NAME      the paper, by one of the printer's paper names\n"
        "  --orientation O   portrait or landscape\n"
        "  --jobs N          taken as render takes it, 1 ... 64 (default: the number of\n"
        "                    processor cores), so one command line suits both; a print job\n"
        "                    draws its sheets one after the other into the one job, so N\n"
        "                    changes nothing here\n\n"
        "The options given override the calendar's Printer item. The margins are the paper's\n"
        "unprintable edges, the widest of them on every side. Each sheet's status,\n"
        "\"printer - paper - orientation  [Page p, Copy c]\", goes to stderr. The exit status is "
        "1\n"
        "when nothing could be printed, 2 after script errors, else 0.\n");

// Usage errors print the reason and the usage line and return status 1.
int UsageError(const QString& text) {
    err(QStringLiteral("print: %1\n").arg(text) + kUsage);
    return 1;
}

// Failures that are not about the command line print only the reason, with status 1.
int Fail(const QString& text) {
    err(QStringLiteral("print: %1\n").arg(text));
    return 1;
}

int PrintPages(const QStringList& args) {
    const QString kPrinter = QStringLiteral("--printer"), kPdf = QStringLiteral("--pdf"),
                  kCopies = QStringLiteral("--copies"), kPaper = QStringLiteral("--paper"),
                  kOrientation = QStringLiteral("--orientation"),
                  kCollate = QStringLiteral("--collate"),
                  kNoCollate = QStringLiteral("--no-collate"), kJobs = QStringLiteral("--jobs");
    // The second list names the options that take a value, including the page-range and preference
    // options; the third names the flags.
    const Options opts(args,
                       QStringList{kPrinter, kPdf, kCopies, kPaper, kOrientation, kJobs} +
                           pageRangeOptionNames() + PreferenceValueOptions(),
                       QStringList{kCollate, kNoCollate} + PreferenceFlagOptions());
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("print"));
    if (!opts.ok()) return UsageError(opts.error());
    if (opts.positional().size() != 1) return UsageError(QStringLiteral("needs one calendar file"));
    // Exactly one destination is required: giving both or giving neither makes the two sides
    // equal, and both cases are refused.
    if (opts.has(kPrinter) == opts.has(kPdf))
        return UsageError(QStringLiteral("needs either --printer NAME or --pdf OUT.pdf"));
    if (opts.has(kCollate) && opts.has(kNoCollate))
        return UsageError(QStringLiteral("--collate and --no-collate exclude each other"));

    PrintRequest request;
    // Collating is the default, so only --no-collate turns it off.
    request.collate = !opts.has(kNoCollate);
    PageRangeOptions range;
    QString rangeError;
    // parsePageRange fills the date, page count, step unit and step size, the same parsing the
    // render command uses.
    if (!parsePageRange(opts, range, rangeError)) return UsageError(rangeError);
    request.pages = range.pages;
    request.step = range.by;
    request.unit = range.unit;
    // The copies keep the request's own value unless given; kMaxPrintCount bounds them, which the
    // message gives as 99999.
    if (opts.has(kCopies) &&
        !parseIntInRange(opts.value(kCopies), 1, kMaxPrintCount, request.copies))
        return UsageError(QStringLiteral("--copies takes 1 ... 99999"));
    int jobs = 1;
    if (!ReadJobs(opts, jobs))
        return UsageError(QStringLiteral("--jobs takes 1 ... %1").arg(kMaxJobs));
    std::optional<PageOrientation> orientation;
    if (opts.has(kOrientation)) {
        // The value is lower-cased, so "LANDSCAPE" and "Portrait" are accepted too.
        const QString o = opts.value(kOrientation).toLower();
        if (o == QLatin1String("portrait"))
            orientation = PageOrientation::Portrait;
        else if (o == QLatin1String("landscape"))
            orientation = PageOrientation::Landscape;
        else
            return UsageError(QStringLiteral("--orientation takes portrait or landscape"));
    }
    const QString printerName = opts.value(kPrinter);
    if (opts.has(kPdf) && opts.value(kPdf).isEmpty())
        return UsageError(QStringLiteral("--pdf needs a file name"));

    const QString& calendarPath = opts.positional()[0];
    // Writing the PDF over the calendar file is refused before any printer is made.
    if (opts.has(kPdf) && SameFile(opts.value(kPdf), calendarPath))
        return Fail(QStringLiteral("the PDF file %1 is the calendar %2 itself; nothing written")
                        .arg(opts.value(kPdf), calendarPath));
    // A PDF destination uses the factory for that file; otherwise a QtPrinter for the installed
    // printers is made, and its printer names are checked next.
    std::unique_ptr<QtPrinter> printer =
        opts.has(kPdf) ? QtPrinter::pdfFile(opts.value(kPdf)) : std::make_unique<QtPrinter>();
    if (!printer->problem().isEmpty())
        return Fail(
            QStringLiteral("cannot write \"%1\"\n%2").arg(opts.value(kPdf), printer->problem()));
    // The name is checked against the installed printers before loading, so a misspelled printer
    // fails at once and points to the printers command.
    if (!opts.has(kPdf) && !printer->printerNames().contains(printerName))
        return Fail(QStringLiteral("no printer named \"%1\" is installed "
                                   "(datewright-cli printers lists them)")
                        .arg(printerName));

    CalendarPages calendar;
    QString prefError;
    if (!LoadPreferences(opts, calendar.settings, calendar.names, &calendar.exportSettings,
                         prefError))
        return UsageError(prefError);
    PrinterGeometry geometry;
    // Read after LoadPreferences, which fills calendar.settings; the same flag is used both when
    // the Printer item is applied and when the geometry is recomputed.
    const bool balance = calendar.settings.balancemargins;
    DefaultsTargets targets;
    targets.exportSettings = &calendar.exportSettings;
    targets.dateControls = &calendar.dateControls;
    // Called while the calendar loads with its Printer item: a --printer name replaces the item's
    // printer before the preset is applied, so the item's other settings go to the chosen printer.
    targets.applyPrinter = [&](const DocNode& item) {
        PrinterPreset preset = ReadPrinterPreset(item);
        if (!printerName.isEmpty()) preset.printerName = printerName;
        ApplyPrinterPreset(preset, *printer, balance, geometry);
    };
    if (!LoadCalendarWithDefaults(calendar.session, calendarPath, calendar.sink, targets, Today()))
        return 1;

    // After loading, the named printer is selected only if the current printer differs, so a
    // preset that already chose it is not selected again.
    if (!printerName.isEmpty() && printer->printerName() != printerName &&
        !printer->selectPrinter(printerName))
        return Fail(QStringLiteral("printer \"%1\" cannot be selected").arg(printerName));
    // Paper and orientation are set after loading so they override the Printer item; an unknown
    // paper is reported together with the printer's paper list.
    if (opts.has(kPaper) && !printer->select_paper(opts.value(kPaper)))
        return Fail(QStringLiteral("%1 offers no paper \"%2\"; its papers: %3")
                        .arg(printer->printerName(), opts.value(kPaper),
                             printer->paper_names().join(QStringLiteral(", "))));
    if (orientation) printer->setOrientation(*orientation);
    // The geometry is recomputed from the final printer, paper and orientation before it is
    // checked and used.
    update_printer_geometry(*printer, balance, geometry);
    // A non-empty text means the settings are refused, and that text is the message.
    const QString refused = CheckPrinterSettings(geometry.page);
    if (!refused.isEmpty()) return Fail(refused);

    // --date takes precedence; otherwise the date comes from what the calendar's Defaults set
    // during loading, through targets.dateControls.
    CurrentDate pageDate =
        range.date ? CurrentDate::fromSerial(*range.date) : calendar.dateControls.current();
    const int pagesAsked = request.pages;
    // The count is capped so that no page passes 9999-12-31. For example, 20 yearly pages from
    // 9990 keep 10; the shortfall is reported, and printing goes on.
    request.pages = PagesWithinLastDate(pageDate, request.unit, request.step, request.pages);
    if (request.pages < pagesAsked)
        err(QStringLiteral("print: the pages stop at the last date there is, 9999-12-31: %1 of "
                           "%2 pages printed\n")
                .arg(request.pages)
                .arg(pagesAsked));
    // Script errors are counted from here on, so only errors raised while printing turn the status
    // into 2.
    const int errorsBefore = calendar.sink.errorCount;
    const PrintOutcome printed =
        PrintCalendar(calendar.environment(pageDate), *printer, geometry.page, request, pageDate,
                      [](const QString& status) {
                          err(status + QLatin1Char('\n'));
                          return true;
                      });
    // For a PDF, the printer's problem text, when there is one, follows on its own line.
    if (printed != PrintOutcome::Printed)
        return Fail(
            opts.has(kPdf)
                ? QStringLiteral("cannot write \"%1\"").arg(opts.value(kPdf)) +
                      (printer->problem().isEmpty() ? QString() : u'\n' + printer->problem())
                : QStringLiteral("printer \"%1\" did not take the job").arg(printerName));
    return calendar.sink.errorCount > errorsBefore ? 2 : 0;
}

const CommandRegistration reg{{QStringLiteral("print"),
                               QStringLiteral("print a calendar's pages on a printer or to PDF"),
                               kHelp, PrintPages, true}};

}  // namespace
}  // namespace dw::cli
