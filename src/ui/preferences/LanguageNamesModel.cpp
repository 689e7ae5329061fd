/*
 * Shows a PreferencesEdit's language names as a fixed table of kNameRows rows and three columns:
 * English, local and custom names. Only the custom column can be edited. setData writes through to
 * the edit and signals that one cell. customNamesChanged lets a caller that changed custom names
 * directly in the edit refresh the whole column at once.
 */
#include "ui/preferences/LanguageNamesModel.h"

#include <algorithm>

#include "core/MessageSink.h"
#include "core/SettingsStore.h"

namespace dw {

LanguageNamesModel::LanguageNamesModel(PreferencesEdit& edit, QObject* parent)
    : QAbstractTableModel(parent), edit_(edit) {}

int LanguageNamesModel::rowCount(const QModelIndex& parent) const {
    // The row count is the constant, not anything read from the edit.
    return parent.isValid() ? 0 : PreferencesEdit::kNameRows;
}

int LanguageNamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant LanguageNamesModel::data(const QModelIndex& index, int role) const {
    // EditRole gives the same text as DisplayRole, so an opened editor starts with the current
    // name.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    switch (index.column()) {
        case EnglishColumn:
            return edit_.englishName(index.row());
        case LocalColumn:
            return edit_.localName(index.row());
        case CustomColumn:
            return edit_.customName(index.row());
    }
    // A column outside the three gives an empty variant.
    return {};
}

QVariant LanguageNamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case EnglishColumn:
            return tr("English");
        case LocalColumn:
            return tr("Local");
        case CustomColumn:
            return tr("Custom");
    }
    return {};
}

Qt::ItemFlags LanguageNamesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == CustomColumn) flags |= Qt::ItemIsEditable;
    return flags;
}

bool LanguageNamesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Other columns or roles are refused with false, and the edit is left untouched.
    if (!index.isValid() || index.column() != CustomColumn || role != Qt::EditRole) return false;
    edit_.setCustomName(index.row(), value.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void LanguageNamesModel::customNamesChanged() {
    // One signal covers rows 0 to kNameRows - 1 of the custom column, instead of one per row.
    Q_EMIT dataChanged(index(0, CustomColumn), index(PreferencesEdit::kNameRows - 1, CustomColumn),
                       {Qt::DisplayRole, Qt::EditRole});
}

}  // namespace dw
