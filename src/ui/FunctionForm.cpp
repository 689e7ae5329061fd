/*
 * Runs the Function dialog: a list of calculation functions above a two-column tree of the chosen
 * function's parameters and their values. FunctionRowsModel holds the parameter rows.
 * FunctionValueDelegate gives each value cell a combo box chosen by the parameter's type and
 * writes every text change straight into the row. FunctionTree opens that editor on a click or on
 * Return, Enter or Space. edit() loads the given rows, runs the dialog modally and, once Ok passes
 * CheckFunctionRows, answers a Name row followed by the parameter rows.
 */
#include "FunctionForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ComponentSchemas.h"
#include "ItemDialogParts.h"
#include "ItemDialogRules.h"
#include "MessageSink.h"

namespace dw {

namespace {

// Editors are found by this object name: EditorOf walks up from a part until it meets a widget
// with it.
const QString kEditorName = QStringLiteral("ValueEditor");
// The editor keeps the row it edits under this name.
const char* const kIndexProperty = "rowIndex";

// The editor an editor's part (its list, line edit or button) belongs to.
QWidget* EditorOf(QObject* part) {
    // Starts at the part itself and answers null when no ancestor is an editor.
    for (QWidget* w = qobject_cast<QWidget*>(part); w; w = w->parentWidget())
        if (w->objectName() == kEditorName) return w;
    return nullptr;
}

// True when widget is container or one of its descendants; a null widget answers false.
bool IsInside(const QWidget* widget, const QWidget* container) {
    for (; widget; widget = widget->parentWidget())
        if (widget == container) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// The rows.

void FunctionRowsModel::setRows(ItemRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const TParamRec* FunctionRowsModel::row(int index) const {
    // Answers null out of range, so callers use it as their bounds check.
    return index >= 0 && index < static_cast<int>(rows_.size()) ? &rows_[index] : nullptr;
}

int FunctionRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FunctionRowsModel::columnCount(const QModelIndex& parent) const {
    // Column 0 is the parameter name, column 1 its value.
    return parent.isValid() ? 0 : 2;
}

QVariant FunctionRowsModel::data(const QModelIndex& index, int role) const {
    const TParamRec* r = row(index.row());
    if (!r || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // Any column other than 0 shows the value.
    return index.column() == 0 ? r->pname : r->pvalue;
}

QVariant FunctionRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("Parameter") : QStringLiteral("Value / Variable");
}

Qt::ItemFlags FunctionRowsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the value column can be edited; names stay fixed.
    if (index.column() == 1) f |= Qt::ItemIsEditable;
    return f;
}

bool FunctionRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Rejects other roles, the name column and rows that do not exist.
    if (role != Qt::EditRole || index.column() != 1 || !row(index.row())) return false;
    QString& target = rows_[index.row()].pvalue;
    const QString text = value.toString();
    // Unchanged text answers true without dataChanged, so the editor's own writes do not cause
    // needless refreshes.
    if (target == text) return true;
    target = text;
    Q_EMIT dataChanged(index, index);
    return true;
}

// ---------------------------------------------------------------------------
// The value editor.

FunctionValueDelegate::FunctionValueDelegate(const ItemDialogContext& context, QObject* parent)
    : QStyledItemDelegate(parent), ctx_(context) {}

QWidget* FunctionValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const {
    // With any other model, or a row that is gone, the view gets no editor.
    const auto* model = qobject_cast<const FunctionRowsModel*>(index.model());
    const TParamRec* row = model ? model->row(index.row()) : nullptr;
    if (!row) return nullptr;
    // The editor's list and editability follow the parameter type and the dialog's locals; an
    // unknown type reports an error and opens nothing.
    const std::optional<FunctionValueEditor> kind = FunctionValueEditorFor(row->ptype, ctx_.locals);
    if (!kind) {
        ctx_.sink.error(UnknownTypeMessage(row->ptype));
        return nullptr;
    }
    // The container carries kEditorName, which lets the event filter map a combo, line edit or
    // button back to its editor.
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
    // Focus given to the editor goes to the combo.
    editor->setFocusProxy(combo);
    // The delegate watches the combo and its line edit for closing keys and loss of focus.
    combo->installEventFilter(const_cast<FunctionValueDelegate*>(this));
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(const_cast<FunctionValueDelegate*>(this));

    // Every change of the text goes into the row at once.
    const QPersistentModelIndex at(index);
    // A persistent index follows the row through model changes and turns invalid if the row is
    // gone, which the store lambda checks.
    editor->setProperty(kIndexProperty, QVariant::fromValue(at));
    auto* rows = const_cast<QAbstractItemModel*>(index.model());
    auto store = [rows, at](const QString& text) {
        if (at.isValid()) rows->setData(at, text);
    };
    // Both signals are needed: one fires on picking from the list, the other on typing.
    QObject::connect(combo, &QComboBox::currentTextChanged, editor, store);
    QObject::connect(combo, &QComboBox::editTextChanged, editor, store);

    if (kind->variableButton) {
        auto* button = new QPushButton(QStringLiteral("v"), editor);
        button->setObjectName(QStringLiteral("VButton"));
        button->setToolTip(QStringLiteral("Show variable list"));
        button->setAccessibleName(QStringLiteral("Show variable list"));
        button->setAutoDefault(false);
        // The button is square: its width equals the combo's height.
        button->setFixedWidth(combo->sizeHint().height());
        // Without a pickVariable callback the button shows but cannot be pressed.
        button->setEnabled(bool(ctx_.pickVariable));
        button->installEventFilter(const_cast<FunctionValueDelegate*>(this));
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, editor,
                         [this, editor, at] { pickVariable(editor, at); });
    }
    return editor;
}

void FunctionValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("PCombo"));
    if (!combo) return;
    const QString value = index.data(Qt::EditRole).toString();
    // A signal blocker keeps ShowInList's change from being written back through the store lambda.
    if (combo->currentText() == value) return;  // its own change coming back
    const QSignalBlocker block(combo);
    ShowInList(combo, value);
}

void FunctionValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("PCombo"));
    // A fixed list with no current item writes nothing, so the row keeps its value.
    if (!combo || (!combo->isEditable() && combo->currentIndex() < 0)) return;  // nothing chosen
    model->setData(index, ListText(combo));
}

void FunctionValueDelegate::updateEditorGeometry(QWidget* editor,
                                                 const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const {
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
    // Commit comes before close so setModelData writes the combo's text while the editor still
    // exists.
    Q_EMIT self->commitData(editor);
    Q_EMIT self->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FunctionValueDelegate::pickVariable(QWidget* editor, const QPersistentModelIndex& at) const {
    QWidget* view = editor->parentWidget();
    const QString current = at.data(Qt::EditRole).toString();
    // The value is read and the editor closed before the picker opens, so a picked value is not
    // overwritten by the editor's own commit.
    close(editor);
    if (view) view->setFocus();
    if (!ctx_.pickVariable) return;
    // The choice is stored only if the picker answered and the row still exists.
    if (std::optional<QString> picked = ctx_.pickVariable(view, current); picked && at.isValid())
        const_cast<QAbstractItemModel*>(at.model())->setData(at, *picked);
}

bool FunctionValueDelegate::eventFilter(QObject* watched, QEvent* event) {
    QWidget* editor = EditorOf(watched);
    // Events of the editor container itself, or of widgets outside any editor, go to the base
    // filter.
    if (!editor || watched == editor) return QStyledItemDelegate::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool button = qobject_cast<QPushButton*>(watched) != nullptr;
        // Escape closes from any part; Return and Enter close only from the combo, so on the
        // button they still press it.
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
    // Other events pass on unhandled.
    return false;
}

// ---------------------------------------------------------------------------
// The tree.

FunctionTree::FunctionTree(QWidget* parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("PTree"));
    setAccessibleName(QStringLiteral("Parameters"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // No built-in triggers: column 1 editors open only by the click handler below and by
    // keyPressEvent.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == 1) edit(index);
    });
}

void FunctionTree::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Return, Enter or Space on a value cell opens its editor when none is open; elsewhere the
    // keys go on as usual.
    if (opens && state() != EditingState && currentIndex().column() == 1) {
        edit(currentIndex());
        event->accept();  // not the dialog's Ok
        return;
    }
    QTreeView::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// The dialog.

TFunctionForm::TFunctionForm(const ItemDialogContext& context, QWidget* parent)
    : QDialog(parent),
      ctx_(context),
      functions_(MakeList(QStringLiteral("CalcFunction"), FunctionNames(), false)),
      model_(new FunctionRowsModel(this)),
      tree_(new FunctionTree(this)) {
    setObjectName(QStringLiteral("FunctionForm"));
    setWindowTitle(QStringLiteral("Function"));
    functions_->setAccessibleName(QStringLiteral("Function"));
    functions_->setMaxVisibleItems(24);
    tree_->setModel(model_);
    tree_->setItemDelegateForColumn(1, new FunctionValueDelegate(ctx_, tree_));
    tree_->header()->setStretchLastSection(true);
    tree_->header()->resizeSection(0, 125);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(functions_);
    layout->addWidget(tree_, 1);
    // Ok runs okClicked instead of accepting at once.
    layout->addLayout(DialogButtons(
        this, [this] { okClicked(); }, QStringLiteral("Function.htm#functionref"), ctx_.showHelp));
    resize(406, 381);

    functions_->setCurrentIndex(0);
    // The first function's rows are loaded by hand before the signal is connected, so the tree is
    // never empty.
    functionChosen();
    connect(functions_, &QComboBox::currentIndexChanged, this, [this] { functionChosen(); });
}

void TFunctionForm::functionChosen() {
    function_ = ListText(functions_);
    model_->setRows(FunctionDialogRows(function_));
}

void TFunctionForm::load(const ItemRows& rows, const QString& focusName) {
    const QString name = RowValue(rows, u"Name");
    // Exact, case-sensitive match; an unknown name gives -1, the list shows nothing and function_
    // keeps the name as given.
    const int index = functions_->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    {
        // Blocked so that functionChosen does not replace the rows about to be built here.
        const QSignalBlocker block(functions_);
        functions_->setCurrentIndex(index);
    }
    function_ = index >= 0 ? functions_->itemText(index) : name;
    ItemRows shown = FunctionDialogRows(function_);
    // The shown rows are the function's own, with values taken from rows by name.
    TakeValuesByName(shown, rows);
    model_->setRows(std::move(shown));

    // The value cell of the row named focusName gets focus and selection; without such a row the
    // function list takes focus.
    for (int i = 0; i < model_->rowCount(); ++i) {
        if (model_->row(i)->pname != focusName) continue;
        const QModelIndex at = model_->index(i, 1);
        tree_->setCurrentIndex(at);
        tree_->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
        tree_->scrollTo(at);
        tree_->setFocus();
        return;
    }
    tree_->setCurrentIndex({});
    functions_->setFocus();
}

bool TFunctionForm::edit(ItemRows& rows, const QString& focusName) {
    load(rows, focusName);
    if (exec() != QDialog::Accepted) return false;
    // rows is changed only on Ok, to a Name row holding the function followed by the parameter
    // rows.
    ItemRows result = {{false, ParamKind::Text, QStringLiteral("Name"), function_}};
    result.insert(result.end(), model_->rows().begin(), model_->rows().end());
    rows = std::move(result);
    return true;
}

void TFunctionForm::okClicked() {
    // An empty answer means the rows pass; otherwise the error is shown and the dialog stays open.
    const QString problem = CheckFunctionRows(model_->rows());
    if (problem.isEmpty())
        accept();
    else
        ctx_.sink.error(problem);
}

}  // namespace dw
