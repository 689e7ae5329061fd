#include "ui/app/FirstStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "core/FileAccess.h"

namespace dw {

namespace {

// Files larger than this are no example of ours; they are not copied.
constexpr qint64 kMaxExampleFile = 64 * 1024 * 1024;

// Never replaces what is there nor writes through a symbolic link.
bool WriteNewFile(const QString& folder, const QString& relative, const QByteArray& bytes,
                  FirstStartResult& result) {
    QString problem;
    const NewFileResult written = WriteNewFileBelow(folder, relative, bytes, &problem);
    if (written == NewFileResult::Skipped) result.skipped << problem;
    return written != NewFileResult::Failed;
}

bool ReadSmallFile(const QString& path, QByteArray& bytes) {
    QFile in(path);
    if (!QFileInfo(path).isFile() || in.size() > kMaxExampleFile) return false;
    if (!in.open(QIODevice::ReadOnly)) return false;
    bytes = in.readAll();
    return true;
}

// The example's names of its own files ("events/birthdays.ev2",
// "images/lake.jpg" at the start of a value or of a "|"-separated piece)
// as plain names, which the program looks up in the default folders the
// files are copied to. Plain ASCII in every encoding a calendar file uses.
void NameFilesFromDefaultFolders(QByteArray& design) {
    for (const QByteArray& prefix : {QByteArrayLiteral("events/"), QByteArrayLiteral("images/")}) {
        qsizetype at = 0;
        while ((at = design.indexOf(prefix, at)) >= 0) {
            if (at > 0 && (design[at - 1] == '>' || design[at - 1] == '|'))
                design.remove(at, prefix.size());
            else
                at += prefix.size();
        }
    }
}

// Copies the regular files below `from` into `to`, keeping subfolders.
void CopyTree(const QString& from, const QString& to, FirstStartResult& result) {
    if (!QFileInfo(from).isDir()) return;
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        QByteArray bytes;
        if (!ReadSmallFile(file, bytes) ||
            !WriteNewFile(to, source.relativeFilePath(file), bytes, result))
            result.failed << target;
    }
}

}  // namespace

FirstStartResult PrepareFirstStart(const QString& documentsFolder, const QString& examplesFolder) {
    FirstStartResult result;
    const QDir base(QDir(documentsFolder).filePath(QStringLiteral("Datewright")));
    const QString calendars = base.filePath(QStringLiteral("Calendars"));
    if (QFileInfo::exists(calendars)) return result;
    for (const QString& folder :
         {QStringLiteral("Calendars"), QStringLiteral("Events"), QStringLiteral("Images")}) {
        if (!QDir().mkpath(base.filePath(folder))) result.failed << base.filePath(folder);
    }
    if (!QFileInfo(calendars).isDir()) return result;
    result.created = true;
    if (examplesFolder.isEmpty()) return result;

    const QDir examples(examplesFolder);
    const QStringList designs =
        examples.entryList({QStringLiteral("*.dw2"), QStringLiteral("*.dwtn")}, QDir::Files);
    for (const QString& name : designs) {
        QByteArray bytes;
        if (!ReadSmallFile(examples.filePath(name), bytes)) {
            result.failed << examples.filePath(name);
            continue;
        }
        if (name.endsWith(QLatin1String(".dw2"))) NameFilesFromDefaultFolders(bytes);
        if (!WriteNewFile(calendars, name, bytes, result))
            result.failed << QDir(calendars).filePath(name);
    }
    CopyTree(examples.filePath(QStringLiteral("events")), base.filePath(QStringLiteral("Events")),
             result);
    CopyTree(examples.filePath(QStringLiteral("images")), base.filePath(QStringLiteral("Images")),
             result);
    return result;
}

QString BundledExamplesFolder() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/datewright/examples"));
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
#ifdef DW_BUILD_EXAMPLES_DIR
    const QString built = QStringLiteral(DW_BUILD_EXAMPLES_DIR);
    if (QFileInfo(built).isDir()) return built;
#endif
    return {};
}

}  // namespace dw
