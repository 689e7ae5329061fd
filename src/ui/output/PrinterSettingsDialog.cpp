/*
 * Shows a printer's geometry as a grid of labels in dots, inches and centimetres, with the four
 * margins editable in dots, a margin-balancing checkbox and a Setup button. The constructor builds
 * the grid and ends with refresh(), which copies geometry_ and prefs_ into every label and field.
 * Each change path (a finished margin edit, the checkbox, an accepted Setup) first writes into
 * geometry_ or prefs_ and then calls notify(), which refreshes the view and emits changed. done()
 * checks the page only when the dialog is accepted, and keeps the dialog open while that check
 * returns a refusal.
 */
#include "ui/output/PrinterSettingsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "ui/common/FormParts.h"
#include "ui/output/PrinterSetupDialog.h"

namespace dw {

namespace {

// The enumerators double as indices into kRowCaptions, kRowNames, the values array in refresh()
// and cells_, so all four must keep this order.
enum Row {
    PaperWidth,
    PaperHeight,
    LeftMargin,
    RightMargin,
    TopMargin,
    BottomMargin,
    DrawWidth,
    DrawHeight
};

// Marked for translation only; each caption is translated where it is used, under the same context
// string.
const char* const kRowCaptions[] = {
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Paper width:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Paper height:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Left margin:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Right margin:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Top margin:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Bottom margin:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Drawing width:"),
    QT_TRANSLATE_NOOP("dw::PrinterSettingsDialog", "Drawing height:")};

// A caption without its colon, as the field it names is called.
QString WithoutColon(QString caption) {
    // Trimming first lets a colon followed by spaces still be found; the second trim drops any
    // space that stood before the colon.
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A))) caption.chop(1);
    return caption.trimmed();
}
// Joined with kColumnNames into each cell's object name, e.g. "TopMargin" + "Cm" gives
// "TopMarginCm"; the margin edits use the row name + "Edit".
const char* const kRowNames[] = {"PaperWidth", "PaperHeight",  "LeftMargin", "RightMargin",
                                 "TopMargin",  "BottomMargin", "DrawWidth",  "DrawHeight"};
const char* const kColumnNames[] = {"Dots", "Inches", "Cm"};

// The margin rows, in the order of MarginSide.
constexpr Row kMarginRows[] = {LeftMargin, RightMargin, TopMargin, BottomMargin};

// Picks the dpi for a row's conversion: widths and left/right margins use dpiX, heights and
// top/bottom margins use dpiY.
bool Horizontal(int row) {
    return row == PaperWidth || row == LeftMargin || row == RightMargin || row == DrawWidth;
}

}  // namespace

PrinterSettingsDialog::PrinterSettingsDialog(PrinterDevice& printer, PrinterGeometry& geometry,
                                             AppSettings& prefs, MessageSink& sink, QWidget* parent)
    : QDialog(parent), printer_(printer), geometry_(geometry), prefs_(prefs), sink_(sink) {
    setObjectName(QStringLiteral("PrintStatsForm"));
    setWindowTitle(tr("Printer Settings"));

    header_ = TextPanel(this, QStringLiteral("HeaderPanel"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QString columns[] = {tr("Dots"), tr("Inches"), tr("Centimeters")};
    // The column titles go in grid row 0, columns 1 to 3; column 0 holds the row captions.
    for (int c = 0; c < 3; ++c) {
        auto* title = new QLabel(columns[c], this);
        title->setAlignment(Qt::AlignRight);
        grid->addWidget(title, 0, c + 1);
    }
    dpiX_ = new QLabel(this);
    dpiX_->setObjectName(QStringLiteral("DpiX"));
    dpiY_ = new QLabel(this);
    dpiY_->setObjectName(QStringLiteral("DpiY"));
    auto* resolution = new QHBoxLayout;
    resolution->addWidget(dpiX_);
    //: Between the horizontal and the vertical resolution: 600 x 600.
    resolution->addWidget(new QLabel(tr("x"), this));
    resolution->addWidget(dpiY_);
    resolution->addStretch();
    grid->addWidget(new QLabel(tr("Resolution (dpi):"), this), 1, 0);
    // The resolution spans the three value columns of grid row 1, so the length rows start at grid
    // row 2 (r + 2).
    grid->addLayout(resolution, 1, 1, 1, 3);

    for (int r = 0; r < kRows; ++r) {
        grid->addWidget(
            new QLabel(QCoreApplication::translate("dw::PrinterSettingsDialog", kRowCaptions[r]),
                       this),
            r + 2, 0);
        for (int c = 0; c < 3; ++c) {
            const QString name =
                QString::fromLatin1(kRowNames[r]) + QString::fromLatin1(kColumnNames[c]);
            auto* cell = new QLabel(this);
            cell->setObjectName(name);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setMinimumWidth(70);
            cells_[r][c] = cell;
            grid->addWidget(cell, r + 2, c + 1);
        }
    }
    // Each margin edit takes the Dots cell's place. That label is hidden, not removed, so
    // refresh() still fills it and copies its text into the edit. Example: side 2 is TopMargin,
    // whose edit sits in grid row 6.
    for (int side = 0; side < 4; ++side) {
        const int r = kMarginRows[side];
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(kRowNames[r]) + QStringLiteral("Edit"));
        edit->setAccessibleName(WithoutColon(
            QCoreApplication::translate("dw::PrinterSettingsDialog", kRowCaptions[r])));
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(90);
        // Enter and leaving the field both end the edit.
        connect(edit, &QLineEdit::editingFinished, this,
                [this, side] { commitMargin(static_cast<MarginSide>(side)); });
        margins_[side] = edit;
        cells_[r][0]->hide();
        grid->addWidget(edit, r + 2, 1);
    }

    balance_ = new QCheckBox(tr("Auto balance margins"), this);
    balance_->setObjectName(QStringLiteral("BalanceCheck"));
    connect(balance_, &QCheckBox::toggled, this, &PrinterSettingsDialog::balanceToggled);

    QPushButton* setupBtn = FormButton(this, tr("Setup"), QStringLiteral("SetupBtn"));
    QPushButton* ok = OkButton(this);
    // Enter takes a margin field's value; it does not close the dialog.
    ok->setDefault(false);
    connect(setupBtn, &QPushButton::clicked, this, &PrinterSettingsDialog::setup);

    QVBoxLayout* layout = FixedColumn(this);
    layout->addWidget(header_);
    layout->addLayout(grid);
    layout->addWidget(balance_);
    layout->addLayout(CentredButtons({setupBtn, ok}));
    // Fills every label and field before the dialog is first shown.
    refresh();
}

void PrinterSettingsDialog::refresh() {
    header_->setText(PrinterHeaderText(printer_));
    dpiX_->setText(QString::number(geometry_.dpiX));
    dpiY_->setText(QString::number(geometry_.dpiY));
    const PageGeometry& p = geometry_.page;
    // The drawing size comes from the page's own methods rather than being stored, so it always
    // follows the paper and margins.
    const std::int64_t values[kRows] = {p.width, p.height, p.left,           p.right,
                                        p.top,   p.bottom, p.drawingWidth(), p.drawingHeight()};
    for (int r = 0; r < kRows; ++r) {
        const PrinterLengthTexts t =
            PrinterLength(values[r], Horizontal(r) ? geometry_.dpiX : geometry_.dpiY);
        cells_[r][0]->setText(t.dots);
        cells_[r][1]->setText(t.inches);
        cells_[r][2]->setText(t.centimetres);
    }
    for (int side = 0; side < 4; ++side) {
        margins_[side]->setText(cells_[kMarginRows[side]][0]->text());
        // While balancing is on, the margins are computed, so the fields are locked;
        // commitMargin's read-only test then ignores their editingFinished.
        margins_[side]->setReadOnly(prefs_.balancemargins);
        margins_[side]->setEnabled(!prefs_.balancemargins);
    }
    // Without the blocker, setChecked would fire balanceToggled, which calls notify() and
    // refresh() again and re-runs update_printer_geometry.
    const QSignalBlocker quiet(balance_);
    balance_->setChecked(prefs_.balancemargins);
}

void PrinterSettingsDialog::notify() {
    // The labels are refreshed before changed is emitted, so the dialog already shows the same
    // values the listeners will read.
    refresh();
    Q_EMIT changed();
}

void PrinterSettingsDialog::commitMargin(MarginSide side) {
    QLineEdit* edit = margins_[static_cast<int>(side)];
    // editingFinished also fires when a locked field loses focus; such a field has nothing to
    // commit.
    if (edit->isReadOnly()) return;
    // An empty result means the margin was taken; any other text is the reason it was refused.
    const QString refused = SetPrinterMargin(geometry_, side, edit->text());
    // Runs even on refusal, so the field shows the geometry's value again in place of the refused
    // text.
    notify();
    if (refused.isEmpty()) return;
    // After a refusal, the focus goes back to the field with its text selected so it can be
    // retyped, and only then is the message shown.
    edit->setFocus();
    edit->selectAll();
    sink_.information(refused);
}

void PrinterSettingsDialog::balanceToggled(bool on) {
    // The choice is stored before the geometry is recomputed, because refresh() reads it back from
    // prefs_ to lock or unlock the fields.
    prefs_.balancemargins = on;
    update_printer_geometry(printer_, on, geometry_);
    notify();
}

void PrinterSettingsDialog::setup() {
    PrinterSetupDialog dialog(printer_, this);
    // A cancelled Setup leaves both the printer and the geometry untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    update_printer_geometry(printer_, prefs_.balancemargins, geometry_);
    notify();
}

void PrinterSettingsDialog::done(int result) {
    if (result == QDialog::Accepted) {
        // Only Ok is checked; closing or rejecting skips the check. Margins already committed stay
        // in geometry_ either way.
        const QString refused = CheckPrinterSettings(geometry_.page);
        if (!refused.isEmpty()) {
            sink_.error(refused);
            return;
        }
    }
    QDialog::done(result);
}

}  // namespace dw
