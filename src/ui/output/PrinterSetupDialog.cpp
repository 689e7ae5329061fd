/*
 * Chooses the printer, its paper and the orientation, and changes the PrinterDevice only when the
 * dialog is accepted. The constructor fills the printer list from the device and selects the
 * current printer. Changing the printer refills the paper list and keeps the paper shown before if
 * the new printer offers it. done() applies the printer, then the paper, then the orientation, so
 * the paper is selected on the newly chosen printer.
 */
#include "ui/output/PrinterSetupDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "output/Printer.h"
#include "ui/common/FormParts.h"

namespace dw {

PrinterSetupDialog::PrinterSetupDialog(PrinterDevice& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setObjectName(QStringLiteral("PrinterSetupForm"));
    setWindowTitle(tr("Printer Setup"));

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("PrinterCombo"));
    printers_->addItems(printer.printerNames());
    printers_->setCurrentText(printer.printerName());
    papers_ = new QComboBox(this);
    papers_->setObjectName(QStringLiteral("PaperCombo"));
    papers_->setMinimumContentsLength(24);
    // Runs after the printer list is filled and selected, because fillPapers queries the printer
    // named there; it runs before the connect, so the first fill is made directly.
    fillPapers(printer.current_paper_name());
    connect(printers_, &QComboBox::currentTextChanged, this,
            [this] { fillPapers(papers_->currentText()); });

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    portrait_ = new QRadioButton(tr("Portrait"), orientation);
    portrait_->setObjectName(QStringLiteral("PortraitBtn"));
    landscape_ = new QRadioButton(tr("Landscape"), orientation);
    landscape_->setObjectName(QStringLiteral("LandscapeBtn"));
    (printer.orientation() == PageOrientation::Landscape ? landscape_ : portrait_)
        ->setChecked(true);
    auto* row = new QHBoxLayout(orientation);
    row->addWidget(portrait_);
    row->addWidget(landscape_);

    auto* form = new QFormLayout;
    form->addRow(tr("Printer:"), printers_);
    form->addRow(tr("Paper:"), papers_);

    QPushButton* ok = OkButton(this);
    QPushButton* cancel = CancelButton(this);

    QVBoxLayout* layout = FixedColumn(this);
    layout->addLayout(form);
    layout->addWidget(orientation);
    layout->addLayout(CentredButtons({ok, cancel}));
}

void PrinterSetupDialog::fillPapers(const QString& keep) {
    // The lists of the Printer default dialog, less its "Default" entry.
    QStringList papers = PrinterDefaultChoices(printer_, printers_->currentText()).papers;
    papers.removeFirst();
    papers_->clear();
    papers_->addItems(papers);
    // When the new list lacks keep, the combo stays on the first entry that addItems made current.
    if (papers.contains(keep)) papers_->setCurrentText(keep);
}

void PrinterSetupDialog::done(int result) {
    if (result == QDialog::Accepted) {
        const QString name = printers_->currentText();
        // An empty name, or the printer already selected, skips selectPrinter.
        if (!name.isEmpty() && name != printer_.printerName()) printer_.selectPrinter(name);
        // currentIndex is -1 only when the paper list is empty; in that case no paper is selected.
        if (papers_->currentIndex() >= 0) printer_.select_paper(papers_->currentText());
        printer_.setOrientation(landscape_->isChecked() ? PageOrientation::Landscape
                                                        : PageOrientation::Portrait);
    }
    QDialog::done(result);
}

}  // namespace dw
