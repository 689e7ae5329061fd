#pragma once

#include <QDialog>
#include <functional>

#include "output/PrintRun.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace dw {

// The print range: pages, the date increment between pages (unit and
// step), copies and collation, under the printer's header. The increment
// is enabled only for more than one page, Collate only for more than one
// page and copy. The printer choice lists the printers with the PDF file
// among them; choosing one asks for it (printerChosen), after which the
// header shows it. Setup asks for the printer setup (setupRequested), after
// which the header shows the printer as it is then.
class PrintRangeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrintRangeDialog(const QString& header, QWidget* parent = nullptr);

    PrintRequest request() const;
    void setHeader(const QString& header);
    // The printers offered and the one selected.
    void setPrinters(const QStringList& names, const QString& selected);

  Q_SIGNALS:
    void setupRequested();
    void printerChosen(const QString& name);

  private:
    void updateEnabled();

    QLabel* header_ = nullptr;
    QComboBox* printers_ = nullptr;
    QSpinBox* pages_ = nullptr;
    QGroupBox* increment_ = nullptr;
    QRadioButton* year_ = nullptr;
    QRadioButton* month_ = nullptr;
    QRadioButton* day_ = nullptr;
    QSpinBox* step_ = nullptr;
    QSpinBox* copies_ = nullptr;
    QCheckBox* collate_ = nullptr;
};

}  // namespace dw
