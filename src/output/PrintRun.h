#pragma once

#include <QString>
#include <functional>

#include "output/PageDates.h"
#include "output/Printer.h"
#include "script/ScriptContext.h"

namespace dw {

// A print range as the print range dialog asks for it. Counts outside
// 1 ... 99999 are held at those ends.
struct PrintRequest {
    int pages = 1;
    DateUnit unit = DateUnit::Month;
    int step = 1;
    int copies = 1;
    bool collate = true;
};

constexpr int kMaxPrintCount = 99999;

// One sheet of a job: the page (1-based) of `pages`, the copy of `copies`
// shown in the status text and whether it is the job's last sheet.
struct PrintSheet {
    int page = 1;
    int copy = 1;
    bool last = false;
    int pages = 1;
    int copies = 1;
};

// Walks the sheets of a job in print order. Collated: `copies` passes over
// all pages with one copy each; otherwise one pass with `copies` copies of
// each page in a row. `pageDate` holds each sheet's date while `sheet` runs:
// it moves on by the request's step after each page and is restored after
// every pass, so afterwards it is what it was before. `sheet` answers false
// to end the walk early (the date is restored all the same).
void WalkPrintJob(const PrintRequest& request, CurrentDate& pageDate,
                  const std::function<bool(const PrintSheet&)>& sheet);

// The status of a sheet: the printer header and "  [Page p, Copy c]".
QString PrintStatusText(const QString& header, const PrintSheet& sheet);

enum class PrintOutcome {
    Printed,  // the printer took the whole job
    Stopped,  // the status answered stop: the job was abandoned
    Failed,   // the printer could not start or finish the job
};

// Before each sheet a print run tells its caller the sheet's status text;
// the answer says whether to go on (false stops the job before that sheet).
using PrintStatus = std::function<bool(const QString&)>;

// Prints `request` on the selected printer: the document "Datewright", one
// script run per sheet for the sheet's page date on the printer's drawing
// area (`geometry`'s margins less the device's offsets read now), text as
// outlines when the preferences ask for TrueType fonts as graphics, and no
// blank sheet after the last. Every sheet starts from the drawing state of
// a new target, as an exported page does. `status` (may be empty) hears
// each sheet's status text before it is drawn and may stop the job, which
// is then abandoned as a whole (PrinterDevice::abortJob). Script errors are
// reported by the runs and do not end the job. `pageDate` is restored
// afterwards.
PrintOutcome PrintCalendar(const ScriptEnvironment& env, PrinterDevice& printer,
                           const PageGeometry& geometry, const PrintRequest& request,
                           CurrentDate& pageDate, const PrintStatus& status);

}  // namespace dw
