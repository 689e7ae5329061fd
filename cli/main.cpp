// datewright-cli: the command-line face of the Datewright engine. Every
// subcommand uses the same libraries as the desktop program.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "Command.h"
#include "core/Dates.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/Version.h"

namespace dw::cli {

std::vector<Command>& commands() {
    static std::vector<Command> list;
    return list;
}

int ShowUsage(const QString& name) {
    for (const auto& c : commands()) {
        if (c.name != name) continue;
        out(c.usage);
        if (!c.usage.endsWith(QLatin1Char('\n'))) out(QStringLiteral("\n"));
    }
    return 0;
}

}  // namespace dw::cli

namespace {

void printCommandList() {
    using namespace dw::cli;
    out(
        QStringLiteral("Usage: datewright-cli COMMAND [ARGS...]\n\n"
                       "Datewright calendar designer, command-line tool.\n\nCommands:\n"));
    for (const auto& c : commands())
        out(QStringLiteral("  %1%2\n").arg(c.name, -14).arg(c.summary));
    out(
        QStringLiteral("\n`datewright-cli COMMAND --help` describes one command; "
                       "`datewright-cli --version` names the version.\n"
                       "The tool speaks English only, whatever the system's language (the "
                       "desktop program\nfollows it).\n"));
}

// Qt's note that XDG_RUNTIME_DIR is unset (usual in containers and CI, and
// harmless for a tool that opens no windows) would sit among the program's
// own messages on stderr; everything else Qt says passes through.
void filterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// True when the command named on the command line draws pages.
bool commandDrawsPages(int argc, char** argv) {
    if (argc < 2) return false;
    const QString name = QString::fromLocal8Bit(argv[1]);
    for (const auto& c : dw::cli::commands())
        if (c.name == name) return c.drawsPages;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs a Gui application for fonts and painting; without a
    // display the offscreen platform serves. Other commands stay headless.
    qInstallMessageHandler(filterQtMessages);
    std::unique_ptr<QCoreApplication> app;
    if (commandDrawsPages(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QCoreApplication::setApplicationName(QStringLiteral("Datewright 2"));
    using namespace dw::cli;

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h") ||
        args[0] == QLatin1String("help")) {
        printCommandList();
        return args.isEmpty() ? 1 : 0;
    }
    if (args[0] == QLatin1String("--version")) {
        out(QStringLiteral("datewright-cli %1\n").arg(QString::fromLatin1(dw::kProgramVersion)));
        return 0;
    }
    const QString name = args.takeFirst();
    for (const auto& c : commands()) {
        // Each command asks for --help among its own options, so that "-h" as
        // an option's value (a file named -h) is no request for help.
        if (c.name == name) return c.run(args);
    }
    err(QStringLiteral("datewright-cli: unknown command \"%1\"\n").arg(name));
    printCommandList();
    return 1;
}
