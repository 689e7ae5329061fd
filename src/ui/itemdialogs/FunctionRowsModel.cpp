/*
 * Holds the Function dialog's rows as a flat two-column table model. Column 0 shows each row's
 * pname and column 1 its pvalue; only column 1 accepts edits, which are written straight into
 * rows_.
 */
#include "ui/itemdialogs/FunctionRowsModel.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "document/ComponentSchemas.h"
#include "script/ItemDialogRules.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

void FunctionRowsModel::setRows(ItemRows rows) {
    // A reset makes views drop their open editors and selection, and pointers obtained from row()
    // before the reset are no longer valid.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const TParamRec* FunctionRowsModel::row(int index) const {
    // Out-of-range indexes, including -1 from an invalid model index, give null; data and setData
    // rely on this check.
    return index >= 0 && index < static_cast<int>(rows_.size()) ? &rows_[index] : nullptr;
}

int FunctionRowsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FunctionRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant FunctionRowsModel::data(const QModelIndex& index, int role) const {
    const TParamRec* r = row(index.row());
    if (!r || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // Display and Edit roles give the same text, so an editor starts from exactly what the cell
    // shows.
    return index.column() == 0 ? r->pname : r->pvalue;
}

QVariant FunctionRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? tr("Parameter") : tr("Value / Variable");
}

Qt::ItemFlags FunctionRowsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == 1) f |= Qt::ItemIsEditable;
    return f;
}

bool FunctionRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != 1 || !row(index.row())) return false;
    QString& target = rows_[index.row()].pvalue;
    const QString text = value.toString();
    // An unchanged text succeeds without dataChanged, so the editor's writes on every keystroke
    // that repeat the stored value cause no repaint and no call back into the editor.
    if (target == text) return true;
    target = text;
    Q_EMIT dataChanged(index, index);
    return true;
}

}  // namespace dw
