/*
 * Presents the calendar document as a two-column Qt tree model: column 0 shows each node's item
 * text and column 1 its remark. The document root is the invisible root, level-0 nodes are drawn
 * in the section colour, and level-1 nodes (items) get a button, a label and drag support. Each
 * index carries its DocNode as internal pointer, so index, parent and data read the document tree
 * directly. The model observes the editor and turns its aboutToChange/changed pairs into Qt's
 * begin/end notifications. Item drops go through the command object, and the resulting move
 * reaches the view through those same notifications.
 */
#include "ui/editor/CalendarTreeModel.h"

#include <QApplication>
#include <QFont>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "document/TreeCommands.h"
#include "render/RenderTarget.h"

namespace dw {

namespace {
const QString kItemMime = QStringLiteral("application/x-datewright-item");

}  // namespace

// The model registers here and unregisters in the destructor; because editor_ is held by
// reference, the editor must outlive the model.
CalendarTreeModel::CalendarTreeModel(CalendarEditor& editor, const AppSettings& prefs,
                                     QObject* parent)
    : QAbstractItemModel(parent), editor_(editor), prefs_(prefs) {
    editor_.addObserver(this);
}

CalendarTreeModel::~CalendarTreeModel() {
    editor_.removeObserver(this);
}

// The invalid index stands for the document root, so parentless rowCount and index calls reach the
// top-level nodes.
DocNode* CalendarTreeModel::node(const QModelIndex& index) const {
    if (!index.isValid()) return &editor_.document().root();
    return static_cast<DocNode*>(index.internalPointer());
}

// A node without a parent maps to the invalid index, which keeps the root invisible. The row is
// the node's position within its parent.
QModelIndex CalendarTreeModel::indexOf(const DocNode* n, int column) const {
    if (!n || !n->parent()) return {};
    return createIndex(n->index(), column, const_cast<DocNode*>(n));
}

QModelIndex CalendarTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column-0 indexes have children; out-of-range rows or columns give the invalid index.
    if (column < 0 || column > 1 || (parent.isValid() && parent.column() != 0)) return {};
    DocNode* p = node(parent);
    if (row < 0 || row >= p->childCount()) return {};
    return createIndex(row, column, p->child(row));
}

QModelIndex CalendarTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return indexOf(node(child)->parent());
}

int CalendarTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0) return 0;
    return node(parent)->childCount();
}

int CalendarTreeModel::columnCount(const QModelIndex&) const {
    return 2;
}

QVariant CalendarTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const DocNode* n = node(index);
    const int level = n->level();
    const DocNode* item = n->itemNode();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            // Column 1 shows the remark only for items. An item's label follows in parentheses:
            // item "Moon" with label "full" shows "Moon (full)".
            if (index.column() == 1) return level == 1 ? n->data.remark : QString();
            if (level == 1 && !n->data.xlabel.isEmpty())
                return n->data.item + QStringLiteral(" (") + n->data.xlabel + QLatin1Char(')');
            return n->data.item;
        case Qt::FontRole:
            // Sections and items are bold in the data column.
            if (index.column() == 0 && level <= 1) {
                QFont f = QApplication::font();
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::ForegroundRole:
            // Colours are read from the settings on each call, so refreshColours only needs to
            // announce a change.
            if (index.column() == 1) return ToQColor(prefs_.remarkcolor);
            if (level == 0) return ToQColor(prefs_.sectioncolor);
            // Rows whose item node is disabled use the palette's disabled text colour.
            if (item && item->data.disabled)
                return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
            return {};
        case Qt::DecorationRole:
            // Items carry a small button in front of their text; a click on
            // it opens the item's editor.
            if (index.column() == 0 && level == 1) return itemButton();
            return {};
        case Qt::AccessibleTextRole:
            return data(index, Qt::DisplayRole);
        default:
            return {};
    }
}

QIcon CalendarTreeModel::itemButton() const {
    // The icon is drawn once on first use and cached in button_, so a later palette change does
    // not redraw it.
    if (button_.isNull()) {
        QPixmap pixmap(12, 12);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        const QPalette palette = QApplication::palette();
        p.setPen(palette.color(QPalette::Mid));
        p.setBrush(palette.color(QPalette::Button));
        // A 12×12 rounded box drawn at a half-pixel offset for crisp one-pixel edges, with a plus
        // sign through its centre at 6.
        p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
        p.setPen(palette.color(QPalette::ButtonText));
        p.drawLine(4, 6, 8, 6);
        p.drawLine(6, 4, 6, 8);
        button_ = QIcon(pixmap);
    }
    return button_;
}

QVariant CalendarTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? tr("Data") : tr("Remark");
}

Qt::ItemFlags CalendarTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int level = node(index)->level();
    // Only items can be dragged. Sections and items accept drops, which DropTarget then limits to
    // the dragged item's own section.
    if (level == 1) f |= Qt::ItemIsDragEnabled;
    if (level <= 1) f |= Qt::ItemIsDropEnabled;
    return f;
}

Qt::DropActions CalendarTreeModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList CalendarTreeModel::mimeTypes() const {
    return {kItemMime};
}

// Encodes the first item among the indexes as its node path, with steps separated by spaces; for
// example, the path {2, 5} becomes "2 5". Without an item in the selection, no mime data is made.
QMimeData* CalendarTreeModel::mimeData(const QModelIndexList& indexes) const {
    for (const QModelIndex& i : indexes) {
        const DocNode* n = node(i);
        if (n->level() != 1) continue;
        auto* mime = new QMimeData;
        QByteArray path;
        for (int step : PathOf(*n)) path += QByteArray::number(step) + ' ';
        mime->setData(kItemMime, path.trimmed());
        return mime;
    }
    return nullptr;
}

namespace {
// The dragged item, and the row of its own section a drop on (row,
// parent) puts it at; false when the drop is not a place within the same
// section.
bool DropTarget(CalendarEditor& editor, const QMimeData* data, int row, DocNode* parent,
                DocNode*& item, int& target) {
    if (!data || !data->hasFormat(kItemMime) || !parent) return false;
    NodePath path;
    // Every space-separated part must parse as an integer, or the drop is refused.
    for (const QByteArray& part : data->data(kItemMime).split(' ')) {
        bool ok = false;
        path.push_back(part.toInt(&ok));
        if (!ok) return false;
    }
    item = NodeAt(editor.document(), path);
    if (!item || item->level() != 1) return false;
    DocNode* section = item->parent();
    if (parent == section) {
        // A drop between rows of the section takes that row; a drop on the section itself (row -1)
        // goes to the end.
        target = row < 0 ? section->childCount() : row;
    } else if (parent->parent() == section) {
        target = parent->index();  // dropped onto an item: it takes that place
    } else {
        return false;
    }
    // Rows count as before the item was taken out.
    if (target > item->index()) --target;
    // Example: for the item at row 1 of a 4-item section, a drop at row 3 gives 2, and a drop at
    // the end (-1, then 4) gives 3. The clamp keeps the result within 0 to 3.
    target = std::clamp(target, 0, section->childCount() - 1);
    return true;
}
}  // namespace

bool CalendarTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                        const QModelIndex& parent) const {
    DocNode* item = nullptr;
    int target = 0;
    // Runs the same check as the drop and discards the item and row it finds, so the view offers
    // only drops that dropMimeData will carry out.
    return action == Qt::MoveAction && DropTarget(editor_, data, row, node(parent), item, target);
}

bool CalendarTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                     const QModelIndex& parent) {
    DocNode* item = nullptr;
    int target = 0;
    if (action != Qt::MoveAction || !DropTarget(editor_, data, row, node(parent), item, target))
        return false;
    editor_.setFocus(item);
    // Without a command object the drop changes nothing in the document.
    if (commands_) commands_->moveTo(item, target);
    // The model moved the row itself; the view must not remove the source.
    return false;
}

void CalendarTreeModel::refreshColours() {
    const int sections = rowCount();
    // Announces every top-level row in both columns as changed, so views re-read the colours the
    // settings now give.
    if (sections > 0) Q_EMIT dataChanged(index(0, 0), index(sections - 1, 1));
}

void CalendarTreeModel::aboutToChange(const EditChange& c) {
    switch (c.kind) {
        case EditChange::Kind::Reset:
            beginResetModel();
            break;
        case EditChange::Kind::Insert:
            // Insert and Remove cover c.count rows starting at c.row.
            beginInsertRows(indexOf(c.parent), c.row, c.row + c.count - 1);
            break;
        case EditChange::Kind::Remove:
            beginRemoveRows(indexOf(c.parent), c.row, c.row + c.count - 1);
            break;
        case EditChange::Kind::Move: {
            const QModelIndex p = indexOf(c.parent);
            // Qt counts the destination before the row is taken out, so a downward move passes one
            // past the target. For example, moving row 1 to row 3 tells Qt 4, while moving row 3
            // to row 1 tells it 1.
            beginMoveRows(p, c.row, c.row, p,
                          c.destination > c.row ? c.destination + 1 : c.destination);
            break;
        }
        // A Record change alters no structure, so only changed() reports it.
        case EditChange::Kind::Record:
            break;
    }
}

// Each case closes the begin call that aboutToChange made for the same change, so the editor must
// send the two in pairs.
void CalendarTreeModel::changed(const EditChange& c) {
    switch (c.kind) {
        case EditChange::Kind::Reset:
            endResetModel();
            break;
        case EditChange::Kind::Insert:
            endInsertRows();
            break;
        case EditChange::Kind::Remove:
            endRemoveRows();
            break;
        case EditChange::Kind::Move:
            endMoveRows();
            break;
        case EditChange::Kind::Record: {
            // The record shows in the item's row and greys its parameters.
            Q_EMIT dataChanged(indexOf(c.parent, 0), indexOf(c.parent, 1));
            const int n = c.parent->childCount();
            if (n > 0)
                Q_EMIT dataChanged(index(0, 0, indexOf(c.parent)),
                                   index(n - 1, 1, indexOf(c.parent)));
            break;
        }
    }
}

}  // namespace dw
