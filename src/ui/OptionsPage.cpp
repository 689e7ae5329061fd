/*
 * Shows the calendar's user variables as a two-column table, label and current value, and lets the
 * value column be edited in place. UserVariablesModel reads its rows straight from the editor's
 * session. As an edit observer, it resets itself only when User items come, go or move; for any
 * other change it reports that every cell changed. OptionDelegate builds a combo-box editor shaped
 * by each variable's type, and writes the chosen text back through setData into the editor.
 * OptionsPage wires tree, model and delegate together, and redraws a colour or font sample
 * whenever the current row, the model or the open editor's text changes.
 */
#include "OptionsPage.h"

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

#include "CommonDialogs.h"
#include "ItemDialogParts.h"
#include "MessageSink.h"
#include "SettingsStore.h"
#include "Values.h"

namespace dw {

namespace {

// True for the types whose editor gets a "<" button that opens a picker dialog. Their combos stay
// editable, so the picked text can be shown and typed over.
bool HasPicker(const QString& type) {
    return type == QLatin1String("Color") || type == QLatin1String("Image") ||
           type == QLatin1String("Events");
}

// True for the types chosen from a fixed list. Their combo is made non-editable and filled with
// font families or with the "|"-separated picks.
bool IsList(const QString& type) {
    return type == QLatin1String("Font") || type == QLatin1String("Picklist");
}

}  // namespace

// ---------------------------------------------------------------------------

UserVariablesModel::UserVariablesModel(CalendarEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {
    // Registered so that aboutToChange and changed keep views in step with edits made anywhere;
    // the destructor unregisters.
    editor_.addObserver(this);
}

UserVariablesModel::~UserVariablesModel() {
    editor_.removeObserver(this);
}

// Returns null for any row outside the users list, so callers can pass the row of an invalid index
// (-1) and get nothing. The pointer points into the list; don't keep it across a change to the
// list.
const TUserVarRec* UserVariablesModel::user(int row) const {
    const auto& users = editor_.session().users;
    if (row < 0 || row >= static_cast<int>(users.size())) return nullptr;
    return &users[static_cast<size_t>(row)];
}

int UserVariablesModel::rowCount(const QModelIndex& parent) const {
    // Reports zero rows while a reset is open, so a view asking between beginResetModel and
    // endResetModel never reads a list that is being changed. A valid parent has no children,
    // since the table is flat.
    return parent.isValid() || resetting_ ? 0 : static_cast<int>(editor_.session().users.size());
}

int UserVariablesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant UserVariablesModel::data(const QModelIndex& index, int role) const {
    const TUserVarRec* u = user(index.row());
    if (!u || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
        return {};
    // The same text serves display, editing and tooltips: the label in column 0, the current value
    // in column 1.
    return index.column() == 0 ? u->varlabel : u->varcurrent;
}

QVariant UserVariablesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("Description") : QStringLiteral("Value");
}

Qt::ItemFlags UserVariablesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the value column can be edited; descriptions are read-only.
    if (index.column() == 1) f |= Qt::ItemIsEditable;
    return f;
}

bool UserVariablesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const TUserVarRec* u = user(index.row());
    if (!u || index.column() != 1 || role != Qt::EditRole) return false;
    const QString text = value.toString();
    // Text equal to the current value is accepted without an edit when the variable already has a
    // node, so no empty undo step is recorded. Without a varnode, the same text still goes to the
    // editor.
    if (text == u->varcurrent && u->varnode) return true;
    // The undo label is "Set " plus the variable's label, e.g. "Set Title".
    editor_.setUserVariable(index.row(), text, QStringLiteral("Set ") + u->varlabel);
    return true;
}

bool UserVariablesModel::rowsChange(const EditChange& c) const {
    // Only User items coming, going or moving change the rows; new values
    // of an item's parameters keep them.
    if (c.kind == EditChange::Kind::Reset) return true;
    // Record changes and changes without a parent item never add, remove or move rows.
    if (c.kind == EditChange::Kind::Record || !c.parent) return false;
    // Rows change only for edits directly under the top-level variables section.
    return c.parent->level() == 0 && c.parent->data.item == kVariablesSection;
}

void UserVariablesModel::aboutToChange(const EditChange& c) {
    // Opens a reset before a row-changing edit. resetting_ makes rowCount report 0 until changed()
    // ends the reset.
    if (rowsChange(c)) {
        beginResetModel();
        resetting_ = true;
    }
}

// Runs after every edit. It closes a reset opened by aboutToChange; otherwise it marks the whole
// table changed, since any value may have moved.
void UserVariablesModel::changed(const EditChange& c) {
    if (resetting_) {
        resetting_ = false;
        endResetModel();
        return;
    }
    const int rows = rowCount();
    // Skipped with no rows, where index(-1, 1) would be invalid.
    if (rows > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, 1));
}

// ---------------------------------------------------------------------------

OptionDelegate::OptionDelegate(UserVariablesModel& model, OptionsContext context, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), ctx_(std::move(context)) {}

QWidget* OptionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    // Only the value column of an existing row gets an editor. An unknown type is reported to the
    // sink and yields null, so no editor opens.
    const TUserVarRec* u = model_.user(index.row());
    if (!u || index.column() != 1) return nullptr;
    const QString type = u->vartype;
    if (!HasPicker(type) && !IsList(type) && type != QLatin1String("Text")) {
        ctx_.sink.error(QStringLiteral("Unknown type: ") + type);
        return nullptr;
    }
    // A container holding the combo, plus the "<" button for picker types. The combo is named
    // OptCombo so that the other delegate methods can find it.
    auto* editor = new QWidget(parent);
    // Filled background, so the cell's own text does not show through the editor.
    editor->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* combo = new QComboBox(editor);
    combo->setObjectName(QStringLiteral("OptCombo"));
    combo->setAccessibleName(QStringLiteral("Option value"));
    combo->setMaxVisibleItems(16);
    // Font and Picklist allow only listed entries. Text and the picker types accept free text.
    combo->setEditable(!IsList(type));
    // Typed text is never added to the combo's list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (type == QLatin1String("Font"))
        combo->addItems(QFontDatabase::families());
    else if (type == QLatin1String("Picklist"))
        combo->addItems(u->varpick.split(QLatin1Char('|')));
    layout->addWidget(combo, 1);
    // Focus given to the editor goes to the combo.
    editor->setFocusProxy(combo);
    // Keys are filtered on both the combo and its line edit, because an editable combo's
    // keystrokes arrive at the line edit. eventFilter turns Return, Enter and Escape into
    // commit-and-close.
    combo->installEventFilter(const_cast<OptionDelegate*>(this));
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(const_cast<OptionDelegate*>(this));
    if (HasPicker(type)) {
        auto* button = new QToolButton(editor);
        button->setObjectName(QStringLiteral("OptButton"));
        button->setText(QStringLiteral("<"));
        button->setAccessibleName(QStringLiteral("Choose"));
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, editor, type] { pick(editor, type); });
    }
    auto* self = const_cast<OptionDelegate*>(this);
    if (combo->isEditable()) {
        // Every keystroke emits editing, so the sample follows the typing. The value itself is
        // committed when the editor closes.
        connect(combo, &QComboBox::editTextChanged, self, &OptionDelegate::editing);
    } else {
        // A value picked from a list counts at once.
        connect(combo, &QComboBox::activated, self, [self, editor, combo] {
            Q_EMIT self->editing(combo->currentText());
            Q_EMIT self->commitData(editor);
        });
    }
    return editor;
}

void OptionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("OptCombo"));
    const TUserVarRec* u = model_.user(index.row());
    if (!combo || !u) return;
    // Blocked so that loading the value does not emit editTextChanged, and so no editing.
    const QSignalBlocker block(combo);
    // An exact match selects that entry. Otherwise an editable combo shows the text as typed, and
    // a list shows nothing selected.
    const int found = combo->findText(u->varcurrent, Qt::MatchExactly);
    if (found >= 0)
        combo->setCurrentIndex(found);
    else if (combo->isEditable())
        combo->setEditText(u->varcurrent);
    else
        combo->setCurrentIndex(-1);  // a value not among the choices: none selected
}

void OptionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("OptCombo"));
    if (!combo) return;
    // A list with nothing picked leaves the stored value alone, rather than writing empty text.
    if (!combo->isEditable() && combo->currentIndex() < 0) return;  // nothing picked
    model->setData(index, combo->currentText(), Qt::EditRole);
}

void OptionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
    QRect r = option.rect;
    // Never shorter than the editor wants, so a combo is not squeezed into a short row.
    r.setHeight(std::max(r.height(), editor->sizeHint().height()));
    editor->setGeometry(r);
}

QSize OptionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The editor's height is measured once, from a throwaway editable combo, and cached in the
    // mutable editorHeight_. Every later row then uses that cached value.
    if (editorHeight_ == 0) {
        QComboBox probe;
        probe.setEditable(true);
        editorHeight_ = probe.sizeHint().height();
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), editorHeight_));
    return size;
}

void OptionDelegate::pick(QWidget* editor, const QString& type) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("OptCombo"));
    if (!combo) return;
    // The combo's current text is the dialog's starting value. An Events editor with no
    // pickEventFiles callback chooses nothing.
    const QString text = combo->currentText();
    QString chosen;
    if (type == QLatin1String("Color")) {
        chosen = PickColorText(ctx_.dialogs, editor, text);
    } else if (type == QLatin1String("Image")) {
        chosen = PickImageFile(ctx_.dialogs, ctx_.settings, editor, text);
    } else if (type == QLatin1String("Events") && ctx_.pickEventFiles) {
        QString value = text;
        if (ctx_.pickEventFiles(editor, value)) chosen = value;
    }
    // An empty result, such as a cancelled dialog, leaves the text as it was.
    if (!chosen.isEmpty()) {
        combo->setEditText(chosen);
        Q_EMIT const_cast<OptionDelegate*>(this)->editing(chosen);
    }
    // Confirmed or not, the editor closes, which commits.
    auto* self = const_cast<OptionDelegate*>(this);
    Q_EMIT self->commitData(editor);
    Q_EMIT self->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool OptionDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape, Return and Enter are handled here and consumed. All other keys fall through to
        // the base class.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Escape closes as Enter does: a typed value is kept.
            QWidget* w = qobject_cast<QWidget*>(watched);
            // Walks up to the editor container: from the line edit to the combo (which has no
            // OptCombo child), then to the container, which does.
            while (w && !w->findChild<QComboBox*>(QStringLiteral("OptCombo")))
                w = w->parentWidget();
            if (w) {
                Q_EMIT commitData(w);
                Q_EMIT closeEditor(w, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

OptionsPage::OptionsPage(CalendarEditor& editor, OptionsContext context, QWidget* parent)
    : QWidget(parent),
      model_(new UserVariablesModel(editor, this)),
      delegate_(new OptionDelegate(*model_, std::move(context), this)),
      tree_(new QTreeView(this)),
      sample_(new QLabel(this)) {
    setObjectName(QStringLiteral("OptionsPage"));
    tree_->setObjectName(QStringLiteral("UserTree"));
    tree_->setAccessibleName(QStringLiteral("Options"));
    tree_->setModel(model_);
    // The delegate serves only the value column; descriptions use the default painting.
    tree_->setItemDelegateForColumn(1, delegate_);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(false);
    tree_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged opens the editor as soon as a value cell becomes current, and AnyKeyPressed
    // starts editing on typing.
    tree_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Descriptions get 150 pixels; the value column takes the rest.
    tree_->header()->resizeSection(0, 150);
    tree_->header()->setStretchLastSection(true);
    sample_->setObjectName(QStringLiteral("OptPanel"));
    sample_->setAccessibleName(QStringLiteral("Sample"));
    // A fixed height, from which the font sample's pixel size is derived.
    sample_->setFixedHeight(25);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(tree_, 1);
    layout->addWidget(sample_);

    // The sample follows the current row, the open editor's text, model resets and value changes.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateSample(); });
    connect(delegate_, &OptionDelegate::editing, this,
            [this](const QString& text) { updateSample(&text); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateSample(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateSample(); });
}

void OptionsPage::updateSample(const QString* value) {
    const TUserVarRec* u = model_->user(tree_->currentIndex().row());
    // Each redraw starts again from the page's palette, its font and empty text, so a previous
    // row's colour or font does not linger. Only Color with non-empty text and Font draw a sample.
    QPalette palette = this->palette();
    sample_->setText(QString());
    sample_->setFont(font());
    if (u) {
        const QString text = value ? *value : u->varcurrent;
        if (u->vartype == QLatin1String("Color") && !text.isEmpty()) {
            const ColorValue c = TextToColor(text);
            // Text in a contrasting ink stays readable on the sample colour.
            const ColorValue ink = ContrastColor(c);
            palette.setColor(QPalette::Window, QColor(ColorRed(c), ColorGreen(c), ColorBlue(c)));
            palette.setColor(QPalette::WindowText,
                             QColor(ColorRed(ink), ColorGreen(ink), ColorBlue(ink)));
            sample_->setText(QStringLiteral("Color Sample"));
        } else if (u->vartype == QLatin1String("Font")) {
            QFont f(text);
            // The font fills the label: a 25-pixel contents height gives 23 pixels, and it is
            // never less than 1.
            f.setPixelSize(std::max(1, sample_->contentsRect().height() - 2));
            sample_->setFont(f);
            sample_->setText(QStringLiteral("Font Sample 12345"));
        }
    }
    sample_->setPalette(palette);
}

}  // namespace dw
