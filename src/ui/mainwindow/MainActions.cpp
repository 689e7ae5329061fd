/*
 * Creates every main-window command once, as a QAction owned by this object and stored under its
 * MainAction. The same actions are then placed in the menu bar, the tool bar and the editor page's
 * side bar, so every place that shows a command shares its enabled and checked state. The
 * constructor must run before anything else, because get uses map::at and throws for a command
 * that was never made. buildMenus must run before fillToolBar, which finds the Preview and
 * Orientation submenus by object name. Two static tables drive the layout: kAddCommands gives each
 * Add action's texts and item type, and kSideBar gives the side bar's order, with null names
 * marking gaps.
 */
#include "ui/mainwindow/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "output/PageGeometry.h"
#include "output/PreviewLayout.h"
#include "ui/common/FormParts.h"
#include "ui/editor/EditorPage.h"

namespace dw {

namespace {

// The Add commands in menu order: the action, its object name, the item
// type (the action's data), the menu text, and the side bar's caption and
// hint.
struct AddCommand {
    // Key into the action map; it must appear only once in the table, because make would replace
    // an earlier action stored under the same id.
    MainAction id;
    const char* name;
    // Item type as files write it. It becomes the action's data, and addActionFor matches it
    // exactly.
    const char* type;
    // Stored untranslated because of QT_TRANSLATE_NOOP. The constructor translates it in the
    // "dw::MainActions" context, which must stay the same as the context marked here.
    const char* text;
    // Becomes the action's icon text, shown under the side bar button.
    const char* caption;
    // Becomes the action's tool tip.
    const char* hint;
};

// The table's order sets the Add menu's order. buildMenus adds separators after DateSet and after
// Local, splitting Defaults, variables and Script items.
const AddCommand kAddCommands[] = {
    //: Add menu: a Defaults item of that type (its name as files write it).
    {MainAction::AddInformation, "actionAddInformation", "Information",
     QT_TRANSLATE_NOOP("dw::MainActions", "I&nformation default..."),
     //: Side bar caption of the button that adds an Information default; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Info"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Information option to Defaults section")},
    {MainAction::AddPrinter, "actionAddPrinter", "Printer",
     QT_TRANSLATE_NOOP("dw::MainActions", "&Printer default..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Printer"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add printer option to Defaults section")},
    {MainAction::AddExportImage, "actionAddExportImage", "ExportImage",
     QT_TRANSLATE_NOOP("dw::MainActions", "E&xport image default..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Export"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add export image option to Defaults section")},
    {MainAction::AddDateSet, "actionAddDateSet", "DateSet",
     QT_TRANSLATE_NOOP("dw::MainActions", "&DateSet default..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "DateSet"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add date adjustment to Defaults section")},
    {MainAction::AddUser, "actionAddUser", "User",
     QT_TRANSLATE_NOOP("dw::MainActions", "&User variable..."),
     //: Side bar caption of the button that adds a user variable; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "User"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add new user variable")},
    {MainAction::AddLocal, "actionAddLocal", "Local",
     QT_TRANSLATE_NOOP("dw::MainActions", "Local &variable..."),
     //: Side bar caption of the button that adds a local variable; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Local"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add new local variable")},
    {MainAction::AddJump, "actionAddJump", "Jump", QT_TRANSLATE_NOOP("dw::MainActions", "&Jump..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Jump"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Jump command to Script section")},
    {MainAction::AddFunction, "actionAddFunction", "Function",
     QT_TRANSLATE_NOOP("dw::MainActions", "&Function..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Function"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Function to Script section")},
    {MainAction::AddText, "actionAddText", "Text", QT_TRANSLATE_NOOP("dw::MainActions", "&Text..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Text"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Text component to Script section")},
    {MainAction::AddImage, "actionAddImage", "Image",
     QT_TRANSLATE_NOOP("dw::MainActions", "&Image..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Image"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Image component to Script section")},
    {MainAction::AddLine, "actionAddLine", "Line", QT_TRANSLATE_NOOP("dw::MainActions", "&Line..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Line"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Line component to Script section")},
    {MainAction::AddRectangle, "actionAddRectangle", "Rectangle",
     QT_TRANSLATE_NOOP("dw::MainActions", "&Rectangle..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Rect"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Rectangle component to Script section")},
    {MainAction::AddEllipse, "actionAddEllipse", "Ellipse",
     QT_TRANSLATE_NOOP("dw::MainActions", "&Ellipse..."),
     QT_TRANSLATE_NOOP("dw::MainActions", "Ellipse"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Ellipse component to Script section")},
    {MainAction::AddHourCal, "actionAddHourCal", "HourCal",
     QT_TRANSLATE_NOOP("dw::MainActions", "&HourCal..."),
     //: Side bar caption of the button that adds a calendar by hours; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Hours"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Hourly calendar to Script section")},
    {MainAction::AddDayCal, "actionAddDayCal", "DayCal",
     QT_TRANSLATE_NOOP("dw::MainActions", "D&ayCal..."),
     //: Side bar caption of the button that adds a calendar by days; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Days"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Daily calendar to Script section")},
    {MainAction::AddWeekCal, "actionAddWeekCal", "WeekCal",
     QT_TRANSLATE_NOOP("dw::MainActions", "&WeekCal..."),
     //: Side bar caption of the button that adds a calendar by weeks; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Weeks"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Weekly calendar to Script section")},
    {MainAction::AddMonthCal, "actionAddMonthCal", "MonthCal",
     QT_TRANSLATE_NOOP("dw::MainActions", "&MonthCal..."),
     //: Side bar caption of the button that adds a monthly calendar; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Month"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Monthly calendar to Script section")},
    {MainAction::AddYearCal, "actionAddYearCal", "YearCal",
     QT_TRANSLATE_NOOP("dw::MainActions", "&YearCal..."),
     //: Side bar caption of the button that adds a yearly calendar; keep it short.
     QT_TRANSLATE_NOOP("dw::MainActions", "Year"),
     QT_TRANSLATE_NOOP("dw::MainActions", "Add Yearly calendar to Script section")},
};

// The commands of the Editor tab's side bar, in its groups: move, copy and
// delete; the Defaults; the variables; Jump, Function and the drawing
// components. `name` is the button's object name.
struct SideBarButton {
    MainAction action;
    // A null name marks a gap in the side bar; the entry's action is then ignored, so
    // MainAction::New only fills the slot.
    const char* name;
};
// Gaps go after Delete, after DateSet and after Local, giving the four groups.
const SideBarButton kSideBar[] = {
    {MainAction::MoveUp, "MoveUpBtn"},
    {MainAction::MoveDown, "MoveDownBtn"},
    {MainAction::Copy, "CopyBtn"},
    {MainAction::Delete, "DeleteBtn"},
    {MainAction::New, nullptr},
    {MainAction::AddInformation, "InfoBtn"},
    {MainAction::AddPrinter, "LoadPrinterBtn"},
    {MainAction::AddExportImage, "LoadExportBtn"},
    {MainAction::AddDateSet, "DateSetBtn"},
    {MainAction::New, nullptr},
    {MainAction::AddUser, "UserVarBtn"},
    {MainAction::AddLocal, "LocalVarBtn"},
    {MainAction::New, nullptr},
    {MainAction::AddJump, "JumpBtn"},
    {MainAction::AddFunction, "FunctionBtn"},
    {MainAction::AddText, "TextBtn"},
    {MainAction::AddImage, "ImageBtn"},
    {MainAction::AddLine, "LineBtn"},
    {MainAction::AddRectangle, "RectangleBtn"},
    {MainAction::AddEllipse, "EllipseBtn"},
    {MainAction::AddHourCal, "HourlyBtn"},
    {MainAction::AddDayCal, "DailyBtn"},
    {MainAction::AddWeekCal, "WeeklyBtn"},
    {MainAction::AddMonthCal, "MonthlyBtn"},
    {MainAction::AddYearCal, "YearlyBtn"},
};

// Turns the tables' ASCII names and types into QString.
QString L(const char* text) {
    return QString::fromLatin1(text);
}

}  // namespace

// Both groups are created in the initializer list, parented to this object, before any action is
// added to them. QActionGroup is exclusive by default, so checking one preview or orientation
// action unchecks the others in its group.
MainActions::MainActions(QAction* undo, QAction* redo, QObject* parent)
    : QObject(parent),
      previewGroup_(new QActionGroup(this)),
      orientationGroup_(new QActionGroup(this)) {
    // make returns the new action, which lets the shortcut be set in the same statement.
    make(MainAction::New, "actionNew", tr("&New"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    //: Tool bar captions here are verbs (open a file, save it, print, export).
    make(MainAction::Open, "actionOpen", tr("&Open..."), tr("Open"), tr("Open a calendar file"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    make(MainAction::Save, "actionSave", tr("&Save"), tr("Save"), tr("Save calendar"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    make(MainAction::SaveAs, "actionSaveAs", tr("Save &as..."))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    make(MainAction::UpdateThumbnail, "actionUpdateThumbnail", tr("&Update thumbnail"));
    make(MainAction::Print, "actionPrint", tr("&Print..."), tr("Print"), tr("Print calendar"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    make(MainAction::Export, "actionExport", tr("&Export..."), tr("Export"),
         tr("Export calendar to image file"));
    make(MainAction::Events, "actionEvents", tr("E&vents..."), tr("Events"), tr("Events editor"));
    make(MainAction::Preferences, "actionPreferences", tr("Pre&ferences"),
         //: Tool bar caption for Preferences; keep it short.
         tr("Pref"), tr("User preferences"));
    make(MainAction::ResetOptions, "actionResetOptions", tr("&Reset default options"));
    make(MainAction::Exit, "actionExit", tr("E&xit"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    make(MainAction::ClearRecent, "actionClearRecent", tr("&Clear list"));

    // These three arrays run in parallel, and the loop bound of 3 below must match their length.
    const std::pair<MainAction, PreviewMode> previews[] = {
        {MainAction::PreviewPrinter, PreviewMode::Printer},
        {MainAction::PreviewExport, PreviewMode::ExportFile},
        {MainAction::PreviewOff, PreviewMode::Off}};
    const char* previewNames[] = {"actionPreviewPrinter", "actionPreviewExport",
                                  "actionPreviewOff"};
    //: Preview mode: the page as the printer prints it.
    const QString previewTexts[] = {tr("&Printer", "preview mode"),
                                    //: Preview mode: the page as an exported image file.
                                    tr("&Export file", "preview mode"),
                                    //: Preview mode: no preview.
                                    tr("&Off")};
    for (int i = 0; i < 3; ++i) {
        QAction* a = make(previews[i].first, previewNames[i], previewTexts[i]);
        a->setCheckable(true);
        // The mode is stored as an int; code reading the data casts it back to PreviewMode.
        a->setData(static_cast<int>(previews[i].second));
        previewGroup_->addAction(a);
    }
    make(MainAction::SetupPrinter, "actionSetupPrinter", tr("&Printer..."));
    make(MainAction::SetupExport, "actionSetupExport", tr("&Export file..."));
    const std::pair<MainAction, PageOrientation> orientations[] = {
        {MainAction::Portrait, PageOrientation::Portrait},
        {MainAction::Landscape, PageOrientation::Landscape}};
    for (const auto& [id, o] : orientations) {
        // With only two orientations, a single ternary picks both the object name and the menu
        // text.
        QAction* a = make(id, o == PageOrientation::Portrait ? "actionPortrait" : "actionLandscape",
                          o == PageOrientation::Portrait ? tr("&Portrait") : tr("&Landscape"));
        a->setCheckable(true);
        a->setData(static_cast<int>(o));
        orientationGroup_->addAction(a);
    }
    // Margins is checkable on its own and belongs to no group.
    make(MainAction::Margins, "actionMargins", tr("Display &margins"), tr("Margins"),
         tr("Show page margins"))
        ->setCheckable(true);

    // Undo and Redo come in already built, so they keep their own text; only their object names
    // and shortcuts are set. Their map entries are filled by hand because make is not used for
    // them.
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    redo->setObjectName(QStringLiteral("actionRedo"));
    // Redo takes two sequences, Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    actions_[MainAction::Undo] = undo;
    actions_[MainAction::Redo] = redo;
    make(MainAction::Modify, "actionModify", tr("&Modify..."));
    //: Side bar caption: moves the selected item up.
    make(MainAction::MoveUp, "actionMoveUp", tr("Move &up"), tr("Up"), tr("Move selected item up"));
    make(MainAction::MoveDown, "actionMoveDown", tr("Mo&ve down"), tr("Down"),
         tr("Move selected item down"));
    make(MainAction::Copy, "actionCopy", tr("&Copy"), tr("Copy"), tr("Copy selected item"));
    make(MainAction::Delete, "actionDelete", tr("&Delete"), tr("Delete"),
         tr("Delete selected item"));
    // The table's texts are translated here at run time, and each Add action gets its item type as
    // data. For example, AddMonthCal gets "MonthCal".
    for (const AddCommand& c : kAddCommands)
        make(c.id, c.name, QCoreApplication::translate("dw::MainActions", c.text),
             QCoreApplication::translate("dw::MainActions", c.caption),
             QCoreApplication::translate("dw::MainActions", c.hint))
            ->setData(L(c.type));

    // Ctrl+= is Ctrl++ without Shift; a sequence given twice would make the
    // key ambiguous and do nothing.
    make(MainAction::ZoomIn, "actionZoomIn", tr("Zoom in"))
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))});
    // Together with Ctrl+0 for Fit, these keys are the only way to reach the zoom actions; none of
    // the menus built below shows them.
    make(MainAction::ZoomOut, "actionZoomOut", tr("Zoom out"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    //: Zoom: the whole page fits the preview.
    make(MainAction::ZoomFit, "actionZoomFit", tr("Fit"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    //: Help menu: the help's table of contents.
    make(MainAction::HelpContents, "actionHelpContents", tr("&Contents"), tr("Help"),
         tr("Display help file"))
        ->setShortcut(QKeySequence(Qt::Key_F1));
    make(MainAction::VersionCheck, "actionVersionCheck", tr("&Version check..."));
    make(MainAction::WebSite, "actionWebSite", tr("&Web site..."));
    make(MainAction::About, "actionAbout", tr("&About..."));
}

// Each action is parented to this object, so it lives as long as MainActions. An empty caption or
// hint leaves Qt's own icon text and tool tip, which Qt derives from the menu text. Storing under
// an id that is already present replaces the old pointer without deleting the old action.
QAction* MainActions::make(MainAction id, const char* name, const QString& text,
                           const QString& caption, const QString& hint) {
    auto* a = new QAction(text, this);
    a->setObjectName(L(name));
    if (!caption.isEmpty()) a->setIconText(caption);
    if (!hint.isEmpty()) a->setToolTip(hint);
    actions_[id] = a;
    return a;
}

// Throws std::out_of_range for an id that was never stored. Every enumerator is stored by the
// constructor.
QAction* MainActions::get(MainAction id) const {
    return actions_.at(id);
}

// Linear scan over the table with an exact, case-sensitive match: "MonthCal" yields AddMonthCal,
// while "monthcal" or "Script" yields null.
QAction* MainActions::addActionFor(const QString& type) const {
    for (const AddCommand& c : kAddCommands)
        if (type == QLatin1String(c.type)) return get(c.id);
    return nullptr;
}

// Returns null for any name buildMenus has not registered, including every name before buildMenus
// runs.
QMenu* MainActions::menu(const QString& objectName) const {
    auto it = menus_.find(objectName);
    return it == menus_.end() ? nullptr : it->second;
}

void MainActions::buildMenus(QMenuBar* bar) {
    // A generic lambda, so it works for the menu bar and for a menu alike. Each menu is registered
    // under its object name, and a later menu with the same name would replace the earlier one in
    // the map.
    auto addMenu = [this](auto* parent, const QString& title, const char* name) {
        QMenu* m = parent->addMenu(title);
        m->setObjectName(L(name));
        menus_[L(name)] = m;
        return m;
    };
    auto add = [this](QMenu* m, std::initializer_list<MainAction> ids) {
        for (MainAction id : ids) m->addAction(get(id));
    };

    QMenu* file = addMenu(bar, tr("&File"), "FileMenu");
    add(file, {MainAction::New, MainAction::Open});
    // Here the recent menu holds only a separator followed by Clear list.
    QMenu* recent = addMenu(file, tr("Open Recen&t"), "RecentMenu");
    recent->addSeparator();
    add(recent, {MainAction::ClearRecent});
    add(file, {MainAction::Save, MainAction::SaveAs, MainAction::UpdateThumbnail});
    file->addSeparator();
    add(file, {MainAction::Print, MainAction::Export});
    file->addSeparator();
    add(file, {MainAction::Events, MainAction::Preferences, MainAction::ResetOptions});
    file->addSeparator();
    add(file, {MainAction::Exit});

    QMenu* canvas = addMenu(bar, tr("&Canvas"), "CanvasMenu");
    // The three Canvas submenus are registered by name so fillToolBar can reuse them as
    // drop-downs.
    add(addMenu(canvas, tr("&Preview"), "PreviewMenu"),
        {MainAction::PreviewPrinter, MainAction::PreviewExport, MainAction::PreviewOff});
    add(addMenu(canvas, tr("&Setup"), "SetupMenu"),
        {MainAction::SetupPrinter, MainAction::SetupExport});
    add(addMenu(canvas, tr("&Orientation"), "OrientationMenu"),
        {MainAction::Portrait, MainAction::Landscape});
    add(canvas, {MainAction::Margins});

    QMenu* edit = addMenu(bar, tr("&Edit"), "EditMenu");
    add(edit, {MainAction::Undo, MainAction::Redo});
    edit->addSeparator();
    add(edit, {MainAction::Modify, MainAction::MoveUp, MainAction::MoveDown, MainAction::Copy,
               MainAction::Delete});

    QMenu* addItems = addMenu(bar, tr("&Add"), "AddMenu");
    // Walks the same table that created the actions, so the menu and the table cannot drift apart.
    for (const AddCommand& c : kAddCommands) {
        addItems->addAction(get(c.id));
        if (c.id == MainAction::AddDateSet || c.id == MainAction::AddLocal)
            addItems->addSeparator();
    }

    add(addMenu(bar, tr("&Help"), "HelpMenu"), {MainAction::HelpContents, MainAction::VersionCheck,
                                                MainAction::WebSite, MainAction::About});
}

// Fixed 32-pixel icons with the caption under each icon. The bar cannot be dragged.
void MainActions::fillToolBar(QToolBar* bar) {
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // A button showing an action of the menus, with its picture.
    // `name` is the button's object name, the same in every language.
    auto button = [&](QAction* action, QStyle::StandardPixmap icon, const char* themeIcon,
                      const char* name) {
        // Sets the icon on the action itself, so the menus show the same picture.
        SetActionIcon(action, icon, themeIcon);
        QToolButton* b = ToolBarButton(bar, action, QString::fromLatin1(name));
        bar->addWidget(b);
        return b;
    };
    // A button dropping down a menu whose items are the menus' own actions.
    auto dropDown = [&](QMenu* menu, const QString& caption, const QString& hint,
                        QStyle::StandardPixmap icon, const char* themeIcon, const char* name) {
        // This is the submenu's own action, which the Canvas menu also shows. Setting its icon
        // text and tool tip here leaves its menu title as it was.
        QAction* shown = menu->menuAction();
        shown->setIconText(caption);
        shown->setToolTip(hint);
        QToolButton* b = button(shown, icon, themeIcon, name);
        // InstantPopup opens the menu on any click instead of triggering the action.
        b->setPopupMode(QToolButton::InstantPopup);
        return b;
    };

    button(get(MainAction::Open), QStyle::SP_DialogOpenButton, "document-open", "OpenBtn");
    button(get(MainAction::Save), QStyle::SP_DialogSaveButton, "document-save", "SaveBtn");
    button(get(MainAction::Print), QStyle::SP_FileDialogDetailedView, "document-print", "PrintBtn");
    button(get(MainAction::Export), QStyle::SP_DriveFDIcon, "document-export", "ExportBtn");
    button(get(MainAction::Events), QStyle::SP_FileDialogListView, "x-office-calendar",
           "EventsBtn");
    button(get(MainAction::Preferences), QStyle::SP_ComputerIcon, "preferences-system", "PrefBtn");
    bar->addSeparator();
    //: Tool bar caption; the spaces widen the button.
    dropDown(menu(QStringLiteral("PreviewMenu")), tr("  Preview  "), tr("Set preview mode"),
             QStyle::SP_DesktopIcon, "document-print-preview", "PreviewBtn");

    // Setup's own menu names its items as the bar does; they forward to the
    // Canvas menu's commands.
    auto* setupMenu = new QMenu(bar);
    // This object name matches the Canvas submenu's, but this menu is not put into menus_, so
    // menu("SetupMenu") still returns the Canvas one.
    setupMenu->setObjectName(QStringLiteral("SetupMenu"));
    const std::pair<QString, MainAction> setups[] = {
        //: Tool bar's Setup menu: the printer's settings.
        {tr("&Printer"), MainAction::SetupPrinter},
        {tr("&Export image"), MainAction::SetupExport}};
    for (const auto& [text, id] : setups) {
        QAction* forward = setupMenu->addAction(text);
        // Each forwarding item triggers the real Setup action, so only the Canvas actions need
        // handlers.
        connect(forward, &QAction::triggered, get(id), &QAction::trigger);
    }
    // Unlike the submenus' own actions, this action belongs to no menu; it exists only to carry
    // the drop-down, and it is parented to this object.
    auto* setupShown = new QAction(this);
    setupShown->setMenu(setupMenu);
    setupShown->setIconText(tr("Setup"));
    setupShown->setToolTip(tr("Printer / Export settings"));
    button(setupShown, QStyle::SP_FileDialogInfoView, "document-properties", "SetupBtn")
        ->setPopupMode(QToolButton::InstantPopup);

    //: Tool bar caption for the page orientation; keep it short.
    dropDown(menu(QStringLiteral("OrientationMenu")), tr("Orient"),
             tr("Set Portrait / Landscape orientation"), QStyle::SP_BrowserReload,
             "object-rotate-right", "OrientBtn");
    // The Margins button shows the checkable action, so its pressed state follows the Canvas
    // menu's check.
    button(get(MainAction::Margins), QStyle::SP_TitleBarMaxButton, "view-fullscreen", "MarginsBtn");
    bar->addSeparator();
    button(get(MainAction::HelpContents), QStyle::SP_DialogHelpButton, "help-contents", "HelpBtn");
}

// Follows kSideBar's order, turning each null-named entry into a gap and each other entry into a
// button with the table's object name.
void MainActions::fillSideBar(EditorPage& page) {
    for (const SideBarButton& b : kSideBar) {
        if (!b.name)
            page.addSideBarSpace();
        else
            page.addSideBarButton(get(b.action), QString::fromLatin1(b.name));
    }
}

}  // namespace dw
