/*
 * Builds the Editor tab: a tree view over CalendarTreeModel, a status label under it, and a
 * scrolling side bar whose buttons are generated from the kSideButtons table. The editor session's
 * focus node is the shared state. A change of the tree's current index writes the focus
 * (currentChanged), and after each command the page reads the focus back and moves the tree to it
 * (showFocus); syncing_ stops the second path from echoing into the first. Buttons, double-clicks,
 * Return/Enter and Delete keys, and clicks on a level-1 item's icon all call TreeCommands and then
 * showFocus. The page is also an editor observer and redisplays the focus when the content
 * changes.
 */
#include "EditorPage.h"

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

#include "CalendarTreeModel.h"
#include "TreeCommands.h"

namespace dw {

namespace {

// One row of the side-bar table; a row whose name is null is a 6-pixel spacer between button
// groups, not a button.
struct SideButton {
    const char* name;     // object name
    const char* caption;  // button text
    // Used as both the tooltip and the accessible name.
    const char* hint;
    const char* type;  // item type to add, or null for the edit commands
};

// In the side bar's groups: move, copy and delete; the Defaults; the
// variables; Jump, Function and the drawing components.
const SideButton kSideButtons[] = {
    {"MoveUpBtn", "Up", "Move selected item up", nullptr},
    {"MoveDownBtn", "Down", "Move selected item down", nullptr},
    {"CopyBtn", "Copy", "Copy selected item", nullptr},
    {"DeleteBtn", "Delete", "Delete selected item", nullptr},
    {nullptr, nullptr, nullptr, nullptr},
    {"InfoBtn", "Info", "Add Information option to Defaults section", "Information"},
    {"LoadPrinterBtn", "Printer", "Add printer option to Defaults section", "Printer"},
    {"LoadExportBtn", "Export", "Add export image option to Defaults section", "ExportImage"},
    {"DateSetBtn", "DateSet", "Add date adjustment to Defaults section", "DateSet"},
    {nullptr, nullptr, nullptr, nullptr},
    {"UserVarBtn", "User", "Add new user variable", "User"},
    {"LocalVarBtn", "Local", "Add new local variable", "Local"},
    {nullptr, nullptr, nullptr, nullptr},
    {"JumpBtn", "Jump", "Add Jump command to Script section", "Jump"},
    {"FunctionBtn", "Function", "Add Function to Script section", "Function"},
    {"TextBtn", "Text", "Add Text component to Script section", "Text"},
    {"ImageBtn", "Image", "Add Image component to Script section", "Image"},
    {"LineBtn", "Line", "Add Line component to Script section", "Line"},
    {"RectangleBtn", "Rect", "Add Rectangle component to Script section", "Rectangle"},
    {"EllipseBtn", "Ellipse", "Add Ellipse component to Script section", "Ellipse"},
    {"HourlyBtn", "Hours", "Add Hourly calendar to Script section", "HourCal"},
    {"DailyBtn", "Days", "Add Daily calendar to Script section", "DayCal"},
    {"WeeklyBtn", "Weeks", "Add Weekly calendar to Script section", "WeekCal"},
    {"MonthlyBtn", "Month", "Add Monthly calendar to Script section", "MonthCal"},
    {"YearlyBtn", "Year", "Add Yearly calendar to Script section", "YearCal"},
};

}  // namespace

// The model, tree and label are created with this page as parent, so Qt deletes them together with
// the page.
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
    tree_->setAccessibleName(QStringLiteral("Calendar tree"));
    tree_->setModel(model_);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Internal move lets the user drag items within the tree; rows are never copied out or in from
    // other views.
    tree_->setDragDropMode(QAbstractItemView::InternalMove);
    tree_->setDefaultDropAction(Qt::MoveAction);
    tree_->setDragEnabled(true);
    tree_->setAcceptDrops(true);
    tree_->setDropIndicatorShown(true);
    // Column 0 gets 170 pixels, column 1 gets 95, and the last column takes the remaining width.
    tree_->header()->resizeSection(0, 170);
    tree_->header()->resizeSection(1, 95);
    tree_->header()->setStretchLastSection(true);
    // Key presses arrive at the tree, but mouse releases arrive at its viewport, so eventFilter
    // needs both filters.
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
    // The model's moveFocusedTo hook is answered by TreeCommands::moveTo with the row it is given,
    // and moveTo's result is returned to the model.
    model_->moveFocusedTo = [this](int row) { return commands_.moveTo(row); };

    status_->setObjectName(QStringLiteral("TreeStatus"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setFrameShape(QFrame::StyledPanel);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("SideBar"));
    auto* barLayout = new QVBoxLayout(bar);
    barLayout->setContentsMargins(1, 1, 1, 1);
    barLayout->setSpacing(1);
    // The table order is the bar order; a null-name row only adds a gap and no button.
    for (const SideButton& b : kSideButtons) {
        if (!b.name) {
            barLayout->addSpacing(6);
            continue;
        }
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setText(QString::fromLatin1(b.caption));
        button->setToolTip(QString::fromLatin1(b.hint));
        button->setAccessibleName(QString::fromLatin1(b.hint));
        // The fixed button width of 58 is repeated in the scroller width below, so the two must
        // change together.
        button->setFixedWidth(58);
        // With no focus policy, clicking a button leaves keyboard focus where it was, usually in
        // the tree, so Return and Delete keep working.
        button->setFocusPolicy(Qt::NoFocus);
        barLayout->addWidget(button);
        const QString name = QString::fromLatin1(b.name);
        // Buttons with a type add an item of that type; the others dispatch by object name to the
        // four edit commands. Every click ends in showFocus, so the tree follows the focus the
        // command left.
        if (b.type) {
            const QString type = QString::fromLatin1(b.type);
            connect(button, &QToolButton::clicked, this, [this, type] {
                commands_.add(type);
                showFocus();
            });
        } else {
            // A name that matches none of the four edit commands only refreshes the focus.
            connect(button, &QToolButton::clicked, this, [this, name] {
                if (name == QLatin1String("MoveUpBtn")) commands_.moveUp();
                if (name == QLatin1String("MoveDownBtn")) commands_.moveDown();
                if (name == QLatin1String("CopyBtn")) commands_.copy();
                if (name == QLatin1String("DeleteBtn")) commands_.remove();
                showFocus();
            });
        }
    }
    barLayout->addStretch();
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(bar);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width fits one button, the layout margins and a vertical scroll bar, so the bar scrolls
    // only vertically when the window is short.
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

    // The new current index becomes the editor's focus, unless showFocus is the one moving it.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { currentChanged(); });
    // The clicked node is set as focus directly before modify runs, so the editor opens for that
    // item whatever was current before.
    connect(tree_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        editor_.session().focus.node = model_->node(index);
        commands_.modify();
        showFocus();
    });
    // The destructor removes the observer again, so the editor never calls into a destroyed page.
    editor_.addObserver(this);
    // Makes the tree and status line match whatever focus the session already holds.
    showFocus();
}

EditorPage::~EditorPage() {
    editor_.removeObserver(this);
}

// Returns the item text of the section that contains the focus, or an empty string when nothing is
// focused or the node has no section.
QString EditorPage::currentSection() const {
    const DocNode* focus = editor_.session().focus.node;
    const DocNode* section = focus ? focus->sectionNode() : nullptr;
    return section ? section->data.item : QString();
}

// Changes made by showFocus itself are ignored through syncing_; otherwise an invalid index clears
// the focus to null, and the status line and listeners are updated.
void EditorPage::currentChanged() {
    if (syncing_) return;
    const QModelIndex current = tree_->currentIndex();
    editor_.session().focus.node = current.isValid() ? model_->node(current) : nullptr;
    status_->setText(TreeCommands::StatusText(editor_.session().focus.node));
    Q_EMIT focusChanged();
}

// Selects the focus node's row, or clears the current index and selection when the focus is null
// or not in the model (for example after a delete). The status text and focusChanged are emitted
// in both cases.
void EditorPage::showFocus() {
    const DocNode* focus = editor_.session().focus.node;
    // syncing_ stays set while the tree is changed here, so currentChanged does not write the same
    // node back as focus.
    syncing_ = true;
    const QModelIndex index = model_->indexOf(focus);
    if (index.isValid()) {
        // A new or moved item shows with its section open.
        if (focus->level() >= 1) tree_->expand(model_->indexOf(focus->sectionNode()));
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
    } else {
        tree_->selectionModel()->clearCurrentIndex();
        tree_->clearSelection();
    }
    syncing_ = false;
    status_->setText(TreeCommands::StatusText(focus));
    Q_EMIT focusChanged();
}

// Only content changes move the tree; other state notifications leave it as it is.
void EditorPage::stateChanged(bool content) {
    if (content) showFocus();
}

bool EditorPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click on an item's button: the item is focused, pending events
        // run, then its editor opens.
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = tree_->indexAt(pos);
        // Only column 0 of a level-1 node counts; the hit area is the icon plus 4 pixels from the
        // cell's left edge. Example: a cell starting at x=20 with 16-pixel icons takes clicks with
        // x below 40.
        if (index.isValid() && index.column() == 0 && model_->node(index)->level() == 1) {
            const QRect cell = tree_->visualRect(index);
            // An unset icon size is invalid, so the style's small-icon metric is used instead.
            const int icon = tree_->iconSize().isValid()
                                 ? tree_->iconSize().width()
                                 : tree_->style()->pixelMetric(QStyle::PM_SmallIconSize);
            if (pos.x() < cell.left() + icon + 4) {
                editor_.session().focus.node = model_->node(index);
                showFocus();
                // The queued call lets the selection change finish before modify opens its editor,
                // and showFocus runs again afterwards because the command may move the focus.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        commands_.modify();
                        showFocus();
                    },
                    Qt::QueuedConnection);
                // Consuming the release stops the tree from handling the same click again.
                return true;
            }
        }
    }
    // Return/Enter edit the focused item and Delete removes it; both are consumed so the tree's
    // own key handling does not also run.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commands_.modify();
            showFocus();
            return true;
        }
        if (key == Qt::Key_Delete) {
            commands_.remove();
            showFocus();
            return true;
        }
    }
    // Every other event gets the normal QWidget handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace dw
