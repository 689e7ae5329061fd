/*
 * Prints a calendar as a sequence of sheets. WalkPrintJob fixes the sheet order and each sheet's
 * page date. PrintCalendar drives that walk: it opens the printer job, runs the script once per
 * sheet on one render target and reports each sheet's status. It then either hands the job over or
 * abandons it, and the caller's page date is restored either way.
 */
#include "output/PrintRun.h"

#include <QCoreApplication>
#include <algorithm>

#include "render/RenderTarget.h"
#include "script/ScriptRun.h"

namespace dw {

namespace {

// Zero or negative counts become 1, so every job prints at least one sheet.
int Bounded(int count) {
    return std::clamp(count, 1, kMaxPrintCount);
}

}  // namespace

void WalkPrintJob(const PrintRequest& request, CurrentDate& pageDate,
                  const std::function<bool(const PrintSheet&)>& sheet) {
    const int pages = Bounded(request.pages);
    const int copies = Bounded(request.copies);
    const int step = Bounded(request.step);
    // With 2 copies of 3 pages, collated prints pages 1, 2, 3 twice over, and uncollated prints
    // page 1 twice, then page 2 twice, then page 3 twice. One of o and c is always 1, so o + c - 1
    // is the copy number either way.
    const int outerCount = request.collate ? copies : 1;
    const int innerCount = request.collate ? 1 : copies;
    const CurrentDate remembered = pageDate;
    for (int o = 1; o <= outerCount; ++o) {
        for (int p = 1; p <= pages; ++p) {
            for (int c = 1; c <= innerCount; ++c) {
                const bool last = o == outerCount && p == pages && c == innerCount;
                if (!sheet(PrintSheet{p, o + c - 1, last, pages, copies})) {
                    pageDate = remembered;
                    return;
                }
            }
            // The date steps only after all copies of a page, so uncollated copies share their
            // page's date.
            pageDate = MovePageDateOn(pageDate, request.unit, step);
        }
        pageDate = remembered;
    }
}

QString PrintStatusText(const QString& header, const PrintSheet& sheet) {
    //: The status text while printing; %1 and %2 count pages, %3 and %4 copies.
    return header + QStringLiteral("  ") +
           QCoreApplication::translate("Output", "[Page %1 of %2, copy %3 of %4]")
               .arg(sheet.page)
               .arg(sheet.pages)
               .arg(sheet.copy)
               .arg(sheet.copies);
}

PrintOutcome PrintCalendar(const ScriptEnvironment& env, PrinterDevice& printer,
                           const PageGeometry& geometry, const PrintRequest& request,
                           CurrentDate& pageDate, const PrintStatus& status) {
    const PrinterMetrics metrics = printer.metrics();
    const DrawingArea area = PrinterDrawingArea(geometry, metrics.offsetX, metrics.offsetY);
    const QString header = PrinterHeaderText(printer);

    QPaintDevice* device = printer.beginJob(QStringLiteral("Datewright"), env.settings.ttgraphics);
    if (!device) return PrintOutcome::Failed;
    bool ok = true;
    bool stopped = false;
    {
        // Scoped so that painting has ended with target.end() before endJob or abortJob is called.
        RenderTarget target(device, true);
        // "TrueType fonts as graphics": text reaches the printer as outlines.
        target.setTextAsOutlines(env.settings.ttgraphics);
        if (!target.painter().isActive()) ok = false;
        ScriptEnvironment run = env;
        run.itemBrushColor = RGBColor(255, 255, 255);
        if (ok) {
            WalkPrintJob(request, pageDate, [&](const PrintSheet& sheet) {
                if (status && !status(PrintStatusText(header, sheet))) {
                    stopped = true;
                    return false;
                }
                run.date = pageDate;
                target.resetState();
                RunScript(run, &target, area);
                // No new sheet follows the last one, so no blank page trails the job; a failing
                // newSheet ends the walk through ok.
                if (!sheet.last && !printer.newSheet()) ok = false;
                return ok;
            });
        }
        target.end();
    }
    if (stopped || !ok) {
        printer.abortJob();
        return stopped ? PrintOutcome::Stopped : PrintOutcome::Failed;
    }
    return printer.endJob() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace dw
