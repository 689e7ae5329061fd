#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/Values.h"
#include "ui/preferences/PreferencesEdit.h"

namespace dw {

// The Language list: 19 rows of English, local and custom names over the
// working copy of a PreferencesEdit. Only the Custom column is editable.
class LanguageNamesModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { EnglishColumn = 0, LocalColumn = 1, CustomColumn = 2 };

    explicit LanguageNamesModel(PreferencesEdit& edit, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The working copy changed behind the model (a custom language file
    // was loaded): redraw the Custom column.
    void customNamesChanged();

  private:
    PreferencesEdit& edit_;
};

}  // namespace dw
