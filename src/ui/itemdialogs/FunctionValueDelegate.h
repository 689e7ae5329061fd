#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "document/ItemParameters.h"
#include "ui/itemdialogs/FunctionRowsModel.h"
#include "ui/itemdialogs/ItemDialogContext.h"

namespace dw {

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

}  // namespace dw
