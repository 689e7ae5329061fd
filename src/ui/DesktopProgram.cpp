/*
 * Builds the main window from an Options bundle, filling each service the bundle leaves empty
 * (message sink, dialogs, printer, settings store, folders) with a default that this object then
 * owns. start() runs in a fixed order: it claims the single-instance lock, reads the settings into
 * prefs_, settings_ and names_, prepares the first-start examples, and then builds MainWindow. The
 * window's context refers to those members and to the sink and dialogs, and it carries a callback
 * that writes the members back to store_, so all of them must outlive window_.
 */
#include "DesktopProgram.h"

#include <QApplication>

#include "CommonDialogs.h"
#include "FirstStart.h"
#include "MainWindow.h"
#include "MessageBoxSink.h"
#include "QtPrinter.h"
#include "SingleInstance.h"
#include "VersionForm.h"

namespace dw {

// The options are only stored here; nothing is opened or shown until start() is called.
DesktopProgram::DesktopProgram(Options options) : options_(std::move(options)) {}

DesktopProgram::~DesktopProgram() {
    // The window goes first: it refers to everything else.
    window_.reset();
}

// Returns false without building a window when the lock is already held, after telling the user
// through the sink; returns true once the window is shown.
bool DesktopProgram::start(const QStringList& arguments) {
    // The sink chosen here is used for the rest of start and handed to the window; a default one
    // is kept in ownSink_ so it lives as long as this object.
    MessageSink* sink = options_.sink;
    if (!sink) {
        ownSink_ = std::make_unique<MessageBoxSink>();
        sink = ownSink_.get();
    }
    instance_ = std::make_unique<SingleInstance>(options_.lockFolder);
    if (!instance_->acquire()) {
        sink->information(QStringLiteral("Datewright already running"));
        return false;
    }

    // A store passed in the options is taken over; otherwise the program's own settings store is
    // opened.
    store_ = options_.settings ? std::move(options_.settings) : OpenProgramSettings();
    const QString documents =
        options_.documentsFolder.isEmpty() ? DocumentsFolder() : options_.documentsFolder;
    // Start from empty folders so that only what the settings hold counts;
    // the defaults come from the Documents folder in use.
    prefs_ = AppSettings::defaults();
    prefs_.cfolder.clear();
    prefs_.efolder.clear();
    prefs_.ifolder.clear();
    // Fills the three settings structures from the store; the same four objects are written back
    // by the callback in the window context.
    ReadMainSettings(*store_, prefs_, settings_, names_);
    ApplyFolderDefaults(prefs_, settings_, documents);

    const FirstStartResult firstStart =
        PrepareFirstStart(documents, options_.examplesFolder.isEmpty() ? BundledExamplesFolder()
                                                                       : options_.examplesFolder);
    // All skipped items are reported together in one message, one per line.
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

    // The lambda captures this and writes prefs_, settings_ and names_ back to store_ whenever the
    // window calls it.
    MainWindowContext context{
        prefs_,   settings_, names_,
        *sink,    *dialogs,  [this] { WriteMainSettings(*store_, prefs_, settings_, names_); },
        documents};
    context.versionService = VersionServiceSetting(*store_);
    context.store = store_.get();
    window_ = std::make_unique<MainWindow>(std::move(context), std::move(printer));
    if (auto* boxes = dynamic_cast<MessageBoxSink*>(sink)) boxes->setParent(window_.get());
    window_->show();
    // QStringList::value gives an empty string when there is no first argument after the program
    // name, so the window then opens without a file.
    window_->openAtStart(arguments.value(1));
    return true;
}

}  // namespace dw
