#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include "core/Values.h"
#include "document/Variables.h"

namespace dw {

// The entries of the variable picker: a header line, then the references of
// the five system variables, of every user variable and of every local
// variable ("[" + name + "]"), each group under its header.
QStringList VariablePickEntries(const UserVariableTable& users, const LocalVariableTable& locals);

// Whether an entry of that list can be picked: references begin with "[",
// the header lines do not.
inline bool IsPickableEntry(const QString& entry) {
    return entry.startsWith(QLatin1Char('['));
}

// The picker's entries for a list view: header lines bold in the remark
// colour (read when drawn, so a changed preference shows at once).
class VariableListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit VariableListModel(const ColorValue& headerColor, QObject* parent = nullptr);

    void setEntries(const QStringList& entries);
    const QStringList& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const ColorValue& headerColor_;
    QStringList entries_;
};

}  // namespace dw
