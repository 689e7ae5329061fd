// The main window's own work: its layout, the file and canvas commands, the
// calendar's life from start to close and what the preview asks. It runs a
// little over six hundred lines because those share the window's state; the
// actions, printing and export, and the item editors live beside it.
#include "ui/mainwindow/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/RecentFiles.h"
#include "core/Recovery.h"
#include "document/CalendarFile.h"
#include "output/Defaults.h"
#include "output/PageRun.h"
#include "output/PreviewSnapshot.h"
#include "output/ProgramSettings.h"
#include "output/Thumbnail.h"
#include "script/ScriptRun.h"
#include "ui/browser/CalendarBrowser.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/FormParts.h"
#include "ui/common/ParamEditing.h"
#include "ui/common/WindowPlacement.h"
#include "ui/editor/CalendarTreeModel.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/OptionsPage.h"
#include "ui/events/EventFileSelectionDialog.h"
#include "ui/events/EventsEditor.h"
#include "ui/help/AboutDialog.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ProductLinks.h"
#include "ui/help/VersionCheckDialog.h"
#include "ui/mainwindow/DateBar.h"
#include "ui/mainwindow/ItemEditorWindows.h"
#include "ui/mainwindow/OutputCommands.h"
#include "ui/mainwindow/PreviewArea.h"
#include "ui/mainwindow/PreviewDrawer.h"
#include "ui/preferences/PreferencesDialog.h"

namespace dw {

namespace {

// Descriptions and patterns alternate between the | separators, so the save dialog gets two
// entries; only the descriptions go through translation.
QString CalendarFilter() {
    //: Translate only the descriptions; keep the patterns in parentheses, the patterns after each
    //: | and the | separators unchanged.
    return QCoreApplication::translate("dw::MainWindow",
                                       "Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*");
}

}  // namespace

// The main window answers the preview's and the output commands' questions
// about the page.
class MainWindow::PageSource : public PreviewSource, public PreviewModeControl {
  public:
    // Owned by the window's source_, so the reference it keeps points at the window that made it.
    explicit PageSource(MainWindow& window) : w_(window) {}
    // The window picks the printer page or the export image geometry according to the preview
    // mode.
    PageGeometry previewGeometry() const override { return w_.previewGeometry(); }
    // The page is drawn from a copy of the calendar on the drawer's thread:
    // typing and date steps never wait for it.
    bool requestPreview(const PreviewBox& box) override {
        // The snapshot takes the calendar, the date now shown, the requested box, the background
        // from fill() and whether margins are shown. It reports success at once; the drawn page
        // comes back later through the drawer's drawn signal, which buildCentre passes to the
        // preview.
        w_.drawer_->request(TakePreviewSnapshot(w_.page_, w_.page_.dateControls.current(), box,
                                                fill(), w_.preview_->marginsShown()));
        return true;
    }
    // True only while the Editor tab is the current page.
    bool readOutActive() const override { return w_.pages_->currentWidget() == w_.editorPage_; }
    // The export image colour applies only in ExportFile mode; the printer preview and every other
    // mode get white.
    ColorValue fill() const {
        return w_.preview_->mode() == PreviewMode::ExportFile ? w_.page_.exportSettings.imageColor
                                                              : RGBColor(255, 255, 255);
    }
    PreviewMode previewMode() const override { return w_.preview_->mode(); }
    // Going through the window keeps the checked action, the orientation menu and the status text
    // in step with the preview.
    void setPreviewMode(PreviewMode mode) override { w_.setPreviewMode(mode); }
    // For printing, export and thumbnails: their caches drop what changed
    // on disk first.
    ScriptEnvironment pageEnvironment() override {
        w_.emptyCaches();
        return w_.pageEnvironment();
    }

  private:
    MainWindow& w_;
};

// fileFlow_ gets the save dialog's title, filter and default suffix, and the setting that
// remembers the last calendar folder.
MainWindow::MainWindow(MainWindowContext context, std::unique_ptr<PrinterDevice> printer,
                       QWidget* parent)
    : QMainWindow(parent),
      ctx_(std::move(context)),
      printer_(std::move(printer)),
      page_(ctx_.prefs, ctx_.names, ctx_.sink),
      editor_(page_.session),
      fileFlow_(calendarFile_, ctx_.sink, ctx_.dialogs,
                {tr("Save Calendar File"), CalendarFilter(), QStringLiteral("dw2")},
                ctx_.settings.lastCalendarDir),
      source_(std::make_unique<PageSource>(*this)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromLatin1(kBaseCaption));

    // The export settings start from the saved settings; closeEvent writes them back with
    // StoreExportSettings.
    page_.exportSettings = ExportSettingsOf(ctx_.settings);
    ctx_.dialogs.setCustomColors(ctx_.settings.customColors);
    // The printer geometry is filled before output_ takes a reference to it and before the first
    // preview is asked for.
    refreshPrinterGeometry();

    // The thumbnail made after saving a new calendar is confirmed in the
    // status bar, not in a second message box.
    page_.session.makeThumbnail =
        [this, make = ThumbnailMaker(
                   page_.services(), [this] { return page_.dateControls.current(); },
                   [this] { return printer_->orientation(); },
                   [this](const QString& saved) { statusBar()->showMessage(saved, 10000); })](
            CalendarSession& session) {
            // The maker is built once, but the date and orientation are read through lambdas at
            // each call, so a thumbnail uses the values current when the calendar is saved. Caches
            // drop changed files first, and the status message stays for 10000 ms, ten seconds.
            emptyCaches();
            make(session);
        };

    // Windows keep their own geometry beside the main window's settings;
    // without a store (some tests) a temporary one stands in.
    if (!ctx_.store) {
        // The process id keeps two running copies apart: a process 4242 would write
        // datewright-4242.conf in the temporary folder.
        ownStore_ = std::make_unique<QSettings>(
            QDir::temp().filePath(
                QStringLiteral("datewright-%1.conf").arg(QCoreApplication::applicationPid())),
            QSettings::IniFormat);
        // From here on every user of the store (item editors, browser, events editor, recent
        // files) takes the same pointer, whichever store it is.
        ctx_.store = ownStore_.get();
    }
    // An empty help folder or version service in the context falls back to HelpFolder() or
    // DefaultVersionService().
    help_ = new HelpWindow(ctx_.helpFolder.isEmpty() ? HelpFolder() : ctx_.helpFolder,
                           ctx_.interfaceLanguage, this);
    version_ = new VersionCheckDialog(
        ctx_.versionService.isEmpty() ? DefaultVersionService() : ctx_.versionService, this);
    const auto showHelp = [this](const QString& topic) { this->showHelp(topic); };
    // Two callbacks go to the item editors: one resolves a value with a fresh page environment for
    // the current date, the other gives the preview's visible area in screen coordinates.
    itemEditors_ = std::make_unique<ItemEditorWindows>(ItemEditorWindowsContext{
        this, ctx_.prefs, ctx_.settings, *ctx_.store, ctx_.sink, ctx_.dialogs, page_.session,
        *printer_, showHelp,
        [this](const QString& value) {
            ScriptEnvironment env = pageEnvironment();
            return ScriptRun(env).ResolveValue(value);
        },
        [this] {
            // preview_ is only created in buildCentre, which runs after this; a call before then,
            // or while the page is hidden, gets an empty QRect.
            QWidget* page = preview_ ? preview_->viewport() : nullptr;
            return page && page->isVisible() ? QRect(page->mapToGlobal(QPoint(0, 0)), page->size())
                                             : QRect();
        }});
    // commands_ has to exist before buildCentre, which hands it to the Editor page.
    commands_ = std::make_unique<TreeCommands>(editor_, *itemEditors_, ctx_.sink);
    // Output commands keep references to printerGeometry_, page_ and source_, so later changes to
    // the printer geometry or the export settings reach printing and export without being passed
    // again.
    output_ = std::make_unique<OutputCommands>(
        OutputContext{this, ctx_.prefs, ctx_.settings, ctx_.sink, ctx_.dialogs, *printer_,
                      printerGeometry_, page_, *source_, ctx_.documentsFolder});
    browser_ =
        std::make_unique<CalendarBrowser>(ctx_.prefs, ctx_.settings, *ctx_.store, ctx_.sink, this);
    eventsEditor_ = std::make_unique<EventsEditor>(
        EventsEditorContext{ctx_.prefs, ctx_.settings, *ctx_.store, ctx_.sink, ctx_.dialogs,
                            showHelp, ctx_.recoveryFolder},
        this);

    // Undo and Redo come from the edit layer's undo stack, so their text and enabled state follow
    // it; updateEditCommands leaves these two alone.
    actions_ = new MainActions(editor_.undoStack().createUndoAction(this, tr("U&ndo")),
                               editor_.undoStack().createRedoAction(this, tr("&Redo")), this);
    // The menus come before buildCentre, and the side bar and connectActions after it, because
    // those need the Editor page, the Options page and the preview that buildCentre creates.
    actions_->buildMenus(menuBar());
    buildCentre();
    QToolBar* bar = addToolBar(tr("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    actions_->fillToolBar(bar);
    actions_->fillSideBar(*editorPage_);
    connectActions();
    // The list lives in the store under RecentCalendars; refreshRecentMenu needs both the list and
    // the menus built above.
    recent_ = std::make_unique<RecentFiles>(*ctx_.store, QStringLiteral("RecentCalendars"));
    refreshRecentMenu();

    // After a printer change the orientation actions are checked again, then the status text and
    // the page follow.
    connect(output_.get(), &OutputCommands::printerChanged, this, [this] {
        checkOrientation();
        pageSettingsChanged();
    });
    connect(output_.get(), &OutputCommands::exportImageChanged, this,
            &MainWindow::pageSettingsChanged);
    // The recovery copy sits in the recovery folder as calendar.dw2. The work callbacks tell
    // whether there are unsaved edits, give the calendar's path and write the copy.
    recovery_ = std::make_unique<AutoRecovery>(
        RecoverySlot(ctx_.recoveryFolder, QStringLiteral("calendar"), QStringLiteral("dw2")),
        AutoRecovery::Work{[this] { return editor_.modified(); },
                           [this] { return editor_.session().path; },
                           [this](const QString& copy) {
                               // A local sink collects any messages from the background save, so
                               // none of them reaches the user.
                               RecordingMessageSink quiet;
                               return SaveCalendar(editor_.session().document, copy, quiet);
                           }});
    // stateChanged is called through this observer; the destructor removes it.
    editor_.addObserver(this);
    // A date step redraws the date bar and the page; the destructor clears this callback.
    page_.dateControls.changed = [this] {
        dateBar_->refresh();
        preview_->invalidate();
    };
    // 848 wide is the two splitter panes of buildCentre, 300 plus 548; applyWindowSettings then
    // replaces this size with the saved or computed one.
    resize(848, 600);
    applyWindowSettings();
    updateEditCommands();
    // Setting Printer mode here also checks its action and enables the orientation menu and the
    // Margins action.
    setPreviewMode(PreviewMode::Printer);
    checkOrientation();
    UpdateCaption();
}

MainWindow::~MainWindow() {
    // The pages watch the edit layer, a member of this window: they go
    // before it does.
    delete takeCentralWidget();
    // A page still being drawn finishes before the drawer goes.
    delete drawer_;
    // The pointer is cleared so nothing later in the teardown reaches the deleted drawer.
    drawer_ = nullptr;
    // The browser and the events editor also keep the store, which may be ownStore_, so they go
    // before it.
    browser_.reset();
    eventsEditor_.reset();
    // The long-lived item editors keep their sizes in the store, which may
    // be ours.
    itemEditors_.reset();
    // From here on edits no longer call stateChanged.
    editor_.removeObserver(this);
    page_.dateControls.changed = nullptr;
}

// ---------------------------------------------------------------------------
// Layout.

void MainWindow::buildCentre() {
    // With collapsing off, neither the tabs nor the preview can be dragged down to zero width.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setChildrenCollapsible(false);

    pages_ = new QTabWidget(splitter_);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->tabBar()->setExpanding(true);
    pages_->setDocumentMode(true);
    // The Options page opens the event file selection with the program's preferences and settings
    // when it needs a file list.
    optionsPage_ =
        new OptionsPage(editor_,
                        OptionsContext{ctx_.settings, ctx_.dialogs, ctx_.sink,
                                       [this](QWidget* parent, QString& value) {
                                           return SelectEventFiles(parent, value, ctx_.prefs,
                                                                   ctx_.settings, ctx_.sink);
                                       }},
                        pages_);
    pages_->addTab(optionsPage_, tr("Options"));
    editorPage_ = new EditorPage(editor_, *commands_, ctx_.prefs, pages_);
    pages_->addTab(editorPage_, tr("Editor"));
    pages_->setMinimumWidth(100);
    // Edit and Add commands are enabled only on the Editor tab; leaving that tab clears the
    // position text, and the preview cursor is refreshed because readOutActive depends on the
    // current tab.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        updateEditCommands();
        if (pages_->currentWidget() != editorPage_) status1_->clear();
        preview_->updateCursor();
    });

    auto* previewPanel = new QWidget(splitter_);
    previewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    auto* panelLayout = new QVBoxLayout(previewPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    // Stretches on both sides keep the date bar centred above the page.
    dateBar_ = new DateBar(page_.dateControls, previewPanel);
    auto* dateRow = new QHBoxLayout;
    dateRow->addStretch();
    dateRow->addWidget(dateBar_);
    dateRow->addStretch();
    panelLayout->addLayout(dateRow);

    auto* viewRow = new QHBoxLayout;
    viewRow->setSpacing(2);
    preview_ = new PreviewArea(previewPanel);
    preview_->setSource(source_.get());
    // The drawer has the window as parent, but the destructor deletes it explicitly before the
    // other members go.
    drawer_ = new PreviewDrawer(ctx_.sink, this);
    // Each drawn image is shown together with the box it was drawn for.
    connect(drawer_, &PreviewDrawer::drawn, preview_,
            [this](const DrawnPreview& page) { preview_->showPage(page.image, page.box); });
    connect(preview_, &PreviewArea::positionText, this,
            [this](const QString& text) { status1_->setText(text); });
    // Each finished page also refreshes the geometry status and tells listeners through
    // previewDrawn.
    connect(preview_, &PreviewArea::pageDrawn, this, [this] {
        showGeometryStatus();
        Q_EMIT previewDrawn();
    });
    viewRow->addWidget(preview_, 1);

    auto* zoomPanel = new QVBoxLayout;
    zoomPanel->setSpacing(2);
    auto* zoomTitle = new QLabel(tr("Zoom"), previewPanel);
    zoomTitle->setAlignment(Qt::AlignHCenter);
    zoomBar_ = new QSlider(Qt::Vertical, previewPanel);
    zoomBar_->setObjectName(QStringLiteral("ZoomBar"));
    zoomBar_->setAccessibleName(tr("Zoom"));
    // With a page step of 10, one zoom step moves the slider by 10 between kZoomFit and kZoomMax.
    zoomBar_->setRange(kZoomFit, kZoomMax);
    zoomBar_->setPageStep(10);
    zoomBar_->setTickInterval(10);
    zoomBar_->setTickPosition(QSlider::TicksBothSides);
    zoomBar_->setInvertedAppearance(true);  // Fit at the top
    zoomLabel_ = new QLabel(ZoomCaption(kZoomFit), previewPanel);
    zoomLabel_->setObjectName(QStringLiteral("ZoomLabel"));
    zoomLabel_->setAlignment(Qt::AlignHCenter);
    // The label is at least as wide as "100%" plus 6 pixels, so captions up to that length fit in
    // it.
    zoomLabel_->setMinimumWidth(
        zoomLabel_->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 6);
    zoomPanel->addWidget(zoomTitle);
    zoomPanel->addWidget(zoomBar_, 1, Qt::AlignHCenter);
    zoomPanel->addWidget(zoomLabel_);
    // Slider moves reach the preview through setZoom, which applies a zoom only once the slider
    // shows it.
    connect(zoomBar_, &QSlider::valueChanged, this, [this](int z) { setZoom(z); });
    viewRow->addLayout(zoomPanel);
    panelLayout->addLayout(viewRow, 1);

    splitter_->addWidget(pages_);
    splitter_->addWidget(previewPanel);
    // Growing the window widens the preview; the tabs keep their width.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({300, 548});
    setCentralWidget(splitter_);

    // The fixed-width first field shows the preview's position text; the second takes the rest of
    // the bar for the geometry.
    status1_ = new QLabel(this);
    status1_->setObjectName(QStringLiteral("PositionStatus"));
    status1_->setFixedWidth(130);
    status2_ = new QLabel(this);
    status2_->setObjectName(QStringLiteral("GeometryStatus"));
    statusBar()->setObjectName(QStringLiteral("PreviewStatus"));
    statusBar()->addWidget(status1_);
    statusBar()->addWidget(status2_, 1);
}

void MainWindow::connectActions() {
    // Commands that need only a member function of the window with no arguments.
    const std::pair<MainAction, void (MainWindow::*)()> own[] = {
        {MainAction::New, &MainWindow::fileNew},
        {MainAction::Open, &MainWindow::fileOpen},
        {MainAction::Events, &MainWindow::runEventsEditor},
        {MainAction::Preferences, &MainWindow::runPreferences},
        {MainAction::ResetOptions, &MainWindow::resetDefaultOptions},
        {MainAction::About, &MainWindow::showAbout},
    };
    for (const auto& [id, run] : own) connect(action(id), &QAction::triggered, this, run);
    // Save and Save As return whether they saved; the lambdas drop that value.
    connect(action(MainAction::Save), &QAction::triggered, this, [this] { fileSave(); });
    connect(action(MainAction::SaveAs), &QAction::triggered, this, [this] { fileSaveAs(); });
    // Exit goes through close(), so closeEvent saves the settings and may still cancel.
    connect(action(MainAction::Exit), &QAction::triggered, this, &QWidget::close);
    connect(action(MainAction::ClearRecent), &QAction::triggered, this, [this] {
        recent_->clear();
        refreshRecentMenu();
    });

    // Commands that read the calendar take a value still being typed in the
    // Options tab first.
    const std::pair<MainAction, void (OutputCommands::*)()> outputs[] = {
        {MainAction::UpdateThumbnail, &OutputCommands::updateThumbnail},
        {MainAction::Print, &OutputCommands::print},
        {MainAction::Export, &OutputCommands::exportImage}};
    for (const auto& [id, run] : outputs)
        connect(action(id), &QAction::triggered, this, [this, run = run] {
            optionsPage_->commitPendingEdit();
            ((*output_).*run)();
        });
    OutputCommands* out = output_.get();
    // Printer and export setup do not read the calendar, so they skip the pending edit.
    connect(action(MainAction::SetupPrinter), &QAction::triggered, out,
            &OutputCommands::setupPrinter);
    connect(action(MainAction::SetupExport), &QAction::triggered, out,
            &OutputCommands::setupExportImage);

    // Each preview action carries its mode as an int in its data; setPreviewMode checks the
    // matching action.
    for (QAction* a : actions_->previewGroup()->actions())
        connect(a, &QAction::triggered, this,
                [this, a] { setPreviewMode(static_cast<PreviewMode>(a->data().toInt())); });
    for (QAction* a : actions_->orientationGroup()->actions())
        connect(a, &QAction::triggered, this,
                [this, a] { setOrientation(static_cast<PageOrientation>(a->data().toInt())); });
    connect(action(MainAction::Margins), &QAction::toggled, preview_,
            &PreviewArea::setMarginsShown);

    const std::pair<MainAction, void (TreeCommands::*)(DocNode*)> edits[] = {
        {MainAction::Modify, &TreeCommands::modify},
        {MainAction::MoveUp, &TreeCommands::moveUp},
        {MainAction::MoveDown, &TreeCommands::moveDown},
        {MainAction::Copy, &TreeCommands::copy},
        {MainAction::Delete, &TreeCommands::remove}};
    // Each edit command acts on the node that has the focus when it is triggered, not when it was
    // connected.
    for (const auto& [id, command] : edits)
        connect(action(id), &QAction::triggered, this,
                [this, command = command] { ((*commands_).*command)(editor_.focus()); });
    // Only Add menu items whose data holds a type name add a node; items with empty data are
    // skipped.
    for (QAction* a : actions_->menu(QStringLiteral("AddMenu"))->actions()) {
        const QString type = a->data().toString();
        if (type.isEmpty()) continue;
        connect(a, &QAction::triggered, this,
                [this, type] { commands_->add(type, editor_.focus()); });
    }

    // The zoom keys work wherever the focus is in the window.
    for (MainAction id : {MainAction::ZoomIn, MainAction::ZoomOut, MainAction::ZoomFit})
        addAction(action(id));
    // One step is the slider's page step: at 40, Zoom In gives 50, and zoomBy clamps the value to
    // kZoomFit..kZoomMax.
    connect(action(MainAction::ZoomIn), &QAction::triggered, this, [this] { zoomBy(1); });
    connect(action(MainAction::ZoomOut), &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(action(MainAction::ZoomFit), &QAction::triggered, this, [this] { setZoom(kZoomFit); });
    // Zoom steps from the preview itself go through the same clamp.
    connect(preview_, &PreviewArea::zoomStepped, this, &MainWindow::zoomBy);

    connect(action(MainAction::HelpContents), &QAction::triggered, help_,
            &HelpWindow::showContents);
    connect(action(MainAction::VersionCheck), &QAction::triggered, version_, &QDialog::exec);
    connect(action(MainAction::WebSite), &QAction::triggered, this,
            [] { QDesktopServices::openUrl(ProductWebPage()); });

    // F1 on an open menu shows its help.
    const std::pair<const char*, int> contexts[] = {{"FileMenu", 3100},
                                                    {"CanvasMenu", 3200},
                                                    {"EditMenu", 3300},
                                                    {"AddMenu", 3400},
                                                    {"HelpMenu", 3500}};
    // Each menu gets its help context number; showHelp opens the topic.
    for (const auto& [name, context] : contexts)
        InstallMenuHelp(actions_->menu(QString::fromLatin1(name)), context,
                        [this](const QString& topic) { showHelp(topic); });
}

void MainWindow::applyWindowSettings() {
    const MainWindowSettings& s = ctx_.settings;
    // The saved size, else one that shows the Options column and the page
    // at a readable zoom; the saved place while it is on the screen.
    const QRect available = AvailableScreenArea(this);
    // Each saved dimension replaces the computed one only when it is positive, so a saved width
    // can go with a computed height.
    QSize size = FirstMainWindowSize(available);
    if (s.mainWidth > 0) size.setWidth(s.mainWidth);
    if (s.mainHeight > 0) size.setHeight(s.mainHeight);
    // PlaceWindow may move or shrink the window to fit the available area; the result is taken as
    // the normal size and place.
    const QRect placed = PlaceWindow(available, size, s.mainPosition);
    size = placed.size();
    resize(size);
    move(placed.topLeft());
    // closeEvent saves these normal values, not the maximized geometry.
    normalSize_ = size;
    normalPosition_ = placed.topLeft();
    {
        // The tabs' width as saved; at first a third of the window, enough
        // for the Options' descriptions and values side by side.
        const int total = std::max(splitter_->width(), size.width());
        // Without a saved width the tabs get three eighths of the total, at least 360: 1200 gives
        // 450 with 750 left for the page, while 800 gives 360 and 440.
        const int tabs = s.pageWidth > 0 ? s.pageWidth : std::max(360, total * 3 / 8);
        splitter_->setSizes({tabs, std::max(100, total - tabs)});
        if (s.descColWidth <= 0)
            optionsPage_->tree()->header()->resizeSection(0, std::max(150, tabs / 2));
    }
    if (s.descColWidth > 0) optionsPage_->tree()->header()->resizeSection(0, s.descColWidth);
    if (s.dataColWidth > 0) editorPage_->tree()->header()->resizeSection(0, s.dataColWidth);
    // Maximizing comes last, so the normal size and place above remain for restoring.
    if (s.mainMax) setWindowState(windowState() | Qt::WindowMaximized);
}

// ---------------------------------------------------------------------------
// Start and shut-down.

void MainWindow::openAtStart(const QString& commandLineFile) {
    const QString last = ctx_.settings.lastCalendar;
    // An empty calendar comes first, so a refused, missing or failing file still leaves one open.
    fileNew();
    // Recovery goes first, then a file from the command line, then the last calendar if autoload
    // is on.
    if (offerRecovery()) {
        // The work a crash interrupted comes first.
    } else if (!commandLineFile.isEmpty()) {
        const QString full = QFileInfo(commandLineFile).absoluteFilePath();
        // A non-empty refusal text is shown as an error; a path that is not a regular file is
        // passed over without a message.
        if (const QString refused = StartFileRefusal(full); !refused.isEmpty())
            ctx_.sink.error(refused);
        else if (QFileInfo(full).isFile())
            loadCalendar(full);
    } else if (ctx_.prefs.autoloadcal && last != QLatin1String(FileFlow::kUntitled)) {
        loadCalendar(last);
    }
    // An events list a crash interrupted opens in its editor once the
    // window is up.
    if (eventsEditor_->offerRecovery()) QTimer::singleShot(0, this, &MainWindow::runEventsEditor);
    // The options are what a user fills in first.
    optionsPage_->tree()->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A value still being typed counts as an edit, so the discard question and any save include
    // it.
    optionsPage_->commitPendingEdit();
    if (help_) help_->close();
    // The settings are written on every close request, also one that is
    // cancelled below.
    MainWindowSettings& s = ctx_.settings;
    s.programPath = QApplication::applicationFilePath();
    s.mainMax = isMaximized();
    s.mainWidth = normalSize_.width();
    s.mainHeight = normalSize_.height();
    s.mainPosition = normalPosition_;
    // With no first pane the width is 0, which applyWindowSettings reads as no saved width.
    s.pageWidth = splitter_->sizes().value(0, 0);
    s.descColWidth = optionsPage_->tree()->header()->sectionSize(0);
    s.dataColWidth = editorPage_->tree()->header()->sectionSize(0);
    s.customColors = ctx_.dialogs.customColors();
    // The display path may be the untitled name, which openAtStart does not load.
    s.lastCalendar = calendarPath();
    StoreExportSettings(page_.exportSettings, s);
    if (ctx_.writeSettings) ctx_.writeSettings();

    // ConfirmDiscard may save under a new name, so the path is compared afterwards.
    const QString before = s.lastCalendar;
    if (!ConfirmDiscard()) {
        event->ignore();
        return;
    }
    // Saved under a new name on the way out: that is the calendar to open
    // next time.
    if (calendarPath() != before) {
        s.lastCalendar = calendarPath();
        if (ctx_.writeSettings) ctx_.writeSettings();
    }
    // A clean exit: saved or dropped, nothing to recover.
    recovery_->noteClean();
    event->accept();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Only a visible window in its normal state updates the saved place, so a maximized or
    // minimized position is never stored.
    if (isVisible() && !isMaximized() && !isMinimized() && !isFullScreen()) normalPosition_ = pos();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The size is kept only in the normal state; unlike the position it is also kept while the
    // window is hidden.
    if (!isMaximized() && !isMinimized() && !isFullScreen()) normalSize_ = size();
}

// ---------------------------------------------------------------------------
// The calendar.

QString MainWindow::calendarPath() const {
    return fileFlow_.displayPath();
}

void MainWindow::UpdateCaption() {
    setWindowTitle(fileFlow_.caption(QString::fromLatin1(kBaseCaption)));
}

bool MainWindow::ConfirmDiscard() {
    return fileFlow_.confirmDiscard(this);
}

// The discard question sees the committed value first; after a new calendar the zoom goes back to
// fit and the page is laid out again.
void MainWindow::fileNew() {
    optionsPage_->commitPendingEdit();
    if (!ConfirmDiscard()) return;
    editor_.newCalendar();
    zoomBar_->setValue(kZoomFit);
    UpdateCaption();
    preview_->relayout();
    preview_->invalidate();
}

void MainWindow::fileOpen() {
    optionsPage_->commitPendingEdit();
    if (!ConfirmDiscard()) return;
    // The browser starts at the current calendar; an empty answer means cancelled.
    const QString file = browser_->choose(calendarPath());
    if (file.isEmpty()) return;
    // Events queued while the browser was open are handled before the load starts.
    QCoreApplication::processEvents();
    loadCalendar(file);
}

bool MainWindow::loadCalendar(const QString& path) {
    // A failing load reports through the sink and returns false; openRecent then takes the entry
    // off the list.
    if (!editor_.load(path, ctx_.sink, defaultsOnLoad())) return false;
    showLoaded();
    noteRecent(path);
    return true;
}

QStringList MainWindow::recentCalendars() const {
    return recent_->files();
}

void MainWindow::noteRecent(const QString& path) {
    // Stored as an absolute path, so the entry does not depend on the working folder.
    recent_->add(QFileInfo(path).absoluteFilePath());
    refreshRecentMenu();
}

// Only the file entries carry data, so the menu's fixed items stay.
void MainWindow::refreshRecentMenu() {
    QMenu* menu = actions_->menu(QStringLiteral("RecentMenu"));
    for (QAction* a : menu->actions())
        if (a->data().isValid()) {
            menu->removeAction(a);
            // deleteLater, because the action being removed may be the one whose triggered signal
            // is still running, as when openRecent fails.
            a->deleteLater();
        }
    // New entries go above the first fixed item left in the menu.
    QAction* before = menu->actions().value(0);
    const QStringList files = recent_->files();
    for (int i = 0; i < files.size(); ++i) {
        // "&1 name.dw2", the whole path as the hint; ampersands in names are
        // shown, not taken as mnemonics.
        QString name = QFileInfo(files[i]).fileName();
        // With files a.dw2 and b&c.dw2 the items read "&1 a.dw2" and "&2 b&&c.dw2", shown as 1
        // a.dw2 and 2 b&c.dw2.
        name.replace(u'&', QStringLiteral("&&"));
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), menu);
        item->setData(files[i]);
        item->setToolTip(files[i]);
        item->setStatusTip(files[i]);
        connect(item, &QAction::triggered, this, [this, path = files[i]] { openRecent(path); });
        menu->insertAction(before, item);
    }
    menu->setToolTipsVisible(true);
    // An empty list disables both the menu and Clear Recent.
    menu->setEnabled(!files.isEmpty());
    action(MainAction::ClearRecent)->setEnabled(!files.isEmpty());
}

void MainWindow::openRecent(const QString& path) {
    optionsPage_->commitPendingEdit();
    if (!ConfirmDiscard()) return;
    // A calendar that is gone leaves the list after its message.
    if (!loadCalendar(path)) {
        recent_->remove(path);
        refreshRecentMenu();
    }
}

std::function<void(CalendarSession&)> MainWindow::defaultsOnLoad() {
    // The returned function runs on the loaded session: the calendar's defaults go to the export
    // settings, the date controls and the printer, with today's date as the basis.
    return [this](CalendarSession& s) {
        DefaultsTargets targets;
        targets.exportSettings = &page_.exportSettings;
        targets.dateControls = &page_.dateControls;
        targets.applyPrinter = [this](const DocNode& item) {
            // A printer preset in the calendar sets the printer and the printer geometry, then the
            // orientation actions are checked to match.
            ApplyPrinterPreset(ReadPrinterPreset(item), *printer_, ctx_.prefs.balancemargins,
                               printerGeometry_);
            checkOrientation();
        };
        ApplyDefaults(s.document, targets, Today());
    };
}

void MainWindow::showLoaded() {
    // Loaded or restored calendars start at fit zoom with the date bar and caption brought up to
    // date.
    zoomBar_->setValue(kZoomFit);
    dateBar_->refresh();
    UpdateCaption();
    preview_->relayout();
    preview_->invalidate();
}

// Returns true only when the calendar was saved.
bool MainWindow::fileSave() {
    optionsPage_->commitPendingEdit();
    return fileFlow_.save(this);
}

bool MainWindow::fileSaveAs() {
    optionsPage_->commitPendingEdit();
    return fileFlow_.saveAs(this);
}

void MainWindow::runPreferences() {
    PreferencesDialog dialog(ctx_.prefs, ctx_.names, ctx_.dialogs, ctx_.sink, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The tree's section and remark colours show at once.
    editorPage_->model()->refreshColours();
    // Names, the week's first day, the time zone and the event colours may
    // all show on the page.
    preview_->invalidate();
}

void MainWindow::resetDefaultOptions() {
    // No user variables means no options to reset.
    if (page_.session.users.empty()) {
        ctx_.sink.error(tr("No options are available for the current calendar"));
        return;
    }
    const MsgButton answer =
        ctx_.sink.confirm(tr("Reset options for the current calendar to their default values?"),
                          {MsgButton::Ok, MsgButton::Cancel}, MsgButton::Ok);
    if (answer != MsgButton::Ok) return;
    //: Name of the undo step.
    editor_.resetUserVariables(tr("Reset default options"));
}

// content is true when the calendar itself changed; otherwise only its state, such as the modified
// flag or the path, did.
void MainWindow::stateChanged(bool content) {
    UpdateCaption();
    if (content) {
        // Every content edit is noted for recovery.
        recovery_->noteEdit();
    } else if (!editor_.modified()) {
        // Saved (also on the way out): nothing to recover, and a calendar to
        // offer under Open Recent.
        recovery_->noteClean();
        if (!editor_.session().path.isEmpty()) noteRecent(editor_.session().path);
    }
    // A state change alone leaves the page as it is; only content is laid out and drawn again.
    if (!content) return;
    preview_->relayout();
    preview_->invalidate();
}

bool MainWindow::offerRecovery() {
    // No pending copy means nothing is asked.
    const std::optional<RecoveredWork> left = recovery_->slot().pending();
    if (!left) return false;
    const MsgButton answer =
        ctx_.sink.confirm(RecoveryQuestion(*left), {MsgButton::Yes, MsgButton::No}, MsgButton::Yes);
    if (answer != MsgButton::Yes) {
        // No drops the copy for good.
        recovery_->slot().clear();
        return false;
    }
    // A failing restore returns false with the slot left as is, and openAtStart moves on to the
    // command line or the last calendar.
    if (!editor_.restore(left->copy, left->originalPath, ctx_.sink, defaultsOnLoad())) return false;
    // The copy stays until the calendar is saved or dropped.
    recovery_->adopt();
    showLoaded();
    return true;
}

void MainWindow::runEventsEditor() {
    // New events default to the date the preview shows.
    eventsEditor_->setNewEventDate(page_.dateControls.current().date);
    eventsEditor_->run();
    // Calendars show the edited events at once.
    preview_->invalidate();
}

void MainWindow::eventFilesChanged() {
    preview_->invalidate();
}

void MainWindow::emptyCaches() {
    // The caches printing, export and thumbnails draw with; the preview
    // keeps its own on its drawing thread, which drops the same way before
    // every page. Only what changed on disk (or what the calendar no longer
    // names) is read again.
    page_.images.dropChanged();
    page_.events.DropChangedFiles();
}

ScriptEnvironment MainWindow::pageEnvironment() {
    // The environment is built for the date the preview shows now.
    return page_.environment(page_.dateControls.current());
}

// ---------------------------------------------------------------------------
// Canvas.

PageGeometry MainWindow::previewGeometry() const {
    // Only Printer mode uses the printer's page; the export and off modes use the export image
    // geometry.
    return preview_->mode() == PreviewMode::Printer ? printerGeometry_.page
                                                    : page_.exportSettings.geometry;
}

void MainWindow::refreshPrinterGeometry() {
    // Balanced margins follow the preference at each refresh.
    update_printer_geometry(*printer_, ctx_.prefs.balancemargins, printerGeometry_);
}

void MainWindow::showGeometryStatus() {
    status2_->setText(PreviewGeometryText(preview_->mode(), PrinterHeaderText(*printer_),
                                          page_.exportSettings.geometry));
}

void MainWindow::setPreviewMode(PreviewMode mode) {
    // The action whose data matches the mode is checked.
    for (QAction* a : actions_->previewGroup()->actions())
        if (static_cast<PreviewMode>(a->data().toInt()) == mode) a->setChecked(true);
    // The orientation menu's own action stands for the menu and its button.
    actions_->menu(QStringLiteral("OrientationMenu"))
        ->menuAction()
        ->setEnabled(mode == PreviewMode::Printer);
    actions_->orientationGroup()->setEnabled(mode == PreviewMode::Printer);
    // Margins can be toggled in every mode except Off.
    action(MainAction::Margins)->setEnabled(mode != PreviewMode::Off);
    preview_->setMode(mode);
    showGeometryStatus();
}

void MainWindow::checkOrientation() {
    for (QAction* a : actions_->orientationGroup()->actions())
        a->setChecked(static_cast<PageOrientation>(a->data().toInt()) == printer_->orientation());
}

void MainWindow::setOrientation(PageOrientation orientation) {
    // Only a real change sets the printer and redraws; the actions are checked again either way,
    // so they always match the printer.
    if (printer_->orientation() != orientation) {
        printer_->setOrientation(orientation);
        refreshPrinterGeometry();
        preview_->holdView(false);
        preview_->invalidate();
    }
    checkOrientation();
}

void MainWindow::setZoom(int zoom) {
    // Setting the slider emits valueChanged, which calls here again: setZoom(50) with the slider
    // at 40 moves it, the second call finds 50 and applies it, and the first call then returns.
    if (zoomBar_->value() != zoom) {
        zoomBar_->setValue(zoom);  // comes back here through valueChanged
        return;
    }
    // Caption and preview change only on the pass where the slider already shows the zoom.
    zoomLabel_->setText(ZoomCaption(zoom));
    preview_->setZoom(zoom);
}

void MainWindow::zoomBy(int steps) {
    // At 40 with step 10, zoomBy(-1) gives 30; the result never leaves kZoomFit..kZoomMax.
    setZoom(std::clamp(zoomBar_->value() + steps * zoomBar_->pageStep(), kZoomFit, kZoomMax));
}

void MainWindow::pageSettingsChanged() {
    // The geometry text changes with printer or export settings, before the page is drawn again.
    showGeometryStatus();
    // The part of the page in view stays in view.
    preview_->holdView(false);
    preview_->invalidate();
}

void MainWindow::updateEditCommands() {
    // Every Edit and Add item except Undo, Redo and the separators follows whether the Editor tab
    // is current.
    const bool editorTab = pages_->currentWidget() == editorPage_;
    for (const char* name : {"EditMenu", "AddMenu"})
        for (QAction* a : actions_->menu(QString::fromLatin1(name))->actions())
            if (a != action(MainAction::Undo) && a != action(MainAction::Redo) && !a->isSeparator())
                a->setEnabled(editorTab);
}

// ---------------------------------------------------------------------------
// Help.

void MainWindow::showHelp(const QString& topic) {
    help_->showTopic(topic);
}

void MainWindow::showAbout() {
    AboutDialog box(this);
    box.exec();
}

}  // namespace dw
