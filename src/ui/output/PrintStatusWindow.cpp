/*
 * Runs the print status window around a job: start shows it, each sheet() shows a status and waits
 * in a local event loop so the window keeps handling events, and finish waits the end pause and
 * hides it. Cancel, from the button or Escape, sets cancelled_ and quits a running wait early, so
 * the caller's next sheet() returns false.
 */
#include "ui/output/PrintStatusWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/FormParts.h"

namespace dw {

PrintStatusWindow::PrintStatusWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(tr("Printing..."));
    setWindowModality(Qt::ApplicationModal);
    panel_ = TextPanel(this, QStringLiteral("StatusPanel"));
    panel_->setMinimumWidth(420);
    cancelBtn_ = FormButton(this, tr("Cancel"), QStringLiteral("CancelBtn"));
    connect(cancelBtn_, &QPushButton::clicked, this, &PrintStatusWindow::cancel);
    QVBoxLayout* layout = FixedColumn(this);
    layout->addWidget(panel_);
    layout->addLayout(CentredButtons({cancelBtn_}));
}

QString PrintStatusWindow::text() const {
    return panel_->text();
}

void PrintStatusWindow::start(const QString& text) {
    cancelled_ = false;
    cancelBtn_->setEnabled(true);
    panel_->setText(text);
    show();
    raise();
    QCoreApplication::processEvents();
}

bool PrintStatusWindow::sheet(const QString& text) {
    if (cancelled_) return false;
    panel_->setText(text);
    Q_EMIT sheetShown(text);
    QCoreApplication::processEvents();
    // The flag is read again after the wait, since Cancel may be pressed during it.
    wait(sheetPause);
    return !cancelled_;
}

void PrintStatusWindow::finish() {
    if (!cancelled_) wait(endPause);
    hide();
}

void PrintStatusWindow::wait(int milliseconds) {
    if (milliseconds <= 0 || cancelled_) return;
    QEventLoop loop;
    waiting_ = &loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
}

void PrintStatusWindow::cancel() {
    cancelled_ = true;
    cancelBtn_->setEnabled(false);
    // Quits the local loop in wait() so the pause ends at once.
    if (waiting_) waiting_->quit();
}

void PrintStatusWindow::reject() {
    cancel();
}

}  // namespace dw
