#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <vector>

#include "core/Values.h"
#include "events/EventListEditor.h"
#include "events/EventRecord.h"

namespace dw {

// The events editor's rows over the event list it edits: one event per
// row, one column per stored field, each cell the field's text unchanged.
// Rows marked modified are drawn in the event colour. The model follows the
// list's changes row by row; sorting keeps the view's current and selected
// rows on their events.
class EventListModel : public QAbstractTableModel, private EventListObserver {
    Q_OBJECT
  public:
    EventListModel(EventListEditor& list, const ColorValue& eventColor, const QCollator& collator,
                   QObject* parent = nullptr);
    ~EventListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    EventListEditor& list() const { return list_; }
    const TEventRec& row(int index) const { return list_.row(index); }

    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    void setSortOrder(int column, bool ascending);
    // Sorts the list by the sort column and direction.
    void sortRows();

  private:
    void aboutToChange(const EventListChange& change) override;
    void changed(const EventListChange& change) override;

    EventListEditor& list_;
    const ColorValue& eventColor_;
    QCollator collator_;
    int sortColumn_ = 0;
    bool ascending_ = true;
};

}  // namespace dw
