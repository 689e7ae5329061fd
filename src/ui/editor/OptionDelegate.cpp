#include "ui/editor/OptionDelegate.h"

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
#include "ui/common/FormParts.h"
#include "ui/common/ItemDialogParts.h"
#include "ui/common/ParamEditing.h"

namespace dw {

namespace {

bool HasPicker(const QString& type) {
    return type == QLatin1String("Color") || type == QLatin1String("Image") ||
           type == QLatin1String("Events");
}

bool IsList(const QString& type) {
    return type == QLatin1String("Font") || type == QLatin1String("Picklist");
}

// The value's box. For colours, pictures and event files it has no list to
// drop down: its arrow opens the picker instead, as the "<" button does.
class OptionCombo : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> pickInstead;
    void showPopup() override {
        if (pickInstead)
            pickInstead();
        else
            QComboBox::showPopup();
    }
};

}  // namespace

OptionDelegate::OptionDelegate(UserVariablesModel& model, OptionsContext context, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), ctx_(std::move(context)) {}

QWidget* OptionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    const TUserVarRec* u = model_.user(index.row());
    if (!u || index.column() != 1) return nullptr;
    const QString type = u->vartype;
    if (!HasPicker(type) && !IsList(type) && type != QLatin1String("Text")) {
        ctx_.sink.error(tr("Unknown type: %1").arg(type));
        return nullptr;
    }
    auto* editor = new QWidget(parent);
    editor->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* combo = new OptionCombo(editor);
    combo->setObjectName(QStringLiteral("OptCombo"));
    combo->setAccessibleName(tr("Option value"));
    combo->setMaxVisibleItems(16);
    combo->setEditable(!IsList(type));
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (type == QLatin1String("Font"))
        AddFontChoices(combo, u->varcurrent);
    else if (type == QLatin1String("Picklist"))
        combo->addItems(u->varpick.split(QLatin1Char('|')));
    layout->addWidget(combo, 1);
    editor->setFocusProxy(combo);
    combo->installEventFilter(const_cast<OptionDelegate*>(this));
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(const_cast<OptionDelegate*>(this));
    if (HasPicker(type)) {
        auto* button = new QToolButton(editor);
        button->setObjectName(QStringLiteral("OptButton"));
        button->setText(QStringLiteral("<"));
        //: Accessible name of the button that opens a picker for the option's value.
        button->setAccessibleName(tr("Choose"));
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, editor, type] { pick(editor, type); });
        combo->pickInstead = [this, editor, type] { pick(editor, type); };
    }
    auto* self = const_cast<OptionDelegate*>(this);
    if (combo->isEditable()) {
        connect(combo, &QComboBox::editTextChanged, self, &OptionDelegate::editing);
    } else {
        // A value picked from a list counts at once.
        connect(combo, &QComboBox::activated, self, [self, editor, combo] {
            Q_EMIT self->editing(FontChoice(combo));
            Q_EMIT self->commitData(editor);
        });
    }
    return editor;
}

void OptionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = editor->findChild<QComboBox*>(QStringLiteral("OptCombo"));
    const TUserVarRec* u = model_.user(index.row());
    if (!combo || !u) return;
    const QSignalBlocker block(combo);
    int found = combo->findData(u->varcurrent);
    if (found < 0) found = combo->findText(u->varcurrent, Qt::MatchExactly);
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
    if (!combo->isEditable() && combo->currentIndex() < 0) return;  // nothing picked
    QString value = combo->isEditable() ? combo->currentText() : FontChoice(combo);
    const TUserVarRec* u = model_.user(index.row());
    if (u && u->vartype == QLatin1String("Color")) {
        // Typed colours are stored as the calendar writes them; a text that
        // names no colour would draw black, so it is refused by name.
        if (!TakeColorInput(value, u->varlabel, ctx_.sink)) return;
    }
    model->setData(index, value, Qt::EditRole);
}

void OptionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
    QRect r = option.rect;
    r.setHeight(std::max(r.height(), editor->sizeHint().height()));
    editor->setGeometry(r);
}

QSize OptionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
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
    const QString text = combo->currentText();
    QString chosen;
    picking_ = true;
    if (type == QLatin1String("Color")) {
        chosen = PickColorText(ctx_.dialogs, editor, text);
    } else if (type == QLatin1String("Image")) {
        chosen = PickImageFile(ctx_.dialogs, ctx_.settings, editor, text);
    } else if (type == QLatin1String("Events") && ctx_.pickEventFiles) {
        QString value = text;
        if (ctx_.pickEventFiles(editor, value)) chosen = value;
    }
    picking_ = false;
    if (!chosen.isEmpty()) {
        combo->setEditText(chosen);
        Q_EMIT const_cast<OptionDelegate*>(this)->editing(chosen);
    }
    // Confirmed or not, the editor closes, which commits.
    finishEditing(editor);
}

void OptionDelegate::finishEditing(QWidget* panel) const {
    // Told once: the focus leaving an editor that is closing, or a second
    // key, must not commit and close it again.
    if (!panel || panel->property("finished").toBool()) return;
    panel->setProperty("finished", true);
    auto* self = const_cast<OptionDelegate*>(this);
    Q_EMIT self->commitData(panel);
    Q_EMIT self->closeEditor(panel, QAbstractItemDelegate::NoHint);
}

QWidget* OptionDelegate::EditorOf(QObject* part) {
    QWidget* w = qobject_cast<QWidget*>(part);
    while (w && !w->findChild<QComboBox*>(QStringLiteral("OptCombo"))) w = w->parentWidget();
    return w;
}

bool OptionDelegate::eventFilter(QObject* watched, QEvent* event) {
    // The view knows the editor as the panel holding the list and the
    // button; the keys and the focus arrive at the panel's parts, so
    // everything is told to the view about the panel.
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool leaving = event->type() == QEvent::FocusOut;
    QWidget* panel = keyPress || leaving ? EditorOf(watched) : nullptr;
    if (keyPress && panel) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Escape closes as Enter does: a typed value is kept.
            finishEditing(panel);
            return true;
        }
    }
    if (leaving && panel) {
        // Leaving the value commits it, wherever the focus goes: the
        // preview, the Editor tab, another window. Its own list popping up,
        // a move between its parts or a picker's dialog are still editing.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* focus = QApplication::focusWidget();
        const bool inside = focus && (focus == panel || panel->isAncestorOf(focus));
        if (reason != Qt::PopupFocusReason && !inside && !QApplication::activeModalWidget() &&
            !picking_)
            finishEditing(panel);
        return false;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

}  // namespace dw
