/*
 * Converts a printer's device metrics into the program's page geometry, and applies and lists
 * printer presets. Metrics become minimum margins and a default page; a hand-entered margin may
 * widen a side but is never stored below its minimum. The geometry then yields the printed drawing
 * area. Presets select printer, paper, source and orientation in that order and recompute the
 * geometry last. The preset dialog's lists are read by briefly switching printers and switching
 * back.
 */
#include "output/Printer.h"

#include <QCoreApplication>
#include <algorithm>

#include "document/Document.h"
#include "document/ItemParameters.h"

namespace dw {

namespace {

// These exact strings mark a preset setting to leave alone; the comparisons are case-sensitive.
const QString kNoChange = QStringLiteral("No change");
const QString kDefault = QStringLiteral("Default");

int ClampTo32(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// A preset value that asks for a change.
bool Chosen(const QString& value) {
    // An empty value counts as no choice too, so an unset paper or source changes nothing.
    return !value.isEmpty() && value != kNoChange && value != kDefault;
}

}  // namespace

PrinterGeometry PrinterGeometryFromMetrics(const PrinterMetrics& m, bool balanceMargins) {
    PrinterGeometry g;
    g.dpiX = m.dpiX;
    g.dpiY = m.dpiY;
    g.offsetX = m.offsetX;
    g.offsetY = m.offsetY;
    g.minLeft = m.offsetX;
    g.minTop = m.offsetY;
    // The right strip is the paper left over beyond the offset and the printable width, for
    // example 5100 - 4900 - 100 = 100 dots. The 64-bit arithmetic keeps the subtraction from
    // overflowing before the clamp.
    g.minRight = ClampTo32(std::int64_t{m.physicalWidth} - m.printableWidth - m.offsetX);
    g.minBottom = ClampTo32(std::int64_t{m.physicalHeight} - m.printableHeight - m.offsetY);
    g.page.width = m.physicalWidth;
    g.page.height = m.physicalHeight;
    if (balanceMargins) {
        // Balanced margins put the widest strip on all four sides, so each side still clears its
        // own minimum.
        const int widest = std::max({g.minLeft, g.minRight, g.minTop, g.minBottom});
        g.page.left = g.page.right = g.page.top = g.page.bottom = widest;
    } else {
        g.page.left = g.minLeft;
        g.page.right = g.minRight;
        g.page.top = g.minTop;
        g.page.bottom = g.minBottom;
    }
    return g;
}

void update_printer_geometry(PrinterDevice& printer, bool balanceMargins,
                             PrinterGeometry& geometry) {
    geometry = PrinterGeometryFromMetrics(printer.metrics(), balanceMargins);
}

QString SetPrinterMargin(PrinterGeometry& geometry, MarginSide side, const QString& text) {
    struct Side {
        std::int32_t* margin;
        int minimum;
        const char* message;
    };
    PageGeometry& page = geometry.page;
    // QT_TRANSLATE_NOOP only marks each message for translation; it is translated when it is
    // returned below.
    const Side s =
        side == MarginSide::Left
            ? Side{&page.left, geometry.minLeft,
                   QT_TRANSLATE_NOOP("Output", "Minimum left margin for current paper is %1")}
        : side == MarginSide::Right
            ? Side{&page.right, geometry.minRight,
                   QT_TRANSLATE_NOOP("Output", "Minimum right margin for current paper is %1")}
        : side == MarginSide::Top
            ? Side{&page.top, geometry.minTop,
                   QT_TRANSLATE_NOOP("Output", "Minimum top margin for current paper is %1")}
            : Side{&page.bottom, geometry.minBottom,
                   QT_TRANSLATE_NOOP("Output", "Minimum bottom margin for current paper is %1")};
    const std::int32_t value = ReadSizeField(text);
    // A value equal to the minimum is accepted; below it, the minimum is stored and the message
    // reports it.
    if (value >= s.minimum) {
        *s.margin = value;
        return {};
    }
    *s.margin = s.minimum;
    return QCoreApplication::translate("Output", s.message).arg(s.minimum);
}

QString CheckPrinterSettings(const PageGeometry& page) {
    if (page.drawingWidth() <= 0 || page.drawingHeight() <= 0)
        return QCoreApplication::translate(
            "Output", "Drawing width and height must be greater than 0 pixels");
    return {};
}

DrawingArea PrinterDrawingArea(const PageGeometry& page, int offsetX, int offsetY) {
    // Offsets are subtracted because the device's origin is the printable corner: a left margin of
    // 150 with an offset of 100 draws from 50.
    return DrawingArea{ClampTo32(std::int64_t{page.left} - offsetX),
                       ClampTo32(std::int64_t{page.top} - offsetY),
                       ClampTo32(page.drawingWidth() - 1), ClampTo32(page.drawingHeight() - 1)};
}

QString PrinterHeaderText(PrinterDevice& printer) {
    return printer.printerName() + QStringLiteral(" - ") + printer.current_paper_name() +
           QStringLiteral(" - ") +
           (printer.orientation() == PageOrientation::Landscape
                ? QCoreApplication::translate("Output", "Landscape")
                : QCoreApplication::translate("Output", "Portrait"));
}

PrinterPreset ReadPrinterPreset(const DocNode& item) {
    return PrinterPreset{
        ItemParameterValue(item, u"PrinterName"), ItemParameterValue(item, u"PaperSize"),
        ItemParameterValue(item, u"PaperSource"), ItemParameterValue(item, u"Orientation")};
}

void SelectPrinterByName(PrinterDevice& printer, const QString& name) {
    // The default printer is selected first, so a name that is not installed leaves the default
    // selected rather than the previous printer; an empty default skips that step.
    const QString fallback = printer.defaultPrinterName();
    if (!fallback.isEmpty()) printer.selectPrinter(fallback);
    if (printer.printerNames().contains(name)) printer.selectPrinter(name);
}

void ApplyPrinterPreset(const PrinterPreset& preset, PrinterDevice& printer, bool balanceMargins,
                        PrinterGeometry& geometry) {
    // Only exactly "No change" skips this; any other value, empty included, goes through
    // SelectPrinterByName.
    if (preset.printerName != kNoChange) SelectPrinterByName(printer, preset.printerName);
    if (Chosen(preset.paperSize)) printer.select_paper(preset.paperSize);
    if (Chosen(preset.paperSource)) printer.select_bin(preset.paperSource);
    if (preset.orientation == QLatin1String("Landscape"))
        printer.setOrientation(PageOrientation::Landscape);
    else if (preset.orientation == QLatin1String("Portrait"))
        printer.setOrientation(PageOrientation::Portrait);
    // Recomputed after every selection, so the geometry reflects the printer, paper and
    // orientation just chosen.
    update_printer_geometry(printer, balanceMargins, geometry);
}

PrinterLengthTexts PrinterLength(std::int64_t dots, int dpi) {
    // 1200 dots at 600 dpi give 2.00 inches and 5.08 cm.
    const double inches = dpi > 0 ? static_cast<double>(dots) / dpi : 0.0;
    return PrinterLengthTexts{QString::number(dots), QString::number(inches, 'f', 2),
                              QString::number(inches * 2.54, 'f', 2)};
}

QStringList PrinterDefaultPrinters(const PrinterDevice& printer) {
    return QStringList{kNoChange} + printer.printerNames();
}

PrinterDefaultLists PrinterDefaultChoices(PrinterDevice& printer, const QString& entry) {
    const QString portrait = QStringLiteral("Portrait"), landscape = QStringLiteral("Landscape");
    if (entry == kNoChange || !printer.printerNames().contains(entry))
        return {{kNoChange}, {kNoChange}, {kNoChange, portrait, landscape}};
    const QString previous = printer.printerName();
    const QString paper = printer.current_paper_name();
    const PageOrientation orientation = printer.orientation();
    // Selecting a printer starts it on its own defaults: the selected one is
    // asked as it is.
    const bool other = entry != previous;
    // Selecting another printer puts it on its own defaults, which is why the previous printer,
    // paper and orientation were saved above and are restored below.
    if (other) printer.selectPrinter(entry);
    PrinterDefaultLists lists{QStringList{kDefault} + printer.paper_names(),
                              QStringList{kDefault} + printer.bin_names(),
                              {kDefault, portrait, landscape}};
    if (other) {
        printer.selectPrinter(previous);
        printer.select_paper(paper);
        printer.setOrientation(orientation);
    }
    return lists;
}

}  // namespace dw
