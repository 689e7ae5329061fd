/*
 * Shows the manager's subscriptions as a read-only table for the Subscriptions window, with five
 * columns per row. The model keeps no copy of the subscriptions: each data() call reads the
 * manager's vector and its status text. Only the row count is cached, in rows_, so views can be
 * told correctly when the size changes. The manager's changed signal drives every update: a
 * different count resets the model, and an equal count repaints every cell.
 */
#include "ui/events/SubscriptionListModel.h"

#include <QCoreApplication>
#include <QDir>

#include "sync/CalendarFetch.h"
#include "ui/events/SubscriptionManager.h"

namespace dw {

// rows_ starts at the manager's current count, so the first view attached sees the list already
// read from settings.
SubscriptionListModel::SubscriptionListModel(SubscriptionManager& manager, QObject* parent)
    : QAbstractTableModel(parent),
      manager_(manager),
      rows_(static_cast<int>(manager.subscriptions().size())) {
    // A sync changes a row's values only: the rows, and the selection on
    // them, stay.
    connect(&manager_, &SubscriptionManager::changed, this, [this] {
        // From here a count change can't be traced to the rows added or removed, so the whole
        // model is reset. rows_ has to change between begin and end so that views read the new
        // count.
        if (rows_ != static_cast<int>(manager_.subscriptions().size())) {
            beginResetModel();
            rows_ = static_cast<int>(manager_.subscriptions().size());
            endResetModel();
        } else if (rows_ > 0) {
            // With the count unchanged, every cell is reported changed. For example, 3 rows give
            // index(0,0) to index(2,4). An empty list skips this because index(-1, …) would be
            // invalid.
            Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1));
        }
    });
}

int SubscriptionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int SubscriptionListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SubscriptionListModel::data(const QModelIndex& index, int role) const {
    // Rows are checked against the cached count that views know. Display and tooltip roles get the
    // same text, so a hovered cell shows its own full value.
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const Subscription& s = manager_.subscriptions()[static_cast<size_t>(index.row())];
    switch (index.column()) {
        case Url:
            return DisplayUrl(s.url);
        case User:
            return s.user;
        case EventFile:
            return QDir::toNativeSeparators(s.eventFile);
        case LastSync:
            // An invalid time means no sync has succeeded yet. Valid times are shown in local
            // time, to the minute.
            return s.lastSync.isValid()
                       ? s.lastSync.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                       //: Last sync: the calendar has not been synchronised yet.
                       : tr("never");
        case Status:
            return manager_.status(index.row());
        default:
            return {};
    }
}

QVariant SubscriptionListModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The names are only marked here and translated on each call in the same context. Their order
    // has to match the Column enum.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("dw::SubscriptionListModel", "URL"),
        QT_TRANSLATE_NOOP("dw::SubscriptionListModel", "User"),
        QT_TRANSLATE_NOOP("dw::SubscriptionListModel", "Event file"),
        QT_TRANSLATE_NOOP("dw::SubscriptionListModel", "Last sync"),
        QT_TRANSLATE_NOOP("dw::SubscriptionListModel", "Status")};
    return section >= 0 && section < ColumnCount
               ? QCoreApplication::translate("dw::SubscriptionListModel", names[section])
               : QVariant();
}

}  // namespace dw
