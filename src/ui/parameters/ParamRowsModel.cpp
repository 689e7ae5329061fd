/*
 * Builds a tree index over a flat vector of parameter records that it does not own, and answers
 * Qt's item-model queries from that index. setRows() makes a single pass that gives each record a
 * parent row, a place among its siblings and a list of children. Every QModelIndex carries the
 * record's position in the flat vector as its internal id, so rowOf, record and parent map back
 * without searching. setValue writes straight into the records and signals only the Value cell.
 */
#include "ui/parameters/ParamRowsModel.h"

#include "ui/common/ParamEditing.h"

namespace dw {

ParamRowsModel::ParamRowsModel(QObject* parent) : QAbstractItemModel(parent) {}

void ParamRowsModel::setRows(ItemRows* rows) {
    beginResetModel();
    rows_ = rows;
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    // Reset inside beginResetModel so views never query the old tree against the new rows; null
    // rows give empty tables.
    parentRow_.assign(count, -1);
    place_.assign(count, 0);
    children_.assign(count, {});
    topLevel_.clear();
    int group = -1;  // the parent of the rows with psub set
    for (int row = 0; row < count; ++row) {
        const TParamRec& rec = (*rows)[row];
        // Example: rows A, G (Group), x (psub), y (psub), B give top-level A, G, B at places 0, 1,
        // 2, with x and y at places 0 and 1 under G. A psub row before any Group stays at the top
        // level.
        if (!rec.psub) group = -1;
        parentRow_[row] = group;
        std::vector<int>& siblings = group < 0 ? topLevel_ : children_[group];
        place_[row] = static_cast<int>(siblings.size());
        siblings.push_back(row);
        // A Group row that itself has psub is first put under the current group and then becomes
        // the parent of the psub rows that follow it.
        if (rec.ptype == ParamKind::Group) group = row;
    }
    endResetModel();
}

const std::vector<int>& ParamRowsModel::childrenOf(int row) const {
    // -1 selects the top-level list, which is the one used for the invisible root.
    return row < 0 ? topLevel_ : children_[row];
}

int ParamRowsModel::rowOf(const QModelIndex& index) const {
    // An index from another model counts as none, so its internal id is never read as a position
    // here.
    if (!index.isValid() || index.model() != this) return -1;
    return static_cast<int>(index.internalId());
}

const TParamRec* ParamRowsModel::record(const QModelIndex& index) const {
    const int row = rowOf(index);
    return row < 0 ? nullptr : &(*rows_)[row];
}

QModelIndex ParamRowsModel::indexOfRow(int row, int column) const {
    if (!rows_ || row < 0 || row >= static_cast<int>(rows_->size())) return {};
    // The index's row is the place among siblings, as Qt requires; the flat position travels in
    // the internal id.
    return createIndex(place_[row], column, static_cast<quintptr>(row));
}

QModelIndex ParamRowsModel::find(const QString& name, int column) const {
    if (!rows_ || name.isEmpty()) return {};
    // Scanning from the end makes the last row with the name win.
    for (int row = static_cast<int>(rows_->size()) - 1; row >= 0; --row)
        if ((*rows_)[row].pname == name) return indexOfRow(row, column);
    return {};
}

void ParamRowsModel::setValue(int row, const QString& value) {
    if (!rows_ || row < 0 || row >= static_cast<int>(rows_->size())) return;
    // An unchanged value emits nothing, so the editor's valuesChanged and its callback do not run
    // for no-op writes.
    if ((*rows_)[row].pvalue == value) return;
    (*rows_)[row].pvalue = value;
    const QModelIndex cell = indexOfRow(row, ValueColumn);
    Q_EMIT dataChanged(cell, cell);
}

QModelIndex ParamRowsModel::index(int row, int column, const QModelIndex& parent) const {
    if (!rows_ || column < 0 || column > ValueColumn) return {};
    const int parentRow = parent.isValid() ? rowOf(parent) : -1;
    const std::vector<int>& siblings = childrenOf(parentRow);
    if (row < 0 || row >= static_cast<int>(siblings.size())) return {};
    return createIndex(row, column, static_cast<quintptr>(siblings[row]));
}

QModelIndex ParamRowsModel::parent(const QModelIndex& child) const {
    const int row = rowOf(child);
    if (row < 0) return {};
    // Parents always sit in column 0; a top-level row's parent row -1 makes indexOfRow return the
    // invalid root index.
    return indexOfRow(parentRow_[row], ParameterColumn);
}

int ParamRowsModel::rowCount(const QModelIndex& parent) const {
    if (!rows_) return 0;
    if (!parent.isValid()) return static_cast<int>(topLevel_.size());
    // Only column-0 nodes have children, so Value cells never expand.
    if (parent.column() != ParameterColumn) return 0;
    return static_cast<int>(children_[rowOf(parent)].size());
}

int ParamRowsModel::columnCount(const QModelIndex&) const {
    return 2;
}

QVariant ParamRowsModel::data(const QModelIndex& index, int role) const {
    const TParamRec* rec = record(index);
    if (!rec) return {};
    if (role == Qt::DecorationRole) {
        // A colour value shows its swatch beside the text.
        if (index.column() == ValueColumn && rec->ptype == ParamKind::Color)
            if (const std::optional<QColor> swatch = ColorSwatchOf(rec->pvalue)) return *swatch;
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    // The tooltip repeats the text so a long value cut off by the column can still be read.
    return index.column() == ParameterColumn ? rec->pname : rec->pvalue;
}

QVariant ParamRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == ParameterColumn ? tr("Parameter") : tr("Value");
}

Qt::ItemFlags ParamRowsModel::flags(const QModelIndex& index) const {
    // Items are never editable through Qt; values are changed by the editor's own overlay widgets
    // via setValue.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace dw
