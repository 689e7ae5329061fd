#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace dw {

class PrinterDevice;

// Printer, paper and orientation of the printer the program prints on: the
// system's print queues and the PDF file. Ok selects them on `printer`;
// Cancel leaves it as it was.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrinterSetupDialog(PrinterDevice& printer, QWidget* parent = nullptr);

    void done(int result) override;

  private:
    void fillPapers(const QString& keep);

    PrinterDevice& printer_;
    QComboBox* printers_ = nullptr;
    QComboBox* papers_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
};

}  // namespace dw
