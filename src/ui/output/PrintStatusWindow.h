#pragma once

#include <QDialog>

class QEventLoop;
class QLabel;
class QPushButton;

namespace dw {

// The print status: one line of text saying which page and copy is being
// sent, and Cancel. It keeps the program responsive while a job runs: each
// sheet's status shows for a moment with the window's messages running,
// and Cancel answers the next sheet's status with stop. No window buttons.
class PrintStatusWindow : public QDialog {
    Q_OBJECT
  public:
    explicit PrintStatusWindow(QWidget* parent = nullptr);

    // How long each sheet's status and the end of the job show, in
    // milliseconds (1 and 2 seconds).
    int sheetPause = 1000;
    int endPause = 2000;

    // Shows the window with `text` for a new job.
    void start(const QString& text);
    // A sheet's status: shows it, waits the sheet pause and answers whether
    // the job goes on (false once Cancel was pressed).
    bool sheet(const QString& text);
    // The end of the job: the end pause (none after Cancel), then hides.
    void finish();

    QString text() const;
    bool cancelled() const { return cancelled_; }

    // Escape cancels like the button; the window stays until the job ends.
    void reject() override;

  Q_SIGNALS:
    // A sheet's status shows (for tests and observers).
    void sheetShown(const QString& text);

  private:
    void wait(int milliseconds);
    void cancel();

    QLabel* panel_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QEventLoop* waiting_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace dw
