/*
 * Shows the calendar's user variables as a two-column tree with a sample strip below it. Values in
 * column 1 are edited in place by OptionDelegate, and the strip previews the current row as a
 * colour swatch or a font sample. While an editor is open, the delegate's editing signal feeds the
 * typed text to the preview. Once data changes or the model resets, the stored value is shown
 * again. commitPendingEdit lets callers commit and close an open value editor before acting.
 */
#include "ui/editor/OptionsPage.h"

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

namespace dw {

OptionsPage::OptionsPage(CalendarEditor& editor, OptionsContext context, QWidget* parent)
    : QWidget(parent),
      model_(new UserVariablesModel(editor, this)),
      delegate_(new OptionDelegate(*model_, std::move(context), this)),
      tree_(new QTreeView(this)),
      sample_(new QLabel(this)) {
    setObjectName(QStringLiteral("OptionsPage"));
    tree_->setObjectName(QStringLiteral("UserTree"));
    tree_->setAccessibleName(tr("Options"));
    tree_->setModel(model_);
    // Only the value column gets the custom editor.
    tree_->setItemDelegateForColumn(1, delegate_);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(false);
    tree_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // A click on a value, Enter, Space or F2 opens its editor, typing starts
    // one with the key typed; moving onto a cell with the keys does not.
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    tree_->installEventFilter(this);
    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // Clicks are not among the edit triggers, so a click on a value opens its editor here, at
        // once.
        if (index.column() == 1) tree_->edit(index);
    });
    tree_->header()->resizeSection(0, 150);
    tree_->header()->setStretchLastSection(true);
    sample_->setObjectName(QStringLiteral("OptPanel"));
    sample_->setAccessibleName(tr("Sample"));
    sample_->setFixedHeight(25);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(tree_, 1);
    layout->addWidget(sample_);

    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateSample(); });
    connect(delegate_, &OptionDelegate::editing, this,
            [this](const QString& text) { updateSample(&text); });
    // Reset and changed data show the stored value again, replacing any text previewed while
    // editing.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateSample(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateSample(); });
}

void OptionsPage::commitPendingEdit() {
    const QModelIndex current = tree_->currentIndex();
    if (!current.isValid()) return;
    // The open editor, if any, belongs to the value cell of the current row, even when the current
    // cell is the name.
    QWidget* editor = tree_->indexWidget(model_->index(current.row(), 1));
    if (!editor) return;
    // finishEditing commits and closes only once, so calling this while the editor is already
    // closing does nothing more.
    delegate_->finishEditing(editor);
}

bool OptionsPage::eventFilter(QObject* watched, QEvent* event) {
    // While a value is edited its keys go to the editor, not to the tree.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = tree_->currentIndex();
        // Enter or Space on either cell of a row moves to its value cell and opens that cell's
        // editor.
        if (current.isValid() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            const QModelIndex value = model_->index(current.row(), 1);
            tree_->setCurrentIndex(value);
            tree_->edit(value);
            return true;  // the key opened the editor; it is not typed into it
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OptionsPage::updateSample(const QString* value) {
    // With no current row or no record, the strip stays blank with the page's own palette and
    // font.
    const TUserVarRec* u = model_->user(tree_->currentIndex().row());
    QPalette palette = this->palette();
    sample_->setText(QString());
    sample_->setFont(font());
    if (u) {
        // Text passed from the open editor wins over the stored value.
        const QString text = value ? *value : u->varcurrent;
        // An empty colour text shows no swatch.
        if (u->vartype == QLatin1String("Color") && !text.isEmpty()) {
            const ColorValue c = TextToColor(text);
            // The text is drawn in a contrasting colour so it stays readable on the swatch.
            const ColorValue ink = ContrastColor(c);
            palette.setColor(QPalette::Window, ToQColor(c));
            palette.setColor(QPalette::WindowText, ToQColor(ink));
            sample_->setText(tr("Color Sample"));
        } else if (u->vartype == QLatin1String("Font")) {
            QFont f(text);
            // The font fills the strip less 2 pixels and is never under 1 pixel; a 25-pixel
            // contents height gives 23-pixel text.
            f.setPixelSize(std::max(1, sample_->contentsRect().height() - 2));
            sample_->setFont(f);
            sample_->setText(tr("Font Sample 12345"));
        }
    }
    // The palette is always set, so rows other than colours go back to the page's palette.
    sample_->setPalette(palette);
}

}  // namespace dw
