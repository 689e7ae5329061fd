#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "core/Version.h"
#include "document/CalendarEditor.h"
#include "document/TreeCommands.h"
#include "output/PageContext.h"
#include "output/PageGeometry.h"
#include "output/PreviewLayout.h"
#include "output/Printer.h"
#include "ui/common/FileFlow.h"
#include "ui/mainwindow/MainActions.h"

class QAction;
class QLabel;
class QSlider;
class QSplitter;
class QSettings;
class QTabWidget;

namespace dw {

class AutoRecovery;
class RecentFiles;
class CalendarBrowser;
class CommonDialogs;
class DateBar;
class EditorPage;
class EventsEditor;
class HelpWindow;
class ItemEditorWindows;
class MessageSink;
class OptionsPage;
class OutputCommands;
class PreviewArea;
class PreviewDrawer;
class VersionCheckDialog;

// What the main window works with and does not own: the preferences and the
// rest of the main window's settings group (read before the window is
// made), the names in force, the message boxes and common dialogs, and how
// the settings are written back.
struct MainWindowContext {
    AppSettings& prefs;
    MainWindowSettings& settings;
    NameTables& names;
    MessageSink& sink;
    CommonDialogs& dialogs;
    // Writes the main window's settings group; called on every close
    // request, also one that is then cancelled.
    std::function<void()> writeSettings;
    // The user's Documents folder, ending in "/".
    QString documentsFolder;
    // The help pages' folder; empty: HelpFolder().
    QString helpFolder = {};
    // The windows' language; the help shows its translated pages.
    QString interfaceLanguage = {};
    // The version service; empty: the program's own.
    QUrl versionService = {};
    // Where copies of unsaved work wait for the next start after a crash;
    // empty: none are kept.
    QString recoveryFolder = {};
    // Where the long-lived windows keep their own geometry; without it (in
    // some tests) a temporary store stands in.
    QSettings* store = nullptr;
};

// The main window: the open calendar with its edit layer, the date bar, the
// page preview with its zoom, and the Options and Editor tabs. It composes
// the parts that do the work: the actions of its menus and bars
// (MainActions), the file commands (FileFlow), printing and export
// (OutputCommands) and the item editors of the tree (ItemEditorWindows).
class MainWindow : public QMainWindow, private EditObserver {
    Q_OBJECT
  public:
    static constexpr const char* kBaseCaption = kProgramNameAndVersion;

    MainWindow(MainWindowContext context, std::unique_ptr<PrinterDevice> printer,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The first show's steps: New, then the calendar named on the command
    // line (when it exists), else the last calendar when the preferences
    // say so.
    void openAtStart(const QString& commandLineFile);

    // File commands. Save and Save as answer whether the calendar was
    // written.
    void fileNew();
    void fileOpen();
    bool fileSave();
    bool fileSaveAs();
    // Opens `path` as the program's calendar; false after the message.
    bool loadCalendar(const QString& path);
    // True when the open calendar may be replaced: saved, saved now, or its
    // changes dropped on the user's word.
    bool ConfirmDiscard();
    void UpdateCaption();
    void resetDefaultOptions();
    // Event files changed on disk (a synced online calendar): calendars
    // read them again and the page is drawn anew.
    void eventFilesChanged();

    // Canvas commands.
    void setPreviewMode(PreviewMode mode);
    void setOrientation(PageOrientation orientation);
    void setZoom(int zoom);
    // A step of the zoom bar per step, up (closer) or down, Fit at the end.
    void zoomBy(int steps);
    // A topic of the help pages (a page and anchor, an anchor, or a help
    // context number).
    void showHelp(const QString& topic);

    // The parts, for the windows that work with them and for tests.
    QAction* action(MainAction id) const { return actions_->get(id); }
    const MainActions& actions() const { return *actions_; }
    // The calendars File > Open Recent offers, newest first.
    QStringList recentCalendars() const;
    CalendarEditor& editor() { return editor_; }
    CalendarSession& session() { return page_.session; }
    DateControls& dateControls() { return page_.dateControls; }
    ExportSettings& exportSettings() { return page_.exportSettings; }
    PrinterDevice& printer() { return *printer_; }
    const PrinterGeometry& printerGeometry() const { return printerGeometry_; }
    OutputCommands& output() { return *output_; }
    TreeCommands& commands() { return *commands_; }
    PreviewArea* preview() const { return preview_; }
    PreviewDrawer* previewDrawer() const { return drawer_; }
    EditorPage* editorPage() const { return editorPage_; }
    OptionsPage* optionsPage() const { return optionsPage_; }
    HelpWindow* helpWindow() const { return help_; }
    EventsEditor* eventsEditor() const { return eventsEditor_.get(); }
    // The pictures the pages are drawn with.
    const ImageCache& pictures() const { return page_.images; }
    // The calendar's path as settings keep it: "Untitled" until saved.
    QString calendarPath() const;
    // The environment a page is drawn in now.
    ScriptEnvironment pageEnvironment();
    // The page geometry the preview shows (the export image's when off).
    PageGeometry previewGeometry() const;

  Q_SIGNALS:
    // The preview drew its page anew.
    void previewDrawn();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    class PageSource;
    // The calendar as the file commands see it.
    class CalendarFile : public EditedFile {
      public:
        explicit CalendarFile(CalendarEditor& editor) : editor_(editor) {}
        QString path() const override { return editor_.session().path; }
        bool modified() const override { return editor_.modified(); }
        bool writeTo(const QString& path, MessageSink& sink) override {
            return editor_.save(path, sink);
        }

      private:
        CalendarEditor& editor_;
    };

    // EditObserver
    void stateChanged(bool content) override;

    void connectActions();
    void buildCentre();
    void applyWindowSettings();
    // Drops from the picture and event caches what changed on disk (and
    // the event files the calendar no longer names).
    void emptyCaches();
    void refreshPrinterGeometry();
    void runEventsEditor();
    // File > Open Recent: the calendars opened or saved last, newest first.
    void refreshRecentMenu();
    void noteRecent(const QString& path);
    void openRecent(const QString& path);
    // Offers the unsaved work a crash left behind; true when the calendar
    // was restored.
    bool offerRecovery();
    // What a calendar read from a file applies before it shows: its Defaults
    // items (export image, dates, printer).
    std::function<void(CalendarSession&)> defaultsOnLoad();
    // The window after a calendar was read: caches, zoom, dates, caption.
    void showLoaded();
    void runPreferences();
    void showAbout();
    // Enables the Edit and Add commands for the tab and the focus.
    void updateEditCommands();
    void checkOrientation();
    void pageSettingsChanged();
    void showGeometryStatus();

    MainWindowContext ctx_;
    std::unique_ptr<PrinterDevice> printer_;
    PrinterGeometry printerGeometry_;
    // The open calendar, its export image and date bar, the caches and the
    // renderers: what the preview, printing and export draw with.
    PageContext page_;
    CalendarEditor editor_;
    CalendarFile calendarFile_{editor_};
    FileFlow fileFlow_;
    std::unique_ptr<PageSource> source_;
    // Draws the preview's pages on a thread of its own.
    PreviewDrawer* drawer_ = nullptr;
    std::unique_ptr<AutoRecovery> recovery_;
    std::unique_ptr<RecentFiles> recent_;
    std::unique_ptr<QSettings> ownStore_;
    std::unique_ptr<ItemEditorWindows> itemEditors_;
    std::unique_ptr<TreeCommands> commands_;
    MainActions* actions_ = nullptr;
    std::unique_ptr<OutputCommands> output_;

    std::unique_ptr<CalendarBrowser> browser_;
    std::unique_ptr<EventsEditor> eventsEditor_;
    QTabWidget* pages_ = nullptr;
    OptionsPage* optionsPage_ = nullptr;
    EditorPage* editorPage_ = nullptr;
    QSplitter* splitter_ = nullptr;
    DateBar* dateBar_ = nullptr;
    PreviewArea* preview_ = nullptr;
    QSlider* zoomBar_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    QLabel* status1_ = nullptr;
    QLabel* status2_ = nullptr;
    QSize normalSize_;
    QPoint normalPosition_;
    HelpWindow* help_ = nullptr;
    VersionCheckDialog* version_ = nullptr;
};

}  // namespace dw
