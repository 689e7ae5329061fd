/*
 * Builds the Editor tab and keeps its tree and the editor's focus in step in both directions. User
 * moves in the tree set the editor's focus through currentChanged, and focus changes reported by
 * the editor come back through focusChanged to showFocus, which selects, expands and scrolls to
 * the node and updates the status line. The syncing_ flag stops these two paths from echoing into
 * each other. Double clicks, Enter, Delete and clicks on an item's button run the shared
 * TreeCommands on the focused node, and drops reach the same commands through the model.
 */
#include "ui/editor/EditorPage.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "document/TreeCommands.h"
#include "ui/editor/CalendarTreeModel.h"

namespace dw {

EditorPage::EditorPage(CalendarEditor& editor, TreeCommands& commands, const AppSettings& prefs,
                       QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      commands_(commands),
      model_(new CalendarTreeModel(editor, prefs, this)),
      tree_(new QTreeView(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("EditPage"));
    tree_->setObjectName(QStringLiteral("CalTree"));
    tree_->setAccessibleName(tr("Calendar tree"));
    tree_->setModel(model_);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree never edits in place; every change goes through the commands.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click runs Modify only; the item keeps its state.
    tree_->setExpandsOnDoubleClick(false);
    // Drags stay inside this tree; the model's drop handling moves the node through the commands
    // set below.
    tree_->setDragDropMode(QAbstractItemView::InternalMove);
    tree_->setDefaultDropAction(Qt::MoveAction);
    tree_->setDragEnabled(true);
    tree_->setAcceptDrops(true);
    tree_->setDropIndicatorShown(true);
    tree_->header()->resizeSection(0, 170);
    tree_->header()->resizeSection(1, 95);
    tree_->header()->setStretchLastSection(true);
    // Key presses arrive at the tree, but mouse presses and releases arrive at its viewport, so
    // both need the filter.
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    model_->setCommands(&commands_);

    status_->setObjectName(QStringLiteral("TreeStatus"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setFrameShape(QFrame::StyledPanel);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("SideBar"));
    sideBar_ = new QVBoxLayout(bar);
    sideBar_->setContentsMargins(1, 1, 1, 1);
    sideBar_->setSpacing(1);
    // The trailing stretch keeps the buttons packed at the top; buttons and spaces are inserted
    // before it at count() - 1.
    sideBar_->addStretch();
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(bar);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 58 is the buttons' fixed width, and the scroll bar's width is added so a shown bar does not
    // cover them; with a 17-pixel bar the area is 79 pixels wide.
    scroller->setFixedWidth(58 + 4 + scroller->verticalScrollBar()->sizeHint().width());
    scroller->setFrameShape(QFrame::NoFrame);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(tree_, 1);
    left->addWidget(status_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(scroller);
    layout->addLayout(left, 1);

    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { currentChanged(); });
    connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        editor_.setFocus(model_->node(index));
        commands_.modify(editor_.focus());
    });
    // Registered before showFocus so that the initial focus and every later change reach the tree.
    editor_.addObserver(this);
    showFocus();
}

EditorPage::~EditorPage() {
    // Unregistered so the editor no longer calls focusChanged on a destroyed page.
    editor_.removeObserver(this);
}

void EditorPage::addSideBarButton(QAction* action, const QString& objectName) {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setObjectName(objectName);
    button->setAccessibleName(action->toolTip());
    button->setFixedWidth(58);
    button->setFocusPolicy(Qt::NoFocus);
    sideBar_->insertWidget(sideBar_->count() - 1, button);
}

void EditorPage::addSideBarSpace() {
    sideBar_->insertSpacing(sideBar_->count() - 1, 6);
}

QString EditorPage::currentSection() const {
    const DocNode* focus = editor_.focus();
    const DocNode* section = focus ? focus->sectionNode() : nullptr;
    // An empty string covers both no focus and a focus without a section node.
    return section ? section->data.item : QString();
}

void EditorPage::currentChanged() {
    // Ignored while showFocus moves the current index itself; otherwise it would set the focus it
    // is showing back on the editor.
    if (syncing_) return;
    const QModelIndex current = tree_->currentIndex();
    editor_.setFocus(current.isValid() ? model_->node(current) : nullptr);
}

void EditorPage::focusChanged() {
    showFocus();
}

void EditorPage::showFocus() {
    const DocNode* focus = editor_.focus();
    syncing_ = true;
    const QModelIndex index = model_->indexOf(focus);
    if (index.isValid()) {
        // A new or moved item shows with its section open.
        if (focus->level() >= 1) tree_->expand(model_->indexOf(focus->sectionNode()));
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    } else {
        // No node to show: the tree is left with no current item and no selection.
        tree_->selectionModel()->clearCurrentIndex();
        tree_->clearSelection();
    }
    syncing_ = false;
    // The status text is set even for a null focus.
    status_->setText(TreeCommands::StatusText(focus));
}

bool EditorPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click on an item's button: the item is focused, pending events
        // run, then its editor opens.
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = tree_->indexAt(pos);
        // Only level-1 (item) nodes in the first column draw the button, so only they react.
        if (index.isValid() && index.column() == 0 && model_->node(index)->level() == 1) {
            const QRect cell = tree_->visualRect(index);
            const int icon = tree_->iconSize().isValid()
                                 ? tree_->iconSize().width()
                                 : tree_->style()->pixelMetric(QStyle::PM_SmallIconSize);
            // The hit zone is the icon width plus 4 pixels from the cell's left edge; with a
            // 16-pixel icon and a cell starting at x = 20, releases at x below 40 count.
            if (pos.x() < cell.left() + icon + 4) {
                editor_.setFocus(model_->node(index));
                QMetaObject::invokeMethod(
                    this, [this] { commands_.modify(editor_.focus()); }, Qt::QueuedConnection);
                // Consuming the release keeps the view from also handling it.
                return true;
            }
        }
    }
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Delete act on the editor's focus, which the tree's current item has already
        // set, and are consumed so the view does not handle them as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commands_.modify(editor_.focus());
            return true;
        }
        if (key == Qt::Key_Delete) {
            commands_.remove(editor_.focus());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dw
