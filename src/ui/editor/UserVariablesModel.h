#pragma once

#include <QAbstractTableModel>

#include "document/CalendarEditor.h"

namespace dw {

// The calendar's options: one row per user variable, "Description" and
// "Value". A value set here is written into the calendar through the edit
// layer (one undo step each).
class UserVariablesModel : public QAbstractTableModel, private EditObserver {
    Q_OBJECT
  public:
    explicit UserVariablesModel(CalendarEditor& editor, QObject* parent = nullptr);
    ~UserVariablesModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const TUserVarRec* user(int row) const;

  private:
    void aboutToChange(const EditChange& change) override;
    void changed(const EditChange& change) override;
    bool rowsChange(const EditChange& change) const;

    CalendarEditor& editor_;
    bool resetting_ = false;
};

}  // namespace dw
