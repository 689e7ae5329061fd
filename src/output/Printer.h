#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "output/PageGeometry.h"
#include "script/ScriptContext.h"

class QPaintDevice;

namespace dw {

class DocNode;

// What the selected printer and paper measure, in device dots. Offsets are
// the distance from the paper's edges to the printable region, whose
// top-left corner is the origin of what is drawn on the device.
struct PrinterMetrics {
    int dpiX = 0;
    int dpiY = 0;
    int physicalWidth = 0;
    int physicalHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
    int printableWidth = 0;
    int printableHeight = 0;
};

// The program's view of a printer: the installed printers, the selected
// one's papers, paper sources (bins) and orientation, its metrics, and the
// document and page control of a print job. One implementation drives Qt's
// printer (a system queue or a PDF file); tests use a fake.
class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;

    virtual QStringList printerNames() const = 0;
    // Empty when the system names no default printer.
    virtual QString defaultPrinterName() const = 0;
    virtual QString printerName() const = 0;
    // Selects an installed printer; false, with nothing changed, for a name
    // that is not installed. A new printer starts on its own default paper,
    // source and orientation.
    virtual bool selectPrinter(const QString& name) = 0;

    // The capability lists of the selected printer.
    virtual QStringList paper_names() = 0;
    virtual QStringList bin_names() = 0;
    // The name of the selected paper, "?" when it is none of paper_names().
    virtual QString current_paper_name() = 0;
    // Select by exact name; false (nothing changed) when the name is unknown.
    virtual bool select_paper(const QString& name) = 0;
    virtual bool select_bin(const QString& name) = 0;

    virtual PageOrientation orientation() const = 0;
    virtual void setOrientation(PageOrientation orientation) = 0;

    virtual PrinterMetrics metrics() = 0;

    // A print job: beginJob answers the device to draw the first sheet on
    // (null when the job cannot start), newSheet moves to the next sheet.
    // Once painting on the device has ended, endJob hands the whole job to
    // the printer (or writes the file) and answers whether it took it;
    // abortJob instead abandons it: nothing reaches the printer and no file
    // is written or left half-written. `textAsOutlines` draws text as filled
    // outlines instead of fonts.
    virtual QPaintDevice* beginJob(const QString& title, bool textAsOutlines) = 0;
    virtual bool newSheet() = 0;
    virtual bool endJob() = 0;
    virtual void abortJob() = 0;

    // A destination that writes a file (the PDF destination) is told the
    // file of the next job; printers answer false and ignore the name.
    virtual bool writesFile() const { return false; }
    virtual void setOutputFile(const QString& path) {}
};

// The printer's page geometry: the full physical page with margins measured
// from the paper's edges, plus the values they were derived from.
struct PrinterGeometry {
    PageGeometry page;
    int dpiX = 0;
    int dpiY = 0;
    // The unprintable strips of the current paper.
    int minLeft = 0;
    int minRight = 0;
    int minTop = 0;
    int minBottom = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// Reads the selected printer's metrics into `geometry` and chooses its
// margins: each side's minimum, or with `balanceMargins` the largest of the
// four on every side. Margins entered by hand are replaced.
void update_printer_geometry(PrinterDevice& printer, bool balanceMargins,
                             PrinterGeometry& geometry);
// The same rules without a printer.
PrinterGeometry PrinterGeometryFromMetrics(const PrinterMetrics& metrics, bool balanceMargins);

enum class MarginSide { Left, Right, Top, Bottom };

// A margin field of the printer settings: its text as a whole number
// (unreadable text counts 0) becomes that margin; a value below the side's
// minimum is replaced by the minimum and the message for the information
// box is answered ("Minimum left margin for current paper is 50"). Empty
// when the value was taken as entered.
QString SetPrinterMargin(PrinterGeometry& geometry, MarginSide side, const QString& text);

// The printer settings' Ok check: the error text, empty when accepted.
QString CheckPrinterSettings(const PageGeometry& page);

// Where a printed page is drawn: the margins less the device's physical
// offsets (the device's origin is the printable region's corner), and the
// drawing size less one pixel as on every target.
DrawingArea PrinterDrawingArea(const PageGeometry& page, int offsetX, int offsetY);

// "printer - paper - Portrait": the header of the printer settings and of
// the print status.
QString PrinterHeaderText(PrinterDevice& printer);

// A printer length as the printer settings show it: in dots, and in inches
// (dots divided by that axis's resolution) and centimetres (inches x 2.54),
// both with two decimals. A resolution of 0 shows 0.00.
struct PrinterLengthTexts {
    QString dots;
    QString inches;
    QString centimetres;
};
PrinterLengthTexts PrinterLength(std::int64_t dots, int dpi);

// The lists of the Printer default dialog for one entry of its printer list
// ("No change" or an installed printer).
struct PrinterDefaultLists {
    QStringList papers;        // "Default" and the printer's papers
    QStringList sources;       // "Default" and its paper sources
    QStringList orientations;  // "Default", "Portrait", "Landscape"
};
// For "No change": "No change" in each list, the orientations followed by
// "Portrait" and "Landscape". For a printer, its lists, read with that
// printer selected only for the query: afterwards the printer, paper and
// orientation selected before are selected again.
PrinterDefaultLists PrinterDefaultChoices(PrinterDevice& printer, const QString& entry);
// The printer list of that dialog: "No change", then the installed printers.
QStringList PrinterDefaultPrinters(const PrinterDevice& printer);

// A Printer default item's settings. "No change" and "Default" leave that
// setting as it is.
struct PrinterPreset {
    QString printerName;
    QString paperSize;
    QString paperSource;
    QString orientation;
};
PrinterPreset ReadPrinterPreset(const DocNode& item);

// Selects the system's default printer, then `name` when it is installed:
// a name that is not installed leaves the default printer selected.
void SelectPrinterByName(PrinterDevice& printer, const QString& name);

// Applies a Printer preset: printer, paper, paper source and orientation,
// then update_printer_geometry. Unknown names are ignored.
void ApplyPrinterPreset(const PrinterPreset& preset, PrinterDevice& printer, bool balanceMargins,
                        PrinterGeometry& geometry);

}  // namespace dw
