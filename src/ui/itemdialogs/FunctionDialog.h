#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "document/ItemParameters.h"
#include "ui/itemdialogs/FunctionRowsModel.h"
#include "ui/itemdialogs/FunctionValueDelegate.h"
#include "ui/itemdialogs/ItemDialogContext.h"

class QComboBox;

namespace dw {

// The Function dialog: the function list and the rows of the chosen
// function (its Result variable, its arguments, Enabled, Label, Remark).
// Made once and reused; each edit starts from the item's rows.
class FunctionDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FunctionDialog(const ItemDialogContext& context, QWidget* parent = nullptr);

    // Shows the item's rows (a leading Name row chooses the function, whose
    // rows then take the item's values by name) with the row named
    // `focusName` focused; on Ok `rows` become the dialog's rows after a
    // Name row. Ok needs a Result variable.
    bool edit(ItemRows& rows, const QString& focusName);

    // The function chosen: the list's entry, or the item's name when the
    // list has no such function.
    QString functionName() const { return function_; }
    const ItemRows& rows() const { return model_->rows(); }

  private:
    void load(const ItemRows& rows, const QString& focusName);
    void functionChosen();
    void okClicked();

    const ItemDialogContext& ctx_;
    QString function_;
    QComboBox* functions_;
    FunctionRowsModel* model_;
    FunctionTree* tree_;
};

}  // namespace dw
