/*
 * Declares the table model behind the Function dialog's parameter tree. setRows replaces the whole
 * row set, rows and row give read access, and the overrides present the rows to a view as two
 * columns.
 */
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "document/ItemParameters.h"
#include "ui/itemdialogs/ItemDialogContext.h"

namespace dw {

// The rows of the Function dialog: "Parameter" (the name) and "Value /
// Variable" (the value, which can be edited).
class FunctionRowsModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(ItemRows rows);
    const ItemRows& rows() const { return rows_; }
    // Null for an index out of range; the pointer stays valid only until the next setRows.
    const TParamRec* row(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    // The only state: every read and write of the model goes through this vector.
    ItemRows rows_;
};

}  // namespace dw
