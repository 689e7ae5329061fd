#pragma once

#include <QAbstractTableModel>
#include <QCollator>
#include <vector>

#include "EventRecord.h"
#include "Values.h"

namespace dw {

// The events editor's rows: one event per row, one column per stored
// field, each cell the field's text unchanged. Rows marked modified are
// drawn in the event colour. Sorting keeps the view's current and selected
// rows on their events.
class EventListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    EventListModel(const ColorValue& eventColor, const QCollator& collator,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const std::vector<TEventRec>& rows() const { return rows_; }
    const TEventRec& row(int index) const { return rows_[static_cast<size_t>(index)]; }

    // The rows become `rows` (a read file, an empty list).
    void setRows(std::vector<TEventRec> rows);
    // Appends rows at the end; answers the first new row.
    int appendRows(std::vector<TEventRec> rows);
    void replaceRow(int index, TEventRec row);
    void removeRow(int index);
    // Clears every row's modified mark (after a save).
    void clearModifiedMarks();

    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    void setSortOrder(int column, bool ascending);
    // Sorts the rows by the sort column and direction.
    void sortRows();

  private:
    std::vector<TEventRec> rows_;
    const ColorValue& eventColor_;
    QCollator collator_;
    int sortColumn_ = 0;
    bool ascending_ = true;
};

}  // namespace dw
