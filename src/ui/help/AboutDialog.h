#pragma once

#include <QDialog>

namespace dw {

// The About box: the product's name, its version and a link to the
// maker's web site, which opens in the browser.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace dw
