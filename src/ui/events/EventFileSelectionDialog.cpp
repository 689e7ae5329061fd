/*
 * Builds an EventFiles value in a dialog: a file-system view browses one folder at a time, and the
 * files picked there are added to an EventFileList, shown through an EventFileListModel and
 * reordered or removed with buttons. Every change of folder goes through setFolder, which keeps
 * the stored folder, the file view's root and the folder box in step. Every list edit goes through
 * the model so the list view follows, and updateControls then refreshes the status text and the
 * enabled buttons. SelectEventFiles runs the dialog modally and writes back the value and the
 * folder only on Ok.
 */
#include "ui/events/EventFileSelectionDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "ui/common/ParamEditing.h"

namespace dw {

namespace {

// Positions of the type box's two items, in the order they are added; typeChosen compares its
// index with these.
enum FileType { EventFilesType, AllFilesType };

// `folder` and the folders above it, the topmost first, as the folder box
// offers them.
QStringList FolderWithParents(const QString& folder) {
    QStringList chain;
    QDir dir(folder);
    // Each step prepends, so the root ends first and `folder` last: "/home/a/b" gives "/",
    // "/home", "/home/a", "/home/a/b" in native separators. The walk stops at the root, when cdUp
    // fails, or after 256 folders.
    for (int depth = 0; depth < 256; ++depth) {
        chain.prepend(QDir::toNativeSeparators(dir.absolutePath()));
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    return chain;
}

QString WithSeparator(const QString& folder) {
    // "/" is added only when missing, so "/home/a" becomes "/home/a/" while a root such as "/"
    // stays as it is.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // With auto-default off, a focused button does not become the default, so Return goes to the
    // button marked default (Ok).
    button->setAutoDefault(false);
    return button;
}

}  // namespace

EventFileSelectionDialog::EventFileSelectionDialog(const QString& value, const QString& folder,
                                                   const QString& defaultFolder, MessageSink& sink,
                                                   QWidget* parent)
    : QDialog(parent), sink_(sink), defaultFolder_(defaultFolder), list_(value) {
    setObjectName(QStringLiteral("EventSelectForm"));
    setWindowTitle(tr("Select Event Files"));
    setMinimumSize(552, 416);
    resize(552, 416);

    auto* lookIn = new QLabel(tr("Look &in:"), this);
    folderCombo_ = new QComboBox(this);
    folderCombo_->setObjectName(QStringLiteral("ShellCombo"));
    folderCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    folderCombo_->setMinimumContentsLength(20);
    lookIn->setBuddy(folderCombo_);
    auto* up = Button(tr("Up one level"), "UpBtn", this);
    auto* locate = Button(tr("Locate default folder"), "DefaultBtn", this);

    files_ = new QFileSystemModel(this);
    // Folders are listed with the files so that activating one opens it; "." and ".." are left out
    // because "Up one level" does their work.
    files_->setFilter(QDir::AllDirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Files that fail the name filter are hidden instead of being shown greyed out.
    files_->setNameFilterDisables(false);
    files_->setReadOnly(true);
    files_->sort(0, Qt::AscendingOrder);
    fileView_ = new QListView(this);
    fileView_->setObjectName(QStringLiteral("ShellList"));
    fileView_->setAccessibleName(tr("Files"));
    fileView_->setModel(files_);
    // Several files can be picked at once; addSelectedFiles adds them in the order they are
    // listed.
    fileView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileView_->setUniformItemSizes(true);

    auto* add = Button(tr("Add to list"), "AddBtn", this);
    auto* typeLabel = new QLabel(tr("Files of &type:"), this);
    typeCombo_ = new QComboBox(this);
    typeCombo_->setObjectName(QStringLiteral("TypeCombo"));
    typeCombo_->addItems(
        //: Keep the pattern in parentheses unchanged.
        {tr("Event Files (*.ev2)"), tr("All Files (*.*)")});
    typeLabel->setBuddy(typeCombo_);

    // The model edits list_ through a reference; every change to the list in this dialog goes
    // through the model so that the list view follows.
    listModel_ = new EventFileListModel(list_, this);
    eventList_ = new QListView(this);
    eventList_->setObjectName(QStringLiteral("EventList"));
    eventList_->setAccessibleName(tr("Event list"));
    eventList_->setModel(listModel_);
    // One entry at a time: selectedEntry reads only the first selected row, and the list's
    // operations take a single position.
    eventList_->setSelectionMode(QAbstractItemView::SingleSelection);
    eventList_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    okBtn_ = Button(tr("Ok"), "OkBtn", this);
    okBtn_->setDefault(true);
    auto* cancel = Button(tr("Cancel"), "CancelBtn", this);
    upBtn_ = Button(tr("Move up"), "MoveUpBtn", this);
    downBtn_ = Button(tr("Move down"), "MoveDownBtn", this);
    removeBtn_ = Button(tr("Remove"), "RemoveBtn", this);

    auto* statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(true);
    status_ = new QLabel(statusBar);
    status_->setObjectName(QStringLiteral("StatusLabel"));
    // Stretch 1 lets the label take the width of the bar.
    statusBar->addWidget(status_, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(lookIn);
    top->addWidget(folderCombo_, 1);
    top->addWidget(up);
    top->addWidget(locate);
    auto* below = new QHBoxLayout;
    below->addWidget(add);
    below->addStretch();
    below->addWidget(typeLabel);
    below->addWidget(typeCombo_);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(fileView_, 3);
    left->addLayout(below);
    left->addWidget(eventList_, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(okBtn_);
    right->addWidget(cancel);
    right->addSpacing(16);
    right->addWidget(upBtn_);
    right->addWidget(downBtn_);
    right->addSpacing(16);
    right->addWidget(removeBtn_);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->addLayout(body, 1);
    layout->addWidget(statusBar);

    // `activated` fires only on a user's choice, so setFolder rebuilding the box (clear, addItems,
    // setCurrentIndex) does not call back into folderChosen.
    connect(folderCombo_, &QComboBox::activated, this, &EventFileSelectionDialog::folderChosen);
    connect(up, &QPushButton::clicked, this, &EventFileSelectionDialog::upOneLevel);
    connect(locate, &QPushButton::clicked, this, [this] { setFolder(defaultFolder_); });
    connect(typeCombo_, &QComboBox::currentIndexChanged, this,
            &EventFileSelectionDialog::typeChosen);
    // A folder is opened and a file is added together with whatever else is selected.
    connect(fileView_, &QListView::activated, this, &EventFileSelectionDialog::fileActivated);
    connect(add, &QPushButton::clicked, this, &EventFileSelectionDialog::addSelectedFiles);
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(upBtn_, &QPushButton::clicked, this, [this] { moveEntry(true); });
    connect(downBtn_, &QPushButton::clicked, this, [this] { moveEntry(false); });
    connect(removeBtn_, &QPushButton::clicked, this, &EventFileSelectionDialog::removeEntry);
    // Button enabling follows the selection in the event list.
    connect(eventList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EventFileSelectionDialog::updateControls);

    // The type box got its first item before it was connected, so no index change arrived; the
    // Event Files filter is applied here directly.
    typeChosen(EventFilesType);
    // setFolder ignores anything that is not a folder, so without the home folder as a fallback
    // folder_ would stay empty and the view would have no root.
    const QString start = QFileInfo(folder).isDir() ? folder : QDir::homePath();
    setFolder(start);
    updateControls();
}

QString EventFileSelectionDialog::folder() const {
    // folder_ holds an absolute path with "/" separators, and the separator is added only here.
    return WithSeparator(folder_);
}

void EventFileSelectionDialog::setFolder(const QString& path) {
    // An empty path or a path that is not a folder leaves the current folder shown.
    if (path.isEmpty() || !QFileInfo(path).isDir()) return;
    folder_ = QDir(path).absolutePath();
    // Setting the root path makes the model load that folder, so index(folder_) can be used as the
    // view's root.
    files_->setRootPath(folder_);
    fileView_->setRootIndex(files_->index(folder_));
    // Cleared so that Add cannot take files picked in the folder that was shown before.
    fileView_->clearSelection();
    const QStringList chain = FolderWithParents(folder_);
    folderCombo_->clear();
    folderCombo_->addItems(chain);
    // The chain always holds at least the folder itself, which is its last item and becomes the
    // current one.
    folderCombo_->setCurrentIndex(static_cast<int>(chain.size()) - 1);
}

void EventFileSelectionDialog::folderChosen(int index) {
    // The box shows native separators, so they are turned back before the path is used.
    setFolder(QDir::fromNativeSeparators(folderCombo_->itemText(index)));
}

void EventFileSelectionDialog::upOneLevel() {
    QDir dir(folder_);
    // cdUp fails at the root, and then the folder stays as it is.
    if (dir.cdUp()) setFolder(dir.absolutePath());
}

void EventFileSelectionDialog::typeChosen(int index) {
    // An empty filter list shows every file.
    files_->setNameFilters(index == EventFilesType ? QStringList{QStringLiteral("*.ev2")}
                                                   : QStringList{});
}

void EventFileSelectionDialog::fileActivated(const QModelIndex& index) {
    if (files_->isDir(index))
        setFolder(files_->filePath(index));
    else
        addSelectedFiles();
}

void EventFileSelectionDialog::addSelectedFiles() {
    QModelIndexList selected = fileView_->selectionModel()->selectedIndexes();
    // The selection lists files in the order they were picked; sorting by row adds them in the
    // order they are listed.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    // Only the name column is taken, one index per file, and folders are skipped.
    for (const QModelIndex& index : selected)
        if (index.column() == 0 && !files_->isDir(index))
            paths << NameInFolder(files_->filePath(index), defaultFolder_);
    // A selection of folders only adds nothing and reports nothing.
    if (paths.isEmpty()) return;
    // After a successful add the new last entry is selected; when the add is refused, as for a
    // duplicate, the selection stays as it was.
    if (listModel_->add(paths, sink_)) selectEntry(list_.count() - 1);
    updateControls();
}

void EventFileSelectionDialog::removeEntry() {
    // remove answers the position to select next; -1, when the list became empty or nothing was
    // selected, clears the selection.
    selectEntry(listModel_->remove(selectedEntry(), sink_));
    updateControls();
}

void EventFileSelectionDialog::moveEntry(bool up) {
    const int selected = selectedEntry();
    // The selection follows the moved entry to its new position.
    selectEntry(up ? listModel_->moveUp(selected) : listModel_->moveDown(selected));
    updateControls();
}

int EventFileSelectionDialog::selectedEntry() const {
    const QModelIndexList rows = eventList_->selectionModel()->selectedRows();
    // -1 stands for no selection, which the list's methods expect.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void EventFileSelectionDialog::selectEntry(int position) {
    // A negative position clears the selection; otherwise making the row current also selects it
    // under single selection.
    if (position < 0) {
        eventList_->selectionModel()->clear();
        return;
    }
    eventList_->setCurrentIndex(listModel_->index(position));
}

void EventFileSelectionDialog::updateControls() {
    const int selected = selectedEntry();
    status_->setText(list_.statusText());
    okBtn_->setEnabled(list_.canAccept());
    upBtn_->setEnabled(list_.canMove(selected));
    downBtn_->setEnabled(list_.canMove(selected));
    removeBtn_->setEnabled(list_.canRemove(selected));
}

bool SelectEventFiles(QWidget* parent, QString& value, const AppSettings& prefs,
                      MainWindowSettings& settings, MessageSink& sink) {
    // The dialog starts from the current value, opens at the last event folder, and has
    // prefs.efolder as the default folder.
    EventFileSelectionDialog form(value, settings.lastEventDir, prefs.efolder, sink, parent);
    if (form.exec() != QDialog::Accepted) return false;
    value = form.value();
    // Stored with a trailing "/" from folder().
    settings.lastEventDir = form.folder();
    return true;
}

}  // namespace dw
