#pragma once

#include <QString>
#include <memory>

#include "core/FileAccess.h"
#include "output/Printer.h"

class QPrinter;

namespace dw {

// The printer through Qt: a system print queue (CUPS), or a PDF file as one
// more destination with the standard paper sizes.
class QtPrinter : public PrinterDevice {
  public:
    // The system's default printer (none selected when there is none).
    QtPrinter();
    // A PDF file at `dpi` dots per inch, A4 portrait to begin with. The
    // file may be named later (setOutputFile); a job needs one. The pages go
    // into a job file that takes the file's place only when the job has
    // ended well, so a failed or interrupted job leaves the old file as it
    // was. When the file cannot be written, problem() says why at once.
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
    void abortJob() override;

    bool writesFile() const override { return pdf_; }
    void setOutputFile(const QString& path) override;
    QString outputFile() const { return file_; }

  private:
    explicit QtPrinter(bool pdf);
    void discardJobFile();

    std::unique_ptr<QPrinter> printer_;
    bool pdf_ = false;
    QString problem_;
    // The PDF destination's file.
    QString file_;
    // Every job is drawn into this file first: endJob moves it into place
    // or hands it to the print queue, abortJob deletes it.
    QString jobFile_;
    // The PDF job's file while a job runs.
    std::unique_ptr<TemporaryOutput> pdfJob_;
};

// The printers a user chooses from: the system's print queues and, as one
// more entry named PdfPrinterName(), a PDF file. The default is the
// system's default queue, or the PDF file where there is none.
class PrinterChoice : public PrinterDevice {
  public:
    PrinterChoice(std::unique_ptr<PrinterDevice> queues, std::unique_ptr<PrinterDevice> pdf);

    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    QString printerName() const override { return active_->printerName(); }
    bool selectPrinter(const QString& name) override;

    QStringList paper_names() override { return active_->paper_names(); }
    QStringList bin_names() override { return active_->bin_names(); }
    QString current_paper_name() override { return active_->current_paper_name(); }
    bool select_paper(const QString& name) override { return active_->select_paper(name); }
    bool select_bin(const QString& name) override { return active_->select_bin(name); }
    PageOrientation orientation() const override { return active_->orientation(); }
    void setOrientation(PageOrientation orientation) override {
        active_->setOrientation(orientation);
    }
    PrinterMetrics metrics() override { return active_->metrics(); }

    QPaintDevice* beginJob(const QString& title, bool textAsOutlines) override {
        return active_->beginJob(title, textAsOutlines);
    }
    bool newSheet() override { return active_->newSheet(); }
    bool endJob() override { return active_->endJob(); }
    void abortJob() override { active_->abortJob(); }
    bool writesFile() const override { return active_->writesFile(); }
    void setOutputFile(const QString& path) override { active_->setOutputFile(path); }

  private:
    std::unique_ptr<PrinterDevice> queues_;
    std::unique_ptr<PrinterDevice> pdf_;
    PrinterDevice* active_;
};

// The name a PDF destination shows as its printer name.
QString PdfPrinterName();

}  // namespace dw
