#pragma once

#include <QDialog>
#include <QSize>
#include <functional>
#include <memory>

#include "AstronomyCache.h"
#include "EventEditForm.h"
#include "EventRecord.h"

class QLabel;
class QMenuBar;
class QSettings;
class QTableView;
class QToolBar;

namespace dw {

class CommonDialogs;
class EventListModel;
class MessageSink;
struct AppSettings;
struct MainWindowSettings;

// What the events editor reads and calls.
struct EventFormContext {
    AppSettings& prefs;            // eventcolor, autoloadevents, timezone
    MainWindowSettings& settings;  // LastEventDir, LastImageDir
    QSettings& store;              // the window's own values
    MessageSink& sink;
    CommonDialogs& dialogs;
    std::function<void(const QString& topic)> showHelp = {};
};

// The events editor: one event file as a list of its events, with the
// commands to open, save, merge and import event files and to add, copy,
// edit, delete and sort events. Made once; shown modally by the main
// window, which empties its event caches afterwards.
class TEventForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kBaseCaption = "Events Editor";
    static constexpr const char* kUntitled = "Untitled";

    TEventForm(EventFormContext context, QWidget* parent = nullptr);
    ~TEventForm() override;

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
    bool fileSave();
    bool fileSaveAs();
    // Event commands.
    void addEvent();
    void copyEvent();
    void editEvent();
    void deleteEvent();
    void sortColumn();
    // Asks to save a modified list: true when the command may go on.
    bool savePrompt();
    void UpdateCaption();
    // Writes the window's values to the settings store (done when the
    // window goes, at program end).
    void writeSettings();

    QString fileName() const { return fileName_; }
    bool isModified() const { return modified_; }
    EventListModel& model() { return *model_; }
    QTableView* view() const { return view_; }
    QLabel* colorStrip() const { return strip_; }
    QMenuBar* menus() const { return menuBar_; }
    QToolBar* toolBar() const { return toolBar_; }
    // Reads a file into the list as Open does, without asking.
    bool openFile(const QString& path);

    // The event dialog; tests put their own answer here.
    std::function<bool(EventDialogMode mode, TEventRec& event, int focusColumn)> editDialog;

  public Q_SLOTS:
    void reject() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    void readSettings();
    void setModified(bool modified);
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

    EventFormContext ctx_;
    AstronomyCache astronomy_;
    EventDialogContext dialogContext_;
    EventListModel* model_;
    QMenuBar* menuBar_;
    QToolBar* toolBar_;
    QTableView* view_;
    QLabel* strip_;
    QString fileName_;
    QString importFolder_;
    bool modified_ = false;
    QSize normalSize_;
};

}  // namespace dw
