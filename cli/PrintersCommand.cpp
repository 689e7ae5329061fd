// datewright-cli printers: the installed printers with their papers and
// paper sources.
#include "Command.h"
#include "print/QtPrinter.h"

namespace dw::cli {
namespace {

// Lists each installed printer, marking the default one, with the paper names and paper sources
// that printer reports. Each printer is selected on the one QtPrinter before its papers and
// sources are read.
const QString kHelp = QStringLiteral(
    "Usage: datewright-cli printers\n\n"
    "Lists the installed printers, the default one marked \"(default)\", each with its paper\n"
    "names and paper sources as the print command and a calendar's Printer item name them.\n"
    "A PDF file (print --pdf) is always available besides these.\n");

int ListPrinters(const QStringList& args) {
    // Options are still parsed so that --help works; any other argument is refused.
    const Options opts(args, {}, {});
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("printers"));
    if (!args.isEmpty()) {
        err(QStringLiteral("printers: takes no arguments\n") + kHelp);
        return 1;
    }
    QtPrinter printer;
    const QStringList names = printer.printerNames();
    // Having no printers is not an error: the message goes to stdout with status 0.
    if (names.isEmpty()) {
        out(QStringLiteral("No printers are installed.\n"));
        return 0;
    }
    const QString fallback = printer.defaultPrinterName();
    for (const QString& name : names) {
        out(name + (name == fallback ? QStringLiteral(" (default)\n") : QStringLiteral("\n")));
        // A printer that cannot be selected is listed without papers or sources, and the loop
        // moves on.
        if (!printer.selectPrinter(name)) {
            out(QStringLiteral("  (cannot be selected)\n"));
            continue;
        }
        const QStringList bins = printer.bin_names();
        out(QStringLiteral("  Papers:  %1\n")
                .arg(printer.paper_names().join(QStringLiteral(", "))));
        // An empty source list is shown as "(none reported)", while an empty paper list leaves the
        // line blank after its label.
        out(QStringLiteral("  Sources: %1\n")
                .arg(bins.isEmpty() ? QStringLiteral("(none reported)")
                                    : bins.join(QStringLiteral(", "))));
    }
    return 0;
}

const CommandRegistration reg{{QStringLiteral("printers"),
                               QStringLiteral("list the installed printers, papers and sources"),
                               kHelp, ListPrinters, true}};

}  // namespace
}  // namespace dw::cli
