/*
 * A modal progress dialog for printing. Call start to show it, sheet for each sheet's text and a
 * pause, then finish for a last pause before it hides. Pauses run a local event loop that Cancel
 * quits early. sheet's false return tells the caller to stop.
 */
#include "StatusForm.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "FormParts.h"

namespace dw {

TStatusForm::TStatusForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(QStringLiteral("Printing..."));
    setWindowModality(Qt::ApplicationModal);
    panel_ = TextPanel(this, QStringLiteral("StatusPanel"));
    panel_->setMinimumWidth(420);
    cancelBtn_ = FormButton(this, QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    connect(cancelBtn_, &QPushButton::clicked, this, &TStatusForm::cancel);
    QVBoxLayout* layout = FixedColumn(this);
    layout->addWidget(panel_);
    layout->addLayout(CentredButtons({cancelBtn_}));
}

QString TStatusForm::text() const {
    return panel_->text();
}

void TStatusForm::start(const QString& text) {
    cancelled_ = false;
    cancelBtn_->setEnabled(true);
    panel_->setText(text);
    show();
    raise();
    // Lets the dialog paint before the caller's work goes on.
    QCoreApplication::processEvents();
}

bool TStatusForm::sheet(const QString& text) {
    if (cancelled_) return false;
    panel_->setText(text);
    Q_EMIT sheetShown(text);
    QCoreApplication::processEvents();
    wait(sheetPause);
    // False when Cancel was pressed during the pause.
    return !cancelled_;
}

void TStatusForm::finish() {
    if (!cancelled_) wait(endPause);
    hide();
}

void TStatusForm::wait(int milliseconds) {
    if (milliseconds <= 0 || cancelled_) return;
    QEventLoop loop;
    // waiting_ lets cancel quit this loop before the timer fires.
    waiting_ = &loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
}

void TStatusForm::cancel() {
    cancelled_ = true;
    cancelBtn_->setEnabled(false);
    if (waiting_) waiting_->quit();
}

void TStatusForm::reject() {
    // Escape and the window's close become Cancel, so the printing caller sees the cancellation.
    cancel();
}

}  // namespace dw
