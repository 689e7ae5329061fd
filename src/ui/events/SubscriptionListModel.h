#pragma once

#include <QAbstractTableModel>

namespace dw {

class SubscriptionManager;

// The Subscriptions window's list: one row per subscription with its URL,
// user, event file, last sync and how it went.
class SubscriptionListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Url, User, EventFile, LastSync, Status, ColumnCount };

    explicit SubscriptionListModel(SubscriptionManager& manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    SubscriptionManager& manager_;
    int rows_;  // as the views know them
};

}  // namespace dw
