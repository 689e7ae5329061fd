/*
 * A dialog for editing a list of event records held in an EventListModel and shown in a table.
 * File commands move records between the model and .ev2, CSV or iCalendar files. Add, Copy, Edit
 * and Delete run the edit dialog through the editDialog function and mark the records they touch
 * as modified. modified_ tracks unsaved changes, which show as " *" in the caption, and savePrompt
 * guards every action that would lose them, closing included. Window size, column widths, sort
 * order, last file and import folder are read from the store at construction and written back in
 * the destructor.
 */
#include "EventForm.h"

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
#include <QVBoxLayout>

#include "AppSettings.h"
#include "AppointmentImport.h"
#include "BackgroundWork.h"
#include "CommonDialogs.h"
#include "EventEditing.h"
#include "EventFile.h"
#include "EventListModel.h"
#include "FormParts.h"
#include "ICalendar.h"
#include "MessageSink.h"
#include "ParamEditing.h"
#include "SettingsStore.h"

namespace dw {
namespace {

// Description and pattern pairs are separated by '|' in the form the common dialogs take.
const QString kEventFilter = QStringLiteral("Event files (*.ev2)|*.ev2|All files (*.*)|*.*");

// Modified rows keep their colour in a selected row too, except in the
// focused cell, which shows the normal selection colours.
class EventRowDelegate : public QStyledItemDelegate {
  public:
    // The view is kept so the delegate can tell the current cell from the other selected cells.
    explicit EventRowDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant colour = index.data(Qt::ForegroundRole);
        // Cells with no foreground colour, and cells that are not selected, keep the default
        // painting.
        if (!colour.isValid() || !(option->state & QStyle::State_Selected)) return;
        if (index == view_->currentIndex()) return;
        option->palette.setBrush(QPalette::HighlightedText, colour.value<QColor>());
    }

  private:
    QTableView* view_;
};

// Only the red, green and blue channels of the value are used.
QColor ToQColor(ColorValue c) {
    return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

}  // namespace

// dialogContext_ is built from ctx_ members, so ctx_ must be declared before it; its timezone and
// today start at 0 and are refreshed before each edit.
TEventForm::TEventForm(EventFormContext context, QWidget* parent)
    : QDialog(parent),
      ctx_(std::move(context)),
      dialogContext_{ctx_.sink, ctx_.dialogs, ctx_.settings, astronomy_, 0, 0, ctx_.showHelp} {
    setObjectName(QStringLiteral("EventForm"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    // The model is given the preference colour for modified rows and sorts captions with a
    // collator for the default locale.
    model_ = new EventListModel(ctx_.prefs.eventcolor, EventCaptionCollator(QLocale()), this);
    // Starts as the untitled placeholder; readSettings may replace it with the last file used.
    fileName_ = QString::fromLatin1(kUntitled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    toolBar_ = new QToolBar(this);
    // The tool bar sits in a scroll area so that its buttons scroll sideways when the window is
    // narrower than the bar.
    auto* toolStrip = new QScrollArea(this);
    toolStrip->setWidget(toolBar_);
    toolStrip->setWidgetResizable(true);
    toolStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolStrip->setFrameShape(QFrame::NoFrame);
    toolStrip->setFocusPolicy(Qt::NoFocus);  // its buttons take the focus
    layout->addWidget(toolStrip);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("EventTree"));
    view_->setAccessibleName(QStringLiteral("Events"));
    view_->setModel(model_);
    view_->setItemDelegate(new EventRowDelegate(view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setShowGrid(true);
    view_->setWordWrap(false);
    // Tab moves focus out of the table instead of moving between cells.
    view_->setTabKeyNavigation(false);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 6 pixels.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    QHeaderView* header = view_->horizontalHeader();
    header->setSortIndicatorShown(true);
    // Headers do not react to clicks; sorting is changed only by the Sort column command, using
    // the current cell's column.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(5);
    // These are the designed widths; readSettings replaces them when widths are stored.
    for (int c = 0; c < kEventColumns; ++c)
        header->resizeSection(c, EventColumnList()[static_cast<size_t>(c)].width);
    layout->addWidget(view_, 1);

    strip_ = new QLabel(this);
    strip_->setObjectName(QStringLiteral("ColorStrip"));
    strip_->setFixedHeight(20);
    strip_->setAlignment(Qt::AlignCenter);
    strip_->setAutoFillBackground(true);
    layout->addWidget(strip_);

    buildMenus();
    buildToolBar();
    // The height is fixed only after the buttons exist, so it follows their size hint.
    toolStrip->setFixedHeight(toolBar_->sizeHint().height() + 8);

    connect(view_, &QTableView::doubleClicked, this, [this] { editEvent(); });
    // The colour strip follows the current row and every model change that could change that row's
    // colour.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateColorStrip(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateColorStrip(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { updateColorStrip(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateColorStrip(); });

    // Each call refreshes the timezone and today's date in the shared context before the edit
    // dialog opens, so a dialog left open over midnight does not reuse an old day.
    editDialog = [this](EventDialogMode mode, TEventRec& event, int focusColumn) {
        dialogContext_.timezone = ctx_.prefs.timezone;
        dialogContext_.today = Today();
        return EditEvent(dialogContext_, mode, event, focusColumn, this);
    };

    // This is the default size; stored geometry in readSettings overrides it.
    resize(784, 541);
    readSettings();
    updateColorStrip();
    UpdateCaption();
}

TEventForm::~TEventForm() {
    // Settings are saved however the form ends, whether or not the file was saved.
    writeSettings();
}

// ---------------------------------------------------------------------------
// Window.

void TEventForm::buildMenus() {
    // Each action is also added to the dialog itself, so its window-wide shortcut works wherever
    // focus is inside the form.
    auto add = [this](QMenu* menu, const QString& text, const std::function<void()>& run,
                      const QKeySequence& shortcut = {}) {
        QAction* a = menu->addAction(text);
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, run);
        addAction(a);
        return a;
    };
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    add(
        file, QStringLiteral("&New"), [this] { fileNew(); },
        QKeySequence(QStringLiteral("Ctrl+N")));
    add(
        file, QStringLiteral("&Open..."), [this] { fileOpen(); },
        QKeySequence(QStringLiteral("Ctrl+O")));
    QMenu* insert = file->addMenu(QStringLiteral("&Insert"));
    add(insert, QStringLiteral("&Event file..."), [this] { insertEventFile(); });
    add(insert, QStringLiteral("Outlook CSV file..."), [this] { importOutlookCsv(); });
    add(insert, QStringLiteral("&iCalendar file..."), [this] { importICalendar(); });
    add(
        file, QStringLiteral("&Save"), [this] { fileSave(); },
        QKeySequence(QStringLiteral("Ctrl+S")));
    add(file, QStringLiteral("Save &as..."), [this] { fileSaveAs(); });
    QMenu* exports = file->addMenu(QStringLiteral("E&xport"));
    add(exports, QStringLiteral("&iCalendar file..."), [this] { exportICalendar(); });
    file->addSeparator();
    add(file, QStringLiteral("E&xit"), [this] { close(); });

    QMenu* event = menuBar_->addMenu(QStringLiteral("&Event"));
    add(event, QStringLiteral("&Add..."), [this] { addEvent(); });
    add(event, QStringLiteral("&Copy..."), [this] { copyEvent(); });
    add(event, QStringLiteral("&Edit..."), [this] { editEvent(); });
    add(event, QStringLiteral("&Delete..."), [this] { deleteEvent(); });
    event->addSeparator();
    add(
        event, QStringLiteral("&Sort column"), [this] { sortColumn(); },
        QKeySequence(QStringLiteral("Ctrl+Alt+S")));

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    add(
        help, QStringLiteral("&Event help"),
        [this] {
            // Help shows only when a help callback was supplied.
            if (ctx_.showHelp) ctx_.showHelp(QStringLiteral("2400"));
        },
        QKeySequence(Qt::Key_F1));
}

void TEventForm::buildToolBar() {
    toolBar_->setObjectName(QStringLiteral("EventToolBar"));
    toolBar_->setIconSize(QSize(32, 32));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto button = [&](const QString& caption, const QString& hint, QStyle::StandardPixmap icon,
                      const char* themeIcon, const std::function<void()>& run) {
        // Each button gets a standard style icon and a theme icon name.
        QToolButton* b = ToolBarButton(toolBar_, caption, hint, icon, themeIcon);
        connect(b, &QToolButton::clicked, this, run);
        toolBar_->addWidget(b);
    };
    button(QStringLiteral("Open"), QStringLiteral("Open an event file"),
           QStyle::SP_DialogOpenButton, "document-open", [this] { fileOpen(); });
    button(QStringLiteral("Import"), QStringLiteral("Import an Outlook CSV file"),
           QStyle::SP_ArrowDown, "document-import", [this] { importOutlookCsv(); });
    button(QStringLiteral("Save"), QStringLiteral("Save event file"), QStyle::SP_DialogSaveButton,
           "document-save", [this] { fileSave(); });
    toolBar_->addSeparator();
    button(QStringLiteral("Add"), QStringLiteral("Add a new event"), QStyle::SP_FileIcon,
           "list-add", [this] { addEvent(); });
    button(QStringLiteral("Edit"), QStringLiteral("Edit selected event"),
           QStyle::SP_FileDialogDetailedView, "document-edit", [this] { editEvent(); });
    button(QStringLiteral("   Delete   "), QStringLiteral("Delete selected event"),
           QStyle::SP_TrashIcon, "edit-delete", [this] { deleteEvent(); });
    toolBar_->addSeparator();
    button(QStringLiteral("Help"), QStringLiteral("Display help file"), QStyle::SP_DialogHelpButton,
           "help-contents", [this] {
               if (ctx_.showHelp) ctx_.showHelp(QStringLiteral("2400"));
           });
}

void TEventForm::readSettings() {
    QSettings& store = ctx_.store;
    const WindowGeometrySettings g = ReadWindowGeometry(store, QStringLiteral("Event"));
    // A stored width or height of 0 or less keeps the current one.
    resize(g.width > 0 ? g.width : width(), g.height > 0 ? g.height : height());
    // The size before maximizing is recorded so that writeSettings saves it rather than the
    // maximized size.
    normalSize_ = size();
    if (g.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    fileName_ = ReadSettingText(store, QStringLiteral("LastEventFile"), fileName_);
    // An empty stored name falls back to the untitled placeholder.
    if (fileName_.isEmpty()) fileName_ = QString::fromLatin1(kUntitled);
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
    // The header indicator uses the model's sort column, read back after setSortOrder, rather than
    // the stored value.
    model_->setSortOrder(column, ascending);
    view_->horizontalHeader()->setSortIndicator(
        model_->sortColumn(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TEventForm::writeSettings() {
    QSettings& store = ctx_.store;
    // A window never shown since its last resize has had no resize event.
    const QSize normal = isMaximized() ? normalSize_ : size();
    WriteWindowGeometry(store, QStringLiteral("Event"),
                        {normal.width(), normal.height(), isMaximized()});
    WriteSettingText(store, QStringLiteral("LastEventFile"), fileName_);
    WriteSettingText(store, QStringLiteral("EventImportFolder"), importFolder_);
    std::vector<int> widths;
    for (int c = 0; c < kEventColumns; ++c)
        widths.push_back(view_->horizontalHeader()->sectionSize(c));
    WriteSettingText(store, QStringLiteral("EventColumns"), EventColumnWidthsText(widths));
    WriteSettingInteger(store, QStringLiteral("EventSortColumn"), model_->sortColumn());
    WriteSettingBoolean(store, QStringLiteral("EventSortAscending"), model_->ascending());
    // sync writes the values to storage now instead of leaving them pending.
    store.sync();
}

void TEventForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only sizes of a window that is not maximized are recorded.
    if (!isMaximized()) normalSize_ = size();
}

void TEventForm::keyPressEvent(QKeyEvent* event) {
    // Return/Enter and Delete act on events only while the table has focus; otherwise the dialog
    // handles the key, so Escape still reaches reject.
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

void TEventForm::reject() {
    // Every way of closing (Exit, Escape, the window's close button) comes
    // here: the save prompt decides.
    if (savePrompt()) QDialog::reject();
}

// Example caption: base caption, " - ", then "work.ev2 *" for a changed file; only the file name
// is shown, never its folder.
void TEventForm::UpdateCaption() {
    setWindowTitle(QString::fromLatin1(kBaseCaption) + QStringLiteral(" - ") +
                   QFileInfo(fileName_).fileName() +
                   (modified_ ? QStringLiteral(" *") : QString()));
}

void TEventForm::setModified(bool modified) {
    modified_ = modified;
    UpdateCaption();
}

void TEventForm::updateColorStrip() {
    const int row = focusedRow();
    // A missing row or an unreadable colour gives kNoColor, which is negative.
    const ColorValue colour = row >= 0 ? TextToColor(model_->row(row).Color) : kNoColor;
    QPalette palette = this->palette();
    // With no colour the strip keeps the form's palette and shows no text; otherwise its
    // background takes the event colour and its text a contrasting one.
    if (colour < 0) {
        strip_->setText({});
    } else {
        palette.setColor(QPalette::Window, ToQColor(colour));
        palette.setColor(QPalette::WindowText, ToQColor(ContrastColor(colour)));
        strip_->setText(QStringLiteral("Event Color"));
    }
    strip_->setPalette(palette);
}

int TEventForm::focusedRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Makes (row, column) the current cell and selects the whole row, replacing any earlier selection.
void TEventForm::showRow(int row, int column) {
    const QModelIndex index = model_->index(row, column);
    view_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
}

// ---------------------------------------------------------------------------
// Showing.

void TEventForm::prepareShowing() {
    // With autoload off the list starts empty; with it on, the remembered file is opened, and an
    // untitled name only sets the caption.
    if (!ctx_.prefs.autoloadevents)
        fileNew();
    else if (fileName_ != QLatin1String(kUntitled))
        openFile(fileName_);
    else
        UpdateCaption();
}

// exec blocks until the dialog closes, and every close passes through reject and its save prompt.
void TEventForm::run() {
    prepareShowing();
    view_->setFocus();
    exec();
}

// ---------------------------------------------------------------------------
// File commands.

bool TEventForm::savePrompt() {
    // Returns true when the changes may be dropped: nothing changed, the user chose No, or the
    // user chose Yes and the save succeeded. Cancel, a cancelled Save As or a failed write leaves
    // modified_ set and returns false.
    if (!modified_) return true;
    const MsgButton answer = ctx_.sink.confirm(
        QStringLiteral("The contents of ") + fileName_ + QStringLiteral(" have changed.") +
            QStringLiteral("\r\r") + QStringLiteral("Save changes?"),
        {MsgButton::Yes, MsgButton::No, MsgButton::Cancel}, MsgButton::Yes);
    if (answer == MsgButton::Yes) {
        fileSave();
        return !modified_;
    }
    return answer == MsgButton::No;
}

void TEventForm::fileNew() {
    if (!savePrompt()) return;
    model_->setRows({});
    fileName_ = QString::fromLatin1(kUntitled);
    setModified(false);
}

QString TEventForm::lastEventFolderStart() const {
    return ctx_.settings.lastEventDir;
}

void TEventForm::chooseEventFolder(const QString& file) {
    // Remembers the chosen file's folder in the shared settings, so the next event file dialog
    // starts there.
    ctx_.settings.lastEventDir = FolderOfFile(file);
}

// On a read failure the sink reports it, and the model and file name stay unchanged; a successful
// read replaces all rows and sorts them by the current order.
bool TEventForm::openFile(const QString& path) {
    std::vector<TEventRec> events;
    if (!ReadEventFileReporting(path, events, EventFileReader::Editor, ctx_.sink)) return false;
    model_->setRows(std::move(events));
    model_->sortRows();
    fileName_ = path;
    setModified(false);
    return true;
}

void TEventForm::fileOpen() {
    if (!savePrompt()) return;
    const QString file = ctx_.dialogs.openFile(
        this, {QStringLiteral("Open event file"), lastEventFolderStart(), kEventFilter, {}});
    if (file.isEmpty()) return;
    chooseEventFolder(file);
    // Lets the file dialog close and the window repaint before a possibly long read.
    QCoreApplication::processEvents();
    openFile(file);
}

void TEventForm::insertEventFile() {
    const QString file =
        ctx_.dialogs.openFile(this, {QStringLiteral("Insert event file into current list"),
                                     lastEventFolderStart(),
                                     kEventFilter,
                                     {}});
    if (file.isEmpty()) return;
    chooseEventFolder(file);
    QCoreApplication::processEvents();
    std::vector<TEventRec> events;
    // The result is not checked: whatever records came back are appended, and the message gives
    // their count, 0 when none.
    ReadEventFileReporting(file, events, EventFileReader::Editor, ctx_.sink);
    const qsizetype added = static_cast<qsizetype>(events.size());
    if (added > 0) {
        // Inserted records are marked modified so they keep the event colour until the file is
        // saved.
        for (TEventRec& e : events) e.modified = true;
        model_->appendRows(std::move(events));
        model_->sortRows();
        setModified(true);
    }
    ctx_.sink.information(QStringLiteral("Events added to list: ") + QString::number(added));
}

void TEventForm::importOutlookCsv() {
    const QString file = ctx_.dialogs.openFile(
        this, {QStringLiteral("Import Outlook CSV file"),
               importFolder_,
               QStringLiteral("Comma Separated Values files (*.csv)|*.csv|All files (*.*)|*.*"),
               {}});
    if (file.isEmpty()) return;
    importFolder_ = FolderOfFile(file);
    // Long exports are read off the window's thread.
    AppointmentImport import;
    const QLocale locale;
    const DaySerial today = Today();
    RunInBackground(this, QStringLiteral("Importing appointments..."), [&] {
        import = ImportAppointmentFile(file, locale, today);
        return import.ok;
    });
    // On failure the message and its detail are shown and the list is left unchanged.
    if (!import.ok) {
        ctx_.sink.errorWithDetail(import.message, import.detail);
        return;
    }
    const qsizetype count = static_cast<qsizetype>(import.rows.size());
    model_->appendRows(std::move(import.rows));
    model_->sortRows();
    setModified(true);
    // The message reports both the number of rows added and the number of unreadable dates.
    ctx_.sink.information(ImportedMessage(count, import.unreadableDates));
}

void TEventForm::importICalendar() {
    const QString file = ctx_.dialogs.openFile(
        this, {QStringLiteral("Import iCalendar file"),
               importFolder_,
               QStringLiteral("iCalendar files (*.ics)|*.ics|All files (*.*)|*.*"),
               {}});
    if (file.isEmpty()) return;
    importFolder_ = FolderOfFile(file);
    // Events are imported between the bounds of a default range built around today.
    const DateRange range = DefaultICalendarRange(Today());
    ICalendarImport import;
    RunInBackground(this, QStringLiteral("Importing events..."), [&] {
        import = ImportICalendarFile(file, range.from, range.to);
        return import.ok;
    });
    if (!import.ok) {
        ctx_.sink.errorWithDetail(import.message, import.detail);
        return;
    }
    // The message is built while import.rows still holds the rows, before they are moved into the
    // model.
    const QString message = ICalendarImportedMessage(import);
    if (!import.rows.empty()) {
        model_->appendRows(std::move(import.rows));
        model_->sortRows();
        setModified(true);
    }
    ctx_.sink.information(message);
}

void TEventForm::exportICalendar() {
    // The suggested name is the current file's base name with ".ics" in the last event folder; for
    // example "work.ev2" gives "work.ics".
    const QString start =
        QDir(lastEventFolderStart())
            .filePath(QFileInfo(fileName_).completeBaseName() + QStringLiteral(".ics"));
    const QString file = ctx_.dialogs.saveFile(
        this, {QStringLiteral("Export iCalendar file"), start,
               QStringLiteral("iCalendar files (*.ics)|*.ics|All files (*.*)|*.*"),
               QStringLiteral("ics")});
    if (file.isEmpty()) return;
    const DateRange range = DefaultICalendarRange(Today());
    // The worker gets its own copy of the rows, so the model is never read off the window's
    // thread.
    const std::vector<TEventRec> events = model_->rows();
    const int timezone = ctx_.prefs.timezone;
    // Written off the window's thread; its messages are shown afterwards.
    RecordingMessageSink messages;
    const bool written = RunInBackground(this, QStringLiteral("Exporting events..."), [&] {
        return ExportICalendarFile(file, events, range.from, range.to, timezone, messages);
    });
    // Every message recorded by the worker is shown as an error; the success count is the size of
    // the whole list.
    for (const RecordedMessage& m : messages.messages) ctx_.sink.error(m.text);
    if (written)
        ctx_.sink.information(QStringLiteral("Events exported: ") + QString::number(events.size()));
}

bool TEventForm::fileSave() {
    // An untitled list goes to Save As; both paths return true only when the file was written.
    if (fileName_ == QLatin1String(kUntitled)) return fileSaveAs();
    if (!WriteEventFile(fileName_, model_->rows(), ctx_.sink)) return false;
    // Clearing the marks returns saved rows to their normal colour.
    model_->clearModifiedMarks();
    setModified(false);
    return true;
}

bool TEventForm::fileSaveAs() {
    const QString start = QDir(lastEventFolderStart()).filePath(QFileInfo(fileName_).fileName());
    const QString file = ctx_.dialogs.saveFile(
        this,
        {QStringLiteral("Save Event File"), start,
         QStringLiteral("Events files (*.ev2)|*.ev2|All files (*.*)|*.*"), QStringLiteral("ev2")});
    if (file.isEmpty()) return false;
    // The folder is remembered even when the write then fails.
    chooseEventFolder(file);
    if (!WriteEventFile(file, model_->rows(), ctx_.sink)) return false;
    fileName_ = file;
    model_->clearModifiedMarks();
    setModified(false);
    return true;
}

// ---------------------------------------------------------------------------
// Event commands.

void TEventForm::rowTaken(int row) {
    showRow(row, 0);
    model_->sortRows();
    view_->scrollTo(view_->currentIndex());
    setModified(true);
}

// Reports "No event selected" and returns -1 when no row is current; every caller stops on a
// negative row.
int TEventForm::selectedRow() {
    const int row = focusedRow();
    if (row < 0) ctx_.sink.error(QStringLiteral("No event selected"));
    return row;
}

void TEventForm::addEvent() {
    TEventRec event = NewEvent();
    if (!editDialog(EventDialogMode::Add, event, 0)) return;
    event.modified = true;
    // appendRows returns the new record's row, which becomes current before sorting.
    rowTaken(model_->appendRows({std::move(event)}));
}

void TEventForm::copyEvent() {
    const int row = selectedRow();
    if (row < 0) return;
    TEventRec event = model_->row(row);
    // The copy starts from the selected record's values; the original row is left as it was.
    if (!editDialog(EventDialogMode::Copy, event, 0)) return;
    event.modified = true;
    rowTaken(model_->appendRows({std::move(event)}));
}

void TEventForm::editEvent() {
    const int row = selectedRow();
    if (row < 0) return;
    TEventRec event = model_->row(row);
    // The edit dialog opens on the column of the current cell.
    if (!editDialog(EventDialogMode::Edit, event, view_->currentIndex().column())) return;
    event.modified = true;
    model_->replaceRow(row, std::move(event));
    rowTaken(row);
}

void TEventForm::deleteEvent() {
    const int row = selectedRow();
    if (row < 0) return;
    const MsgButton answer = ctx_.sink.confirm(
        model_->row(row).Event + QStringLiteral("\r\r") + QStringLiteral("Delete selected event?"),
        {MsgButton::Ok, MsgButton::Cancel}, MsgButton::Ok);
    if (answer != MsgButton::Ok) return;
    const int column = view_->currentIndex().column();
    // The next selection is the row below, or the row above when the last row is deleted. Example:
    // deleting row 2 of 3 selects row 1; deleting the only row gives -1, and the selection is
    // cleared once the row is gone.
    const int next = row + 1 < model_->rowCount() ? row + 1 : row - 1;
    if (next >= 0) showRow(next, column);
    model_->removeRow(row);
    if (model_->rowCount() == 0) view_->selectionModel()->clear();
    setModified(true);
}

void TEventForm::sortColumn() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        ctx_.sink.error(QStringLiteral("No column selected"));
        return;
    }
    const int column = current.column();
    // Repeating the command on a column already sorted ascending switches it to descending; any
    // other case sorts ascending. Example: column 2 ascending, then Sort column on column 2, gives
    // descending; running it again gives ascending.
    const bool descending = column == model_->sortColumn() && model_->ascending();
    model_->setSortOrder(column, !descending);
    view_->horizontalHeader()->setSortIndicator(
        column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    model_->sortRows();
    view_->scrollTo(view_->currentIndex());
}

}  // namespace dw
