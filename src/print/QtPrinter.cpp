#include "QtPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <array>
#include <utility>

namespace dw {

namespace {

// The papers a PDF file offers.
const std::array<std::pair<const char*, QPageSize::PageSizeId>, 9> kPdfPapers{{
    {"A3", QPageSize::A3},
    {"A4", QPageSize::A4},
    {"A5", QPageSize::A5},
    {"B4", QPageSize::B4},
    {"B5", QPageSize::B5},
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
    {"Executive", QPageSize::Executive},
    {"Tabloid", QPageSize::Tabloid},
}};

}  // namespace

QString PdfPrinterName() {
    return QStringLiteral("PDF");
}

QtPrinter::QtPrinter() : QtPrinter(false) {}

QtPrinter::QtPrinter(bool pdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdf_(pdf) {}

std::unique_ptr<QtPrinter> QtPrinter::pdfFile(const QString& path, int dpi) {
    std::unique_ptr<QtPrinter> p(new QtPrinter(true));
    QPrinter& q = *p->printer_;
    q.setOutputFormat(QPrinter::PdfFormat);
    p->pdfOutput_ = std::make_unique<TemporaryOutput>(path);
    // Without a file name no job begins, so Qt never tries the bad path.
    if (p->pdfOutput_->prepare(&p->problem_)) q.setOutputFileName(p->pdfOutput_->temporaryPath());
    q.setResolution(dpi);
    q.setPageSize(QPageSize(QPageSize::A4));
    q.setPageOrientation(QPageLayout::Portrait);
    // Paper in a file has no unprintable edge.
    q.setPageMargins(QMarginsF(0, 0, 0, 0));
    return p;
}

QtPrinter::~QtPrinter() = default;

QStringList QtPrinter::printerNames() const {
    if (pdf_) return {PdfPrinterName()};
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinter::defaultPrinterName() const {
    if (pdf_) return PdfPrinterName();
    return QPrinterInfo::defaultPrinterName();
}

QString QtPrinter::printerName() const {
    if (pdf_) return PdfPrinterName();
    return printer_->printerName();
}

bool QtPrinter::selectPrinter(const QString& name) {
    if (pdf_) return name == PdfPrinterName();
    if (!QPrinterInfo::availablePrinterNames().contains(name)) return false;
    printer_->setPrinterName(name);
    return printer_->printerName() == name;
}

QStringList QtPrinter::paper_names() {
    QStringList names;
    if (pdf_) {
        for (const auto& paper : kPdfPapers) names << QLatin1String(paper.first);
        return names;
    }
    for (const QPageSize& size : QPrinterInfo(*printer_).supportedPageSizes()) names << size.name();
    return names;
}

// Qt lists paper sources only on Windows; elsewhere none are offered, so a
// design's source is left to the printer's own default.
QStringList QtPrinter::bin_names() {
    return {};
}

QString QtPrinter::current_paper_name() {
    const QPageSize current = printer_->pageLayout().pageSize();
    if (pdf_) {
        for (const auto& paper : kPdfPapers)
            if (current.id() == paper.second) return QLatin1String(paper.first);
        return QStringLiteral("?");
    }
    const QList<QPageSize> sizes = QPrinterInfo(*printer_).supportedPageSizes();
    for (const QPageSize& size : sizes)
        if (size.key() == current.key() && size.name() == current.name()) return size.name();
    for (const QPageSize& size : sizes)
        if (size.isEquivalentTo(current)) return size.name();
    return QStringLiteral("?");
}

bool QtPrinter::select_paper(const QString& name) {
    if (pdf_) {
        for (const auto& paper : kPdfPapers)
            if (name == QLatin1String(paper.first)) {
                const QMarginsF none(0, 0, 0, 0);
                return printer_->setPageSize(QPageSize(paper.second)) &&
                       printer_->setPageMargins(none);
            }
        return false;
    }
    for (const QPageSize& size : QPrinterInfo(*printer_).supportedPageSizes())
        if (size.name() == name) return printer_->setPageSize(size);
    return false;
}

bool QtPrinter::select_bin(const QString& name) {
    return bin_names().contains(name);
}

PageOrientation QtPrinter::orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape
               ? PageOrientation::Landscape
               : PageOrientation::Portrait;
}

void QtPrinter::setOrientation(PageOrientation orientation) {
    printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

PrinterMetrics QtPrinter::metrics() {
    const QPageLayout layout = printer_->pageLayout();
    const int dpi = printer_->resolution();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    PrinterMetrics m;
    m.dpiX = printer_->logicalDpiX();
    m.dpiY = printer_->logicalDpiY();
    m.physicalWidth = full.width();
    m.physicalHeight = full.height();
    m.offsetX = paint.left() - full.left();
    m.offsetY = paint.top() - full.top();
    m.printableWidth = paint.width();
    m.printableHeight = paint.height();
    return m;
}

QPaintDevice* QtPrinter::beginJob(const QString& title, bool textAsOutlines) {
    if (pdf_ && printer_->outputFileName().isEmpty()) return nullptr;
    if (!pdf_ && printer_->printerName().isEmpty()) return nullptr;
    printer_->setDocName(title);
    printer_->setCreator(title);
    // Without embedded fonts Qt draws every glyph as a filled outline.
    printer_->setFontEmbeddingEnabled(!textAsOutlines);
    printer_->setFullPage(false);
    return printer_.get();
}

bool QtPrinter::newSheet() {
    return printer_->newPage();
}

bool QtPrinter::endJob() {
    if (printer_->printerState() == QPrinter::Error) {
        if (pdf_ && problem_.isEmpty())
            problem_ = QStringLiteral("Qt could not write the PDF file.");
        return false;
    }
    return !pdf_ || (pdfOutput_ && pdfOutput_->commit(&problem_));
}

}  // namespace dw
