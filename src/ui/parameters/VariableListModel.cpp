/*
 * Builds the picker's entry list and serves it to a list view. setEntries swaps the whole list
 * inside a model reset. data leaves references unstyled and gives every other line a bold font and
 * the header colour, read through the stored reference at each call.
 */
#include "ui/parameters/VariableListModel.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>

#include "render/RenderTarget.h"

namespace dw {

QStringList VariablePickEntries(const UserVariableTable& users, const LocalVariableTable& locals) {
    // Header texts must not start with "[", since IsPickableEntry tells references from headers by
    // that first character alone.
    QStringList entries = {
        //: A header line of the variable list; it must not begin with "[".
        QCoreApplication::translate("dw::VariablePicker", "----- System Variables -----"),
        QStringLiteral("[$current_date]"),
        QStringLiteral("[$current_day]"),
        QStringLiteral("[$current_month]"),
        QStringLiteral("[$current_month_name]"),
        QStringLiteral("[$current_year]"),
        QCoreApplication::translate("dw::VariablePicker", "----- User Variables -----"),
    };
    for (const TUserVarRec& user : users)
        entries << QLatin1Char('[') + user.varname + QLatin1Char(']');
    entries << QCoreApplication::translate("dw::VariablePicker", "----- Local Variables -----");
    for (const TLocalVarRec& local : locals)
        entries << QLatin1Char('[') + local.varname + QLatin1Char(']');
    return entries;
}

VariableListModel::VariableListModel(const ColorValue& headerColor, QObject* parent)
    : QAbstractListModel(parent), headerColor_(headerColor) {}

void VariableListModel::setEntries(const QStringList& entries) {
    beginResetModel();
    entries_ = entries;
    endResetModel();
}

int VariableListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant VariableListModel::data(const QModelIndex& index, int role) const {
    // Rows past the list's end, possible during a reset, give an empty variant.
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    const QString& entry = entries_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return entry;
        case Qt::FontRole:
            // References return an empty variant, so the view uses its default font.
            if (IsPickableEntry(entry)) return {};
            {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
        case Qt::ForegroundRole:
            if (IsPickableEntry(entry)) return {};
            // headerColor_ is a reference, so the referenced colour must outlive the model.
            return QBrush(ToQColor(headerColor_));
        default:
            return {};
    }
}

}  // namespace dw
