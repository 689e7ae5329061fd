/*
 * Prints through Qt's QPrinter either to a CUPS queue or into a PDF file, behind one
 * printer-device interface. PrinterChoice holds one device of each kind and forwards to the one
 * selected. A job runs as beginJob, painting with newSheet between sheets, then endJob or
 * abortJob. beginJob points QPrinter at a job file: a temporary file beside the PDF target, or a
 * reserved temporary file for a queue. endJob commits the PDF into place or hands the file to
 * cupsPrintFile, and discardJobFile clears the job in each branch. The PDF mode offers one printer
 * name and a fixed list of papers without margins.
 */
#include "print/QtPrinter.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/FileAccess.h"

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

// The one name of the file destination; PrinterChoice also uses it to tell the two devices apart.
QString PdfPrinterName() {
    return QStringLiteral("PDF");
}

// Default construction is the queue mode.
QtPrinter::QtPrinter() : QtPrinter(false) {}

QtPrinter::QtPrinter(bool pdf)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdf_(pdf) {}

// The device starts on A4 portrait. An empty path is accepted, but beginJob refuses until
// setOutputFile gives one.
std::unique_ptr<QtPrinter> QtPrinter::pdfFile(const QString& path, int dpi) {
    std::unique_ptr<QtPrinter> p(new QtPrinter(true));
    QPrinter& q = *p->printer_;
    q.setOutputFormat(QPrinter::PdfFormat);
    p->file_ = path;
    // A destination that cannot be written is known before any job.
    if (!path.isEmpty()) p->problem_ = OutputFileProblem(path);
    // This resolution is the one metrics uses to turn the page layout into pixels.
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

// In PDF mode nothing changes; only the PDF name is accepted. A queue name must be listed, and
// QPrinter must report it back after setting it.
bool QtPrinter::selectPrinter(const QString& name) {
    if (pdf_) return name == PdfPrinterName();
    if (!QPrinterInfo::availablePrinterNames().contains(name)) return false;
    printer_->setPrinterName(name);
    return printer_->printerName() == name;
}

// PDF papers keep the order of kPdfPapers; queue papers come from what Qt reports for the selected
// printer.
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
    // An exact key-and-name match is preferred; failing that, the first supported size equivalent
    // to the current one; otherwise "?".
    const QList<QPageSize> sizes = QPrinterInfo(*printer_).supportedPageSizes();
    for (const QPageSize& size : sizes)
        if (size.key() == current.key() && size.name() == current.name()) return size.name();
    for (const QPageSize& size : sizes)
        if (size.isEquivalentTo(current)) return size.name();
    return QStringLiteral("?");
}

// Choosing a PDF paper sets the margins to zero again and succeeds only if both calls do.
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

// bin_names is always empty, so this always answers false.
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

// The pixel rectangles come from the printer's resolution, while dpiX and dpiY come from its
// logical DPI. With the zero margins of PDF mode, both offsets are 0 and the printable size equals
// the physical one.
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

// Queue mode ignores this. An empty path clears any earlier problem, but beginJob still refuses
// without a file.
void QtPrinter::setOutputFile(const QString& path) {
    if (!pdf_) return;
    file_ = path;
    problem_ = path.isEmpty() ? QString() : OutputFileProblem(path);
}

QPaintDevice* QtPrinter::beginJob(const QString& title, bool textAsOutlines) {
    if (pdf_) {
        // A destination already known to be unwritable fails here, before anything is drawn.
        if (file_.isEmpty() || !problem_.isEmpty()) return nullptr;
        // A new file of a unique name, made exclusively beside the file (for
        // a device or a pipe, among the temporary files), so that nothing
        // already there is consumed or written through; it takes the file's
        // place when the job ends well and is removed otherwise.
        pdfJob_ = std::make_unique<TemporaryOutput>(file_);
        // On failure the reason stays in problem_ for the caller.
        if (!pdfJob_->prepare(&problem_)) {
            pdfJob_.reset();
            return nullptr;
        }
        jobFile_ = pdfJob_->temporaryPath();
    } else {
        // Without a selected queue there is nowhere to send the job.
        if (printer_->printerName().isEmpty()) return nullptr;
        QTemporaryFile reserve(QDir::temp().filePath(QStringLiteral("datewright-XXXXXX.job")));
        // The file must outlive this QTemporaryFile object, because Qt writes the job into it and
        // endJob sends or removes it.
        reserve.setAutoRemove(false);
        if (!reserve.open()) return nullptr;
        jobFile_ = reserve.fileName();
    }
    // With an output file the queue's engine writes the job there instead of
    // handing it to CUPS when painting ends; endJob hands it over.
    printer_->setOutputFileName(jobFile_);
    printer_->setDocName(title);
    printer_->setCreator(title);
    // Without embedded fonts Qt draws every glyph as a filled outline.
    printer_->setFontEmbeddingEnabled(!textAsOutlines);
    // With full-page off, painting coordinates start at the printable area rather than the paper's
    // edge.
    printer_->setFullPage(false);
    return printer_.get();
}

bool QtPrinter::newSheet() {
    return printer_->newPage();
}

// A PDF job's temporary file is owned by pdfJob_; a queue job's reserved file is removed by name.
void QtPrinter::discardJobFile() {
    if (pdfJob_)
        pdfJob_.reset();  // removes its file
    else if (!jobFile_.isEmpty())
        QFile::remove(jobFile_);
    jobFile_.clear();
}

bool QtPrinter::endJob() {
    // No job was begun, or it was already ended or aborted.
    if (jobFile_.isEmpty()) return false;
    // A printer error, or a job file that Qt never wrote, ends the job without output. The PDF
    // mode records a reason only if none is set yet.
    if (printer_->printerState() == QPrinter::Error || !QFile::exists(jobFile_)) {
        if (pdf_ && problem_.isEmpty())
            problem_ = QCoreApplication::translate("Print", "Qt could not write the PDF file.");
        discardJobFile();
        return false;
    }
    if (pdf_) {
        // True only when the temporary file took the target's place.
        const bool moved = pdfJob_ && pdfJob_->commit(&problem_);
        discardJobFile();
        return moved;
    }
    // The options Qt's own CUPS hand-over gives a job.
    const QPageLayout layout = printer_->pageLayout();
    // The page size key names the media for CUPS, for example "A4".
    const QByteArray media = layout.pageSize().key().toUtf8();
    std::vector<cups_option_t> options;
    // `media` and `title` must stay alive until cupsPrintFile returns, since the options and
    // arguments point into them.
    options.push_back({const_cast<char*>("media"), const_cast<char*>(media.constData())});
    if (layout.orientation() == QPageLayout::Landscape)
        options.push_back({const_cast<char*>("landscape"), const_cast<char*>("")});
    // A queue name may carry an instance ("queue/instance"); CUPS takes the
    // queue.
    const QByteArray queue = printer_->printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray title = printer_->docName().toLocal8Bit();
    // The path is encoded for the local file system, the form the C call expects.
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(jobFile_).constData(),
                                  title.constData(), int(options.size()), options.data());
    discardJobFile();
    // A job id of 0 means CUPS did not accept the job; the job file is removed either way.
    return job > 0;
}

void QtPrinter::abortJob() {
    discardJobFile();
}

PrinterChoice::PrinterChoice(std::unique_ptr<PrinterDevice> queues,
                             std::unique_ptr<PrinterDevice> pdf)
    : queues_(std::move(queues)), pdf_(std::move(pdf)), active_(pdf_.get()) {
    if (!queues_->printerName().isEmpty()) active_ = queues_.get();
}

QStringList PrinterChoice::printerNames() const {
    QStringList names = queues_->printerNames();
    // PDF is listed exactly once, last.
    names.removeAll(PdfPrinterName());  // the file destination wins the name
    names << PdfPrinterName();
    return names;
}

QString PrinterChoice::defaultPrinterName() const {
    const QString queue = queues_->defaultPrinterName();
    // With no default queue, or one that has the PDF name, the file destination is the default.
    return queue.isEmpty() || queue == PdfPrinterName() ? PdfPrinterName() : queue;
}

bool PrinterChoice::selectPrinter(const QString& name) {
    // The active device switches to PDF before asking it. A queue becomes active only once it
    // accepts the name, so a failed queue selection keeps the previous device.
    if (name == PdfPrinterName()) {
        active_ = pdf_.get();
        return pdf_->selectPrinter(name);
    }
    if (!queues_->selectPrinter(name)) return false;
    active_ = queues_.get();
    return true;
}

}  // namespace dw
