/*
 * Edits an item's parameter rows in a two-column tree. Instead of Qt's delegate editing, it lays a
 * single line edit or combo box, plus optional buttons, over the Value cell of the focused row.
 * edit() points the model at the caller's rows, runs the dialog modally, and restores a copy of
 * the rows unless Ok was pressed. Each keystroke is written into the rows through the model, whose
 * dataChanged updates the preview and calls the onRowsChanged callback. openEditor, placeEditor
 * and closeEditor keep the overlay widgets, editingRow_ and the row heights in step. geometry_
 * records size, position and maximized state as they change and is written to the store on
 * destruction.
 */
#include "ui/parameters/ParameterEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ParamEditing.h"
#include "ui/common/WindowPlacement.h"
#include "ui/events/EventFileSelectionDialog.h"
#include "ui/parameters/ParamRowsModel.h"
#include "ui/parameters/ValuePreview.h"
#include "ui/parameters/VariablePicker.h"

namespace dw {

namespace {

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

ColorValue ToColorValue(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

// Draws the grid lines between cells, and gives the row being edited in
// place the height of its editor.
class ParamDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // When it is unset or returns 0, the standard height from the base class is kept, since the
    // larger of the two is used.
    std::function<int(const QModelIndex&)> editorHeight;  // 0: the normal height

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class paints first; each cell then adds its bottom and right edge in the
        // Midlight colour, which together draw a grid.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        const QRect r = option.rect;
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (editorHeight) size.setHeight(std::max(size.height(), editorHeight(index)));
        return size;
    }
    // Exposes the protected sizeHintChanged so code outside the delegate can ask the view to
    // re-measure a row.
    void rowHeightChanged(const QModelIndex& index) { Q_EMIT sizeHintChanged(index); }
};

// Lays the rows out again at once (the view would wait for the event loop),
// so the editor can be placed over the row's new height.
void RelayoutRow(QTreeView* tree, const QModelIndex& index) {
    // The cast assumes the tree's delegate is the ParamDelegate installed in the ParameterEditor
    // constructor.
    static_cast<ParamDelegate*>(tree->itemDelegate())->rowHeightChanged(index);
    tree->doItemsLayout();
}

}  // namespace

// The tree of parameters: Enter or Space opens the value's editor in the
// Value column and opens or closes a group in the Parameter column.
class ParamTreeView : public QTreeView {
  public:
    ParamTreeView(ParameterEditor* form, QWidget* parent) : QTreeView(parent), form_(form) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsEnterKey(event->key()) || event->key() == Qt::Key_Space) {
            const QModelIndex current = currentIndex();
            // Enter or Space on a Value cell opens its editor; on a Parameter cell it toggles that
            // row's node. With no current index, the key is still consumed.
            if (current.column() == ParamRowsModel::ValueColumn) {
                form_->openEditor();
            } else if (current.isValid()) {
                const QModelIndex node = current.siblingAtColumn(0);
                setExpanded(node, !isExpanded(node));
            }
            event->accept();  // not the dialog's Ok
            return;
        }
        QTreeView::keyPressEvent(event);
    }

  private:
    ParameterEditor* form_;
};

// The value preview: draws the focused value as its kind asks, anew on
// every change and resize.
class ValuePreviewPanel : public QFrame {
  public:
    explicit ValuePreviewPanel(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    void show(ParamKind kind, const QString& text) {
        kind_ = kind;
        text_ = text;
        update();
    }
    const QString& text() const { return text_; }
    QImage render() const {
        // A zero-size contents rect would make a null image, so the image is at least 1 by 1.
        QImage image(contentsRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        PreviewPanelLook look;
        // The colours come from the widget's palette so the preview matches the window around it.
        look.panelColor = ToColorValue(palette().color(QPalette::Window));
        look.textColor = ToColorValue(palette().color(QPalette::WindowText));
        look.font = font();
        DrawValuePreview(image, kind_, text_, look);
        return image;
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        // The image is rendered again on every paint, so its size always follows the panel's
        // current contents rect.
        painter.drawImage(contentsRect().topLeft(), render());
    }

  private:
    ParamKind kind_ = ParamKind::Text;
    QString text_;
};

ParameterEditor::ParameterEditor(ParameterEditorContext context, QWidget* parent)
    : QDialog(parent), ctx_(std::move(context)) {
    setObjectName(QStringLiteral("ParamForm"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    geometry_ = ReadWindowGeometry(ctx_.store, QStringLiteral("Param"));
    // A stored width or height of zero or less, e.g. the first run, falls back to the default
    // size.
    if (geometry_.width > 0 && geometry_.height > 0)
        resize(geometry_.width, geometry_.height);
    else
        resize(394, 408);

    model_ = new ParamRowsModel(this);
    tree_ = new ParamTreeView(this, this);
    tree_->setObjectName(QStringLiteral("PTree"));
    tree_->setAccessibleName(tr("Parameters"));
    tree_->setModel(model_);
    auto* delegate = new ParamDelegate(tree_);
    // Every row is as tall as the tallest editor, so that opening one on a
    // row moves no other row: the next click lands where it was aimed.
    delegate->editorHeight = [this](const QModelIndex&) {
        // The delegate is installed before buildEditors() creates edit_ and combo_; until then
        // this returns 0 and rows keep their normal height.
        return edit_ && combo_ ? std::max(edit_->sizeHint().height(), combo_->sizeHint().height())
                               : 0;
    };
    tree_->setItemDelegate(delegate);
    tree_->setIndentation(12);
    tree_->setRootIsDecorated(true);
    // Row heights come from the delegate's sizeHint, so the view must not assume they are all
    // equal.
    tree_->setUniformRowHeights(false);
    tree_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own editors stay off; openEditor shows the overlay widgets instead.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setExpandsOnDoubleClick(true);
    // The Value column takes what the Parameter column leaves, so the tree
    // never scrolls sideways and the editor's buttons stay in view.
    tree_->header()->setStretchLastSection(true);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setColumnWidth(ParamRowsModel::ParameterColumn, 150);
    // The viewport's resizes are caught in eventFilter to move an open editor onto its cell again.
    tree_->viewport()->installEventFilter(this);
    buildEditors();

    typePanel_ = new QLabel(this);
    typePanel_->setObjectName(QStringLiteral("TypePanel"));
    typePanel_->setAccessibleName(tr("Parameter type"));
    typePanel_->setFixedWidth(102);
    typePanel_->setAlignment(Qt::AlignCenter);
    typePanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    valuePanel_ = new ValuePreviewPanel(this);
    valuePanel_->setObjectName(QStringLiteral("ValuePanel"));
    valuePanel_->setAccessibleName(tr("Value preview"));
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(typePanel_);
    previewRow->addWidget(valuePanel_, 1);
    typePanel_->setFixedHeight(40);
    valuePanel_->setFixedHeight(40);

    buttonPanel_ = new QWidget(this);
    okBtn_ = new QPushButton(tr("Ok"), buttonPanel_);
    okBtn_->setObjectName(QStringLiteral("OkBtn"));
    okBtn_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), buttonPanel_);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // Only Ok is the default button, so Enter outside an editor accepts the dialog rather than
    // cancelling or opening help.
    cancel->setAutoDefault(false);
    helpBtn_ = new QPushButton(tr("Help"), buttonPanel_);
    helpBtn_->setObjectName(QStringLiteral("HelpBtn"));
    helpBtn_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(buttonPanel_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(okBtn_);
    buttons->addWidget(cancel);
    buttons->addWidget(helpBtn_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(previewRow);
    layout->addWidget(buttonPanel_);

    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpBtn_, &QPushButton::clicked, this, [this] {
        // edit() also disables the button when no help handler is set.
        if (ctx_.showHelp) ctx_.showHelp(helpTopic_);
    });
    // On the press, not the click: closing another row's editor changes the
    // row heights under the mouse before the button is released.
    connect(tree_, &QTreeView::pressed, this, [this](const QModelIndex& index) {
        if (index.column() == ParamRowsModel::ValueColumn) openEditor();
    });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // The value is already in the rows, so moving to another row just hides the editor and
        // leaves the focus where the user put it.
        closeEditor(false);
        updatePreview();
    });
    // Expanding or collapsing moves the rows below, which would leave the editor over the wrong
    // cell.
    connect(tree_, &QTreeView::expanded, this, [this] { closeEditor(false); });
    connect(tree_, &QTreeView::collapsed, this, [this] { closeEditor(false); });
    // Column resizes and scrolling move the cell, so the editor is placed again each time.
    connect(tree_->header(), &QHeaderView::sectionResized, this, &ParameterEditor::placeEditor);
    connect(tree_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ParameterEditor::placeEditor);
    connect(tree_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ParameterEditor::placeEditor);
    // Covers every value write, including those from typing, pickers, variables and colour
    // normalisation in accept().
    connect(model_, &QAbstractItemModel::dataChanged, this, &ParameterEditor::valuesChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Entering the Ok / Cancel / Help panel ends editing.
        if (editorOpen() && now && buttonPanel_->isAncestorOf(now)) closeEditor(false);
    });
}

ParameterEditor::~ParameterEditor() {
    // The geometry kept by the move, resize and change handlers is saved only here.
    WriteWindowGeometry(ctx_.store, QStringLiteral("Param"), geometry_);
}

void ParameterEditor::buildEditors() {
    QWidget* viewport = tree_->viewport();
    // The editor widgets are children of the viewport so that visualRect's coordinates place them
    // directly.
    edit_ = new QLineEdit(viewport);
    edit_->setObjectName(QStringLiteral("PEdit"));
    edit_->setAccessibleName(tr("Value"));
    edit_->hide();
    // Filtered so that Escape and Enter close the editor in eventFilter.
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, &ParameterEditor::editorTextChanged);

    combo_ = new QComboBox(viewport);
    combo_->setObjectName(QStringLiteral("PCombo"));
    combo_->setAccessibleName(tr("Value"));
    combo_->setMaxVisibleItems(16);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->hide();
    combo_->installEventFilter(this);
    connect(combo_, &QComboBox::currentTextChanged, this, &ParameterEditor::editorTextChanged);
    // Both signals are needed: currentTextChanged covers choosing a list entry, and
    // editTextChanged covers typing in an editable combo.
    connect(combo_, &QComboBox::editTextChanged, this, &ParameterEditor::editorTextChanged);

    pickBtn_ = new QPushButton(QStringLiteral("<"), viewport);
    pickBtn_->setObjectName(QStringLiteral("PButton"));
    pickBtn_->setAccessibleName(tr("Choose value"));
    pickBtn_->setAutoDefault(false);
    pickBtn_->hide();
    pickBtn_->installEventFilter(this);
    connect(pickBtn_, &QPushButton::clicked, this, &ParameterEditor::pickValue);

    varBtn_ = new QPushButton(QStringLiteral("v"), viewport);
    varBtn_->setObjectName(QStringLiteral("VButton"));
    varBtn_->setToolTip(tr("Show variable list"));
    varBtn_->setAccessibleName(tr("Show variable list"));
    varBtn_->setAutoDefault(false);
    varBtn_->hide();
    varBtn_->installEventFilter(this);
    connect(varBtn_, &QPushButton::clicked, this, &ParameterEditor::pickVariable);
}

bool ParameterEditor::edit(ItemRows& rows, const QString& caption, const QString& focusName,
                           const QString& helpTopic,
                           const std::function<void(const ItemRows&)>& onRowsChanged) {
    // This copy is what Cancel restores, since the rows are changed in place while the dialog is
    // open.
    const ItemRows original = rows;
    rows_ = &rows;
    onRowsChanged_ = onRowsChanged;
    helpTopic_ = helpTopic;
    setWindowTitle(caption);
    helpBtn_->setEnabled(static_cast<bool>(ctx_.showHelp));

    // Any editor left from an earlier call is closed before the model moves to the new rows, so
    // editingRow_ cannot index into them.
    closeEditor(false);
    model_->setRows(&rows);
    // The Ok button keeps the focus unless focusName names a row; such a row is then made current,
    // scrolled to and given the focus.
    okBtn_->setFocus();
    const QModelIndex focus = model_->find(focusName, ParamRowsModel::ValueColumn);
    if (focus.isValid()) {
        tree_->setCurrentIndex(focus);
        tree_->scrollTo(focus);
        tree_->setFocus();
    }
    updatePreview();
    place();
    if (geometry_.maximized) setWindowState(windowState() | Qt::WindowMaximized);

    // Blocks until Ok, Cancel or close; accept() may keep the dialog open when a colour is
    // refused.
    const bool accepted = exec() == QDialog::Accepted;
    closeEditor(false);
    // The model and the callback drop the rows before any restore, so restoring the copy neither
    // reaches the views nor calls onRowsChanged.
    model_->setRows(nullptr);
    rows_ = nullptr;
    onRowsChanged_ = {};
    if (!accepted) rows = original;
    return accepted;
}

// Is -1 when the tree has no current index.
int ParameterEditor::focusedRow() const {
    return model_->rowOf(tree_->currentIndex());
}

void ParameterEditor::openEditor() {
    // Closing first lets a repeated open on the same row reload it from the stored value; it also
    // returns the focus to the tree if no editor opens.
    closeEditor(true);
    const int row = focusedRow();
    if (row < 0) return;
    const TParamRec& rec = (*rows_)[row];
    editingStyle_ = EditorStyleFor(rec.ptype);
    // A kind without an editor style gets an error message and no editor.
    if (!editingStyle_) {
        ctx_.sink.error(UnknownParamTypeMessage(rec.ptype));
        return;
    }
    using Field = ParamEditorStyle::Field;
    if (editingStyle_->field == Field::None) return;

    // Set while the field is filled so editorTextChanged ignores the signals that filling fires
    // and writes nothing back.
    loadingEditor_ = true;
    if (editingStyle_->field == Field::Text) {
        edit_->setText(rec.pvalue);
    } else {
        combo_->clear();
        combo_->setEditable(editingStyle_->field == Field::EditableList);
        // An editable combo has a line edit, which receives the keys, so it needs the event filter
        // too.
        if (QLineEdit* line = combo_->lineEdit()) line->installEventFilter(this);
        const QStringList entries =
            editingStyle_->fontList ? QFontDatabase::families() : editingStyle_->list;
        combo_->addItems(entries);
        // indexOf gives -1 for a value not in the list; setCurrentIndex(-1) then clears the
        // selection, and an editable combo shows the value as text.
        const int entry = static_cast<int>(entries.indexOf(rec.pvalue));
        combo_->setCurrentIndex(entry);
        if (entry < 0 && combo_->isEditable()) combo_->setEditText(rec.pvalue);
    }
    loadingEditor_ = false;

    // placeEditor finds the cell through editingRow_, so it is set before the relayout and the
    // placing.
    editingRow_ = row;
    RelayoutRow(tree_, model_->indexOfRow(row, ParamRowsModel::ValueColumn));
    placeEditor();
    QWidget* field = editingStyle_->field == Field::Text ? static_cast<QWidget*>(edit_) : combo_;
    field->show();
    // The buttons are shown after placeEditor has given them their geometry.
    pickBtn_->setVisible(editingStyle_->picker != ParamEditorStyle::Picker::None);
    varBtn_->setVisible(editingStyle_->variables);
    field->setFocus();
}

// The buttons are square, as tall as the row, and are cut from the cell's right end. Example: a
// cell at x 150, 200 wide, 24 tall, with both buttons: the variable button covers 326 to 349, the
// picker 302 to 325, and the field gets 150 to 301, i.e. 152 wide.
void ParameterEditor::placeEditor() {
    if (!editorOpen()) return;
    QRect cell = tree_->visualRect(model_->indexOfRow(editingRow_, ParamRowsModel::ValueColumn));
    const int side = cell.height();
    if (editingStyle_->variables) {
        varBtn_->setGeometry(cell.right() - side + 1, cell.top(), side, side);
        cell.setRight(cell.right() - side);
    }
    if (editingStyle_->picker != ParamEditorStyle::Picker::None) {
        pickBtn_->setGeometry(cell.right() - side + 1, cell.top(), side, side);
        cell.setRight(cell.right() - side);
    }
    edit_->setGeometry(cell);
    // Both widgets get the geometry; only the one the style shows is visible.
    combo_->setGeometry(cell);
}

void ParameterEditor::closeEditor(bool focusTree) {
    // Nothing needs to be committed here: the value was written to the rows as it was typed or
    // picked.
    if (editorOpen()) {
        const int row = editingRow_;
        editingRow_ = -1;
        edit_->hide();
        combo_->hide();
        pickBtn_->hide();
        varBtn_->hide();
        // The row gets its height back when the view next lays out: a click
        // that moved the focus here is still finding its row.
        static_cast<ParamDelegate*>(tree_->itemDelegate())
            ->rowHeightChanged(model_->indexOfRow(row, ParamRowsModel::ValueColumn));
    }
    if (focusTree) tree_->setFocus();
}

QString ParameterEditor::editorText() const {
    // With no style yet, the combo is read.
    if (editingStyle_ && editingStyle_->field == ParamEditorStyle::Field::Text)
        return edit_->text();
    return combo_->currentText();
}

void ParameterEditor::setEditorText(const QString& text) {
    if (editingStyle_ && editingStyle_->field == ParamEditorStyle::Field::Text)
        edit_->setText(text);
    else
        combo_->setEditText(text);
}

void ParameterEditor::editorTextChanged(const QString& text) {
    // A closed editor or one being filled writes nothing.
    if (loadingEditor_ || !editorOpen()) return;
    // A colour typed as #rrggbb or a name shows on the page as it is typed;
    // Ok stores it as the calendar writes colours.
    const TParamRec* row = rows_ && editingRow_ < static_cast<int>(rows_->size())
                               ? &(*rows_)[static_cast<size_t>(editingRow_)]
                               : nullptr;
    if (row && row->ptype == ParamKind::Color) {
        const std::optional<QString> colour = ColorInputText(text);
        // Empty or unreadable colour input falls through and is stored as typed.
        if (colour && !colour->isEmpty()) {
            model_->setValue(editingRow_, *colour);
            return;
        }
    }
    model_->setValue(editingRow_, text);
}

void ParameterEditor::takePicked(const QString& value) {
    // The row is kept before closeEditor resets editingRow_.
    const int row = editingRow_;
    setEditorText(value);
    // setEditorText already wrote through editorTextChanged, possibly in a converted colour form;
    // this stores the picked text itself.
    model_->setValue(row, value);
    closeEditor(true);
    updatePreview();
}

void ParameterEditor::pickValue() {
    // Reads the field's current text rather than the stored value, so the picker starts from what
    // is typed now.
    if (!editorOpen()) return;
    using Picker = ParamEditorStyle::Picker;
    const QString text = editorText();
    std::optional<QString> picked;
    switch (editingStyle_->picker) {
        case Picker::Color:
            if (const auto color = ctx_.dialogs.color(this, ColorDialogStart(text)))
                picked = ColorTextOf(*color);
            break;
        case Picker::Image: {
            const QString path =
                ctx_.dialogs.openFile(this, PictureFileRequest(text, ctx_.settings.lastImageDir));
            if (!path.isEmpty()) {
                // The folder is remembered even though the stored value is only the name relative
                // to ifolder.
                ctx_.settings.lastImageDir = FolderOfFile(path);
                picked = NameInFolder(path, ctx_.prefs.ifolder);
            }
            break;
        }
        case Picker::Events: {
            QString value = text;
            if (SelectEventFiles(this, value, ctx_.prefs, ctx_.settings, ctx_.sink)) picked = value;
            break;
        }
        case Picker::None:
            break;
    }
    if (picked) {
        takePicked(*picked);
    } else {
        // A cancelled or empty pick still closes the editor and returns the focus to the tree.
        closeEditor(true);
        updatePreview();
    }
}

void ParameterEditor::pickVariable() {
    if (!editorOpen()) return;
    // Starts from the stored value; the field's text is the same, as typing writes through.
    const std::optional<QString> picked =
        ctx_.varPicker.pick((*rows_)[editingRow_].pvalue, ctx_.users, ctx_.locals);
    if (picked) {
        takePicked(*picked);
        return;
    }
    // A cancelled pick keeps the editor open and gives the focus back to its field.
    if (editingStyle_->field == ParamEditorStyle::Field::Text)
        edit_->setFocus();
    else
        combo_->setFocus();
}

void ParameterEditor::valuesChanged() {
    updatePreview();
    if (onRowsChanged_ && rows_) onRowsChanged_(*rows_);
}

void ParameterEditor::updatePreview() {
    const int row = focusedRow();
    // With no focused row or no rows, the type and the preview are cleared.
    if (row < 0 || !rows_) {
        typePanel_->clear();
        valuePanel_->show(ParamKind::Text, QString());
        return;
    }
    const TParamRec& rec = (*rows_)[row];
    typePanel_->setText(ParamKindName(rec.ptype));
    valuePanel_->show(rec.ptype, PreviewText(rec, ctx_.resolveValue));
}

bool ParameterEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_->viewport()) {
        if (event->type() == QEvent::Resize) placeEditor();
        // Viewport events are only watched, never consumed.
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && editorOpen()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool onButton = watched == pickBtn_ || watched == varBtn_;
        // Enter on the picker or variable button is left alone so it presses the button; in the
        // fields Enter and Escape close the editor.
        if (key == Qt::Key_Escape || (!onButton && IsEnterKey(key))) {
            closeEditor(true);
            // Consumed, so Enter in a field does not also reach the default Ok button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ParameterEditor::accept() {
    closeEditor(false);
    if (rows_) {
        // Colour rows are checked in order. The first refused one is made current and the dialog
        // stays open; rows already rewritten before it keep their new value.
        for (size_t i = 0; i < rows_->size(); ++i) {
            const TParamRec& row = (*rows_)[i];
            if (row.ptype != ParamKind::Color) continue;
            QString value = row.pvalue;
            const int r = static_cast<int>(i);
            if (!TakeColorInput(value, row.pname, ctx_.sink)) {
                const QModelIndex at = model_->indexOfRow(r, ParamRowsModel::ValueColumn);
                tree_->setCurrentIndex(at);
                tree_->scrollTo(at);
                tree_->setFocus();
                return;
            }
            // Only changed values are stored, avoiding a dataChanged and a callback for rows that
            // are already in the calendar's form.
            if (value != row.pvalue) model_->setValue(r, value);
        }
    }
    QDialog::accept();
}

void ParameterEditor::place() {
    // Where the user last put it; else beside the page it edits, so the
    // page stays in view.
    const QRect available = AvailableScreenArea(parentWidget() ? parentWidget() : this);
    // PlaceWindow may shrink the size as well as move the window, so both are applied.
    if (geometry_.position) {
        const QRect there = PlaceWindow(available, size(), geometry_.position);
        resize(there.size());
        move(there.topLeft());
    } else if (ctx_.pageArea) {
        const QRect page = ctx_.pageArea();
        if (!page.isEmpty()) move(PlaceBeside(available, frameGeometry().size(), page));
    }
}

void ParameterEditor::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Only a visible window in its normal state records its position, so the position used while
    // maximized or minimized is not saved.
    if (isVisible() && !isMaximized() && !isMinimized()) geometry_.position = pos();
}

void ParameterEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Maximized and minimized sizes are skipped, so the normal size is the one restored next time.
    if (!isMaximized() && !isMinimized()) {
        geometry_.width = width();
        geometry_.height = height();
    }
}

void ParameterEditor::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Hidden windows are skipped, so closing the dialog does not clear the maximized flag.
    if (event->type() == QEvent::WindowStateChange && isVisible())
        geometry_.maximized = isMaximized();
}

}  // namespace dw
