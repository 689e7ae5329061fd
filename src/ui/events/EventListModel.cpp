/*
 * Shows the events of an EventListEditor as a table model and keeps itself in step by observing
 * the list. The list calls aboutToChange before each edit and changed after it, and the model
 * opens and closes the matching Qt notification pair for a reset, an insert, a removal, a
 * replacement or a reorder. Cell text comes from EventColumnText, modified rows take the event
 * colour as their text colour, and the colour column adds a swatch. Sorting is handed to the list
 * with the stored column, direction and collator; after a reorder the persistent indexes are
 * remapped so that the current and selected rows stay on their events.
 */
#include "ui/events/EventListModel.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

#include "events/EventEditing.h"
#include "render/RenderTarget.h"

namespace dw {

namespace {

// The column of the event's colour.
constexpr int kColorColumn = 1;

}  // namespace

EventListModel::EventListModel(EventListEditor& list, const ColorValue& eventColor,
                               const QCollator& collator, QObject* parent)
    : QAbstractTableModel(parent), list_(list), eventColor_(eventColor), collator_(collator) {
    // Registered for the model's whole life and removed in the destructor, so the list must still
    // exist when the model is destroyed.
    list_.addObserver(this);
}

EventListModel::~EventListModel() {
    list_.removeObserver(this);
}

int EventListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count();
}

int EventListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kEventColumns;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    // A row past the end gets no data.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TEventRec& event = row(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return EventColumnText(event, index.column());
        case Qt::ForegroundRole:
            // Unmodified rows get no text colour, so the view uses its default.
            if (event.modified) return ToQColor(eventColor_);
            return {};
        case Qt::DecorationRole: {
            // The colour column shows a swatch of the colour beside its text.
            if (index.column() != kColorColumn || event.Color.trimmed().isEmpty()) return {};
            const ColorValue colour = TextToColor(event.Color);
            if (colour == kNoColor) return {};
            return ToQColor(colour);
        }
        default:
            return {};
    }
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headers inside the column range have captions.
    if (orientation != Qt::Horizontal || section < 0 || section >= kEventColumns) return {};
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("Events",
                                           EventColumnList()[static_cast<size_t>(section)].header);
    return {};
}

void EventListModel::setSortOrder(int column, bool ascending) {
    // A stored column out of range is pulled back into it: -3 gives 0, and 99 gives kEventColumns
    // - 1.
    sortColumn_ = std::clamp(column, 0, kEventColumns - 1);
    ascending_ = ascending;
}

void EventListModel::sortRows() {
    // With fewer than two rows there is nothing to order, and no layout notice is sent.
    if (list_.count() < 2) return;
    list_.sort(sortColumn_, ascending_, collator_);
}

void EventListModel::aboutToChange(const EventListChange& change) {
    switch (change.kind) {
        case EventListChange::Kind::Reset:
            beginResetModel();
            break;
        case EventListChange::Kind::Insert:
            // An insert covers `count` rows from `row`: row 5 with count 3 announces rows 5 to 7.
            beginInsertRows({}, change.row, change.row + change.count - 1);
            break;
        case EventListChange::Kind::Remove:
            // A removal announces exactly one row.
            beginRemoveRows({}, change.row, change.row);
            break;
        case EventListChange::Kind::Reorder:
            Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            break;
        case EventListChange::Kind::Replace:
            // A replacement needs no notice beforehand; its rows repaint in changed.
            break;
    }
}

void EventListModel::changed(const EventListChange& change) {
    switch (change.kind) {
        case EventListChange::Kind::Reset:
            endResetModel();
            break;
        case EventListChange::Kind::Insert:
            endInsertRows();
            break;
        case EventListChange::Kind::Remove:
            endRemoveRows();
            break;
        case EventListChange::Kind::Replace:
            // Every column of the replaced row repaints.
            Q_EMIT dataChanged(index(change.row, 0), index(change.row, kEventColumns - 1));
            break;
        case EventListChange::Kind::Reorder: {
            // `moved` is indexed by an old row and holds that row's new position.
            const std::vector<int>& moved = *change.moved;
            const QModelIndexList before = persistentIndexList();
            QModelIndexList after;
            after.reserve(before.size());
            for (const QModelIndex& i : before)
                after << index(moved[static_cast<size_t>(i.row())], i.column());
            changePersistentIndexList(before, after);
            Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
            break;
        }
    }
}

}  // namespace dw
