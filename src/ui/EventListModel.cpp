/*
 * Presents the events editor's event list to Qt views, one event per row. It turns each row into
 * cell text, tool tips and a colour for modified rows. Rows change only through setRows,
 * appendRows, replaceRow and removeRow, and each sends the matching model signals. Sorting
 * reorders the vector in place and moves the view's persistent indexes with their events.
 */
#include "EventListModel.h"

#include <QColor>
#include <algorithm>

#include "EventEditing.h"

namespace dw {

EventListModel::EventListModel(const ColorValue& eventColor, const QCollator& collator,
                               QObject* parent)
    : QAbstractTableModel(parent), eventColor_(eventColor), collator_(collator) {}

int EventListModel::rowCount(const QModelIndex& parent) const {
    // Flat table: only the invisible root has children, so any valid parent answers zero rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EventListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kEventColumns;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end give an empty variant rather than reading outside the vector.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TEventRec& event = row(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return EventColumnText(event, index.column());
        // eventColor_ is a reference, so the colour is read at each paint and follows later
        // changes to the referenced value, which must outlive the model.
        case Qt::ForegroundRole:
            if (event.modified)
                return QColor(ColorRed(eventColor_), ColorGreen(eventColor_),
                              ColorBlue(eventColor_));
            return {};
        default:
            return {};
    }
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers inside the column range have text; row headers stay empty.
    if (orientation != Qt::Horizontal || section < 0 || section >= kEventColumns) return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(EventColumnList()[static_cast<size_t>(section)].header);
    return {};
}

void EventListModel::setRows(std::vector<TEventRec> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int EventListModel::appendRows(std::vector<TEventRec> rows) {
    const int first = rowCount();
    // With no rows to add, the answer is the current row count and no insert signals are sent.
    if (rows.empty()) return first;
    // For example, 3 existing rows and 2 new ones announce rows 3 to 4 and answer 3.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (TEventRec& r : rows) rows_.push_back(std::move(r));
    endInsertRows();
    return first;
}

void EventListModel::replaceRow(int index, TEventRec row) {
    // Out-of-range indexes are ignored silently, both here and in removeRow.
    if (index < 0 || index >= rowCount()) return;
    rows_[static_cast<size_t>(index)] = std::move(row);
    Q_EMIT dataChanged(this->index(index, 0), this->index(index, kEventColumns - 1));
}

void EventListModel::removeRow(int index) {
    if (index < 0 || index >= rowCount()) return;
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
}

void EventListModel::clearModifiedMarks() {
    for (TEventRec& r : rows_) r.modified = false;
    // The whole table is repainted for the foreground role only, because the text is unchanged.
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, kEventColumns - 1),
                           {Qt::ForegroundRole});
}

void EventListModel::setSortOrder(int column, bool ascending) {
    // An out-of-range column is clamped, so -1 becomes 0 and too large a value becomes the last
    // column.
    sortColumn_ = std::clamp(column, 0, kEventColumns - 1);
    ascending_ = ascending;
}

void EventListModel::sortRows() {
    // Zero or one row cannot change order, so no layout signals are sent.
    if (rows_.size() < 2) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // moved maps each row's old position to its new one, and the loop below uses it that way.
    const std::vector<int> moved = SortEventRows(rows_, sortColumn_, ascending_, collator_);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(moved[static_cast<size_t>(i.row())], i.column());
    // Each persistent index (current and selected cells) is moved to where its event now sits. If
    // row 0 sorts to row 2, an index at (0, c) becomes (2, c).
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace dw
