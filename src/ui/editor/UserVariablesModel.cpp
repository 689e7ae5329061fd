/*
 * Presents the session's user variables as a two-column table of label and current value, and
 * writes edits of the value column back through the CalendarEditor, so each edit becomes one
 * undoable step. The model observes the editor for its whole lifetime. Before a change that adds,
 * removes or moves items under the variables section, it begins a model reset and reports zero
 * rows; after the change it ends the reset. Any other change marks every cell as changed, so views
 * redraw the values and keep their rows.
 */
#include "ui/editor/UserVariablesModel.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "core/Values.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ItemDialogParts.h"
#include "ui/common/ParamEditing.h"

namespace dw {

UserVariablesModel::UserVariablesModel(CalendarEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {
    // This pairs with the removal in the destructor, so the editor never calls into a destroyed
    // model.
    editor_.addObserver(this);
}

UserVariablesModel::~UserVariablesModel() {
    editor_.removeObserver(this);
}

const TUserVarRec* UserVariablesModel::user(int row) const {
    const auto& users = editor_.session().users;
    // An out-of-range row, including -1 from an invalid index, gives null, and every caller here
    // checks for it.
    if (row < 0 || row >= static_cast<int>(users.size())) return nullptr;
    return &users[static_cast<size_t>(row)];
}

int UserVariablesModel::rowCount(const QModelIndex& parent) const {
    // Between beginResetModel and endResetModel the count reads as zero, so a view that asks
    // mid-reset sees no rows even if the session list has already changed.
    return parent.isValid() || resetting_ ? 0 : static_cast<int>(editor_.session().users.size());
}

int UserVariablesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant UserVariablesModel::data(const QModelIndex& index, int role) const {
    const TUserVarRec* u = user(index.row());
    if (!u) return {};
    if (role == Qt::DecorationRole) {
        // A colour value shows its swatch beside the text.
        if (index.column() == 1 && u->vartype == QLatin1String("Color"))
            if (const std::optional<QColor> swatch = ColorSwatchOf(u->varcurrent)) return *swatch;
        return {};
    }
    // The tooltip returns the same text as the cell, so a value cut off in a narrow column can
    // still be read whole.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole) return {};
    return index.column() == 0 ? u->varlabel : u->varcurrent;
}

QVariant UserVariablesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? tr("Description") : tr("Value");
}

Qt::ItemFlags UserVariablesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 1) f |= Qt::ItemIsEditable;
    return f;
}

bool UserVariablesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const TUserVarRec* u = user(index.row());
    if (!u || index.column() != 1 || role != Qt::EditRole) return false;
    const QString text = value.toString();
    // An unchanged value is accepted without a new undo step only when varnode is set; with a null
    // varnode the same text is still written.
    if (text == u->varcurrent && u->varnode) return true;
    //: Name of the undo step that sets an option; %1 is the option's description.
    editor_.setUserVariable(index.row(), text, tr("Set %1").arg(u->varlabel));
    return true;
}

bool UserVariablesModel::rowsChange(const EditChange& c) const {
    // Only User items coming, going or moving change the rows; new values
    // of an item's parameters keep them.
    if (c.kind == EditChange::Kind::Reset) return true;
    // Record changes, and changes with no parent node, leave the rows as they are.
    if (c.kind == EditChange::Kind::Record || !c.parent) return false;
    // Only a top-level node whose item is the variables section counts; a change deeper down edits
    // a parameter of an existing item.
    return c.parent->level() == 0 && c.parent->data.item == kVariablesSection;
}

void UserVariablesModel::aboutToChange(const EditChange& c) {
    if (rowsChange(c)) {
        beginResetModel();
        resetting_ = true;
    }
}

void UserVariablesModel::changed(const EditChange& c) {
    if (resetting_) {
        resetting_ = false;
        endResetModel();
        return;
    }
    // A value edit keeps the row count, so one dataChanged over both columns of every row is
    // enough; an empty table emits nothing, because index(-1, 1) would be invalid.
    const int rows = rowCount();
    if (rows > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, 1));
}

}  // namespace dw
