#pragma once

#include <QDialog>

#include "output/Printer.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace dw {

// The editor of a calendar's Printer default item: the printer ("No
// change" or an installed printer), paper size, paper source, orientation
// and a remark. Choosing a printer refills the other lists (its papers and
// sources, read with it selected only for the time of the query) and
// selects their first entries.
class PrinterDefaultDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrinterDefaultDialog(PrinterDevice& printer, QWidget* parent = nullptr);

    // The item's values; a value a list does not hold leaves that list at
    // its first entry.
    void setValues(const PrinterPreset& preset, const QString& remark);
    PrinterPreset preset() const;
    QString remark() const;
    // The field that has the focus when the dialog shows, by the position of
    // the item's parameter: 2 paper size, 3 paper source, 4 orientation,
    // 5 remark, above 5 Ok, any other the printer list.
    void setFocusPosition(int position);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void printerChosen();

    PrinterDevice& printer_;
    int focusPosition_ = 0;
    QComboBox* printers_ = nullptr;
    QComboBox* papers_ = nullptr;
    QComboBox* sources_ = nullptr;
    QComboBox* orientations_ = nullptr;
    QLineEdit* remark_ = nullptr;
    QPushButton* okBtn_ = nullptr;
};

}  // namespace dw
