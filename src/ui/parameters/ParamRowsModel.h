#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <vector>

#include "document/ItemParameters.h"

namespace dw {

// The rows of an item's parameters as a two-column tree ("Parameter",
// "Value"): a Group row is the parent of the following rows that have `psub`
// set; every other row without `psub` stands at the top level. The model
// edits the rows it is given in place and does not own them.
class ParamRowsModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    enum Column { ParameterColumn = 0, ValueColumn = 1 };

    explicit ParamRowsModel(QObject* parent = nullptr);

    // Shows `rows` (null for none); they must outlive their showing.
    void setRows(ItemRows* rows);
    const ItemRows* rows() const { return rows_; }

    // The position in the rows of the node at `index`, -1 for none.
    int rowOf(const QModelIndex& index) const;
    const TParamRec* record(const QModelIndex& index) const;
    QModelIndex indexOfRow(int row, int column) const;
    // The node of the last row whose name is `name` (exact), invalid when
    // none has it or the name is empty.
    QModelIndex find(const QString& name, int column) const;
    // Stores a value into a row and tells the views.
    void setValue(int row, const QString& value);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    // The tree over the rows: for each row its parent row (-1 for the top
    // level) and its place among its parent's children; the children of
    // each row and of the top level.
    std::vector<int> parentRow_;
    std::vector<int> place_;
    std::vector<std::vector<int>> children_;
    std::vector<int> topLevel_;
    ItemRows* rows_ = nullptr;

    const std::vector<int>& childrenOf(int row) const;
};

}  // namespace dw
