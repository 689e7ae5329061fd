#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "ItemDialogContext.h"
#include "ItemParameters.h"

class QComboBox;

namespace dw {

// The rows of the Function dialog: "Parameter" (the name) and "Value /
// Variable" (the value, which can be edited).
class FunctionRowsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(ItemRows rows);
    const ItemRows& rows() const { return rows_; }
    const TParamRec* row(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    ItemRows rows_;
};

// The in-place editor of a value: a list or text field by the row's kind,
// with the "v" button of the variable picker where the kind has one. Every
// change of its text goes into the row at once; Enter or Escape closes it.
class FunctionValueDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    FunctionValueDelegate(const ItemDialogContext& context, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pickVariable(QWidget* editor, const QPersistentModelIndex& index) const;
    void close(QWidget* editor) const;

    const ItemDialogContext& ctx_;
};

// `PTree`: a click into the value column, or Enter or Space there, opens
// the value's editor.
class FunctionTree : public QTreeView {
    Q_OBJECT
  public:
    explicit FunctionTree(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The Function dialog: the function list and the rows of the chosen
// function (its Result variable, its arguments, Enabled, Label, Remark).
// Made once and reused; each edit starts from the item's rows.
class TFunctionForm : public QDialog {
    Q_OBJECT
  public:
    explicit TFunctionForm(const ItemDialogContext& context, QWidget* parent = nullptr);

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
