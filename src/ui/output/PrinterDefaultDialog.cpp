/*
 * Edits a printer preset and its remark with four lists: printers, paper sizes, paper sources and
 * orientations. The last three come from PrinterDefaultChoices for the printer chosen and are
 * refilled, back to their first entry, each time the printer changes. Each entry keeps the
 * preset's word as its data and shows a translated text; preset() returns the data, not the text.
 */
#include "ui/output/PrinterDefaultDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/FormParts.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

namespace {

QComboBox* ListBox(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMinimumContentsLength(28);
    return box;
}

// The lists hold the names as presets write them ("No change",
// "Portrait") and show them in the windows' language.
void Refill(QComboBox* box, const QStringList& items) {
    box->clear();
    for (const QString& item : items) box->addItem(ShownListWord(item), item);
    box->setCurrentIndex(0);
}

void SelectIfListed(QComboBox* box, const QString& value) {
    const int index = box->findData(value);
    // A value not in the list leaves the current entry selected.
    if (index >= 0) box->setCurrentIndex(index);
}

QString Chosen(const QComboBox* box) {
    return box->currentData().toString();
}

}  // namespace

PrinterDefaultDialog::PrinterDefaultDialog(PrinterDevice& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setObjectName(QStringLiteral("LoadPrinterForm"));
    setWindowTitle(tr("Default Printer Settings"));

    printers_ = ListBox(this, QStringLiteral("PrinterCombo"));
    papers_ = ListBox(this, QStringLiteral("PaperCombo"));
    sources_ = ListBox(this, QStringLiteral("SourceCombo"));
    orientations_ = ListBox(this, QStringLiteral("OrientationCombo"));
    remark_ = new QLineEdit(this);
    remark_->setObjectName(QStringLiteral("RemarkEdit"));
    Refill(printers_, PrinterDefaultPrinters(printer));
    // Called once by hand for the first printer, before the connection below exists.
    printerChosen();
    connect(printers_, &QComboBox::currentIndexChanged, this, &PrinterDefaultDialog::printerChosen);

    auto* form = new QFormLayout;
    form->addRow(tr("Printer:"), printers_);
    form->addRow(tr("Paper size:"), papers_);
    form->addRow(tr("Paper source:"), sources_);
    form->addRow(tr("Orientation:"), orientations_);
    form->addRow(tr("Remark:"), remark_);

    okBtn_ = OkButton(this);
    QPushButton* cancel = CancelButton(this);

    QVBoxLayout* layout = FixedColumn(this);
    layout->addLayout(form);
    layout->addLayout(CentredButtons({okBtn_, cancel}));
}

void PrinterDefaultDialog::printerChosen() {
    const PrinterDefaultLists lists = PrinterDefaultChoices(printer_, Chosen(printers_));
    Refill(papers_, lists.papers);
    Refill(sources_, lists.sources);
    Refill(orientations_, lists.orientations);
}

void PrinterDefaultDialog::setValues(const PrinterPreset& preset, const QString& remark) {
    // The printer is selected first: its change refills the other lists for that printer, so
    // paper, source and orientation are looked up in its lists. A printer not listed leaves the
    // lists of the current one.
    SelectIfListed(printers_, preset.printerName);
    SelectIfListed(papers_, preset.paperSize);
    SelectIfListed(sources_, preset.paperSource);
    SelectIfListed(orientations_, preset.orientation);
    remark_->setText(remark);
}

PrinterPreset PrinterDefaultDialog::preset() const {
    return PrinterPreset{Chosen(printers_), Chosen(papers_), Chosen(sources_),
                         Chosen(orientations_)};
}

QString PrinterDefaultDialog::remark() const {
    return remark_->text();
}

void PrinterDefaultDialog::setFocusPosition(int position) {
    focusPosition_ = position;
}

void PrinterDefaultDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QWidget* const byPosition[] = {papers_, sources_, orientations_, remark_};
    QWidget* target = printers_;
    // Position 1 or below gives the printer list, 2 to 5 the other fields in form order, and above
    // 5 the Ok button.
    if (focusPosition_ >= 2 && focusPosition_ <= 5)
        target = byPosition[focusPosition_ - 2];
    else if (focusPosition_ > 5)
        target = okBtn_;
    target->setFocus();
}

}  // namespace dw
