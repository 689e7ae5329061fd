#pragma once

#include <QDialog>

#include "document/ItemParameters.h"

class QComboBox;
class QLineEdit;

namespace dw {

// The Information default: the calendar's category and author, which the
// calendar browser shows and sorts by, and a remark. Ok closes without
// checks.
class InformationDialog : public QDialog {
    Q_OBJECT
  public:
    // Filled from the item's Name=Value rows (none for a new item); the
    // field of the focused parameter's position (from 1, 0 for none) takes
    // the focus.
    InformationDialog(const ItemRows& rows, int focusPosition, QWidget* parent = nullptr);

    // The dialog's lines: Category, Author, Remark.
    ItemRows rows() const;

  private:
    QComboBox* category_;
    QLineEdit* author_;
    QLineEdit* remark_;
};

}  // namespace dw
