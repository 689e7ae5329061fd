#pragma once

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QDialog>
#include <QFutureWatcher>
#include <QSet>

#include "output/CalendarFolder.h"

namespace dw {

// The file list: name, category and author of each listed file.
class CalendarListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit CalendarListModel(CalendarFolder& folder, QObject* parent = nullptr)
        : QAbstractTableModel(parent), folder_(folder) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The folder's records changed as a whole.
    void refresh();

  private:
    CalendarFolder& folder_;
};

}  // namespace dw
