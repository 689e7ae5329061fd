#include "ui/mainwindow/MainActions.h"

#include <QAction>
#include <QActionGroup>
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
    MainAction id;
    const char* name;
    const char* type;
    const char* text;
    const char* caption;
    const char* hint;
};

const AddCommand kAddCommands[] = {
    {MainAction::AddInformation, "actionAddInformation", "Information", "I&nformation default...",
     "Info", "Add Information option to Defaults section"},
    {MainAction::AddPrinter, "actionAddPrinter", "Printer", "&Printer default...", "Printer",
     "Add printer option to Defaults section"},
    {MainAction::AddExportImage, "actionAddExportImage", "ExportImage", "E&xport image default...",
     "Export", "Add export image option to Defaults section"},
    {MainAction::AddDateSet, "actionAddDateSet", "DateSet", "&DateSet default...", "DateSet",
     "Add date adjustment to Defaults section"},
    {MainAction::AddUser, "actionAddUser", "User", "&User variable...", "User",
     "Add new user variable"},
    {MainAction::AddLocal, "actionAddLocal", "Local", "Local &variable...", "Local",
     "Add new local variable"},
    {MainAction::AddJump, "actionAddJump", "Jump", "&Jump...", "Jump",
     "Add Jump command to Script section"},
    {MainAction::AddFunction, "actionAddFunction", "Function", "&Function...", "Function",
     "Add Function to Script section"},
    {MainAction::AddText, "actionAddText", "Text", "&Text...", "Text",
     "Add Text component to Script section"},
    {MainAction::AddImage, "actionAddImage", "Image", "&Image...", "Image",
     "Add Image component to Script section"},
    {MainAction::AddLine, "actionAddLine", "Line", "&Line...", "Line",
     "Add Line component to Script section"},
    {MainAction::AddRectangle, "actionAddRectangle", "Rectangle", "&Rectangle...", "Rect",
     "Add Rectangle component to Script section"},
    {MainAction::AddEllipse, "actionAddEllipse", "Ellipse", "&Ellipse...", "Ellipse",
     "Add Ellipse component to Script section"},
    {MainAction::AddHourCal, "actionAddHourCal", "HourCal", "&HourCal...", "Hours",
     "Add Hourly calendar to Script section"},
    {MainAction::AddDayCal, "actionAddDayCal", "DayCal", "D&ayCal...", "Days",
     "Add Daily calendar to Script section"},
    {MainAction::AddWeekCal, "actionAddWeekCal", "WeekCal", "&WeekCal...", "Weeks",
     "Add Weekly calendar to Script section"},
    {MainAction::AddMonthCal, "actionAddMonthCal", "MonthCal", "&MonthCal...", "Month",
     "Add Monthly calendar to Script section"},
    {MainAction::AddYearCal, "actionAddYearCal", "YearCal", "&YearCal...", "Year",
     "Add Yearly calendar to Script section"},
};

// The commands of the Editor tab's side bar, in its groups: move, copy and
// delete; the Defaults; the variables; Jump, Function and the drawing
// components. `name` is the button's object name.
struct SideBarButton {
    MainAction action;
    const char* name;
};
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

QString L(const char* text) {
    return QString::fromLatin1(text);
}

}  // namespace

MainActions::MainActions(QAction* undo, QAction* redo, QObject* parent)
    : QObject(parent),
      previewGroup_(new QActionGroup(this)),
      orientationGroup_(new QActionGroup(this)) {
    make(MainAction::New, "actionNew", QStringLiteral("&New"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    make(MainAction::Open, "actionOpen", QStringLiteral("&Open..."), QStringLiteral("Open"),
         QStringLiteral("Open a calendar file"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    make(MainAction::Save, "actionSave", QStringLiteral("&Save"), QStringLiteral("Save"),
         QStringLiteral("Save calendar"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    make(MainAction::SaveAs, "actionSaveAs", QStringLiteral("Save &as..."))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    make(MainAction::UpdateThumbnail, "actionUpdateThumbnail", QStringLiteral("&Update thumbnail"));
    make(MainAction::Print, "actionPrint", QStringLiteral("&Print..."), QStringLiteral("Print"),
         QStringLiteral("Print calendar"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    make(MainAction::Export, "actionExport", QStringLiteral("&Export..."), QStringLiteral("Export"),
         QStringLiteral("Export calendar to image file"));
    make(MainAction::Events, "actionEvents", QStringLiteral("E&vents..."), QStringLiteral("Events"),
         QStringLiteral("Events editor"));
    make(MainAction::Preferences, "actionPreferences", QStringLiteral("Pre&ferences"),
         QStringLiteral("Pref"), QStringLiteral("User preferences"));
    make(MainAction::ResetOptions, "actionResetOptions", QStringLiteral("&Reset default options"));
    make(MainAction::Exit, "actionExit", QStringLiteral("E&xit"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    make(MainAction::ClearRecent, "actionClearRecent", QStringLiteral("&Clear list"));

    const std::pair<MainAction, PreviewMode> previews[] = {
        {MainAction::PreviewPrinter, PreviewMode::Printer},
        {MainAction::PreviewExport, PreviewMode::ExportFile},
        {MainAction::PreviewOff, PreviewMode::Off}};
    const char* previewNames[] = {"actionPreviewPrinter", "actionPreviewExport",
                                  "actionPreviewOff"};
    const QString previewTexts[] = {QStringLiteral("&Printer"), QStringLiteral("&Export file"),
                                    QStringLiteral("&Off")};
    for (int i = 0; i < 3; ++i) {
        QAction* a = make(previews[i].first, previewNames[i], previewTexts[i]);
        a->setCheckable(true);
        a->setData(static_cast<int>(previews[i].second));
        previewGroup_->addAction(a);
    }
    make(MainAction::SetupPrinter, "actionSetupPrinter", QStringLiteral("&Printer..."));
    make(MainAction::SetupExport, "actionSetupExport", QStringLiteral("&Export file..."));
    const std::pair<MainAction, PageOrientation> orientations[] = {
        {MainAction::Portrait, PageOrientation::Portrait},
        {MainAction::Landscape, PageOrientation::Landscape}};
    for (const auto& [id, o] : orientations) {
        QAction* a = make(id, o == PageOrientation::Portrait ? "actionPortrait" : "actionLandscape",
                          o == PageOrientation::Portrait ? QStringLiteral("&Portrait")
                                                         : QStringLiteral("&Landscape"));
        a->setCheckable(true);
        a->setData(static_cast<int>(o));
        orientationGroup_->addAction(a);
    }
    make(MainAction::Margins, "actionMargins", QStringLiteral("Display &margins"),
         QStringLiteral("Margins"), QStringLiteral("Show page margins"))
        ->setCheckable(true);

    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    actions_[MainAction::Undo] = undo;
    actions_[MainAction::Redo] = redo;
    make(MainAction::Modify, "actionModify", QStringLiteral("&Modify..."));
    make(MainAction::MoveUp, "actionMoveUp", QStringLiteral("Move &up"), QStringLiteral("Up"),
         QStringLiteral("Move selected item up"));
    make(MainAction::MoveDown, "actionMoveDown", QStringLiteral("Mo&ve down"),
         QStringLiteral("Down"), QStringLiteral("Move selected item down"));
    make(MainAction::Copy, "actionCopy", QStringLiteral("&Copy"), QStringLiteral("Copy"),
         QStringLiteral("Copy selected item"));
    make(MainAction::Delete, "actionDelete", QStringLiteral("&Delete"), QStringLiteral("Delete"),
         QStringLiteral("Delete selected item"));
    for (const AddCommand& c : kAddCommands)
        make(c.id, c.name, L(c.text), L(c.caption), L(c.hint))->setData(L(c.type));

    // Ctrl+= is Ctrl++ without Shift; a sequence given twice would make the
    // key ambiguous and do nothing.
    make(MainAction::ZoomIn, "actionZoomIn", QStringLiteral("Zoom in"))
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))});
    make(MainAction::ZoomOut, "actionZoomOut", QStringLiteral("Zoom out"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    make(MainAction::ZoomFit, "actionZoomFit", QStringLiteral("Fit"))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+0")));
    make(MainAction::HelpContents, "actionHelpContents", QStringLiteral("&Contents"),
         QStringLiteral("Help"), QStringLiteral("Display help file"))
        ->setShortcut(QKeySequence(Qt::Key_F1));
    make(MainAction::VersionCheck, "actionVersionCheck", QStringLiteral("&Version check..."));
    make(MainAction::WebSite, "actionWebSite", QStringLiteral("&Web site..."));
    make(MainAction::About, "actionAbout", QStringLiteral("&About..."));
}

QAction* MainActions::make(MainAction id, const char* name, const QString& text,
                           const QString& caption, const QString& hint) {
    auto* a = new QAction(text, this);
    a->setObjectName(L(name));
    if (!caption.isEmpty()) a->setIconText(caption);
    if (!hint.isEmpty()) a->setToolTip(hint);
    actions_[id] = a;
    return a;
}

QAction* MainActions::get(MainAction id) const {
    return actions_.at(id);
}

QAction* MainActions::addActionFor(const QString& type) const {
    for (const AddCommand& c : kAddCommands)
        if (type == QLatin1String(c.type)) return get(c.id);
    return nullptr;
}

QMenu* MainActions::menu(const QString& objectName) const {
    auto it = menus_.find(objectName);
    return it == menus_.end() ? nullptr : it->second;
}

void MainActions::buildMenus(QMenuBar* bar) {
    auto addMenu = [this](auto* parent, const QString& title, const char* name) {
        QMenu* m = parent->addMenu(title);
        m->setObjectName(L(name));
        menus_[L(name)] = m;
        return m;
    };
    auto add = [this](QMenu* m, std::initializer_list<MainAction> ids) {
        for (MainAction id : ids) m->addAction(get(id));
    };

    QMenu* file = addMenu(bar, QStringLiteral("&File"), "FileMenu");
    add(file, {MainAction::New, MainAction::Open});
    QMenu* recent = addMenu(file, QStringLiteral("Open Recen&t"), "RecentMenu");
    recent->addSeparator();
    add(recent, {MainAction::ClearRecent});
    add(file, {MainAction::Save, MainAction::SaveAs, MainAction::UpdateThumbnail});
    file->addSeparator();
    add(file, {MainAction::Print, MainAction::Export});
    file->addSeparator();
    add(file, {MainAction::Events, MainAction::Preferences, MainAction::ResetOptions});
    file->addSeparator();
    add(file, {MainAction::Exit});

    QMenu* canvas = addMenu(bar, QStringLiteral("&Canvas"), "CanvasMenu");
    add(addMenu(canvas, QStringLiteral("&Preview"), "PreviewMenu"),
        {MainAction::PreviewPrinter, MainAction::PreviewExport, MainAction::PreviewOff});
    add(addMenu(canvas, QStringLiteral("&Setup"), "SetupMenu"),
        {MainAction::SetupPrinter, MainAction::SetupExport});
    add(addMenu(canvas, QStringLiteral("&Orientation"), "OrientationMenu"),
        {MainAction::Portrait, MainAction::Landscape});
    add(canvas, {MainAction::Margins});

    QMenu* edit = addMenu(bar, QStringLiteral("&Edit"), "EditMenu");
    add(edit, {MainAction::Undo, MainAction::Redo});
    edit->addSeparator();
    add(edit, {MainAction::Modify, MainAction::MoveUp, MainAction::MoveDown, MainAction::Copy,
               MainAction::Delete});

    QMenu* addItems = addMenu(bar, QStringLiteral("&Add"), "AddMenu");
    for (const AddCommand& c : kAddCommands) {
        addItems->addAction(get(c.id));
        if (c.id == MainAction::AddDateSet || c.id == MainAction::AddLocal)
            addItems->addSeparator();
    }

    add(addMenu(bar, QStringLiteral("&Help"), "HelpMenu"),
        {MainAction::HelpContents, MainAction::VersionCheck, MainAction::WebSite,
         MainAction::About});
}

void MainActions::fillToolBar(QToolBar* bar) {
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // A button showing an action of the menus, with its picture.
    auto button = [&](QAction* action, QStyle::StandardPixmap icon, const char* themeIcon) {
        SetActionIcon(action, icon, themeIcon);
        QToolButton* b = ToolBarButton(bar, action);
        bar->addWidget(b);
        return b;
    };
    // A button dropping down a menu whose items are the menus' own actions.
    auto dropDown = [&](QMenu* menu, const QString& caption, const QString& hint,
                        QStyle::StandardPixmap icon, const char* themeIcon) {
        QAction* shown = menu->menuAction();
        shown->setIconText(caption);
        shown->setToolTip(hint);
        QToolButton* b = button(shown, icon, themeIcon);
        b->setPopupMode(QToolButton::InstantPopup);
        return b;
    };

    button(get(MainAction::Open), QStyle::SP_DialogOpenButton, "document-open");
    button(get(MainAction::Save), QStyle::SP_DialogSaveButton, "document-save");
    button(get(MainAction::Print), QStyle::SP_FileDialogDetailedView, "document-print");
    button(get(MainAction::Export), QStyle::SP_DriveFDIcon, "document-export");
    button(get(MainAction::Events), QStyle::SP_FileDialogListView, "x-office-calendar");
    button(get(MainAction::Preferences), QStyle::SP_ComputerIcon, "preferences-system");
    bar->addSeparator();
    dropDown(menu(QStringLiteral("PreviewMenu")), QStringLiteral("  Preview  "),
             QStringLiteral("Set preview mode"), QStyle::SP_DesktopIcon, "document-print-preview")
        ->setObjectName(QStringLiteral("PreviewBtn"));

    // Setup's own menu names its items as the bar does; they forward to the
    // Canvas menu's commands.
    auto* setupMenu = new QMenu(bar);
    setupMenu->setObjectName(QStringLiteral("SetupMenu"));
    const std::pair<QString, MainAction> setups[] = {
        {QStringLiteral("&Printer"), MainAction::SetupPrinter},
        {QStringLiteral("&Export image"), MainAction::SetupExport}};
    for (const auto& [text, id] : setups) {
        QAction* forward = setupMenu->addAction(text);
        connect(forward, &QAction::triggered, get(id), &QAction::trigger);
    }
    auto* setupShown = new QAction(this);
    setupShown->setMenu(setupMenu);
    setupShown->setIconText(QStringLiteral("Setup"));
    setupShown->setToolTip(QStringLiteral("Printer / Export settings"));
    button(setupShown, QStyle::SP_FileDialogInfoView, "document-properties")
        ->setPopupMode(QToolButton::InstantPopup);

    dropDown(menu(QStringLiteral("OrientationMenu")), QStringLiteral("Orient"),
             QStringLiteral("Set Portrait / Landscape orientation"), QStyle::SP_BrowserReload,
             "object-rotate-right")
        ->setObjectName(QStringLiteral("OrientBtn"));
    button(get(MainAction::Margins), QStyle::SP_TitleBarMaxButton, "view-fullscreen");
    bar->addSeparator();
    button(get(MainAction::HelpContents), QStyle::SP_DialogHelpButton, "help-contents");
}

void MainActions::fillSideBar(EditorPage& page) {
    for (const SideBarButton& b : kSideBar) {
        if (!b.name)
            page.addSideBarSpace();
        else
            page.addSideBarButton(get(b.action), QString::fromLatin1(b.name));
    }
}

}  // namespace dw
