#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "output/Printer.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace dw {

struct AppSettings;
class MessageSink;

// The printer settings: the printer's resolution, the paper, the margins
// and the drawing size in dots, inches and centimetres, the margin
// balancing choice, the margin fields and Setup (printer, paper and
// orientation). Every accepted change takes effect at once in `geometry`,
// the main window's printer geometry, and `changed` is signalled (the main
// window shows the new page); the values entered stay in effect however the dialog
// is left. Long-lived: refresh() before showing it again.
class PrinterSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    PrinterSettingsDialog(PrinterDevice& printer, PrinterGeometry& geometry, AppSettings& prefs,
                          MessageSink& sink, QWidget* parent = nullptr);

    // Shows the printer's and the geometry's values.
    void refresh();
    void done(int result) override;

  Q_SIGNALS:
    // After every change of the printer or the geometry.
    void changed();

  private:
    void commitMargin(MarginSide side);
    void balanceToggled(bool on);
    void setup();
    void notify();

    PrinterDevice& printer_;
    PrinterGeometry& geometry_;
    AppSettings& prefs_;
    MessageSink& sink_;

    QLabel* header_ = nullptr;
    QLabel* dpiX_ = nullptr;
    QLabel* dpiY_ = nullptr;
    QCheckBox* balance_ = nullptr;
    // Rows: paper width, paper height, left, right, top, bottom margin,
    // drawing width, drawing height; columns: dots, inches, centimetres.
    static constexpr int kRows = 8;
    std::array<std::array<QLabel*, 3>, kRows> cells_{};
    std::array<QLineEdit*, 4> margins_{};  // the margins' dots, by MarginSide
};

}  // namespace dw
