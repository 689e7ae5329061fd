/*
 * Builds the print range dialog and keeps its enabling rules: every change of the page or copy
 * count re-runs updateEnabled. The printer combo reports only choices the user makes, through
 * printerChosen, and the Setup button reports through setupRequested; the caller answers by
 * refreshing the header with setHeader and the list with setPrinters. request() turns the controls
 * into a PrintRequest.
 */
#include "ui/output/PrintRangeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/common/FormParts.h"

namespace dw {

namespace {

// Pages, copies and step all range over 1 ... kMaxPrintCount and start at 1, so none can be zero.
QSpinBox* CountField(QWidget* parent, const QString& name) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(1, kMaxPrintCount);
    spin->setValue(1);
    return spin;
}

QRadioButton* UnitButton(QWidget* parent, const QString& text, const QString& name) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

PrintRangeDialog::PrintRangeDialog(const QString& header, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintRangeForm"));
    setWindowTitle(tr("Print Calendar"));

    header_ = TextPanel(this, QStringLiteral("HeaderPanel"));
    header_->setText(header);

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("PrinterCombo"));
    printers_->setAccessibleName(tr("Printer"));
    // activated fires only on a user's choice, not when setPrinters refills the list.
    connect(printers_, &QComboBox::activated, this,
            [this](int index) { Q_EMIT printerChosen(printers_->itemText(index)); });

    pages_ = CountField(this, QStringLiteral("PagesEdit"));
    copies_ = CountField(this, QStringLiteral("CopiesEdit"));
    increment_ = new QGroupBox(tr("Increment"), this);
    increment_->setObjectName(QStringLiteral("IncrementGroup"));
    year_ = UnitButton(increment_, tr("Year"), QStringLiteral("YearBtn"));
    month_ = UnitButton(increment_, tr("Month"), QStringLiteral("MonthBtn"));
    //: Print increment: one day per page.
    day_ = UnitButton(increment_, tr("Day"), QStringLiteral("DayBtn"));
    month_->setChecked(true);
    step_ = CountField(increment_, QStringLiteral("StepEdit"));
    auto* units = new QHBoxLayout(increment_);
    units->addWidget(year_);
    units->addWidget(month_);
    units->addWidget(day_);
    units->addSpacing(12);
    units->addWidget(new QLabel(tr("Step:"), increment_));
    units->addWidget(step_);
    collate_ = new QCheckBox(tr("Collate"), this);
    collate_->setObjectName(QStringLiteral("CollateCheck"));
    collate_->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Printer:"), printers_);
    form->addRow(tr("Pages:"), pages_);
    form->addRow(increment_);
    form->addRow(tr("Copies:"), copies_);
    form->addRow(collate_);

    QPushButton* ok = OkButton(this);
    QPushButton* cancel = CancelButton(this);
    QPushButton* setupBtn = FormButton(this, tr("Setup"), QStringLiteral("SetupBtn"));
    connect(setupBtn, &QPushButton::clicked, this, [this] { Q_EMIT setupRequested(); });
    connect(pages_, &QSpinBox::valueChanged, this, &PrintRangeDialog::updateEnabled);
    connect(copies_, &QSpinBox::valueChanged, this, &PrintRangeDialog::updateEnabled);

    QVBoxLayout* layout = FixedColumn(this);
    layout->addWidget(header_);
    layout->addLayout(form);
    layout->addLayout(CentredButtons({ok, cancel, setupBtn}));
    updateEnabled();
}

void PrintRangeDialog::updateEnabled() {
    // Example: 3 pages and 1 copy enable the increment but not Collate; 3 pages and 2 copies
    // enable both; 1 page disables both whatever the copies.
    const bool pages = pages_->value() > 1;
    increment_->setEnabled(pages);
    collate_->setEnabled(pages && copies_->value() > 1);
}

PrintRequest PrintRangeDialog::request() const {
    PrintRequest r;
    r.pages = pages_->value();
    // Month is the answer whenever neither Year nor Day is checked, matching the button checked at
    // the start.
    r.unit = year_->isChecked()  ? DateUnit::Year
             : day_->isChecked() ? DateUnit::Day
                                 : DateUnit::Month;
    r.step = step_->value();
    r.copies = copies_->value();
    // The box counts as it is checked, enabled or not.
    r.collate = collate_->isChecked();
    return r;
}

void PrintRangeDialog::setHeader(const QString& header) {
    header_->setText(header);
}

void PrintRangeDialog::setPrinters(const QStringList& names, const QString& selected) {
    // Blocked so that clearing and refilling the combo emit nothing.
    const QSignalBlocker quiet(printers_);
    printers_->clear();
    printers_->addItems(names);
    // A selected name that is not in the list selects the first entry.
    printers_->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(selected))));
}

}  // namespace dw
