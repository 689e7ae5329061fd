#pragma once

#include <QDialog>

#include "script/ItemDialogRules.h"
#include "ui/itemdialogs/ItemDialogContext.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace dw {

// The Jump dialog: the target label, whether the jump is conditional and
// enabled, the condition (two values, a test, numbers or strings), label
// and remark. Ok needs a target.
class JumpDialog : public QDialog {
    Q_OBJECT
  public:
    // Filled from the item's rows; the control of the row named
    // `focusName` takes the focus (Ok for any other name, and for a
    // condition's control while the jump is not conditional).
    JumpDialog(const ItemDialogContext& context, const ItemRows& rows, const QString& focusName,
               QWidget* parent = nullptr);

    JumpFields fields() const;

  private:
    void showFields(const JumpFields& f);
    void conditionalChanged();
    void okClicked();

    const ItemDialogContext& ctx_;
    QComboBox* target_;
    QCheckBox* conditional_;
    QCheckBox* enabled_;
    QGroupBox* condition_;
    QComboBox* value1_;
    QComboBox* test_;
    QComboBox* value2_;
    QRadioButton* asNumbers_;
    QRadioButton* asStrings_;
    QLineEdit* label_;
    QLineEdit* remark_;
};

// Shows the Jump dialog; on Ok `rows` are rebuilt from it.
bool EditJumpRows(const ItemDialogContext& context, ItemRows& rows, const QString& focusName,
                  QWidget* parent);

}  // namespace dw
