/*
 * Presents an EventFileList as a flat list model and passes every edit through to that list,
 * telling the view which rows changed. Each row is one entry, shown in full as its text and as its
 * tooltip. Adding resets the whole model, removing announces the single row, and a move repaints
 * the two rows that swapped.
 */
#include "ui/events/EventFileListModel.h"

#include <QChar>

#include "core/MessageSink.h"

namespace dw {

EventFileListModel::EventFileListModel(EventFileList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

int EventFileListModel::rowCount(const QModelIndex& parent) const {
    // Child indexes get no rows because the list is flat.
    return parent.isValid() ? 0 : list_.count();
}

QVariant EventFileListModel::data(const QModelIndex& index, int role) const {
    // A row at or past the end, such as a stale index after a removal, gets no data.
    if (!index.isValid() || index.row() >= list_.count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return list_.entries()[index.row()];
    return {};
}

// Adding can also drop a reference, so the view is told to read the list
// afresh; the lists are a handful of entries long.
bool EventFileListModel::add(const QStringList& paths, MessageSink& sink) {
    beginResetModel();
    const bool added = list_.add(paths, sink);
    endResetModel();
    return added;
}

int EventFileListModel::remove(int selected, MessageSink& sink) {
    // With no valid selection no row notice is sent, but the list's remove still runs so that it
    // reports its message and answers the position.
    if (selected < 0 || selected >= list_.count()) return list_.remove(selected, sink);
    beginRemoveRows({}, selected, selected);
    const int next = list_.remove(selected, sink);
    endRemoveRows();
    return next;
}

int EventFileListModel::moveUp(int selected) {
    const int moved = list_.moveUp(selected);
    // After moveUp, `moved` is one above `selected`, so rows moved..selected cover both swapped
    // entries: selected 3 gives moved 2 and repaints rows 2 to 3. An unchanged position (top row
    // or no selection) repaints nothing.
    if (moved != selected) Q_EMIT dataChanged(index(moved), index(selected));
    return moved;
}

int EventFileListModel::moveDown(int selected) {
    const int moved = list_.moveDown(selected);
    // After moveDown the range runs from `selected` to `moved`: selected 1 gives moved 2 and
    // repaints rows 1 to 2.
    if (moved != selected) Q_EMIT dataChanged(index(selected), index(moved));
    return moved;
}

}  // namespace dw
