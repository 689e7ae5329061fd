/*
 * Starts the program. It chooses the interface language, keeps to a single running copy, loads the
 * settings, prepares first-start folders, builds the main window, then starts background syncing
 * of online calendars. Each Options field left empty or null falls back to the system's folders,
 * languages, settings file, message boxes, dialogs or printers. Everything created is owned by
 * members, and the destructor takes the window down before the services it uses.
 */
#include "ui/app/DesktopProgram.h"

#include <QApplication>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

#include "core/InterfaceLanguage.h"
#include "core/Recovery.h"
#include "output/ProgramSettings.h"
#include "print/QtPrinter.h"
#include "ui/app/FirstStart.h"
#include "ui/app/SingleInstance.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/MessageBoxSink.h"
#include "ui/events/EventsEditor.h"
#include "ui/events/SubscriptionManager.h"
#include "ui/help/VersionCheckDialog.h"
#include "ui/mainwindow/MainWindow.h"

namespace dw {

DesktopProgram::DesktopProgram(Options options) : options_(std::move(options)) {}

DesktopProgram::~DesktopProgram() {
    // The window goes first: it refers to everything else.
    window_.reset();
    subscriptions_.reset();
}

bool DesktopProgram::start(const QStringList& arguments) {
    // The system's language speaks until the settings may name another.
    const QStringList uiLanguages =
        options_.uiLanguages.isEmpty() ? QLocale::system().uiLanguages() : options_.uiLanguages;
    // The system's languages alone choose here, since settings are not read yet. The language is
    // reinstalled below if the settings' choice differs.
    translation_.install(ChooseInterfaceLanguage(QString(), uiLanguages));
    MessageSink* sink = options_.sink;
    if (!sink) {
        ownSink_ = std::make_unique<MessageBoxSink>();
        sink = ownSink_.get();
    }
    instance_ = std::make_unique<SingleInstance>(options_.lockFolder);
    // A second copy shows the message and stops before any settings are read or a window is built.
    if (!instance_->acquire()) {
        sink->information(tr("Datewright already running"));
        return false;
    }

    // Given settings storage is moved out of the options, so store_ owns it either way.
    store_ = options_.settings ? std::move(options_.settings) : OpenProgramSettings();
    const QString documents =
        options_.documentsFolder.isEmpty() ? DocumentsFolder() : options_.documentsFolder;
    LoadProgramSettings(*store_, documents, prefs_, settings_, names_);
    const QString language = ChooseInterfaceLanguage(prefs_.interfaceLanguage, uiLanguages);
    if (language != translation_.language()) translation_.install(language);

    const FirstStartResult firstStart =
        PrepareFirstStart(documents, options_.examplesFolder.isEmpty() ? BundledExamplesFolder()
                                                                       : options_.examplesFolder);
    // Files skipped because something was already there are reported one per line.
    if (!firstStart.skipped.isEmpty()) sink->information(firstStart.skipped.join(u'\n'));

    CommonDialogs* dialogs = options_.dialogs;
    if (!dialogs) {
        ownDialogs_ = std::make_unique<SystemDialogs>();
        dialogs = ownDialogs_.get();
    }
    std::unique_ptr<PrinterDevice> printer;
    if (options_.makePrinter) {
        printer = options_.makePrinter();
    } else {
        // The system's queues and a PDF file; the PDF file where no queue is.
        printer = std::make_unique<PrinterChoice>(std::make_unique<QtPrinter>(),
                                                  QtPrinter::pdfFile(QString()));
    }

    // The save callback writes the current prefs, settings and names to the store. It captures
    // this, so it is valid as long as the program is.
    MainWindowContext context{
        prefs_,   settings_, names_,
        *sink,    *dialogs,  [this] { WriteMainSettings(*store_, prefs_, settings_, names_); },
        documents};
    context.versionService = VersionServiceSetting(*store_);
    context.interfaceLanguage = translation_.language();
    context.store = store_.get();
    context.recoveryFolder =
        options_.recoveryFolder.isEmpty() ? RecoveryFolder() : options_.recoveryFolder;
    window_ = std::make_unique<MainWindow>(std::move(context), std::move(printer));
    if (auto* boxes = dynamic_cast<MessageBoxSink*>(sink)) boxes->setParent(window_.get());
    window_->show();
    // value(1) is the first argument after the program's name, or an empty string when there is
    // none.
    window_->openAtStart(arguments.value(1));

    // Online calendars sync in the background; a changed file redraws the
    // page, progress shows in the status bar.
    subscriptions_ = std::make_unique<SubscriptionManager>(*store_, *sink);
    window_->eventsEditor()->setSubscriptions(subscriptions_.get());
    QObject::connect(
        subscriptions_.get(), &SubscriptionManager::progress, window_.get(),
        [w = window_.get()](const QString& text) { w->statusBar()->showMessage(text, 8000); });
    QObject::connect(subscriptions_.get(), &SubscriptionManager::eventFileChanged, window_.get(),
                     &MainWindow::eventFilesChanged);
    // A zero delay defers the first sync until the event loop runs, so start returns with the
    // window shown first.
    QTimer::singleShot(0, subscriptions_.get(), &SubscriptionManager::syncAll);
    return true;
}

}  // namespace dw
