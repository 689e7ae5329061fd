/*
 * Edits the value column of the Function dialog's tree with a compound editor: a list, plain or
 * editable as FunctionValueEditorFor decides, and optionally a button that opens the context's
 * variable picker. Each change of the text is written into the model at once, so closing the
 * editor never loses what was typed. The delegate filters the key and focus events of the editor's
 * parts itself and closes editors through close, which commits and closes only while the view
 * still holds that editor. FunctionTree opens editors only on a click on column 1 or on Return,
 * Enter or Space.
 */
#include "ui/itemdialogs/FunctionValueDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MessageSink.h"
#include "document/ComponentSchemas.h"
#include "script/ItemDialogRules.h"
#include "ui/common/ItemDialogParts.h"

namespace dw {

namespace {

// EditorOf finds the outer editor widget by this name, starting from any of its parts.
const QString kEditorName = QStringLiteral("ValueEditor");
// The editor keeps the row it edits under this name.
const char* const kIndexProperty = "rowIndex";

// The editor an editor's part (its list, line edit or button) belongs to.
QWidget* EditorOf(QObject* part) {
    // A non-widget object gives null at once; a widget outside every editor walks up to the top
    // and gives null.
    for (QWidget* w = qobject_cast<QWidget*>(part); w; w = w->parentWidget())
        if (w->objectName() == kEditorName) return w;
    return nullptr;
}

bool IsInside(const QWidget* widget, const QWidget* container) {
    // Also true when the widget is the container itself; a null widget, such as no focus widget at
    // all, counts as outside.
    for (; widget; widget = widget->parentWidget())
        if (widget == container) return true;
    return false;
}

}  // namespace

FunctionValueDelegate::FunctionValueDelegate(const ItemDialogContext& context, QObject* parent)
    : QStyledItemDelegate(parent), ctx_(context) {}

QWidget* FunctionValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    // Any other model gives no editor.
    const auto* model = qobject_cast<const FunctionRowsModel*>(index.model());
    const TParamRec* row = model ? model->row(index.row()) : nullptr;
    if (!row) return nullptr;
    const std::optional<FunctionValueEditor> kind = FunctionValueEditorFor(row->ptype, ctx_.locals);
    // An unknown type is reported, and the cell stays unedited because no editor is made.
    if (!kind) {
        ctx_.sink.error(UnknownTypeMessage(row->ptype));
        return nullptr;
    }
    auto* editor = new QWidget(parent);
    editor->setObjectName(kEditorName);
    editor->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QComboBox* combo = MakeList(QStringLiteral("PCombo"), kind->list, kind->editable);
    combo->setAccessibleName(row->pname);
    // A text field: no list to drop down.
    if (kind->list.isEmpty())
        combo->setStyleSheet(QStringLiteral(
            "QComboBox { padding-right: 2px; } QComboBox::drop-down { width: 0px; border: none; } "
            "QComboBox::down-arrow { image: none; width: 0px; }"));
    layout->addWidget(combo, 1);
    // The view focuses the outer editor, and the proxy passes that focus on to the list.
    editor->setFocusProxy(combo);
    // The parts are filtered, not the outer editor; eventFilter hands the outer editor's own
    // events to the base class.
    combo->installEventFilter(const_cast<FunctionValueDelegate*>(this));
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(const_cast<FunctionValueDelegate*>(this));

    // Every change of the text goes into the row at once.
    const QPersistentModelIndex at(index);
    // The persistent index becomes invalid when setRows resets the model, and store then writes
    // nothing.
    editor->setProperty(kIndexProperty, QVariant::fromValue(at));
    auto* rows = const_cast<QAbstractItemModel*>(index.model());
    auto store = [rows, at](const QString& text) {
        if (at.isValid()) rows->setData(at, text);
    };
    // currentTextChanged covers picking an entry and editTextChanged covers typing; when both fire
    // for one change, the second write finds the text unchanged and is dropped by the model.
    QObject::connect(combo, &QComboBox::currentTextChanged, editor, store);
    QObject::connect(combo, &QComboBox::editTextChanged, editor, store);

    if (kind->variableButton) {
        auto* button = new QPushButton(QStringLiteral("v"), editor);
        button->setObjectName(QStringLiteral("VButton"));
        button->setToolTip(tr("Show variable list"));
        button->setAccessibleName(tr("Show variable list"));
        button->setAutoDefault(false);
        // Square: as wide as the list is tall.
        button->setFixedWidth(combo->sizeHint().height());
        // Disabled when the context offers no picker.
        button->setEnabled(bool(ctx_.pickVariable));
        button->installEventFilter(const_cast<FunctionValueDelegate*>(this));
        layout->addWidget(button);
        // The editor is the connection's context, so the connection ends when the editor is
        // deleted.
        QObject::connect(button, &QPushButton::clicked, editor,
                         [this, editor, at] { pickVariable(editor, at); });
    }
    return editor;
}

void FunctionValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("PCombo"));
    if (!combo) return;
    const QString value = index.data(Qt::EditRole).toString();
    // Each keystroke's write makes the model emit dataChanged, which calls back here; leaving an
    // equal text alone keeps the cursor where it is.
    if (combo->currentText() == value) return;  // its own change coming back
    // Blocked so that showing the value does not fire the text signals and write it straight back.
    const QSignalBlocker block(combo);
    ShowInList(combo, value);
}

void FunctionValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("PCombo"));
    // A plain list with no entry chosen, as when the stored value is not among its entries, leaves
    // the model's value as it is.
    if (!combo || (!combo->isEditable() && combo->currentIndex() < 0)) return;  // nothing chosen
    model->setData(index, ListText(combo));
}

void FunctionValueDelegate::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const {
    // The editor covers exactly the cell's rectangle.
    editor->setGeometry(option.rect);
}

QSize FunctionValueDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    // Rows are as tall as the editor, which opens without moving them.
    static const int editorHeight = QComboBox().sizeHint().height();
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), editorHeight));
    return size;
}

void FunctionValueDelegate::close(QWidget* editor) const {
    // Once the view has let go of an editor (on a move to another row, say)
    // the focus leaving it closes nothing more.
    auto* view = qobject_cast<QAbstractItemView*>(
        editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr);
    const auto at = editor->property(kIndexProperty).value<QPersistentModelIndex>();
    if (!view || view->indexWidget(at) != editor) return;
    auto* self = const_cast<FunctionValueDelegate*>(this);
    // commitData comes first, so setModelData runs before the view closes and releases the editor.
    Q_EMIT self->commitData(editor);
    Q_EMIT self->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FunctionValueDelegate::pickVariable(QWidget* editor, const QPersistentModelIndex& at) const {
    // The view and the current value are taken before close, because the editor is released by it.
    QWidget* view = editor->parentWidget();
    const QString current = at.data(Qt::EditRole).toString();
    close(editor);
    if (view) view->setFocus();
    if (!ctx_.pickVariable) return;
    // No result, as on a cancelled pick, changes nothing; a picked name is written only while the
    // row still exists.
    if (std::optional<QString> picked = ctx_.pickVariable(view, current); picked && at.isValid())
        const_cast<QAbstractItemModel*>(at.model())->setData(at, *picked);
}

bool FunctionValueDelegate::eventFilter(QObject* watched, QEvent* event) {
    QWidget* editor = EditorOf(watched);
    // Events of the outer editor, and of objects in no editor, go to the base filter unchanged.
    if (!editor || watched == editor) return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool button = qobject_cast<QPushButton*>(watched) != nullptr;
        // Escape closes from any part; Return and Enter close only from the list or its line edit,
        // so on the button they still press it. Returning true keeps the key from reaching the
        // dialog's Ok.
        if (key == Qt::Key_Escape || (!button && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
            // Closing keeps what was typed: every change is in the row already.
            QWidget* view = editor->parentWidget();
            close(editor);
            if (view) view->setFocus();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
               !IsInside(QApplication::focusWidget(), editor)) {
        close(editor);
    }
    // Returning false lets the part handle the event as usual.
    return false;
}

FunctionTree::FunctionTree(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("PTree"));
    setAccessibleName(tr("Parameters"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers, editing starts only from the click handler below and keyPressEvent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A single click on a value cell opens its editor at once.
        if (index.column() == 1) edit(index);
    });
}

void FunctionTree::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // While an editor is open, these keys go on to the tree's own handling, as do keys on the name
    // column.
    if (opens && state() != EditingState && currentIndex().column() == 1) {
        edit(currentIndex());
        event->accept();  // not the dialog's Ok
        return;
    }
    QTreeView::keyPressEvent(event);
}

}  // namespace dw
