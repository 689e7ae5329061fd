#pragma once

#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

#include "AppSettings.h"
#include "CalendarEditor.h"
#include "CalendarSession.h"
#include "DateControls.h"
#include "Dates.h"
#include "EventCache.h"
#include "ImageCache.h"
#include "PageContext.h"
#include "PageGeometry.h"
#include "PreviewLayout.h"
#include "Printer.h"
#include "ScriptContext.h"
#include "SettingsStore.h"
#include "TreeCommands.h"

class QAction;
class QActionGroup;
class QLabel;
class QSlider;
class QSplitter;
class QSettings;
class QTabWidget;

namespace dw {

class CommonDialogs;
class DateBar;
class EditorPage;
class OptionsPage;
class TEventForm;
class TOpenCalForm;
class TParamForm;
class TVarPickForm;
class HelpWindow;
class MessageSink;
class PreviewArea;
class TImageSaveForm;
class TPrintStatsForm;
class TStatusForm;
class TVersionForm;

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
    // The version service; empty: the program's own.
    QUrl versionService = {};
    // Where the long-lived windows keep their own geometry; without it (in
    // some tests) a temporary store stands in.
    QSettings* store = nullptr;
};

// The main window: the open calendar with its edit layer, the date bar, the
// page preview with its zoom, the Options and Editor tabs, and every
// command of the program in its menus and tool bar.
class MainWindow : public QMainWindow, private EditObserver {
    Q_OBJECT
  public:
    static constexpr const char* kBaseCaption = "Datewright 2.31";

    MainWindow(MainWindowContext context, std::unique_ptr<PrinterDevice> printer,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The first show's steps: New, then the calendar named on the command
    // line (when it exists), else the last calendar when the preferences
    // say so.
    void openAtStart(const QString& commandLineFile);

    // File commands.
    void fileNew();
    void fileOpen();
    // Save and Save as answer whether the calendar was written.
    bool fileSave();
    bool fileSaveAs();
    void updateThumbnail();
    void preferences();
    // The events editor; the page is drawn again with the edited events.
    void eventsEditor();
    void resetDefaultOptions();
    // Opens `path` as the program's calendar; false after the message.
    bool loadCalendar(const QString& path);
    // True when the open calendar may be replaced: saved, saved now, or its
    // changes dropped on the user's word.
    bool ConfirmDiscard();
    void UpdateCaption();

    // Canvas commands.
    void setPreviewMode(PreviewMode mode);
    void setOrientation(PageOrientation orientation);
    void setMarginsShown(bool shown);
    void setZoom(int zoom);
    // Setup: the printer settings and the export image settings.
    void setupPrinter();
    void setupExportImage();
    // Print and Export of the File menu.
    void print();
    void exportImage();
    // Help: a topic of the help pages (a page and anchor, an anchor, or a
    // help context number), the contents, the About box.
    void showHelp(const QString& topic);
    void helpContents();
    void about();

    // What other windows and tests reach.
    CalendarEditor& editor() { return editor_; }
    CalendarSession& session() { return page_.session; }
    DateControls& dateControls() { return page_.dateControls; }
    ExportSettings& exportSettings() { return page_.exportSettings; }
    PrinterDevice& printer() { return *printer_; }
    const PrinterGeometry& printerGeometry() const { return printerGeometry_; }
    PreviewArea* preview() const { return preview_; }
    DateBar* dateBar() const { return dateBar_; }
    QTabWidget* pages() const { return pages_; }
    QSlider* zoomBar() const { return zoomBar_; }
    QLabel* zoomLabel() const { return zoomLabel_; }
    QLabel* positionStatus() const { return status1_; }
    QLabel* geometryStatus() const { return status2_; }
    TPrintStatsForm* printerSettings() const { return printStats_; }
    TStatusForm* statusWindow() const { return status_; }
    TImageSaveForm* exportDialog() const { return imageSave_; }
    HelpWindow* helpWindow() const { return help_; }
    TVersionForm* versionCheck() const { return version_; }
    // The menu command of that text ("&Save", "&Printer" in Preview, ...):
    // `menuPath` names the menus from the menu bar down, e.g.
    // {"&Canvas", "&Preview", "&Printer"}.
    QAction* action(const QStringList& menuPath) const;
    // The calendar's path as settings keep it: "Untitled" until saved.
    QString calendarPath() const;
    // The environment a page is drawn in now.
    ScriptEnvironment pageEnvironment();
    // The page geometry the preview shows (the export image's when off).
    PageGeometry previewGeometry() const;

    // The editors the tree's commands open, by kind of item. A kind without
    // one cannot be added (its Add command stays off) or modified.
    class Editors : public ItemEditors {
      public:
        std::function<bool(const QString& type, ItemRows&, const QString& focusName,
                           const QString& helpTopic, const std::function<void(const ItemRows&)>&)>
            component;
        std::function<bool(ItemRows&, const QString& focusName)> jump;
        std::function<bool(ItemRows&, const QString& focusName)> function;
        std::map<QString, std::function<bool(ItemRows&, int focusPosition)>> defaults;
        std::function<bool(VariableKind, VariableFields&, const QString& originalName, int)>
            variable;

        bool available(const QString& type) const;
        bool editScriptItem(const QString& type, ItemRows& rows, const QString& focusName,
                            const QString& helpTopic,
                            const std::function<void(const ItemRows&)>& onRowsChanged) override;
        bool editDefaultsItem(const QString& type, ItemRows& rows, int focusPosition) override;
        bool editVariable(VariableKind kind, VariableFields& fields, const QString& originalName,
                          int focusPosition) override;
    };
    Editors& itemEditors() { return itemEditors_; }
    TreeCommands& commands() { return commands_; }
    EditorPage* editorPage() const { return editorPage_; }
    OptionsPage* optionsPage() const { return optionsPage_; }
    TOpenCalForm* openCalForm() const { return openCalForm_.get(); }
    TEventForm* eventForm() const { return eventForm_.get(); }
    // Enables the Edit and Add commands for the tab and the editors there are.
    void tabChanged();

  Q_SIGNALS:
    // The preview drew its page anew.
    void previewDrawn();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // EditObserver
    void stateChanged(bool content) override;

    void buildMenus();
    void buildToolBar();
    void buildCentre();
    void applyWindowSettings();
    void emptyCaches();
    void refreshPrinterGeometry();
    QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                        const std::function<void()>& run, const QString& waitingFor = {});

    MainWindowContext ctx_;
    std::unique_ptr<PrinterDevice> printer_;
    PrinterGeometry printerGeometry_;
    // The open calendar, its export image and date bar, the caches and the
    // renderers: what the preview, printing and export draw with.
    PageContext page_;
    CalendarEditor editor_;
    Editors itemEditors_;
    TreeCommands commands_;

    std::unique_ptr<QSettings> ownStore_;
    std::unique_ptr<TOpenCalForm> openCalForm_;
    std::unique_ptr<TEventForm> eventForm_;
    TVarPickForm* varPicker_ = nullptr;
    TParamForm* paramForm_ = nullptr;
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
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QActionGroup* previewGroup_ = nullptr;
    QActionGroup* orientGroup_ = nullptr;
    std::map<QString, QAction*> actions_;  // by menu path joined with "/"
    QMenu* menuEdit_ = nullptr;
    QMenu* menuAdd_ = nullptr;
    QSize normalSize_;

    // The long-lived dialogs.
    TPrintStatsForm* printStats_ = nullptr;
    TStatusForm* status_ = nullptr;
    TImageSaveForm* imageSave_ = nullptr;
    HelpWindow* help_ = nullptr;
    TVersionForm* version_ = nullptr;
    void createLongLivedDialogs();
    void setDefaultsEditors();
    void printerChanged();
    void pageSettingsChanged();
    // The file the PDF destination wrote last.
    QString lastPdfFile_;
};

}  // namespace dw
