#pragma once

#include <QDialog>

#include "document/ItemParameters.h"

class QComboBox;
class QLineEdit;

namespace dw {

// The DateSet default: how opening the calendar moves the date shown, per
// year, month and day "No change", "PC clock" or a number; and a remark.
// Ok closes without checks.
class DateSetDialog : public QDialog {
    Q_OBJECT
  public:
    // Filled from the item's Name=Value rows: each list selects the entry
    // equal to the stored value, none when it has no such entry. A new item
    // (no rows) starts at "No change" in all three. The field of the
    // focused parameter's position (from 1, 0 for none) takes the focus.
    DateSetDialog(const ItemRows& rows, int focusPosition, QWidget* parent = nullptr);

    // The dialog's lines: Year, Month, Day (the lists' texts), Remark.
    ItemRows rows() const;

  private:
    QComboBox* year_;
    QComboBox* month_;
    QComboBox* day_;
    QLineEdit* remark_;
};

}  // namespace dw
