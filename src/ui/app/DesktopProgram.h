#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/SettingsStore.h"
#include "ui/app/InterfaceTranslation.h"

namespace dw {

class CommonDialogs;
class MainWindow;
class MessageSink;
class PrinterDevice;
class SingleInstance;
class SubscriptionManager;

// The desktop program from start to close: one running copy per user, the
// settings, the data folders of a first start, the main window.
class DesktopProgram {
    Q_DECLARE_TR_FUNCTIONS(DesktopProgram)

  public:
    struct Options {
        QString documentsFolder;  // empty: the user's Documents folder
        QString examplesFolder;   // empty: the bundled examples
        QString lockFolder;       // empty: the user's runtime folder
        QString recoveryFolder;   // empty: the user's state folder
        // Settings storage; null: the program's settings file.
        std::unique_ptr<QSettings> settings;
        MessageSink* sink = nullptr;       // null: message boxes
        CommonDialogs* dialogs = nullptr;  // null: the system's dialogs
        // The printer the program prints on; unset: the system's print
        // queues and a PDF file (PrinterChoice), starting on the default
        // queue, or on the PDF file where no queue is installed.
        std::function<std::unique_ptr<PrinterDevice>()> makePrinter;
        // The user's languages, most wanted first ("de-DE", "ja"); empty:
        // the system's (LANGUAGE, LC_MESSAGES, LANG).
        QStringList uiLanguages;
    };

    explicit DesktopProgram(Options options);
    ~DesktopProgram();

    // Starts the program with the command line `arguments` (the program's
    // name first): false when another copy is running (after the message
    // "Datewright already running"), else the main window is shown with the
    // calendar of the command line or the last one.
    bool start(const QStringList& arguments);

    MainWindow* window() const { return window_.get(); }
    AppSettings& prefs() { return prefs_; }
    MainWindowSettings& settings() { return settings_; }
    QSettings& store() { return *store_; }
    SubscriptionManager* subscriptions() const { return subscriptions_.get(); }
    // The language the windows speak.
    QString interfaceLanguage() const { return translation_.language(); }

  private:
    Options options_;
    InterfaceTranslation translation_;
    std::unique_ptr<QSettings> store_;
    std::unique_ptr<MessageSink> ownSink_;
    std::unique_ptr<CommonDialogs> ownDialogs_;
    std::unique_ptr<SingleInstance> instance_;
    AppSettings prefs_;
    MainWindowSettings settings_;
    NameTables names_;
    std::unique_ptr<MainWindow> window_;
    // The online calendars, synced in the background from the start.
    std::unique_ptr<SubscriptionManager> subscriptions_;
};

}  // namespace dw
