#pragma once

#include <QObject>
#include <QString>
#include <map>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;

namespace dw {

class EditorPage;

// Every command of the main window, by name. Menus, the tool bar and the
// Editor tab's side bar show the same QAction, so they share its enabled
// and checked state; tests trigger commands by these names.
enum class MainAction {
    // File
    New,
    Open,
    Save,
    SaveAs,
    UpdateThumbnail,
    Print,
    Export,
    Events,
    Preferences,
    ResetOptions,
    Exit,
    // File > Open Recent > Clear list (the calendars above it are the
    // main window's).
    ClearRecent,
    // Canvas
    PreviewPrinter,
    PreviewExport,
    PreviewOff,
    SetupPrinter,
    SetupExport,
    Portrait,
    Landscape,
    Margins,
    // Edit
    Undo,
    Redo,
    Modify,
    MoveUp,
    MoveDown,
    Copy,
    Delete,
    // Add: one per item type; the type is the action's data.
    AddInformation,
    AddPrinter,
    AddExportImage,
    AddDateSet,
    AddUser,
    AddLocal,
    AddJump,
    AddFunction,
    AddText,
    AddImage,
    AddLine,
    AddRectangle,
    AddEllipse,
    AddHourCal,
    AddDayCal,
    AddWeekCal,
    AddMonthCal,
    AddYearCal,
    // The preview's zoom, by keys only (the zoom bar shows it): Ctrl+=,
    // Ctrl+- and Ctrl+0 for Fit.
    ZoomIn,
    ZoomOut,
    ZoomFit,
    // Help
    HelpContents,
    VersionCheck,
    WebSite,
    About,
};

// The main window's actions and menus. Each action carries its menu text
// and shortcut, its caption on a tool bar or side bar as icon text, its hint
// as tool tip, and its object name ("actionSave"). The preview and
// orientation actions are exclusive groups whose actions carry their
// `PreviewMode` or `PageOrientation` as data; the Add actions carry the
// item type.
class MainActions : public QObject {
    Q_OBJECT
  public:
    // Undo and Redo are the calendar's undo stack's own actions.
    MainActions(QAction* undo, QAction* redo, QObject* parent);

    QAction* get(MainAction id) const;
    // The Add action of an item type, or null.
    QAction* addActionFor(const QString& type) const;
    QActionGroup* previewGroup() const { return previewGroup_; }
    QActionGroup* orientationGroup() const { return orientationGroup_; }

    // Fills the menu bar: File, Canvas, Edit, Add, Help. The submenus of
    // Canvas are kept for the tool bar's drop-down buttons.
    void buildMenus(QMenuBar* bar);
    QMenu* menu(const QString& objectName) const;
    // The main tool bar: Open, Save, Print, Export, Events, Pref, the
    // Preview, Setup and Orient drop-downs, Margins and Help, each showing
    // its action under the bar's caption.
    void fillToolBar(QToolBar* bar);
    // The Editor tab's side bar: move, copy and delete, then an Add for each
    // item kind.
    void fillSideBar(EditorPage& page);

  private:
    QAction* make(MainAction id, const char* name, const QString& text, const QString& caption = {},
                  const QString& hint = {});

    std::map<MainAction, QAction*> actions_;
    QActionGroup* previewGroup_;
    QActionGroup* orientationGroup_;
    std::map<QString, QMenu*> menus_;
};

}  // namespace dw
