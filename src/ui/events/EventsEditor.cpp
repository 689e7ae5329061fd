// The events editor's window: its menus and tool bar, the list view, the
// file commands, the imports and exports and the event commands over the
// event list it edits (events/EventListEditor). Slightly over six hundred
// lines: each command is short, and they share the window's view and list.
#include "ui/events/EventsEditor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "events/AppointmentImport.h"
#include "events/EventEditing.h"
#include "events/EventFile.h"
#include "events/ICalendar.h"
#include "events/Occurrences.h"
#include "render/RenderTarget.h"
#include "ui/common/BackgroundWork.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/FormParts.h"
#include "ui/common/ParamEditing.h"
#include "ui/events/EventListModel.h"
#include "ui/events/SubscriptionDialog.h"
#include "ui/events/SubscriptionManager.h"
#include "ui/events/SubscriptionsWindow.h"

namespace dw {
namespace {

// Pairs of a description and a pattern, separated by "|", translated in this window's context.
QString EventFilter() {
    //: Keep the pattern in parentheses unchanged.
    //: Keep the patterns after each | unchanged too.
    return QCoreApplication::translate("dw::EventsEditor",
                                       "Event files (*.ev2)|*.ev2|All files (*.*)|*.*");
}

// Modified rows keep their colour in a selected row too, as the selection's
// background with a text colour that stands out on it (the modified colour
// as text on the selection colour may not be readable: red on blue),
// except in the focused cell, which shows the normal selection colours.
class EventRowDelegate : public QStyledItemDelegate {
  public:
    // The view is kept so that each cell can be compared with the view's current index.
    explicit EventRowDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant colour = index.data(Qt::ForegroundRole);
        // Rows without the modified colour and cells that are not selected keep the default look.
        if (!colour.isValid() || !(option->state & QStyle::State_Selected)) return;
        // The focused cell keeps the normal selection colours.
        if (index == view_->currentIndex()) return;
        const QColor modified = colour.value<QColor>();
        // In a selected modified row the selection background becomes the modified colour, and the
        // text takes the contrasting colour computed from it.
        option->palette.setBrush(QPalette::Highlight, modified);
        option->palette.setBrush(
            QPalette::HighlightedText,
            ToQColor(ContrastColor(RGBColor(modified.red(), modified.green(), modified.blue()))));
    }

  private:
    QTableView* view_;
};

}  // namespace

// fileFlow_ is given the save dialog's title, filter and "ev2" extension along with the last event
// folder; timezone and today in dialogContext_ start at 0 and are filled in before each event
// dialog opens.
EventsEditor::EventsEditor(EventsEditorContext context, QWidget* parent)
    : QDialog(parent),
      ctx_(std::move(context)),
      fileFlow_(listFile_, ctx_.sink, ctx_.dialogs,
                {tr("Save Event File"), tr("Events files (*.ev2)|*.ev2|All files (*.*)|*.*"),
                 QStringLiteral("ev2")},
                ctx_.settings.lastEventDir),
      dialogContext_{ctx_.sink, ctx_.dialogs, ctx_.settings, astronomy_, 0, 0, ctx_.showHelp} {
    setObjectName(QStringLiteral("EventForm"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    // The model keeps a reference to the event colour preference, so its current value is read at
    // each repaint.
    model_ =
        new EventListModel(list_, ctx_.prefs.eventcolor, EventCaptionCollator(QLocale()), this);
    list_.addObserver(&captionFollower_);
    // The recovery copy lives in the recovery folder under "events" with the "ev2" extension; the
    // callbacks tell whether the list is modified, give its path, and write a copy of the rows.
    recovery_ = std::make_unique<AutoRecovery>(
        RecoverySlot(ctx_.recoveryFolder, QStringLiteral("events"), QStringLiteral("ev2")),
        AutoRecovery::Work{[this] { return list_.modified(); }, [this] { return list_.path(); },
                           [this](const QString& copy) {
                               // A recording sink keeps the copy's messages instead of showing
                               // them, so writing a recovery copy never opens a message box.
                               RecordingMessageSink quiet;
                               return WriteEventFile(copy, list_.rows(), quiet);
                           }});
    recoveryFollower_ = std::make_unique<RecoveryFollower>(*recovery_);
    // This observer and the caption follower are removed again in the destructor.
    list_.addObserver(recoveryFollower_.get());
    // The stack has moved (an edit, an undo, a redo) when this comes, so
    // the modified mark is already the new one.
    connect(&list_.undoStack(), &QUndoStack::indexChanged, this, [this] { recovery_->noteEdit(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    toolBar_ = new QToolBar(this);
    // The tool bar sits in a scroll area, so a narrow window scrolls the bar sideways instead of
    // squeezing its buttons.
    auto* toolStrip = new QScrollArea(this);
    toolStrip->setWidget(toolBar_);
    toolStrip->setWidgetResizable(true);
    toolStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolStrip->setFrameShape(QFrame::NoFrame);
    toolStrip->setFocusPolicy(Qt::NoFocus);  // its buttons take the focus
    layout->addWidget(toolStrip);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("EventTree"));
    view_->setAccessibleName(tr("Events"));
    view_->setModel(model_);
    // The delegate is parented to the view and is deleted with it.
    view_->setItemDelegate(new EventRowDelegate(view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place: every change to an event goes through the event dialog.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setShowGrid(true);
    view_->setWordWrap(false);
    // Tab leaves the table instead of moving from cell to cell.
    view_->setTabKeyNavigation(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 6 pixels.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    QHeaderView* header = view_->horizontalHeader();
    header->setSortIndicatorShown(true);
    // Clicking a header does not sort; the indicator only shows the order set by the Sort column
    // command or read from the settings.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(5);
    // The designed widths, widened where a caption in the windows' language
    // would not fit.
    const int padding =
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    // Each column takes its designed width or the caption's width plus padding, whichever is
    // larger.
    for (int c = 0; c < kEventColumns; ++c) {
        const QString caption = model_->headerData(c, Qt::Horizontal).toString();
        header->resizeSection(c,
                              std::max(EventColumnList()[static_cast<size_t>(c)].width,
                                       header->fontMetrics().horizontalAdvance(caption) + padding));
    }
    layout->addWidget(view_, 1);

    strip_ = new QLabel(this);
    strip_->setObjectName(QStringLiteral("ColorStrip"));
    strip_->setFixedHeight(20);
    strip_->setAlignment(Qt::AlignCenter);
    strip_->setAutoFillBackground(true);
    layout->addWidget(strip_);

    buildMenus();
    buildToolBar();
    // The strip is fixed at the bar's preferred height plus 8 pixels.
    toolStrip->setFixedHeight(toolBar_->sizeHint().height() + 8);

    connect(view_, &QTableView::doubleClicked, this, [this] { editEvent(); });
    // The colour strip follows the current row, and also a reset, a removal or a change of data
    // that can alter or remove that row.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateColorStrip(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateColorStrip(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { updateColorStrip(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateColorStrip(); });

    // The event dialog runs through a replaceable function; before each call the context takes the
    // current timezone preference and today's date.
    editDialog = [this](EventDialogMode mode, TEventRec& event, int focusColumn) {
        dialogContext_.timezone = ctx_.prefs.timezone;
        dialogContext_.today = Today();
        return EditEvent(dialogContext_, mode, event, focusColumn, this);
    };
    // The same runner is handed to the subscriptions window, so both open subscription dialogs the
    // same way.
    subscriptionDialog = [](SubscriptionDialog& dialog) {
        return dialog.exec() == QDialog::Accepted;
    };

    // The default size, kept by readSettings when no stored size is greater than zero.
    resize(784, 541);
    readSettings();
    updateColorStrip();
    UpdateCaption();
}

EventsEditor::~EventsEditor() {
    // Settings are written first, while the view and the model still exist to give the column
    // widths and sort order.
    writeSettings();
    // Both observers and every undo-stack connection are dropped before the members they point to
    // are destroyed.
    list_.removeObserver(&captionFollower_);
    list_.removeObserver(recoveryFollower_.get());
    disconnect(&list_.undoStack(), nullptr, this, nullptr);
    // The model follows the list, which goes with this window's members,
    // before the window's children: the model goes first.
    delete model_;
    model_ = nullptr;
}

// ---------------------------------------------------------------------------
// Window.

void EventsEditor::buildMenus() {
    // Each command is also added to the window itself, so its shortcut, limited to this window,
    // works wherever the focus is inside it.
    auto add = [this](QMenu* menu, const QString& text, const std::function<void()>& run,
                      const QKeySequence& shortcut = {}) {
        QAction* a = menu->addAction(text);
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, run);
        addAction(a);
        return a;
    };
    QMenu* file = menuBar_->addMenu(tr("&File"));
    add(
        file, tr("&New"), [this] { fileNew(); }, QKeySequence(QStringLiteral("Ctrl+N")));
    openAction_ = add(
        file, tr("&Open..."), [this] { fileOpen(); }, QKeySequence(QStringLiteral("Ctrl+O")));
    QMenu* insert = file->addMenu(tr("&Insert"));
    add(insert, tr("&Event file..."), [this] { insertEventFile(); });
    importAction_ = add(insert, tr("Outlook CSV file..."), [this] { importOutlookCsv(); });
    icalendarAction_ = add(insert, tr("&iCalendar file..."), [this] { importICalendar(); });
    saveAction_ = add(
        file, tr("&Save"), [this] { fileSave(); }, QKeySequence(QStringLiteral("Ctrl+S")));
    add(file, tr("Save &as..."), [this] { fileSaveAs(); });
    QMenu* exports = file->addMenu(tr("Ex&port"));
    add(exports, tr("&iCalendar file..."), [this] { exportICalendar(); });
    file->addSeparator();
    subscribeAction_ = add(file, tr("Su&bscribe to online calendar..."), [this] { subscribe(); });
    subscriptionsAction_ = add(file, tr("Subscrip&tions..."), [this] { showSubscriptions(); });
    // Both subscription commands stay disabled until setSubscriptions gives a manager.
    subscribeAction_->setEnabled(false);
    subscriptionsAction_->setEnabled(false);
    file->addSeparator();
    // close goes through reject, where the save prompt decides whether the window really closes.
    add(file, tr("E&xit"), [this] { close(); });

    QMenu* edit = menuBar_->addMenu(tr("E&dit"));
    // Undo and Redo follow the list's history as the stack's own actions do,
    // and put the rows they bring back into the sort order.
    QUndoStack& stack = list_.undoStack();
    auto* undo = new QAction(tr("&Undo"), this);
    undo->setEnabled(false);
    // Enabled whenever the stack has something to undo.
    connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        //: %1 is the step undone, such as "Add event".
        undo->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
    });
    // Runs this window's undo, which also puts the rows back into sort order, instead of the
    // stack's own undo.
    connect(undo, &QAction::triggered, this, &EventsEditor::undo);
    undo->setShortcut(QKeySequence::Undo);
    undo->setShortcutContext(Qt::WindowShortcut);
    undo->setObjectName(QStringLiteral("actionUndo"));
    auto* redo = new QAction(tr("&Redo"), this);
    redo->setEnabled(false);
    connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        //: %1 is the step redone, such as "Add event".
        redo->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
    });
    connect(redo, &QAction::triggered, this, &EventsEditor::redo);
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    redo->setShortcutContext(Qt::WindowShortcut);
    redo->setObjectName(QStringLiteral("actionRedo"));
    edit->addAction(undo);
    edit->addAction(redo);
    // Added to the window so their shortcuts work outside the Edit menu.
    addAction(undo);
    addAction(redo);

    QMenu* event = menuBar_->addMenu(tr("&Event"));
    addAction_ = add(event, tr("&Add..."), [this] { addEvent(); });
    add(event, tr("&Copy..."), [this] { copyEvent(); });
    editAction_ = add(event, tr("&Edit..."), [this] { editEvent(); });
    deleteAction_ = add(event, tr("&Delete..."), [this] { deleteEvent(); });
    event->addSeparator();
    add(
        event, tr("&Sort column"), [this] { sortColumn(); },
        QKeySequence(QStringLiteral("Ctrl+Alt+S")));

    QMenu* help = menuBar_->addMenu(tr("&Help"));
    helpAction_ = add(
        help, tr("&Event help"),
        [this] {
            // Does nothing when no help function was given.
            if (ctx_.showHelp) ctx_.showHelp(QStringLiteral("2400"));
        },
        QKeySequence(Qt::Key_F1));
}

void EventsEditor::buildToolBar() {
    toolBar_->setObjectName(QStringLiteral("EventToolBar"));
    // Icons are 32 by 32 with the caption under them.
    toolBar_->setIconSize(QSize(32, 32));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The bar shows the menus' own actions under its own captions.
    auto button = [&](QAction* action, const QString& name, const QString& caption,
                      const QString& hint, QStyle::StandardPixmap icon, const char* themeIcon) {
        // The caption, hint and icon are set on the menu's own action, so the button and the menu
        // item share one enabled state and one trigger.
        action->setIconText(caption);
        action->setToolTip(hint);
        SetActionIcon(action, icon, themeIcon);
        QToolButton* b = ToolBarButton(toolBar_, action, name);
        toolBar_->addWidget(b);
        return b;
    };
    //: Tool-bar caption: open a file.
    button(openAction_, QStringLiteral("OpenBtn"), tr("Open"), tr("Open an event file"),
           QStyle::SP_DialogOpenButton, "document-open");
    // Import offers both kinds of file a calendar program exports.
    QToolButton* import = button(importAction_, QStringLiteral("ImportBtn"), tr("Import"),
                                 tr("Import an Outlook CSV file or an iCalendar file"),
                                 QStyle::SP_ArrowDown, "document-import");
    // With instant popup a click on Import opens this menu of the two import commands instead of
    // running the CSV import at once.
    auto* imports = new QMenu(import);
    imports->setObjectName(QStringLiteral("ImportMenu"));
    imports->addAction(importAction_);
    imports->addAction(icalendarAction_);
    import->setMenu(imports);
    import->setPopupMode(QToolButton::InstantPopup);
    button(saveAction_, QStringLiteral("SaveBtn"), tr("Save"), tr("Save event file"),
           QStyle::SP_DialogSaveButton, "document-save");
    toolBar_->addSeparator();
    button(addAction_, QStringLiteral("AddBtn"), tr("Add"), tr("Add a new event"),
           QStyle::SP_FileIcon, "list-add");
    button(editAction_, QStringLiteral("EditBtn"), tr("Edit"), tr("Edit selected event"),
           QStyle::SP_FileDialogDetailedView, "document-edit");
    //: The spaces widen the button; keep them around the word.
    button(deleteAction_, QStringLiteral("DeleteBtn"), tr("   Delete   "),
           tr("Delete selected event"), QStyle::SP_TrashIcon, "edit-delete");
    toolBar_->addSeparator();
    button(helpAction_, QStringLiteral("HelpBtn"), tr("Help"), tr("Display help file"),
           QStyle::SP_DialogHelpButton, "help-contents");
}

void EventsEditor::readSettings() {
    QSettings& store = ctx_.store;
    const WindowGeometrySettings g = ReadWindowGeometry(store, QStringLiteral("Event"));
    // A stored width or height counts only when greater than zero; otherwise the current one is
    // kept.
    resize(g.width > 0 ? g.width : width(), g.height > 0 ? g.height : height());
    // Taken before maximising, so writeSettings can store the normal size even if the window stays
    // maximised.
    normalSize_ = size();
    if (g.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    lastFile_ = ReadSettingText(store, QStringLiteral("LastEventFile"), {});
    // The kUntitled marker is stored when there is no file and is read back as empty.
    if (lastFile_ == QLatin1String(FileFlow::kUntitled)) lastFile_.clear();
    importFolder_ = ReadSettingText(store, QStringLiteral("EventImportFolder"), {});
    // Widths are taken from a stored value only: a first start keeps the
    // designed widths.
    const QString columns = ReadSettingText(store, QStringLiteral("EventColumns"), {});
    if (!columns.isEmpty()) {
        const std::vector<int> widths = ReadEventColumnWidths(columns);
        for (int c = 0; c < kEventColumns; ++c)
            view_->horizontalHeader()->resizeSection(c, widths[static_cast<size_t>(c)]);
    }
    const int column = ReadSettingInteger(store, QStringLiteral("EventSortColumn"), 0);
    const bool ascending = ReadSettingBoolean(store, QStringLiteral("EventSortAscending"), true);
    // setSortOrder clamps the column, so the indicator shows the clamped column rather than the
    // stored one.
    model_->setSortOrder(column, ascending);
    view_->horizontalHeader()->setSortIndicator(
        model_->sortColumn(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void EventsEditor::writeSettings() {
    QSettings& store = ctx_.store;
    // A window never shown since its last resize has had no resize event.
    const QSize normal = isMaximized() ? normalSize_ : size();
    // The normal size is stored together with the maximised flag, so a maximised window restores
    // its previous size later.
    WriteWindowGeometry(store, QStringLiteral("Event"),
                        {normal.width(), normal.height(), isMaximized()});
    WriteSettingText(store, QStringLiteral("LastEventFile"),
                     lastFile_.isEmpty() ? QString::fromLatin1(FileFlow::kUntitled) : lastFile_);
    WriteSettingText(store, QStringLiteral("EventImportFolder"), importFolder_);
    std::vector<int> widths;
    for (int c = 0; c < kEventColumns; ++c)
        widths.push_back(view_->horizontalHeader()->sectionSize(c));
    WriteSettingText(store, QStringLiteral("EventColumns"), EventColumnWidthsText(widths));
    WriteSettingInteger(store, QStringLiteral("EventSortColumn"), model_->sortColumn());
    WriteSettingBoolean(store, QStringLiteral("EventSortAscending"), model_->ascending());
    // Written at once, without waiting for the store to flush on its own.
    store.sync();
}

void EventsEditor::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only normal sizes are kept, so maximising does not overwrite the size to come back to.
    if (!isMaximized()) normalSize_ = size();
}

void EventsEditor::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Delete act on events only while the table has focus; elsewhere the
    // dialog's own key handling applies.
    if (view_->hasFocus()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            editEvent();
            return;
        }
        if (event->key() == Qt::Key_Delete) {
            deleteEvent();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void EventsEditor::reject() {
    // Every way of closing (Exit, Escape, the window's close button) comes
    // here: the save prompt decides. Saved or dropped, there is nothing to
    // recover.
    if (!savePrompt()) return;
    // Reached only after the prompt saved or dropped the changes, so the recovery copy is marked
    // clean.
    recovery_->noteClean();
    QDialog::reject();
}

bool EventsEditor::offerRecovery() {
    // A copy left from an earlier session is offered once: on No, or when restoring fails, the
    // copy is cleared so it is not offered again.
    const std::optional<RecoveredWork> left = recovery_->slot().pending();
    if (!left) return false;
    const MsgButton answer =
        ctx_.sink.confirm(RecoveryQuestion(*left), {MsgButton::Yes, MsgButton::No}, MsgButton::Yes);
    if (answer != MsgButton::Yes || !list_.restore(left->copy, left->originalPath, ctx_.sink)) {
        recovery_->slot().clear();
        return false;
    }
    recovery_->adopt();
    // Makes the next prepareShowing keep the restored list instead of opening the last file or
    // starting a new one.
    keepListOnce_ = true;
    return true;
}

void EventsEditor::UpdateCaption() {
    setWindowTitle(
        fileFlow_.caption(QCoreApplication::translate("dw::EventsEditor", kBaseCaption)));
}

QString EventsEditor::fileName() const {
    return fileFlow_.displayPath();
}

void EventsEditor::undo() {
    list_.undoStack().undo();
    // Undone rows can be out of order, so the list is sorted again and the view scrolls to the
    // current row.
    model_->sortRows();
    view_->scrollTo(view_->currentIndex());
}

void EventsEditor::redo() {
    list_.undoStack().redo();
    // Redone rows are sorted again the same way.
    model_->sortRows();
    view_->scrollTo(view_->currentIndex());
}

void EventsEditor::updateColorStrip() {
    const int row = focusedRow();
    const ColorValue colour = row >= 0 ? TextToColor(model_->row(row).Color) : kNoColor;
    QPalette palette = this->palette();
    // A negative colour leaves the strip in the window's own palette with no text.
    if (colour < 0) {
        strip_->setText({});
    } else {
        palette.setColor(QPalette::Window, ToQColor(colour));
        // The caption is drawn in the colour that contrasts with the event's colour.
        palette.setColor(QPalette::WindowText, ToQColor(ContrastColor(colour)));
        strip_->setText(tr("Event Color"));
    }
    strip_->setPalette(palette);
}

int EventsEditor::focusedRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void EventsEditor::showRow(int row, int column) {
    const QModelIndex index = model_->index(row, column);
    // Makes the cell current and selects its whole row, dropping any earlier selection.
    view_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
}

// ---------------------------------------------------------------------------
// Showing.

void EventsEditor::prepareShowing() {
    // Once after a recovery the restored list stays; otherwise, with autoloading off the list
    // starts new, and with autoloading on the last file opens when there is one.
    if (keepListOnce_) {
        keepListOnce_ = false;
        UpdateCaption();
    } else if (!ctx_.prefs.autoloadevents)
        fileNew();
    else if (!lastFile_.isEmpty())
        openFile(lastFile_);
    else
        UpdateCaption();
}

void EventsEditor::run() {
    prepareShowing();
    view_->setFocus();
    // Modal: run returns only when the window closes.
    exec();
}

// ---------------------------------------------------------------------------
// File commands.

bool EventsEditor::savePrompt() {
    return fileFlow_.confirmDiscard(this);
}

void EventsEditor::fileNew() {
    if (!savePrompt()) return;
    list_.newList();
    // Cleared so that the next start with autoloading opens no file.
    lastFile_.clear();
}

QString EventsEditor::lastEventFolderStart() const {
    return ctx_.settings.lastEventDir;
}

void EventsEditor::chooseEventFolder(const QString& file) {
    // The folder of the chosen file becomes the start folder for the next event file dialog.
    ctx_.settings.lastEventDir = FolderOfFile(file);
}

bool EventsEditor::openFile(const QString& path) {
    // On failure the list reports through the sink, and lastFile_ keeps the previous file.
    if (!list_.open(path, ctx_.sink)) return false;
    // Opened rows are put into the current sort order.
    model_->sortRows();
    lastFile_ = path;
    return true;
}

void EventsEditor::fileOpen() {
    if (!savePrompt()) return;
    const QString file = ctx_.dialogs.openFile(
        this, {tr("Open event file"), lastEventFolderStart(), EventFilter(), {}});
    if (file.isEmpty()) return;
    chooseEventFolder(file);
    // Lets the window repaint once the file dialog has closed and before the file is read.
    QCoreApplication::processEvents();
    openFile(file);
}

void EventsEditor::insertEventFile() {
    const QString file = ctx_.dialogs.openFile(
        this,
        {tr("Insert event file into current list"), lastEventFolderStart(), EventFilter(), {}});
    if (file.isEmpty()) return;
    chooseEventFolder(file);
    QCoreApplication::processEvents();
    std::vector<TEventRec> events;
    ReadEventFileReporting(file, events, EventFileReader::Editor, ctx_.sink);
    const qsizetype added = static_cast<qsizetype>(events.size());
    // Nothing is appended, and no undo step made, when the file gave no events; the count is still
    // reported, 0 included.
    if (added > 0) {
        list_.append(std::move(events), tr("Insert event file"));
        model_->sortRows();
    }
    ctx_.sink.information(tr("Events added to list: %1").arg(added));
}

void EventsEditor::importOutlookCsv() {
    const QString file = ctx_.dialogs.openFile(
        this, {tr("Import Outlook CSV file"),
               importFolder_,
               tr("Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*"),
               {}});
    if (file.isEmpty()) return;
    // CSV and iCalendar imports share a folder that is kept apart from the event folder.
    importFolder_ = FolderOfFile(file);
    // Long exports are read off the window's thread.
    AppointmentImport import;
    // Locale and date are taken on the window's thread before the work starts; the lambda fills
    // `import` by reference.
    const QLocale locale;
    const DaySerial today = Today();
    RunInBackground(this, tr("Importing appointments..."), [&] {
        import = ImportAppointmentFile(file, locale, today);
        return import.ok;
    });
    // A failed import shows its message with detail and adds nothing to the list.
    if (!import.ok) {
        ctx_.sink.errorWithDetail(import.message, import.detail);
        return;
    }
    const qsizetype count = static_cast<qsizetype>(import.rows.size());
    // The count is taken before the rows are moved into the list, which empties import.rows.
    list_.append(std::move(import.rows), tr("Import Outlook CSV file"));
    model_->sortRows();
    ctx_.sink.information(ImportedMessage(count, import.unreadableDates));
}

void EventsEditor::importICalendar() {
    const QString file =
        ctx_.dialogs.openFile(this, {tr("Import iCalendar file"),
                                     importFolder_,
                                     tr("iCalendar files (*.ics)|*.ics|All files (*.*)|*.*"),
                                     {}});
    if (file.isEmpty()) return;
    importFolder_ = FolderOfFile(file);
    // Events are imported only inside the default range around today.
    const DateRange range = DefaultICalendarRange(Today());
    ICalendarImport import;
    RunInBackground(this, tr("Importing events..."), [&] {
        import = ImportICalendarFile(file, range.from, range.to);
        return import.ok;
    });
    if (!import.ok) {
        ctx_.sink.errorWithDetail(import.message, import.detail);
        return;
    }
    // The message is built while import.rows still holds the rows, before they are moved into the
    // list.
    const QString message = ICalendarImportedMessage(import);
    if (!import.rows.empty()) {
        list_.append(std::move(import.rows), tr("Import iCalendar file"));
        model_->sortRows();
    }
    ctx_.sink.information(message);
}

void EventsEditor::exportICalendar() {
    // The name offered is the current file's base name with ".ics" in the last event folder:
    // "work.ev2" becomes "work.ics" there.
    const QString start =
        QDir(lastEventFolderStart())
            .filePath(QFileInfo(fileFlow_.shownPath()).completeBaseName() + QStringLiteral(".ics"));
    const QString file = ctx_.dialogs.saveFile(
        this, {tr("Export iCalendar file"), start,
               tr("iCalendar files (*.ics)|*.ics|All files (*.*)|*.*"), QStringLiteral("ics")});
    if (file.isEmpty()) return;
    const DateRange range = DefaultICalendarRange(Today());
    // The rows are copied on the window's thread, so the background writer never reads the list
    // while it could change.
    const std::vector<TEventRec> events = list_.rows();
    const int timezone = ctx_.prefs.timezone;
    // Written off the window's thread; its messages are shown afterwards.
    RecordingMessageSink messages;
    ICalendarExportCounts counts;
    const bool written = RunInBackground(this, tr("Exporting events..."), [&] {
        return ExportICalendarFile(file, events, range.from, range.to, timezone, messages, &counts);
    });
    // Every recorded message is shown as an error once the background work has ended.
    for (const RecordedMessage& m : messages.messages) ctx_.sink.error(m.text);
    // The summary appears only when the file was written.
    if (written) ctx_.sink.information(ICalendarExportedMessage(counts, range.from, range.to));
}

void EventsEditor::setSubscriptions(SubscriptionManager* subscriptions) {
    subscriptions_ = subscriptions;
    subscribeAction_->setEnabled(subscriptions_ != nullptr);
    subscriptionsAction_->setEnabled(subscriptions_ != nullptr);
}

void EventsEditor::subscribe() {
    if (!subscriptions_) return;
    SubscriptionDialog dialog(ctx_.sink, ctx_.prefs.efolder, this);
    if (!subscriptionDialog(dialog)) return;
    const Subscription s = dialog.subscription();
    // Two subscriptions may not write the same event file, so such a subscription is refused and
    // nothing is added.
    if (FindSubscriptionByFile(subscriptions_->subscriptions(), s.eventFile) >= 0) {
        ctx_.sink.error(tr("Another subscription keeps the event file %1")
                            .arg(QDir::toNativeSeparators(s.eventFile)));
        return;
    }
    // The password is handed over separately from the subscription's settings.
    subscriptions_->add(s, dialog.password());
}

void EventsEditor::showSubscriptions() {
    if (!subscriptions_) return;
    SubscriptionsWindow window(*subscriptions_, ctx_.sink, ctx_.prefs.efolder, this);
    window.runDialog = subscriptionDialog;
    window.exec();
}

bool EventsEditor::fileSave() {
    if (!fileFlow_.save(this)) return false;
    // The saved path becomes the last file, which the next start with autoloading opens.
    lastFile_ = list_.path();
    return true;
}

bool EventsEditor::fileSaveAs() {
    if (!fileFlow_.saveAs(this)) return false;
    lastFile_ = list_.path();
    return true;
}

// ---------------------------------------------------------------------------
// Event commands.

void EventsEditor::rowTaken(int row) {
    // The row is made current before sorting; the persistent-index remap then carries it to the
    // event's new row, which the view scrolls to.
    showRow(row, 0);
    model_->sortRows();
    view_->scrollTo(view_->currentIndex());
}

int EventsEditor::selectedRow() {
    const int row = focusedRow();
    // -1 stands for no focused row and is reported as an error.
    if (row < 0) ctx_.sink.error(tr("No event selected"));
    return row;
}

void EventsEditor::addEvent() {
    TEventRec event = NewEvent();
    // A new event happens once, on the day shown, until the user makes it
    // recur: dates from 1600 to 3999 would put a one-off event on every day.
    if (newEventDate_ > 0) event.StartDate = event.StopDate = StoredDateText(newEventDate_);
    if (!editDialog(EventDialogMode::Add, event, 0)) return;
    // append answers the row of the new event, which then becomes current.
    rowTaken(list_.append({std::move(event)}, tr("Add event")));
}

void EventsEditor::copyEvent() {
    const int row = selectedRow();
    if (row < 0) return;
    // The dialog edits a copy, so Cancel leaves the list untouched.
    TEventRec event = model_->row(row);
    if (!editDialog(EventDialogMode::Copy, event, 0)) return;
    rowTaken(list_.append({std::move(event)}, tr("Copy event")));
}

void EventsEditor::editEvent() {
    const int row = selectedRow();
    if (row < 0) return;
    TEventRec event = model_->row(row);
    // The dialog opens with the field of the focused column in focus.
    if (!editDialog(EventDialogMode::Edit, event, view_->currentIndex().column())) return;
    // The edited field can change the event's place in the sort order, so rowTaken sorts
    // afterwards.
    list_.replace(row, std::move(event), tr("Edit event"));
    rowTaken(row);
}

void EventsEditor::deleteEvent() {
    const int row = selectedRow();
    if (row < 0) return;
    const MsgButton answer = ctx_.sink.confirm(
        //: %1 is the event's caption.
        tr("%1\r\rDelete selected event?").arg(model_->row(row).Event),
        {MsgButton::Ok, MsgButton::Cancel}, MsgButton::Ok);
    if (answer != MsgButton::Ok) return;
    const int column = view_->currentIndex().column();
    // The row below becomes current, else the row above: deleting row 4 of 5 makes row 3 current;
    // deleting the only row gives -1.
    const int next = row + 1 < model_->rowCount() ? row + 1 : row - 1;
    // Moved before the removal, so the current index follows its event when the rows below shift
    // up.
    if (next >= 0) showRow(next, column);
    list_.remove(row, tr("Delete event"));
    // An empty list keeps no selection.
    if (model_->rowCount() == 0) view_->selectionModel()->clear();
}

void EventsEditor::sortColumn() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        ctx_.sink.error(tr("No column selected"));
        return;
    }
    const int column = current.column();
    // Sorting the sort column again while it is ascending turns it descending; any other case
    // sorts ascending. With column 2 ascending, Sort on column 2 gives descending, again gives
    // ascending, and column 3 gives ascending.
    const bool descending = column == model_->sortColumn() && model_->ascending();
    model_->setSortOrder(column, !descending);
    view_->horizontalHeader()->setSortIndicator(
        column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    model_->sortRows();
    view_->scrollTo(view_->currentIndex());
}

}  // namespace dw
