/*
 * Keeps a list of event file entries parsed from one '|'-separated text, and a Qt list model that
 * wraps it for a view. Entries wrapped in square brackets count as references and are dropped
 * whenever other entries are present. The model passes each edit to the list and tells the view
 * what changed: a full reset for adding, a row removal for removing, and dataChanged over the two
 * swapped rows for moves. Selections go in and come back as row indexes, with -1 meaning none.
 */
#include "EventFileList.h"

#include <QChar>

#include "MessageSink.h"

namespace dw {

namespace {

// A reference is an entry that both starts with '[' and ends with ']'.
bool IsReference(const QString& entry) {
    return entry.startsWith(QLatin1Char('[')) && entry.endsWith(QLatin1Char(']'));
}

}  // namespace

// Empty parts are skipped, so "a||b|" gives the two entries "a" and "b".
EventFileList::EventFileList(const QString& text)
    : entries_(text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    dropReferencesUnlessAlone();
}

QString EventFileList::statusText() const {
    return QStringLiteral("Event files: ") + QString::number(count());
}

// Returns true only when something was removed; with zero or one entry nothing is removed, so a
// lone reference stays. Example: {"[x]", "a.ev2"} becomes {"a.ev2"}.
bool EventFileList::dropReferencesUnlessAlone() {
    if (count() <= 1) return false;
    return entries_.removeIf(IsReference) > 0;
}

// All or nothing: when any path is already listed (ignoring case), the first one found is reported
// and no path is added.
bool EventFileList::add(const QStringList& paths, MessageSink& sink) {
    for (const QString& path : paths) {
        if (entries_.contains(path, Qt::CaseInsensitive)) {
            sink.error(QStringLiteral("File already in event list:\r\r") + path);
            return false;
        }
    }
    entries_ += paths;
    dropReferencesUnlessAlone();
    return true;
}

// Returns the row to select next: the same index, or the new last row when the last row was
// removed. Example: with 3 entries, removing row 2 gives min(2, 1) = 1; emptying the list gives
// -1.
int EventFileList::remove(int selected, MessageSink& sink) {
    if (!isEntry(selected)) {
        sink.error(QStringLiteral("No event files selected"));
        return -1;
    }
    entries_.removeAt(selected);
    return std::min(selected, count() - 1);
}

// Returns the selection's new row; it stays unchanged for an invalid row or the first row.
int EventFileList::moveUp(int selected) {
    if (!isEntry(selected) || selected == 0) return selected;
    entries_.swapItemsAt(selected, selected - 1);
    return selected - 1;
}

int EventFileList::moveDown(int selected) {
    if (!isEntry(selected) || selected == count() - 1) return selected;
    entries_.swapItemsAt(selected, selected + 1);
    return selected + 1;
}

EventFileListModel::EventFileListModel(EventFileList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

// A flat list: only the invisible root has rows.
int EventFileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count();
}

QVariant EventFileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list_.count()) return {};
    // The tooltip shows the full entry text, the same as the display text.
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

// An invalid row goes straight to the list, which reports the error, so the view is never told
// about a removal that does not happen.
int EventFileListModel::remove(int selected, MessageSink& sink) {
    if (selected < 0 || selected >= list_.count()) return list_.remove(selected, sink);
    beginRemoveRows({}, selected, selected);
    const int next = list_.remove(selected, sink);
    endRemoveRows();
    return next;
}

int EventFileListModel::moveUp(int selected) {
    const int moved = list_.moveUp(selected);
    // After moving up, moved is one less than selected, so the range runs from the smaller index
    // to the larger one.
    if (moved != selected) Q_EMIT dataChanged(index(moved), index(selected));
    return moved;
}

int EventFileListModel::moveDown(int selected) {
    const int moved = list_.moveDown(selected);
    // After moving down, selected is the smaller index of the two swapped rows.
    if (moved != selected) Q_EMIT dataChanged(index(selected), index(moved));
    return moved;
}

}  // namespace dw
