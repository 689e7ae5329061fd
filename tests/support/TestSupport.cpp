/*
 * Holds the file, process and working-folder helpers for the tests, using Qt's file and process
 * classes.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>

// PrintTo sits in Qt's namespace so GoogleTest finds it through argument-dependent lookup of
// QString.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace dw::test {

QString dataPath(const QString& name) {
    return QStringLiteral(DW_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

QString examplePath(const QString& name) {
    return QStringLiteral(DW_EXAMPLES_DIR) + QLatin1Char('/') + name;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives an empty array, just as an empty file does.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as a failure.
    return f.write(bytes) == bytes.size();
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    const QString beside = path + QStringLiteral(".new");
    if (!writeBytes(beside, bytes)) return false;
    // If the rename fails, the ".new" file is left beside the original.
    return ::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()) ==
           0;
}

ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& workingDir,
                      const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
    process.start(program, args);
    ProgramRun run;
    // After 120000 ms without finishing, the run returns with status -1 and no output.
    if (!process.waitForFinished(120000)) return run;
    // A crash also gives -1, so callers cannot tell it apart from a timeout.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

bool InCi() {
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

// The previous folder is read before the change, so the destructor can put it back.
WorkingFolder::WorkingFolder(const QString& folder) : previous_(QDir::currentPath()) {
    QDir::setCurrent(folder);
}

WorkingFolder::~WorkingFolder() {
    QDir::setCurrent(previous_);
}

}  // namespace dw::test
