/*
 * The main window ties the calendar page (`page_`), its edit layer (`editor_`) and the tree
 * commands (`commands_`) to the tab pages, preview area, zoom slider, menus, toolbar, status bar
 * and long-lived dialogs. The constructor fills the item editors and their shared dialog context,
 * then builds the centre, the menus, and only then the toolbar, whose buttons look up menu actions
 * by path in `actions_` and dereference them. The window observes the edit layer: stateChanged
 * updates the caption and, on content changes, empties the image and event caches and redraws the
 * preview. The preview mode decides which geometry is drawn and which orientation and margin
 * commands are enabled. On close the window writes its settings before it asks whether to discard
 * changes.
 */
#include "MainWindow.h"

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
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "AboutBox.h"
#include "BackgroundWork.h"
#include "CommonDialogs.h"
#include "ComponentSchemas.h"
#include "DateBar.h"
#include "DateSetForm.h"
#include "Defaults.h"
#include "EditorPage.h"
#include "EventForm.h"
#include "EventSelectForm.h"
#include "FileAccess.h"
#include "FormParts.h"
#include "FunctionForm.h"
#include "HelpWindow.h"
#include "ImageSaveForm.h"
#include "ImageStatsForm.h"
#include "InfoForm.h"
#include "ItemDialogContext.h"
#include "ItemDialogParts.h"
#include "JumpForm.h"
#include "LoadPrinterForm.h"
#include "MessageSink.h"
#include "OpenCalForm.h"
#include "OptionsPage.h"
#include "PageRun.h"
#include "ParamEditing.h"
#include "ParamForm.h"
#include "PrefForm.h"
#include "PreviewArea.h"
#include "PrintRangeForm.h"
#include "PrintRun.h"
#include "PrintStatsForm.h"
#include "ProductLinks.h"
#include "ScriptRun.h"
#include "StatusForm.h"
#include "Thumbnail.h"
#include "VarPickForm.h"
#include "VariableForms.h"
#include "VersionForm.h"

namespace dw {

namespace {

// calendarPath returns this for an unsaved calendar; openAtStart compares the remembered last
// calendar with it so an unsaved one is never autoloaded.
const QString kUntitled = QStringLiteral("Untitled");
// Description and patterns alternate, separated by '|'.
const QString kCalendarFilter =
    QStringLiteral("Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*");
// Commands whose windows are still being built show this as their hint.
const QString kNotYet = QStringLiteral("Not available in this version yet");

}  // namespace

// Members are initialised in their declaration order, so page_ has to be declared before editor_,
// which uses page_.session, and editor_ and itemEditors_ before commands_.
MainWindow::MainWindow(MainWindowContext context, std::unique_ptr<PrinterDevice> printer,
                       QWidget* parent)
    : QMainWindow(parent),
      ctx_(std::move(context)),
      printer_(std::move(printer)),
      page_(ctx_.prefs, ctx_.names, ctx_.sink),
      editor_(page_.session),
      commands_(editor_, itemEditors_, ctx_.sink) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromLatin1(kBaseCaption));

    const MainWindowSettings& s = ctx_.settings;
    // The export geometry starts from the saved settings; closeEvent writes it back.
    page_.exportSettings.geometry =
        PageGeometry{s.imageWidth,       s.imageHeight,    s.imageLeftMargin,
                     s.imageRightMargin, s.imageTopMargin, s.imageBottomMargin};
    page_.exportSettings.imageColor = s.imageColor;
    // The colour dialog's custom colours are restored here and saved again in closeEvent.
    ctx_.dialogs.setCustomColors(s.customColors);
    // printerGeometry_ is computed now, before the preview or any dialog reads it.
    refreshPrinterGeometry();

    // The date and orientation are passed as lambdas, so each thumbnail uses the values current
    // when it is made.
    page_.session.makeThumbnail = ThumbnailMaker(
        page_.services(), [this] { return page_.dateControls.current(); },
        [this] { return printer_->orientation(); });

    // Windows keep their own geometry beside the main window's settings;
    // without a store (some tests) a temporary one stands in.
    if (!ctx_.store) {
        // The temporary file carries the process id, so two instances started without a store do
        // not share one; ownStore_ owns it.
        ownStore_ = std::make_unique<QSettings>(
            QDir::temp().filePath(
                QStringLiteral("datewright-%1.conf").arg(QCoreApplication::applicationPid())),
            QSettings::IniFormat);
        ctx_.store = ownStore_.get();
    }
    openCalForm_ =
        std::make_unique<TOpenCalForm>(ctx_.prefs, ctx_.settings, *ctx_.store, ctx_.sink, this);
    eventForm_ = std::make_unique<TEventForm>(
        EventFormContext{ctx_.prefs, ctx_.settings, *ctx_.store, ctx_.sink, ctx_.dialogs,
                         [this](const QString& topic) { showHelp(topic); }},
        this);
    // The item dialogs of the tree's commands. The variable picker, the
    // event file selection and the help go into `itemDialogs` once they exist.
    {
        // The context is shared so each editor lambda holding a copy keeps it alive; the three
        // null callbacks are filled in below once the variable picker exists.
        auto itemDialogs = std::make_shared<ItemDialogContext>(
            ItemDialogContext{page_.session.labels, page_.session.users, page_.session.locals,
                              ctx_.sink, ctx_.dialogs, ctx_.settings, nullptr, nullptr, nullptr});
        // Defaults editors are keyed by item type; Printer and ExportImage are added later by
        // setDefaultsEditors.
        itemEditors_.defaults[QStringLiteral("DateSet")] = [this](ItemRows& rows, int focus) {
            return EditDefaultsRows<TDateSetForm>(rows, focus, this);
        };
        itemEditors_.defaults[QStringLiteral("Information")] = [this](ItemRows& rows, int focus) {
            return EditDefaultsRows<TInfoForm>(rows, focus, this);
        };
        itemEditors_.jump = [this, itemDialogs](ItemRows& rows, const QString& focusName) {
            return EditJumpRows(*itemDialogs, rows, focusName, this);
        };
        // The Function dialog lives as long as the window.
        auto* functionForm = new TFunctionForm(*itemDialogs, this);
        // TFunctionForm keeps a reference to the context, so the lambda holds `itemDialogs` to
        // keep that context alive as long as the editor can be called.
        itemEditors_.function = [functionForm, itemDialogs](ItemRows& rows,
                                                            const QString& focusName) {
            return functionForm->edit(rows, focusName);
        };
        itemEditors_.variable = [this, itemDialogs](VariableKind kind, VariableFields& fields,
                                                    const QString& originalName, int focus) {
            return EditVariableFields(*itemDialogs, kind, fields, originalName, focus, this);
        };

        // The variable picker and the parameter editor live as long as the
        // window; the event file selection is made for each use.
        varPicker_ = new TVarPickForm(ctx_.prefs, this);
        // The parent is ignored because the picker is one long-lived dialog; the user and local
        // variables are read at each call.
        itemDialogs->pickVariable = [this](QWidget* parent, const QString& current) {
            (void)parent;
            return varPicker_->pick(current, page_.session.users, page_.session.locals);
        };
        itemDialogs->showHelp = [this](const QString& topic) { showHelp(topic); };
        itemDialogs->pickEventFiles = [this](QWidget* parent, QString& value) {
            return SelectEventFiles(parent, value, ctx_.prefs, ctx_.settings, ctx_.sink);
        };
        // The parameter editor resolves a value by running a fresh ScriptRun on the environment of
        // the current page date at each call.
        paramForm_ = new TParamForm(
            ParamFormContext{ctx_.prefs, ctx_.settings, *ctx_.store, ctx_.dialogs, ctx_.sink,
                             page_.session.users, page_.session.locals,
                             [this](const QString& topic) { showHelp(topic); }, *varPicker_,
                             [this](const QString& value) {
                                 ScriptEnvironment env = pageEnvironment();
                                 return ScriptRun(env).ResolveValue(value);
                             }},
            this);
        // The dialog title is built from the type: "Text" gives "Text Parameters".
        itemEditors_.component = [this](const QString& type, ItemRows& rows,
                                        const QString& focusName, const QString& helpTopic,
                                        const std::function<void(const ItemRows&)>& shown) {
            return paramForm_->edit(rows, type + QStringLiteral(" Parameters"), focusName,
                                    helpTopic, shown);
        };
    }

    // buildToolBar looks up the actions that buildMenus registers, so the menus must be built
    // first.
    buildCentre();
    buildMenus();
    buildToolBar();
    createLongLivedDialogs();
    setDefaultsEditors();
    // The window is told of edits through stateChanged; the destructor removes it again.
    editor_.addObserver(this);
    // A date change refreshes the date bar, drops the cached images and events and redraws the
    // preview.
    page_.dateControls.changed = [this] {
        dateBar_->refresh();
        emptyCaches();
        preview_->invalidate();
    };
    // The default size applies only where applyWindowSettings finds no saved width or height.
    resize(848, 600);
    applyWindowSettings();
    // tabChanged sets the Edit and Add commands for the tab shown first.
    tabChanged();
    // Starting in Printer mode also checks the Printer preview action and enables the orientation
    // commands.
    setPreviewMode(PreviewMode::Printer);
    UpdateCaption();
}

MainWindow::~MainWindow() {
    // The pages watch the edit layer, a member of this window: they go
    // before it does.
    delete takeCentralWidget();
    // Destroying these in the destructor body keeps the store they were handed, possibly
    // ownStore_, alive while they shut down, since members are destroyed only after the body.
    openCalForm_.reset();
    eventForm_.reset();
    // The parameter editor keeps its size in the store, which may be ours.
    delete paramForm_;
    paramForm_ = nullptr;
    editor_.removeObserver(this);
    // Clearing the callback keeps a later date change from reaching a destroyed window.
    page_.dateControls.changed = nullptr;
}

// ---------------------------------------------------------------------------
// Layout.

void MainWindow::buildCentre() {
    // The splitter holds the tab pages on the left and the preview panel on the right; neither
    // side can be collapsed to nothing.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setChildrenCollapsible(false);

    pages_ = new QTabWidget(splitter_);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->tabBar()->setExpanding(true);
    pages_->setDocumentMode(true);
    optionsPage_ =
        new OptionsPage(editor_,
                        OptionsContext{ctx_.settings, ctx_.dialogs, ctx_.sink,
                                       [this](QWidget* parent, QString& value) {
                                           return SelectEventFiles(parent, value, ctx_.prefs,
                                                                   ctx_.settings, ctx_.sink);
                                       }},
                        pages_);
    // Options is tab 0 and Editor tab 1; tabChanged and readOutActive test for index 1, so this
    // order must stay.
    pages_->addTab(optionsPage_, QStringLiteral("Options"));
    editorPage_ = new EditorPage(editor_, commands_, ctx_.prefs, pages_);
    pages_->addTab(editorPage_, QStringLiteral("Editor"));
    // A focus change in the editor page re-runs tabChanged so the command states follow.
    connect(editorPage_, &EditorPage::focusChanged, this, [this] { tabChanged(); });
    pages_->setMinimumWidth(100);
    connect(pages_, &QTabWidget::currentChanged, this, [this] { tabChanged(); });

    auto* previewPanel = new QWidget(splitter_);
    previewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    auto* panelLayout = new QVBoxLayout(previewPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);

    dateBar_ = new DateBar(page_.dateControls, previewPanel);
    auto* dateRow = new QHBoxLayout;
    dateRow->addStretch();
    dateRow->addWidget(dateBar_);
    dateRow->addStretch();
    panelLayout->addLayout(dateRow);

    auto* viewRow = new QHBoxLayout;
    viewRow->setSpacing(2);
    preview_ = new PreviewArea(previewPanel);
    // The preview asks for its geometry at draw time, so a mode change needs no new callback.
    preview_->geometry = [this] { return previewGeometry(); };
    preview_->renderPage = [this](const PreviewBox& box) {
        // Export mode draws on the export image colour; Printer and Off draw on white.
        const ColorValue fill = preview_->mode() == PreviewMode::ExportFile
                                    ? page_.exportSettings.imageColor
                                    : RGBColor(255, 255, 255);
        return RenderPreviewBitmap(pageEnvironment(), box, fill, preview_->marginsShown());
    };
    // The position readout is active only on the Editor tab.
    preview_->readOutActive = [this] { return pages_->currentIndex() == 1; };
    connect(preview_, &PreviewArea::positionText, this,
            [this](const QString& text) { status1_->setText(text); });
    // After each draw the geometry text is refreshed and previewDrawn tells listeners the page is
    // on screen.
    connect(preview_, &PreviewArea::pageDrawn, this, [this] {
        status2_->setText(PreviewGeometryText(preview_->mode(), PrinterHeaderText(*printer_),
                                              page_.exportSettings.geometry));
        Q_EMIT previewDrawn();
    });
    viewRow->addWidget(preview_, 1);

    auto* zoomPanel = new QVBoxLayout;
    zoomPanel->setSpacing(2);
    auto* zoomTitle = new QLabel(QStringLiteral("Zoom"), previewPanel);
    zoomTitle->setAlignment(Qt::AlignHCenter);
    zoomBar_ = new QSlider(Qt::Vertical, previewPanel);
    zoomBar_->setObjectName(QStringLiteral("ZoomBar"));
    zoomBar_->setAccessibleName(QStringLiteral("Zoom"));
    zoomBar_->setRange(kZoomFit, kZoomMax);
    // PageUp/PageDown move the zoom ten steps, matching the tick interval.
    zoomBar_->setPageStep(10);
    zoomBar_->setTickInterval(10);
    zoomBar_->setTickPosition(QSlider::TicksBothSides);
    zoomBar_->setInvertedAppearance(true);  // Fit at the top
    zoomLabel_ = new QLabel(ZoomCaption(kZoomFit), previewPanel);
    zoomLabel_->setObjectName(QStringLiteral("ZoomLabel"));
    zoomLabel_->setAlignment(Qt::AlignHCenter);
    // The label is wide enough for "100%" plus 6 pixels, so it does not resize as the zoom caption
    // changes.
    zoomLabel_->setMinimumWidth(
        zoomLabel_->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 6);
    zoomPanel->addWidget(zoomTitle);
    zoomPanel->addWidget(zoomBar_, 1, Qt::AlignHCenter);
    zoomPanel->addWidget(zoomLabel_);
    connect(zoomBar_, &QSlider::valueChanged, this, [this](int z) { setZoom(z); });
    viewRow->addLayout(zoomPanel);
    panelLayout->addLayout(viewRow, 1);

    splitter_->addWidget(pages_);
    splitter_->addWidget(previewPanel);
    // Extra width goes to the preview; the initial sizes 300 and 548 add up to the 848-pixel start
    // width.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({300, 548});
    setCentralWidget(splitter_);

    status1_ = new QLabel(this);
    status1_->setObjectName(QStringLiteral("PositionStatus"));
    // The position text has a fixed width, so the geometry text beside it stays put as the
    // position changes.
    status1_->setFixedWidth(130);
    status2_ = new QLabel(this);
    status2_->setObjectName(QStringLiteral("GeometryStatus"));
    statusBar()->setObjectName(QStringLiteral("PreviewStatus"));
    statusBar()->addWidget(status1_);
    statusBar()->addWidget(status2_, 1);
}

// Registers the action under its menu path so the toolbar and mode setters can find it again.
QAction* MainWindow::addCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                const std::function<void()>& run, const QString& waitingFor) {
    auto* a = menu->addAction(text);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    if (run) connect(a, &QAction::triggered, this, [run] { run(); });
    // A command waiting for its window stays disabled and shows the reason as its hint.
    if (!waitingFor.isEmpty()) {
        a->setEnabled(false);
        a->setStatusTip(waitingFor);
        a->setToolTip(waitingFor);
    }
    QStringList path{text};
    // Walks from the menu up through parent menus, prepending each title: "&Printer" under
    // "&Preview" under "&Canvas" becomes "&Canvas/&Preview/&Printer".
    for (QWidget* w = menu; w; w = qobject_cast<QMenu*>(w->parentWidget())) {
        auto* m = qobject_cast<QMenu*>(w);
        if (m) path.prepend(m->title());
    }
    // A second command with the same path replaces the first in the map.
    actions_[path.join(QLatin1Char('/'))] = a;
    return a;
}

// Returns nullptr for an unknown path; callers here dereference the result, so paths must match
// exactly, '&' marks included.
QAction* MainWindow::action(const QStringList& menuPath) const {
    auto it = actions_.find(menuPath.join(QLatin1Char('/')));
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(file, QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")),
               [this] { fileNew(); });
    addCommand(file, QStringLiteral("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")),
               [this] { fileOpen(); });
    addCommand(file, QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")),
               [this] { fileSave(); });
    addCommand(file, QStringLiteral("Save &as..."), {}, [this] { fileSaveAs(); });
    addCommand(file, QStringLiteral("&Update thumbnail"), {}, [this] { updateThumbnail(); });
    file->addSeparator();
    addCommand(file, QStringLiteral("&Print..."), QKeySequence(QStringLiteral("Ctrl+P")),
               [this] { print(); });
    addCommand(file, QStringLiteral("&Export..."), {}, [this] { exportImage(); });
    file->addSeparator();
    addCommand(file, QStringLiteral("E&vents..."), {}, [this] { eventsEditor(); });
    addCommand(file, QStringLiteral("Pre&ferences"), {}, [this] { preferences(); });
    addCommand(file, QStringLiteral("&Reset default options"), {},
               [this] { resetDefaultOptions(); });
    file->addSeparator();
    addCommand(file, QStringLiteral("E&xit"), {}, [this] { close(); });

    QMenu* canvas = menuBar()->addMenu(QStringLiteral("&Canvas"));
    QMenu* previewMenu = canvas->addMenu(QStringLiteral("&Preview"));
    // An action group is exclusive by default, so exactly one preview mode is checked.
    previewGroup_ = new QActionGroup(this);
    // The order here is the index order setPreviewMode uses: Printer 0, Export file 1, Off 2.
    const std::pair<QString, PreviewMode> modes[] = {
        {QStringLiteral("&Printer"), PreviewMode::Printer},
        {QStringLiteral("&Export file"), PreviewMode::ExportFile},
        {QStringLiteral("&Off"), PreviewMode::Off}};
    for (const auto& [text, mode] : modes) {
        QAction* a = addCommand(previewMenu, text, {}, [this, m = mode] { setPreviewMode(m); });
        a->setCheckable(true);
        previewGroup_->addAction(a);
    }
    QMenu* setup = canvas->addMenu(QStringLiteral("&Setup"));
    addCommand(setup, QStringLiteral("&Printer..."), {}, [this] { setupPrinter(); });
    addCommand(setup, QStringLiteral("&Export file..."), {}, [this] { setupExportImage(); });
    QMenu* orient = canvas->addMenu(QStringLiteral("&Orientation"));
    orient->setObjectName(QStringLiteral("OrientationMenu"));
    orientGroup_ = new QActionGroup(this);
    const std::pair<QString, PageOrientation> orientations[] = {
        {QStringLiteral("&Portrait"), PageOrientation::Portrait},
        {QStringLiteral("&Landscape"), PageOrientation::Landscape}};
    for (const auto& [text, o] : orientations) {
        QAction* a = addCommand(orient, text, {}, [this, o = o] { setOrientation(o); });
        a->setCheckable(true);
        // The check starts from the printer's current orientation.
        a->setChecked(printer_->orientation() == o);
        orientGroup_->addAction(a);
    }
    // The margins command has no run function; its toggled signal drives setMarginsShown instead.
    QAction* margins = addCommand(canvas, QStringLiteral("Display &margins"), {}, {});
    margins->setCheckable(true);
    connect(margins, &QAction::toggled, this, [this](bool on) { setMarginsShown(on); });

    menuEdit_ = menuBar()->addMenu(QStringLiteral("&Edit"));
    // The undo stack's actions enable themselves and take their text from the stack; they are
    // registered by hand under the paths addCommand would have built.
    undoAction_ = editor_.undoStack().createUndoAction(this, QStringLiteral("&Undo"));
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = editor_.undoStack().createRedoAction(this, QStringLiteral("&Redo"));
    redoAction_->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    menuEdit_->addAction(undoAction_);
    menuEdit_->addAction(redoAction_);
    actions_[QStringLiteral("&Edit/&Undo")] = undoAction_;
    actions_[QStringLiteral("&Edit/&Redo")] = redoAction_;
    menuEdit_->addSeparator();
    // Each entry is a TreeCommands member function; after running it the editor page shows the
    // focused item.
    const std::pair<const char*, void (TreeCommands::*)()> edits[] = {
        {"&Modify...", &TreeCommands::modify},
        {"Move &up", &TreeCommands::moveUp},
        {"Mo&ve down", &TreeCommands::moveDown},
        {"&Copy", &TreeCommands::copy},
        {"&Delete", &TreeCommands::remove}};
    for (const auto& [text, command] : edits)
        addCommand(menuEdit_, QString::fromLatin1(text), {}, [this, command = command] {
            (commands_.*command)();
            editorPage_->showFocus();
        });

    menuAdd_ = menuBar()->addMenu(QStringLiteral("&Add"));
    // A null pair stands for a separator.
    const std::pair<const char*, const char*> adds[] = {{"I&nformation default...", "Information"},
                                                        {"&Printer default...", "Printer"},
                                                        {"E&xport image default...", "ExportImage"},
                                                        {"&DateSet default...", "DateSet"},
                                                        {nullptr, nullptr},
                                                        {"&User variable...", "User"},
                                                        {"Local &variable...", "Local"},
                                                        {nullptr, nullptr},
                                                        {"&Jump...", "Jump"},
                                                        {"&Function...", "Function"},
                                                        {"&Text...", "Text"},
                                                        {"&Image...", "Image"},
                                                        {"&Line...", "Line"},
                                                        {"&Rectangle...", "Rectangle"},
                                                        {"&Ellipse...", "Ellipse"},
                                                        {"&HourCal...", "HourCal"},
                                                        {"D&ayCal...", "DayCal"},
                                                        {"&WeekCal...", "WeekCal"},
                                                        {"&MonthCal...", "MonthCal"},
                                                        {"&YearCal...", "YearCal"}};
    for (const auto& [text, type] : adds) {
        if (!text) {
            menuAdd_->addSeparator();
            continue;
        }
        const QString itemType = QString::fromLatin1(type);
        QAction* a = addCommand(menuAdd_, QString::fromLatin1(text), {}, [this, itemType] {
            commands_.add(itemType);
            editorPage_->showFocus();
        });
        // The item type is stored in the action so tabChanged can ask whether an editor for it
        // exists.
        a->setData(itemType);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    addCommand(help, QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1),
               [this] { helpContents(); });
    // version_ is made later in createLongLivedDialogs; the lambda reads it only when triggered.
    addCommand(help, QStringLiteral("&Version check..."), {}, [this] { version_->exec(); });
    addCommand(help, QStringLiteral("&Web site..."), {},
               [] { QDesktopServices::openUrl(ProductWebPage()); });
    addCommand(help, QStringLiteral("&About..."), {}, [this] { about(); });

    // F1 on an open menu shows its help.
    const std::pair<QMenu*, int> contexts[] = {
        {file, 3100}, {canvas, 3200}, {menuEdit_, 3300}, {menuAdd_, 3400}, {help, 3500}};
    for (const auto& [menu, context] : contexts)
        InstallMenuHelp(menu, context, [this](const QString& topic) { showHelp(topic); });
}

void MainWindow::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QStyle* st = style();

    // A button forwarding to a menu command, with its own caption and hint.
    auto forward = [&](const QStringList& path, const QString& caption, const QString& hint,
                       QStyle::StandardPixmap icon, const char* themeIcon) {
        // The path must name a registered action; the button copies its enabled state and triggers
        // it.
        QAction* target = action(path);
        auto* button = ToolBarButton(bar, caption, hint, icon, themeIcon);
        button->setEnabled(target->isEnabled());
        connect(target, &QAction::changed, button,
                [button, target] { button->setEnabled(target->isEnabled()); });
        connect(button, &QToolButton::clicked, target, &QAction::trigger);
        bar->addWidget(button);
        return button;
    };
    // A button that drops down a menu of forwarding items.
    auto dropDown = [&](const QString& caption, const QString& hint, QStyle::StandardPixmap icon,
                        const char* themeIcon,
                        const std::vector<std::pair<QString, QStringList>>& items) {
        auto* button = ToolBarButton(bar, caption, hint, icon, themeIcon);
        button->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(button);
        for (const auto& [text, path] : items) {
            QAction* target = action(path);
            if (text.isEmpty()) {
                menu->addAction(target);  // the same checkable action: mirrors itself
                continue;
            }
            // A captioned item is a separate action that mirrors the target's enabled state and
            // forwards its trigger.
            QAction* a = menu->addAction(text);
            a->setEnabled(target->isEnabled());
            connect(target, &QAction::changed, a,
                    [a, target] { a->setEnabled(target->isEnabled()); });
            connect(a, &QAction::triggered, target, &QAction::trigger);
        }
        button->setMenu(menu);
        bar->addWidget(button);
        return button;
    };

    forward({"&File", "&Open..."}, QStringLiteral("Open"), QStringLiteral("Open a calendar file"),
            QStyle::SP_DialogOpenButton, "document-open");
    forward({"&File", "&Save"}, QStringLiteral("Save"), QStringLiteral("Save calendar"),
            QStyle::SP_DialogSaveButton, "document-save");
    forward({"&File", "&Print..."}, QStringLiteral("Print"), QStringLiteral("Print calendar"),
            QStyle::SP_FileDialogDetailedView, "document-print");
    forward({"&File", "&Export..."}, QStringLiteral("Export"),
            QStringLiteral("Export calendar to image file"), QStyle::SP_DriveFDIcon,
            "document-export");
    forward({"&File", "E&vents..."}, QStringLiteral("Events"), QStringLiteral("Events editor"),
            QStyle::SP_FileDialogListView, "x-office-calendar");
    forward({"&File", "Pre&ferences"}, QStringLiteral("Pref"), QStringLiteral("User preferences"),
            QStyle::SP_ComputerIcon, "preferences-system");
    bar->addSeparator();
    dropDown(QStringLiteral("  Preview  "), QStringLiteral("Set preview mode"),
             QStyle::SP_DesktopIcon, "document-print-preview",
             {{QString(), {"&Canvas", "&Preview", "&Printer"}},
              {QString(), {"&Canvas", "&Preview", "&Export file"}},
              {QString(), {"&Canvas", "&Preview", "&Off"}}});
    dropDown(QStringLiteral("Setup"), QStringLiteral("Printer / Export settings"),
             QStyle::SP_FileDialogInfoView, "document-properties",
             {{QStringLiteral("&Printer"), {"&Canvas", "&Setup", "&Printer..."}},
              {QStringLiteral("&Export image"), {"&Canvas", "&Setup", "&Export file..."}}});
    QToolButton* orient =
        dropDown(QStringLiteral("Orient"), QStringLiteral("Set Portrait / Landscape orientation"),
                 QStyle::SP_BrowserReload, "object-rotate-right",
                 {{QString(), {"&Canvas", "&Orientation", "&Portrait"}},
                  {QString(), {"&Canvas", "&Orientation", "&Landscape"}}});
    // setPreviewMode finds this button by its object name to enable or disable it.
    orient->setObjectName(QStringLiteral("OrientBtn"));
    QAction* marginsAction = action({"&Canvas", "Display &margins"});
    // The icon belongs to the action, which the button follows; the button
    // keeps its own caption and hint whenever the action changes.
    marginsAction->setIcon(QIcon::fromTheme(QStringLiteral("view-fullscreen"),
                                            st->standardIcon(QStyle::SP_TitleBarMaxButton)));
    auto* margins = new QToolButton(bar);
    margins->setDefaultAction(marginsAction);
    margins->setAccessibleName(QStringLiteral("Margins"));
    margins->setObjectName(QStringLiteral("MarginsBtn"));
    margins->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    margins->setIconSize(QSize(32, 32));
    margins->setMinimumSize(57, 52);
    // Run once now and again after every change of the action, since the button would otherwise
    // take the action's text and tip.
    const auto captionMargins = [margins] {
        margins->setText(QStringLiteral("Margins"));
        margins->setToolTip(QStringLiteral("Show page margins"));
    };
    captionMargins();
    connect(marginsAction, &QAction::changed, margins, captionMargins);
    bar->addWidget(margins);
    bar->addSeparator();
    forward({"&Help", "&Contents"}, QStringLiteral("Help"), QStringLiteral("Display help file"),
            QStyle::SP_DialogHelpButton, "help-contents");
}

void MainWindow::applyWindowSettings() {
    const MainWindowSettings& s = ctx_.settings;
    QSize size = this->size();
    // Only positive saved values are used; zero keeps the current width or height.
    if (s.mainWidth > 0) size.setWidth(s.mainWidth);
    if (s.mainHeight > 0) size.setHeight(s.mainHeight);
    resize(size);
    // normalSize_ holds the unmaximised size that closeEvent saves.
    normalSize_ = size;
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The window is centred in the primary screen's available area.
        move(avail.center() - rect().center());
    }
    if (s.pageWidth > 0) {
        // Before the window is shown the splitter may be narrower than the window, so the larger
        // width is used; the preview side gets at least 100 pixels: with 848 and a page width of
        // 300 the sizes are 300 and 548.
        const int total = std::max(splitter_->width(), size.width());
        splitter_->setSizes({s.pageWidth, std::max(100, total - s.pageWidth)});
    }
    if (s.descColWidth > 0) optionsPage_->tree()->header()->resizeSection(0, s.descColWidth);
    if (s.dataColWidth > 0) editorPage_->tree()->header()->resizeSection(0, s.dataColWidth);
    // Maximising comes after sizing, so the normal size is still right when the window is
    // restored.
    if (s.mainMax) setWindowState(windowState() | Qt::WindowMaximized);
}

// ---------------------------------------------------------------------------
// Start and shut-down.

void MainWindow::openAtStart(const QString& commandLineFile) {
    const QString last = ctx_.settings.lastCalendar;
    // A new calendar is set up first, so a failed or skipped load still leaves a usable empty one.
    fileNew();
    if (!commandLineFile.isEmpty()) {
        const QString full = QFileInfo(commandLineFile).absoluteFilePath();
        // A refused path is reported; an allowed one is loaded only if it names an existing file,
        // and a missing file is passed over silently.
        if (const QString refused = StartFileRefusal(full); !refused.isEmpty())
            ctx_.sink.error(refused);
        else if (QFileInfo(full).isFile())
            loadCalendar(full);
    } else if (ctx_.prefs.autoloadcal && last != kUntitled) {
        loadCalendar(last);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The help window is closed even when the close is then cancelled.
    if (help_) help_->close();
    // The settings are written on every close request, also one that is
    // cancelled below.
    MainWindowSettings& s = ctx_.settings;
    s.programPath = QApplication::applicationFilePath();
    s.mainMax = isMaximized();
    // The normal size is saved, not the current one, so a maximised window does not save its
    // maximised size.
    s.mainWidth = normalSize_.width();
    s.mainHeight = normalSize_.height();
    // With no splitter sizes the page width is saved as 0, which applyWindowSettings then ignores.
    s.pageWidth = splitter_->sizes().value(0, 0);
    s.descColWidth = optionsPage_->tree()->header()->sectionSize(0);
    s.dataColWidth = editorPage_->tree()->header()->sectionSize(0);
    s.customColors = ctx_.dialogs.customColors();
    s.lastCalendar = calendarPath();
    const PageGeometry& g = page_.exportSettings.geometry;
    s.imageWidth = g.width;
    s.imageHeight = g.height;
    s.imageLeftMargin = g.left;
    s.imageRightMargin = g.right;
    s.imageTopMargin = g.top;
    s.imageBottomMargin = g.bottom;
    s.imageColor = page_.exportSettings.imageColor;
    if (ctx_.writeSettings) ctx_.writeSettings();

    // Asking comes after the settings are written; Cancel keeps the window open.
    if (!ConfirmDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Only a normal-state size is remembered, so maximising or full screen does not overwrite it.
    if (!isMaximized() && !isMinimized() && !isFullScreen()) normalSize_ = size();
}

// ---------------------------------------------------------------------------
// The calendar.

QString MainWindow::calendarPath() const {
    return page_.session.path.isEmpty() ? kUntitled : page_.session.path;
}

void MainWindow::UpdateCaption() {
    // Gives e.g. "<base> - name *" while the calendar has unsaved changes.
    setWindowTitle(QString::fromLatin1(kBaseCaption) + QStringLiteral(" - ") +
                   page_.session.captionName() +
                   (page_.session.modified ? QStringLiteral(" *") : QString()));
}

bool MainWindow::ConfirmDiscard() {
    // An unmodified calendar can always be discarded.
    if (!page_.session.modified) return true;
    // "\r\r" puts a blank line between the two sentences.
    const MsgButton answer = ctx_.sink.confirm(
        QStringLiteral("The contents of ") + calendarPath() + QStringLiteral(" have changed.") +
            QStringLiteral("\r\r") + QStringLiteral("Save changes?"),
        {MsgButton::Yes, MsgButton::No, MsgButton::Cancel}, MsgButton::Yes);
    // Yes counts as discarded only if the save cleared the modified flag; a failed save or a
    // cancelled Save As returns false.
    if (answer == MsgButton::Yes) {
        fileSave();
        return !page_.session.modified;
    }
    // No discards the changes; Cancel or any other answer keeps them.
    return answer == MsgButton::No;
}

void MainWindow::fileNew() {
    if (!ConfirmDiscard()) return;
    // Caches are emptied before the new calendar so nothing from the old one is drawn; the zoom
    // returns to Fit.
    emptyCaches();
    editor_.newCalendar();
    zoomBar_->setValue(kZoomFit);
    UpdateCaption();
    preview_->relayout();
    preview_->invalidate();
}

void MainWindow::fileOpen() {
    if (!ConfirmDiscard()) return;
    QString file;
    if (openCalForm_) {
        // The open-calendar window chooses the file when it exists; otherwise the common file
        // dialog is used and its folder remembered.
        file = openCalForm_->choose(calendarPath());
    } else {
        file = ctx_.dialogs.openFile(
            this, {QStringLiteral("Open Calendar File"), ctx_.settings.lastCalendarDir,
                   kCalendarFilter, QStringLiteral("dw2")});
        if (!file.isEmpty()) ctx_.settings.lastCalendarDir = FolderOfFile(file);
    }
    if (file.isEmpty()) return;
    // Pending events run first so the closed dialog is repainted away before the load begins.
    QCoreApplication::processEvents();
    loadCalendar(file);
}

bool MainWindow::loadCalendar(const QString& path) {
    DefaultsTargets targets;
    targets.exportSettings = &page_.exportSettings;
    targets.dateControls = &page_.dateControls;
    // Applying the printer default item also re-checks the orientation action matching the
    // printer's new orientation.
    targets.applyPrinter = [this](const DocNode& item) {
        ApplyPrinterPreset(ReadPrinterPreset(item), *printer_, ctx_.prefs.balancemargins,
                           printerGeometry_);
        for (QAction* a : orientGroup_->actions())
            a->setChecked(a->text() == (printer_->orientation() == PageOrientation::Portrait
                                            ? QStringLiteral("&Portrait")
                                            : QStringLiteral("&Landscape")));
    };
    // Today is read once so every default applied during this load sees the same date.
    const DaySerial today = Today();
    const bool ok = editor_.load(
        path, ctx_.sink, [&](CalendarSession& s) { ApplyDefaults(s.document, targets, today); });
    // On a failed load the view, caches and caption stay as they were.
    if (!ok) return false;
    emptyCaches();
    zoomBar_->setValue(kZoomFit);
    dateBar_->refresh();
    UpdateCaption();
    preview_->relayout();
    preview_->invalidate();
    return true;
}

bool MainWindow::fileSave() {
    // An unsaved calendar has no path, so Save becomes Save As; the result tells whether the save
    // succeeded.
    if (page_.session.path.isEmpty()) return fileSaveAs();
    return editor_.save(page_.session.path, ctx_.sink);
}

bool MainWindow::fileSaveAs() {
    // The dialog starts with the current file name in the last calendar folder, e.g. "Untitled"
    // for a new calendar.
    const QString file = ctx_.dialogs.saveFile(
        this, {QStringLiteral("Save Calendar File"),
               QDir(ctx_.settings.lastCalendarDir).filePath(QFileInfo(calendarPath()).fileName()),
               kCalendarFilter, QStringLiteral("dw2")});
    if (file.isEmpty()) return false;
    ctx_.settings.lastCalendarDir = FolderOfFile(file);
    return editor_.save(file, ctx_.sink);
}

void MainWindow::updateThumbnail() {
    CreateThumbnail(pageEnvironment(), page_.session.path, printer_->orientation());
}

void MainWindow::preferences() {
    TPrefForm dialog(ctx_.prefs, ctx_.names, ctx_.dialogs, ctx_.sink, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Names, the week's first day, the time zone and the event colours may
    // all show on the page.
    emptyCaches();
    preview_->invalidate();
}

void MainWindow::resetDefaultOptions() {
    // With no user variables there are no options to reset.
    if (page_.session.users.empty()) {
        ctx_.sink.error(QStringLiteral("No options are available for the current calendar"));
        return;
    }
    const MsgButton answer = ctx_.sink.confirm(
        QStringLiteral("Reset options for the current calenedar to their default values?"),
        {MsgButton::Ok, MsgButton::Cancel}, MsgButton::Ok);
    // Anything but Ok leaves the options untouched.
    if (answer != MsgButton::Ok) return;
    editor_.resetUserVariables(QStringLiteral("Reset default options"));
}

void MainWindow::stateChanged(bool content) {
    UpdateCaption();
    // A change of state only, with no content change, updates the caption alone; content changes
    // also empty the caches and lay out and redraw the page.
    if (!content) return;
    emptyCaches();
    preview_->relayout();
    preview_->invalidate();
}

void MainWindow::eventsEditor() {
    eventForm_->run();
    // Calendars show the edited events at once.
    emptyCaches();
    preview_->invalidate();
}

void MainWindow::emptyCaches() {
    page_.images.clear();
    page_.events.ClearEventCache();
}

ScriptEnvironment MainWindow::pageEnvironment() {
    return page_.environment(page_.dateControls.current());
}

// ---------------------------------------------------------------------------
// Canvas.

PageGeometry MainWindow::previewGeometry() const {
    // Printer mode draws the printer page; Export file and Off draw the export geometry.
    return preview_->mode() == PreviewMode::Printer ? printerGeometry_.page
                                                    : page_.exportSettings.geometry;
}

void MainWindow::refreshPrinterGeometry() {
    update_printer_geometry(*printer_, ctx_.prefs.balancemargins, printerGeometry_);
}

void MainWindow::setPreviewMode(PreviewMode mode) {
    // The index follows the order of the preview actions built in buildMenus.
    const int index = mode == PreviewMode::Printer ? 0 : mode == PreviewMode::ExportFile ? 1 : 2;
    previewGroup_->actions().at(index)->setChecked(true);
    // Orientation applies only to the printer; margins can be shown in any mode but Off.
    const bool orientation = mode == PreviewMode::Printer;
    const bool margins = mode != PreviewMode::Off;
    for (QAction* a : orientGroup_->actions()) a->setEnabled(orientation);
    // The menu and button are found by the object names given in buildMenus and buildToolBar.
    if (QMenu* m = findChild<QMenu*>(QStringLiteral("OrientationMenu"))) m->setEnabled(orientation);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("OrientBtn"))) b->setEnabled(orientation);
    action({"&Canvas", "Display &margins"})->setEnabled(margins);
    preview_->setMode(mode);
    status2_->setText(
        PreviewGeometryText(mode, PrinterHeaderText(*printer_), page_.exportSettings.geometry));
}

void MainWindow::setOrientation(PageOrientation orientation) {
    // The checks are synced even when the orientation is unchanged, so the group always shows the
    // printer's state.
    for (QAction* a : orientGroup_->actions())
        a->setChecked(a->text() == (orientation == PageOrientation::Portrait
                                        ? QStringLiteral("&Portrait")
                                        : QStringLiteral("&Landscape")));
    // The same orientation needs no new geometry or redraw.
    if (printer_->orientation() == orientation) return;
    printer_->setOrientation(orientation);
    refreshPrinterGeometry();
    preview_->holdView(false);
    preview_->invalidate();
}

void MainWindow::setMarginsShown(bool shown) {
    QAction* a = action({"&Canvas", "Display &margins"});
    // The check is set only when it differs, since setting it emits toggled, which calls back
    // here.
    if (a->isChecked() != shown) a->setChecked(shown);
    preview_->setMarginsShown(shown);
}

void MainWindow::setZoom(int zoom) {
    // A call from elsewhere moves the slider, whose valueChanged re-enters with matching values
    // and reaches the label and preview below.
    if (zoomBar_->value() != zoom) {
        zoomBar_->setValue(zoom);  // comes back here through valueChanged
        return;
    }
    zoomLabel_->setText(ZoomCaption(zoom));
    preview_->setZoom(zoom);
}

void MainWindow::tabChanged() {
    // The Edit and Add commands work only on the Editor tab; undo, redo and separators keep their
    // own state.
    const bool editor = pages_->currentIndex() == 1;
    for (QMenu* m : {menuEdit_, menuAdd_}) {
        for (QAction* a : m->actions()) {
            if (a == undoAction_ || a == redoAction_ || a->isSeparator()) continue;
            // An Add whose editor is still being built stays off.
            const QString type = a->data().toString();
            // Edit commands carry no type and count as available; an Add item is available only if
            // an editor for its type is set.
            const bool available = type.isEmpty() || itemEditors_.available(type);
            a->setEnabled(editor && available);
            a->setStatusTip(available ? QString() : kNotYet);
        }
    }
    // Leaving the Editor tab clears the position readout, which only that tab updates.
    if (!editor) status1_->clear();
    preview_->updateCursor();
}

// ---------------------------------------------------------------------------
// The editors of the tree's commands.

bool MainWindow::Editors::available(const QString& type) const {
    // User and Local items share the variable editor.
    if (type == kUserItem || type == kLocalItem) return bool(variable);
    if (type == QLatin1String("Jump")) return bool(jump);
    if (type == QLatin1String("Function")) return bool(function);
    // Any type with a defaults editor counts; the remaining types need to be component types with
    // a component editor set.
    if (defaults.count(type)) return true;
    return IsComponentType(type) && bool(component);
}

bool MainWindow::Editors::editScriptItem(const QString& type, ItemRows& rows,
                                         const QString& focusName, const QString& helpTopic,
                                         const std::function<void(const ItemRows&)>& shown) {
    // An unset editor counts as cancelled; every type other than Jump and Function goes to the
    // component editor.
    if (type == QLatin1String("Jump")) return jump && jump(rows, focusName);
    if (type == QLatin1String("Function")) return function && function(rows, focusName);
    return component && component(type, rows, focusName, helpTopic, shown);
}

bool MainWindow::Editors::editDefaultsItem(const QString& type, ItemRows& rows, int focusPosition) {
    auto it = defaults.find(type);
    // An unknown type counts as cancelled.
    return it != defaults.end() && it->second(rows, focusPosition);
}

bool MainWindow::Editors::editVariable(VariableKind kind, VariableFields& fields,
                                       const QString& originalName, int focusPosition) {
    return variable && variable(kind, fields, originalName, focusPosition);
}

// ---------------------------------------------------------------------------
// Printing and export.

namespace {

QString RowValue(const ItemRows& rows, const char* name) {
    // The first row with the name wins; a missing name gives an empty string.
    for (const TParamRec& r : rows)
        if (r.pname == QLatin1String(name)) return r.pvalue;
    return {};
}

ItemRows TextRows(const std::vector<std::pair<const char*, QString>>& values) {
    ItemRows rows;
    for (const auto& [name, value] : values)
        rows.push_back({false, ParamKind::Text, QString::fromLatin1(name), value});
    return rows;
}

}  // namespace

void MainWindow::setDefaultsEditors() {
    // The Printer and ExportImage default items in the printer and export
    // image dialogs, their parameters in the calendar file's order.
    itemEditors_.defaults[QStringLiteral("Printer")] = [this](ItemRows& rows, int focus) {
        // The dialog is fed the item's values by name, so row order or extra rows in the item do
        // not matter.
        TLoadPrinterForm dialog(*printer_, this);
        dialog.setValues({RowValue(rows, "PrinterName"), RowValue(rows, "PaperSize"),
                          RowValue(rows, "PaperSource"), RowValue(rows, "Orientation")},
                         RowValue(rows, "Remark"));
        dialog.setFocusPosition(focus);
        // Cancel leaves the rows unchanged.
        if (dialog.exec() != QDialog::Accepted) return false;
        const PrinterPreset p = dialog.preset();
        // The rows are replaced whole: the item always gets these five rows in this order, and any
        // others are dropped.
        rows = TextRows({{"PrinterName", p.printerName},
                         {"PaperSize", p.paperSize},
                         {"PaperSource", p.paperSource},
                         {"Orientation", p.orientation},
                         {"Remark", dialog.remark()}});
        return true;
    };
    itemEditors_.defaults[QStringLiteral("ExportImage")] = [this](ItemRows& rows, int focus) {
        TImageStatsForm dialog(ctx_.dialogs, ctx_.sink, this);
        // The Remark field is shown here because a defaults item has one; setupExportImage hides
        // it.
        dialog.setRemarkShown(true);
        dialog.setValues({RowValue(rows, "ImageWidth"), RowValue(rows, "ImageHeight"),
                          RowValue(rows, "LeftMargin"), RowValue(rows, "RightMargin"),
                          RowValue(rows, "TopMargin"), RowValue(rows, "BottomMargin"),
                          RowValue(rows, "ImageColor"), RowValue(rows, "Remark")});
        dialog.setFocusPosition(focus);
        if (dialog.exec() != QDialog::Accepted) return false;
        const ImageStatsValues v = dialog.values();
        // As with the printer item, the rows are rebuilt in this fixed order from the dialog's
        // values.
        rows = TextRows({{"ImageWidth", v.width},
                         {"ImageHeight", v.height},
                         {"LeftMargin", v.left},
                         {"RightMargin", v.right},
                         {"TopMargin", v.top},
                         {"BottomMargin", v.bottom},
                         {"ImageColor", v.color},
                         {"Remark", v.remark}});
        return true;
    };
}

void MainWindow::createLongLivedDialogs() {
    printStats_ = new TPrintStatsForm(*printer_, printerGeometry_, ctx_.prefs, ctx_.sink, this);
    // Printer setup changes re-sync the orientation checks and redraw the page.
    printStats_->changed = [this] { printerChanged(); };
    status_ = new TStatusForm(this);
    imageSave_ = new TImageSaveForm(this);
    // The save dialog reads the export size at call time, so later export setup changes show.
    imageSave_->imageSize = [this] {
        return QSize(page_.exportSettings.geometry.width, page_.exportSettings.geometry.height);
    };
    imageSave_->setupExportImage = [this] { setupExportImage(); };
    version_ = new TVersionForm(
        ctx_.versionService.isEmpty() ? DefaultVersionService() : ctx_.versionService, this);
    help_ = new HelpWindow(ctx_.helpFolder.isEmpty() ? HelpFolder() : ctx_.helpFolder, this);
}

// ---------------------------------------------------------------------------
// Help.

void MainWindow::showHelp(const QString& topic) {
    help_->showTopic(topic);
}

void MainWindow::helpContents() {
    help_->showContents();
}

void MainWindow::about() {
    TAboutBox box(this);
    box.exec();
}

void MainWindow::printerChanged() {
    const PageOrientation o = printer_->orientation();
    // The check follows the printer, whose orientation the setup dialog may have changed.
    for (QAction* a : orientGroup_->actions())
        a->setChecked(a->text() == (o == PageOrientation::Portrait ? QStringLiteral("&Portrait")
                                                                   : QStringLiteral("&Landscape")));
    pageSettingsChanged();
}

void MainWindow::pageSettingsChanged() {
    // The geometry text is refreshed before the page is laid out and redrawn.
    status2_->setText(PreviewGeometryText(preview_->mode(), PrinterHeaderText(*printer_),
                                          page_.exportSettings.geometry));
    preview_->relayout();
    preview_->invalidate();
}

void MainWindow::setupPrinter() {
    // Printer setup shows the printer page; Off mode is left as it is.
    if (preview_->mode() == PreviewMode::ExportFile) setPreviewMode(PreviewMode::Printer);
    printStats_->refresh();
    printStats_->exec();
    // Runs however the dialog closed, since the printer may have changed either way.
    printerChanged();
}

void MainWindow::setupExportImage() {
    // Export setup shows the export page; Off mode is left as it is.
    if (preview_->mode() == PreviewMode::Printer) setPreviewMode(PreviewMode::ExportFile);
    TImageStatsForm dialog(ctx_.dialogs, ctx_.sink, this);
    dialog.setRemarkShown(false);
    dialog.setValues(ImageStatsOf(page_.exportSettings));
    // Values are taken only on Ok, but the page is refreshed either way.
    if (dialog.exec() == QDialog::Accepted)
        page_.exportSettings = ExportSettingsOf(dialog.values());
    pageSettingsChanged();
}

void MainWindow::print() {
    if (preview_->mode() == PreviewMode::ExportFile) setPreviewMode(PreviewMode::Printer);
    TPrintRangeForm range(PrinterHeaderText(*printer_), this);
    // The range dialog can open printer setup and gets back the new header text.
    range.setup = [this] {
        setupPrinter();
        return PrinterHeaderText(*printer_);
    };
    if (range.exec() != QDialog::Accepted) return;
    const PrintRequest request = range.request();
    if (printer_->writesFile()) {
        // The first PDF goes to "calendar.pdf" in the documents folder; later ones start at the
        // last PDF file chosen.
        const QString start = lastPdfFile_.isEmpty()
                                  ? ctx_.documentsFolder + QStringLiteral("calendar.pdf")
                                  : lastPdfFile_;
        const QString file = ctx_.dialogs.saveFile(
            this, {QStringLiteral("Print to PDF file"), start,
                   QStringLiteral("PDF files (*.pdf)|*.pdf"), QStringLiteral("pdf")});
        // Cancelling the file dialog cancels the print.
        if (file.isEmpty()) return;
        lastPdfFile_ = file;
        printer_->setOutputFile(file);
    }
    // The page date is taken before printing starts.
    CurrentDate pageDate = page_.dateControls.current();
    status_->start(PrinterHeaderText(*printer_));
    const PrintOutcome outcome =
        PrintCalendar(pageEnvironment(), *printer_, printerGeometry_.page, request, pageDate,
                      [this](const QString& text) { return status_->sheet(text); });
    status_->finish();
    // A failure names the PDF file or the printer, whichever was written to.
    if (outcome == PrintOutcome::Failed)
        ctx_.sink.error(QStringLiteral("Error printing to ") +
                        (printer_->writesFile() ? lastPdfFile_ : printer_->printerName()));
}

void MainWindow::exportImage() {
    if (preview_->mode() == PreviewMode::Printer) setPreviewMode(PreviewMode::ExportFile);
    if (imageSave_->exec() != QDialog::Accepted) return;
    const ExportRequest request = imageSave_->request();
    const QString format = ImageFormatName(request.format);
    QString file = ctx_.dialogs.saveFile(
        this, {QStringLiteral("Save calendar image to file"), ctx_.settings.lastImageDir,
               ExportFileFilter(request.format), format});
    if (file.isEmpty()) return;
    ctx_.settings.lastImageDir = FolderOfFile(file);
    // The format's extension is applied to the chosen name before writing.
    file = WithFormatExtension(file, request.format);
    // The wait cursor covers the background write and is restored afterwards.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ExportPage(pageEnvironment(), page_.exportSettings, request, file,
               [this](const std::function<bool()>& write) {
                   return RunInBackground(this, QStringLiteral("Writing the image..."), write);
               });
    QApplication::restoreOverrideCursor();
}

}  // namespace dw
