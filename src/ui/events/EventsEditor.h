#pragma once

#include <QDialog>
#include <QSize>
#include <functional>
#include <memory>

#include "core/Recovery.h"
#include "events/AstronomyCache.h"
#include "events/EventListEditor.h"
#include "events/EventRecord.h"
#include "ui/common/FileFlow.h"
#include "ui/events/EventDialog.h"

class QAction;
class QLabel;
class QMenuBar;
class QSettings;
class QTableView;
class QToolBar;

namespace dw {

class CommonDialogs;
class EventListModel;
class SubscriptionDialog;
class SubscriptionManager;
class MessageSink;
struct AppSettings;
struct MainWindowSettings;

// What the events editor reads and calls.
struct EventsEditorContext {
    AppSettings& prefs;            // eventcolor, autoloadevents, timezone
    MainWindowSettings& settings;  // LastEventDir, LastImageDir
    QSettings& store;              // the window's own values
    MessageSink& sink;
    CommonDialogs& dialogs;
    std::function<void(const QString& topic)> showHelp = {};
    // Where a copy of unsaved changes waits for the next start after a
    // crash; empty: none is kept.
    QString recoveryFolder = {};
};

// The events editor: one event file as a list of its events, with the
// commands to open, save, merge and import event files and to add, copy,
// edit, delete and sort events. Made once; shown modally by the main
// window, which empties its event caches afterwards.
class EventsEditor : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kBaseCaption =
        QT_TRANSLATE_NOOP("dw::EventsEditor", "Events Editor");

    EventsEditor(EventsEditorContext context, QWidget* parent = nullptr);
    ~EventsEditor() override;

    // Shows the window modally after the rule of each showing: without
    // AutoLoadEvents the list starts new; with it the file is read again.
    void run();
    // The rule of each showing on its own (run applies it first).
    void prepareShowing();

    // File commands. Save and Save as answer whether the list was written.
    void fileNew();
    void fileOpen();
    void insertEventFile();
    void importOutlookCsv();
    // iCalendar files of other calendar programs, for the current year and
    // the nine after it.
    void importICalendar();
    void exportICalendar();
    // Online calendars kept as event files in the Events folder: File >
    // Subscribe to online calendar... and File > Subscriptions... (both need
    // the program's subscriptions, given with setSubscriptions).
    void subscribe();
    void showSubscriptions();
    void setSubscriptions(SubscriptionManager* subscriptions);
    bool fileSave();
    bool fileSaveAs();
    // Event commands. Add starts a one-off event on the new-event date.
    void addEvent();
    void copyEvent();
    void editEvent();
    void deleteEvent();
    void sortColumn();
    // Asks to save a modified list: true when the command may go on.
    bool savePrompt();
    // Edit > Undo and Redo of the list's changes.
    void undo();
    void redo();
    void UpdateCaption();
    // Writes the window's values to the settings store (done when the
    // window goes, at program end).
    void writeSettings();

    // The list's path, or "Untitled" for a list never saved.
    QString fileName() const;
    bool isModified() const { return list_.modified(); }
    // The file read again at each showing with AutoLoadEvents (the settings'
    // LastEventFile); empty for none.
    const QString& lastFile() const { return lastFile_; }
    // The date a new event starts and stops on: the main window's date.
    void setNewEventDate(DaySerial date) { newEventDate_ = date; }
    EventListEditor& list() { return list_; }
    EventListModel& model() { return *model_; }
    QTableView* view() const { return view_; }
    QLabel* colorStrip() const { return strip_; }
    QMenuBar* menus() const { return menuBar_; }
    QToolBar* toolBar() const { return toolBar_; }
    // Reads a file into the list as Open does, without asking.
    bool openFile(const QString& path);
    // Offers the unsaved changes a crash left behind; on Yes they become
    // the list (with unsaved changes) that the next showing keeps.
    bool offerRecovery();

    // The event dialog; tests put their own answer here.
    std::function<bool(EventDialogMode mode, TEventRec& event, int focusColumn)> editDialog;
    // Runs the subscription dialog (and the Subscriptions window's own);
    // tests put their own answer here.
    std::function<bool(SubscriptionDialog& dialog)> subscriptionDialog;

  public Q_SLOTS:
    void reject() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    void readSettings();
    int focusedRow() const;
    // The focused row, or -1 after saying that no event is selected.
    int selectedRow();
    // After a dialog's Ok: the row marked, focused and selected, the list
    // sorted with the row in view, the list modified.
    void rowTaken(int row);
    void showRow(int row, int column);
    void updateColorStrip();
    QString lastEventFolderStart() const;
    void chooseEventFolder(const QString& file);

    // The list as its file commands see it.
    class ListFile : public EditedFile {
      public:
        explicit ListFile(EventListEditor& list) : list_(list) {}
        QString path() const override { return list_.path(); }
        bool modified() const override { return list_.modified(); }
        bool writeTo(const QString& path, MessageSink& sink) override {
            return list_.save(path, sink);
        }

      private:
        EventListEditor& list_;
    };
    // Follows the list's path and modified mark in the caption.
    class CaptionFollower : public EventListObserver {
      public:
        explicit CaptionFollower(EventsEditor& editor) : editor_(editor) {}
        void stateChanged() override { editor_.UpdateCaption(); }

      private:
        EventsEditor& editor_;
    };

    EventsEditorContext ctx_;
    EventListEditor list_;
    ListFile listFile_{list_};
    FileFlow fileFlow_;
    CaptionFollower captionFollower_{*this};
    // Keeps a copy of unsaved changes for the next start after a crash: every
    // undo step is an edit; a save or a new list ends the copy.
    class RecoveryFollower : public EventListObserver {
      public:
        explicit RecoveryFollower(AutoRecovery& recovery) : recovery_(recovery) {}
        void stateChanged() override { recovery_.noteState(); }

      private:
        AutoRecovery& recovery_;
    };
    std::unique_ptr<AutoRecovery> recovery_;
    std::unique_ptr<RecoveryFollower> recoveryFollower_;
    // The list recovered at start shows as it is at the next showing.
    bool keepListOnce_ = false;
    AstronomyCache astronomy_;
    EventDialogContext dialogContext_;
    EventListModel* model_;
    QMenuBar* menuBar_;
    QToolBar* toolBar_;
    // The commands the tool bar shows too.
    QAction* openAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* icalendarAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* editAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* subscribeAction_ = nullptr;
    QAction* subscriptionsAction_ = nullptr;
    SubscriptionManager* subscriptions_ = nullptr;
    QTableView* view_ = nullptr;
    QLabel* strip_;
    // The file the list was last read from or written to, as the settings
    // keep it: read again at each showing when AutoLoadEvents is on.
    QString lastFile_;
    QString importFolder_;
    // 0: none set; Add then keeps the record's own defaults.
    DaySerial newEventDate_ = 0;
    QSize normalSize_;
};

}  // namespace dw
