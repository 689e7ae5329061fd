/*
 * The "Open Calendar" dialog: a folder tree, a file list and a thumbnail grid, with a status line
 * between them. The list model and the grid share one CalendarFolder, folder_, which holds the
 * files, the sort and the selection. choose runs the dialog modally. showFolder reads a folder
 * into folder_, and resort refreshes the list and the grid. selectionChanged then pushes folder_'s
 * selection out to both views. syncing_ and signal blockers are set while the dialog moves the
 * tree or list itself, so their change signals do not feed back into it. Sizes, splitter
 * positions, column widths and the sort are read from store_ on construction and written back on
 * destruction.
 */
#include "ui/browser/CalendarBrowser.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"

namespace dw {

// ---------------------------------------------------------------------------
// The thumbnail grid.

// ---------------------------------------------------------------------------
// The browser.

CalendarBrowser::CalendarBrowser(AppSettings& prefs, MainWindowSettings& settings, QSettings& store,
                                 MessageSink& sink, QWidget* parent)
    : QDialog(parent),
      prefs_(prefs),
      settings_(settings),
      store_(store),
      sink_(sink),
      listModel_(new CalendarListModel(folder_, this)),
      folders_(new QFileSystemModel(this)),
      folderTree_(new QTreeView(this)),
      list_(new QTreeView(this)),
      grid_(new ThumbnailGrid(folder_, this)),
      status_(new QLabel(this)),
      type_(new QComboBox(this)),
      sortGroup_(new QButtonGroup(this)),
      topSplitter_(new QSplitter(Qt::Horizontal)),
      mainSplitter_(new QSplitter(Qt::Vertical)) {
    // Object names let the widgets be found by name with findChild.
    setObjectName(QStringLiteral("TOpenCalForm"));
    setWindowTitle(tr("Open Calendar"));
    setMinimumSize(640, 480);
    // Cancel gives nullopt. Ok with an empty field gives an empty string, which renameSelected
    // rejects and then asks again.
    askName = [this](const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(this, tr("Rename Calendar"), tr("New file name"),
                                                   QLineEdit::Normal, current, &ok);
        if (!ok) return std::nullopt;
        return name;
    };

    // Folder tree: folders only, rooted at the calendars folder (see
    // showFolder); a long name widens the column and scrolls rather than
    // being cut.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folderTree_->setObjectName(QStringLiteral("FolderTree"));
    folderTree_->setAccessibleName(tr("Folders"));
    folderTree_->setModel(folders_);
    // Only column 0, the name, stays visible; QFileSystemModel's size, type and date columns are
    // hidden.
    for (int c = 1; c < folders_->columnCount(); ++c) folderTree_->hideColumn(c);
    folderTree_->setHeaderHidden(true);
    folderTree_->header()->setStretchLastSection(false);
    // With stretching off, ResizeToContents lets the column grow wider than the view, which brings
    // up the horizontal scroll bar.
    folderTree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    folderTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    folderTree_->setTextElideMode(Qt::ElideNone);
    folderTree_->setMinimumHeight(160);
    auto* locate = new QPushButton(tr("Locate Default Folder"));
    locate->setObjectName(QStringLiteral("LocateBtn"));
    connect(locate, &QPushButton::clicked, this, &CalendarBrowser::locateDefaultFolder);
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(locate);
    leftLayout->addWidget(folderTree_, 1);
    left->setMinimumWidth(150);

    // Sort, type and the file list.
    auto* right = new QWidget;
    right->setMinimumWidth(150);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* options = new QHBoxLayout;
    //: The leading space keeps the caption off the edge.
    options->addWidget(new QLabel(tr(" Sort by:")));
    const char* sorts[] = {QT_TRANSLATE_NOOP("dw::CalendarBrowser", "Filename"),
                           QT_TRANSLATE_NOOP("dw::CalendarBrowser", "Category"),
                           QT_TRANSLATE_NOOP("dw::CalendarBrowser", "Author")};
    for (int i = 0; i < 3; ++i) {
        auto* radio =
            new QRadioButton(QCoreApplication::translate("dw::CalendarBrowser", sorts[i]));
        radio->setObjectName(QString::fromLatin1(sorts[i]) + QStringLiteral("Radio"));
        // idClicked casts each id straight to CalendarSort, so this order must follow that enum's
        // values 0, 1, 2.
        sortGroup_->addButton(radio, i);
        options->addWidget(radio);
    }
    options->addStretch();
    type_->setObjectName(QStringLiteral("TypeCombo"));
    type_->setAccessibleName(tr("File type"));
    //: Keep the pattern in parentheses unchanged.
    type_->addItems({tr("Calendar files (*.dw2)"), tr("All files (*.*)")});
    options->addWidget(type_);
    rightLayout->addLayout(options);
    list_->setObjectName(QStringLiteral("FileList"));
    list_->setAccessibleName(tr("Calendar files"));
    list_->setModel(listModel_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // These are default widths; saved widths for columns 0 and 1 replace them further down.
    list_->header()->resizeSection(0, 175);
    list_->header()->resizeSection(1, 150);
    list_->header()->resizeSection(2, 177);
    rightLayout->addWidget(list_, 1);

    topSplitter_->addWidget(left);
    topSplitter_->addWidget(right);
    topSplitter_->setChildrenCollapsible(false);
    topSplitter_->setStretchFactor(1, 1);
    // These are starting sizes; a saved OpenTreeWidth replaces them further down.
    topSplitter_->setSizes({220, 420});
    mainSplitter_->addWidget(topSplitter_);
    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    status_->setObjectName(QStringLiteral("StatusBar"));
    status_->setFrameShape(QFrame::StyledPanel);
    lowerLayout->addWidget(status_);
    lowerLayout->addWidget(grid_, 1);
    mainSplitter_->addWidget(lower);
    mainSplitter_->setChildrenCollapsible(false);
    mainSplitter_->setSizes({260, 320});
    auto* ok = new QPushButton(tr("Ok"));
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &CalendarBrowser::accept);
    connect(cancel, &QPushButton::clicked, this, &CalendarBrowser::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mainSplitter_, 1);
    layout->addLayout(buttons);

    // The pop-up menu of the list and the grid.
    auto* menu = new QMenu(this);
    //: Menu command: open the chosen calendar.
    menu->addAction(tr("&Open"), this, &CalendarBrowser::accept);
    menu->addAction(tr("&Rename"), this, &CalendarBrowser::renameSelected);
    menu->addAction(tr("&Delete"), this, &CalendarBrowser::deleteSelected);
    // A right-click on a row first makes that row current, which selects it in folder_ through
    // currentRowChanged, so the commands act on the clicked file. A click on empty space keeps the
    // existing selection.
    connect(list_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& pos) {
        const QModelIndex index = list_->indexAt(pos);
        if (index.isValid()) list_->setCurrentIndex(index);
        menu->popup(list_->viewport()->mapToGlobal(pos));
    });
    // The grid has already selected the clicked file in its mousePressEvent and sends a global
    // position.
    connect(grid_, &ThumbnailGrid::menuRequested, this,
            [menu](const QPoint& global) { menu->popup(global); });

    // The folder model reads folders in the background: show the current
    // folder once its parents have been read.
    // Rows come and move while the folder model reads: the calendars
    // folder stays the one top item.
    connect(folders_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        // Only rows directly under the tree's root can be the calendars folder's neighbours, so
        // deeper inserts are ignored.
        if (parent == folderTree_->rootIndex()) showOnlyTreeTop();
    });
    connect(folders_, &QAbstractItemModel::layoutChanged, this, [this] { showOnlyTreeTop(); });
    // This fires as each folder finishes loading. The tree's top is hidden again and expanded, and
    // the shown folder is selected once its index exists. The blocker stops currentChanged from
    // rereading that folder through showFolder.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
        showOnlyTreeTop();
        if (!treeTop_.isEmpty()) folderTree_->expand(folders_->index(treeTop_));
        const QModelIndex index = folders_->index(folder_.folder());
        if (!index.isValid() || folderTree_->currentIndex() == index) return;
        const QSignalBlocker block(folderTree_->selectionModel());
        folderTree_->setCurrentIndex(index);
        folderTree_->scrollTo(index);
    });
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // A folder chosen by the user is read. Moves made by showFolder itself are
                // skipped.
                if (!syncing_) showFolder(folders_->filePath(index));
            });
    connect(sortGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { setSort(static_cast<CalendarSort>(id)); });
    connect(type_, &QComboBox::currentIndexChanged, this, [this](int i) { setAllFiles(i == 1); });
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                // An invalid index comes, for example, from the model's reset on refresh.
                if (syncing_ || !index.isValid()) return;
                folder_.select(index.row());
                selectionChanged();
            });
    // Fires on a double-click or Enter on a row.
    connect(list_, &QTreeView::activated, this, [this] { accept(); });
    connect(grid_, &ThumbnailGrid::selectionChanged, this, &CalendarBrowser::selectionChanged);
    connect(grid_, &ThumbnailGrid::activated, this, &CalendarBrowser::accept);

    // The browser's own settings.
    const WindowGeometrySettings g = ReadWindowGeometry(store_, QStringLiteral("Open"));
    // A missing or zero size falls back to 760 × 660.
    resize(g.width > 0 ? g.width : 760, g.height > 0 ? g.height : 660);
    // normalSize_ keeps the size the window has when it is not maximized, so that size is what
    // gets saved.
    normalSize_ = size();
    if (g.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    const int treeWidth = ReadSettingInteger(store_, QStringLiteral("OpenTreeWidth"), 0);
    // The other pane gets the rest, at least 150 px. A saved 300 at width 760 gives {300, 460}; a
    // saved 700 gives {700, 150}.
    if (treeWidth > 0) topSplitter_->setSizes({treeWidth, std::max(150, width() - treeWidth)});
    const int topHeight = ReadSettingInteger(store_, QStringLiteral("OpenTreeHeight"), 0);
    if (topHeight > 0) mainSplitter_->setSizes({topHeight, std::max(150, height() - topHeight)});
    const int nameWidth = ReadSettingInteger(store_, QStringLiteral("OpenFileColWidth"), 0);
    if (nameWidth > 0) list_->header()->resizeSection(0, nameWidth);
    const int categoryWidth = ReadSettingInteger(store_, QStringLiteral("OpenCategoryColWidth"), 0);
    if (categoryWidth > 0) list_->header()->resizeSection(1, categoryWidth);
    // The saved sort defaults to 1 (Category) and is clamped, so 7 becomes 2 and -1 becomes 0.
    // This keeps button(sort) non-null.
    const int sort = std::clamp(ReadSettingInteger(store_, QStringLiteral("OpenSort"), 1), 0, 2);
    sortGroup_->button(sort)->setChecked(true);
    // This records the mode; resort reuses it through folder_.mode().
    folder_.sort(static_cast<CalendarSort>(sort));
}

CalendarBrowser::~CalendarBrowser() {
    // Writing here saves the layout on every way out: Ok, Cancel, or closing the window.
    writeGeometry();
}

void CalendarBrowser::writeGeometry() {
    // Saves the size the window had before it was maximized, plus the maximized flag, so reopening
    // restores both.
    WriteWindowGeometry(store_, QStringLiteral("Open"),
                        {normalSize_.width(), normalSize_.height(), isMaximized()});
    WriteSettingInteger(store_, QStringLiteral("OpenTreeWidth"), topSplitter_->sizes().value(0));
    WriteSettingInteger(store_, QStringLiteral("OpenTreeHeight"), mainSplitter_->sizes().value(0));
    WriteSettingInteger(store_, QStringLiteral("OpenFileColWidth"),
                        list_->header()->sectionSize(0));
    WriteSettingInteger(store_, QStringLiteral("OpenCategoryColWidth"),
                        list_->header()->sectionSize(1));
    // Saved as its int value, the 0–2 that the constructor reads back.
    WriteSettingInteger(store_, QStringLiteral("OpenSort"), static_cast<int>(folder_.mode()));
}

void CalendarBrowser::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // While the window is maximized, the last normal size is kept.
    if (!isMaximized()) normalSize_ = size();
}

QString CalendarBrowser::choose(const QString& calendarPath) {
    // Every showFolder passes this path to folder_.read.
    calendarPath_ = calendarPath;
    // Clearing it stops a choice from an earlier run of the dialog from coming back on Cancel.
    chosen_.clear();
    // The folder is read once the window is up.
    QTimer::singleShot(0, this, [this] {
        showFolder(settings_.lastCalendarDir);
        list_->setFocus();
    });
    // Only accept sets chosen_, so every other way out returns an empty string.
    return exec() == QDialog::Accepted ? chosen_ : QString();
}

void CalendarBrowser::showFolder(const QString& folder) {
    QString path = folder;
    // A saved folder that no longer exists, or a file path, is passed to read as an empty path.
    if (!path.isEmpty() && !QFileInfo(path).isDir()) path.clear();
    folder_.read(path, type_->currentIndex() == 1, calendarPath_);
    // The grid keys its thumbnails by file name alone. Without this, a same-named file in the new
    // folder would keep the old picture.
    grid_->forgetThumbnails();
    setTreeRoot(path);
    {
        const QSignalBlocker block(folderTree_->selectionModel());
        // The blocker silences currentChanged and syncing_ marks the move as the dialog's own, so
        // the tree does not call showFolder again.
        syncing_ = true;
        const QModelIndex index = folders_->index(path);
        if (index.isValid()) {
            folderTree_->setCurrentIndex(index);
            folderTree_->scrollTo(index);
        }
        syncing_ = false;
    }
    // resort also refreshes the list and the grid for the newly read files.
    resort();
}

void CalendarBrowser::setTreeRoot(const QString& shown) {
    // The calendars folder, itself the one top item, when the folder shown
    // is in it; any other folder (an installation's examples) is shown from
    // the file system's root.
    const QString calendars = QDir::cleanPath(prefs_.cfolder);
    const QString folder = QDir::cleanPath(shown);
    QString top;
    // The '/' in the test keeps "/a/Calendars2" from counting as inside "/a/Calendars".
    if (!prefs_.cfolder.isEmpty() && QFileInfo(calendars).isDir() &&
        (folder == calendars || folder.startsWith(calendars + QLatin1Char('/'))))
        top = calendars;
    // Setting the same root again is skipped while the model already has one.
    if (top == treeTop_ && !folders_->rootPath().isEmpty()) return;
    treeTop_ = top;
    // Rooting at the calendars folder's parent makes the calendars folder a visible item. For
    // ".../Datewright/Calendars" the root is ".../Datewright", and showOnlyTreeTop hides the
    // siblings.
    const QString root = top.isEmpty() ? QDir::rootPath() : QFileInfo(top).absolutePath();
    folders_->setRootPath(root);
    // With no top, the tree starts at the model's invisible root and so shows the whole file
    // system.
    folderTree_->setRootIndex(top.isEmpty() ? QModelIndex() : folders_->index(root));
    showOnlyTreeTop();
    if (!top.isEmpty()) folderTree_->expand(folders_->index(top));
}

void CalendarBrowser::showOnlyTreeTop() {
    // The calendars folder's neighbours (Events, Images) are no place for
    // calendars: only the folder itself shows at the top.
    if (treeTop_.isEmpty()) return;
    // treeTop_ is already cleaned, so both sides of the comparison are in the same form.
    const QModelIndex parent = folderTree_->rootIndex();
    for (int row = 0; row < folders_->rowCount(parent); ++row)
        folderTree_->setRowHidden(
            row, parent,
            QDir::cleanPath(folders_->filePath(folders_->index(row, 0, parent))) != treeTop_);
}

void CalendarBrowser::resort() {
    // Sorts again in the current mode, so newly read or renamed files take their places.
    folder_.sort(folder_.mode());
    // The list is reset before selectionChanged, so the row it is about to select exists in the
    // view.
    listModel_->refresh();
    grid_->relayout();
    selectionChanged();
}

void CalendarBrowser::setSort(CalendarSort mode) {
    // Checks the matching radio for calls made in code, where no button was clicked.
    if (auto* b = sortGroup_->button(static_cast<int>(mode))) b->setChecked(true);
    folder_.sort(mode);
    // sort(mode) records the mode; resort then applies it and refreshes the views.
    resort();
}

void CalendarBrowser::setAllFiles(bool all) {
    // A call from code changes the combo box, whose currentIndexChanged calls back here with the
    // same value. That call passes this test and reads the folder, so the folder is read once.
    if (type_->currentIndex() != (all ? 1 : 0)) {
        type_->setCurrentIndex(all ? 1 : 0);  // comes back here
        return;
    }
    showFolder(folder_.folder());
}

void CalendarBrowser::selectionChanged() {
    // Stops the list's currentRowChanged from calling folder_.select and coming back here.
    syncing_ = true;
    if (!folder_.files().empty()) {
        // The list's rows are folder_.files() in order, so selected() is also the row.
        const QModelIndex index = listModel_->index(folder_.selected(), 0);
        list_->setCurrentIndex(index);
        list_->scrollTo(index);
    }
    syncing_ = false;
    QString text = folder_.folder();
    // Folder and name are joined directly, as accept joins path and name.
    if (!folder_.files().empty())
        text += folder_.files()[static_cast<size_t>(folder_.selected())].name;
    status_->setText(text);
    grid_->showSelection();
}

void CalendarBrowser::locateDefaultFolder() {
    showFolder(prefs_.cfolder);
    folderTree_->setFocus();
}

void CalendarBrowser::accept() {
    // Ok on an empty folder offers the default folder and leaves the dialog open.
    if (folder_.files().empty()) {
        if (sink_.confirm(tr("No calendars found in current folder. Would you like to "
                             "locate the default calendar folder?"),
                          {MsgButton::Ok, MsgButton::Cancel}, MsgButton::Ok) == MsgButton::Ok)
            locateDefaultFolder();
        return;
    }
    // The folder is remembered only on Ok; Cancel keeps the previous one.
    settings_.lastCalendarDir = folder_.folder();
    const tfiledata& f = folder_.files()[static_cast<size_t>(folder_.selected())];
    chosen_ = f.path + f.name;
    QDialog::accept();
}

void CalendarBrowser::renameSelected() {
    if (folder_.files().empty()) return;
    const int index = folder_.selected();
    const QString oldName = folder_.files()[static_cast<size_t>(index)].name;
    QString name = oldName;
    for (;;) {
        // With no askName set, renaming acts as if cancelled.
        const std::optional<QString> answer = askName ? askName(name) : std::nullopt;
        if (!answer) return;  // cancelled
        name = *answer;
        // An empty name has no ".dw2" either: said so, and asked again.
        if (QFileInfo(name).suffix().toLower() == QLatin1String("dw2")) break;
        sink_.error(tr("Filename must contain \".dw2\" file extension"));
    }
    // On failure the list stays as it was and nothing is redrawn.
    if (!folder_.rename(index, name)) {
        sink_.error(tr("Error renaming %1 to %2").arg(oldName, name));
        return;
    }
    // Thumbnails are keyed by name, and a name has changed. resort puts the renamed file in its
    // sorted place.
    grid_->forgetThumbnails();
    resort();
}

void CalendarBrowser::deleteSelected() {
    if (folder_.files().empty()) return;
    // A copy, because the error message below uses it after remove has changed the list.
    const tfiledata f = folder_.files()[static_cast<size_t>(folder_.selected())];
    //: %1 is the calendar's file name.
    if (sink_.confirm(tr("Delete %1?").arg(f.name), {MsgButton::Ok, MsgButton::Cancel},
                      MsgButton::Ok) != MsgButton::Ok)
        return;
    if (!folder_.remove(folder_.selected())) {
        sink_.error(tr("Error deleting %1").arg(f.path + f.name));
        return;
    }
    // The remaining files keep their order and names, so neither a sort nor forgetting the
    // thumbnails is needed.
    listModel_->refresh();
    grid_->relayout();
    selectionChanged();
}

}  // namespace dw
