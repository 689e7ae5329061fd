#pragma once

#include <QString>
#include <memory>

#include "FileAccess.h"
#include "Printer.h"

class QPrinter;

namespace dw {

// The printer through Qt: a system print queue (CUPS), or a PDF file as one
// more destination with the standard paper sizes.
class QtPrinter : public PrinterDevice {
  public:
    // The system's default printer (none selected when there is none).
    QtPrinter();
    // A PDF file at `dpi` dots per inch, A4 portrait to begin with. The pages
    // go into a temporary file beside `path` that replaces it only when the
    // job has ended well, so a failed or interrupted job leaves the old file
    // as it was. When `path` cannot be written, problem() says why at once
    // and no job begins.
    static std::unique_ptr<QtPrinter> pdfFile(const QString& path, int dpi = 300);
    ~QtPrinter() override;

    bool isPdf() const { return pdf_; }
    // Why the PDF file cannot be or was not written; empty otherwise.
    const QString& problem() const { return problem_; }

    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    QString printerName() const override;
    bool selectPrinter(const QString& name) override;

    QStringList paper_names() override;
    QStringList bin_names() override;
    QString current_paper_name() override;
    bool select_paper(const QString& name) override;
    bool select_bin(const QString& name) override;

    PageOrientation orientation() const override;
    void setOrientation(PageOrientation orientation) override;

    PrinterMetrics metrics() override;

    QPaintDevice* beginJob(const QString& title, bool textAsOutlines) override;
    bool newSheet() override;
    bool endJob() override;

  private:
    explicit QtPrinter(bool pdf);
    std::unique_ptr<QPrinter> printer_;
    bool pdf_ = false;
    std::unique_ptr<TemporaryOutput> pdfOutput_;
    QString problem_;
};

// The name a PDF destination shows as its printer name.
QString PdfPrinterName();

}  // namespace dw
