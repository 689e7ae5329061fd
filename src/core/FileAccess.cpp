/*
 * Reads and writes files through POSIX calls wrapped for Qt, and gives a message for the user with
 * every refusal. Input passes a status check (a regular file within a size limit), which
 * ReadWholeFile repeats on the opened descriptor. resolveTarget follows links and sorts an output
 * path into a new file, a regular file, or a device or pipe. OutputFile writes a device or pipe in
 * place and the others through a QSaveFile; TemporaryOutput stages a file that commit renames or
 * copies over the target. WriteNewFileBelow makes files under a root without following links and
 * never replaces one.
 */
#include "core/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <limits>

namespace dw {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString systemError(int error) {
    return qt_error_string(error);
}

QString sizeText(qint64 bytes) {
    constexpr qint64 kMiB = 1024 * 1024;
    // 1048576 gives "1 MiB"; 1500000 gives "1500000 bytes".
    if (bytes >= kMiB && bytes % kMiB == 0)
        return QCoreApplication::translate("Core", "%1 MiB").arg(bytes / kMiB);
    return QCoreApplication::translate("Core", "%1 bytes").arg(bytes);
}

// Why the status of an input file refuses it, or the empty text.
QString inputStatusProblem(const struct stat& st, qint64 maxSize) {
    // The checks run in this order, so a folder is named as a folder, and only a regular file
    // reaches the size check.
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("Core", "It is a folder, not a file.");
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate(
            "Core", "It is not a regular file but a device, a pipe or a socket.");
    if (st.st_size > maxSize)
        return QCoreApplication::translate("Core",
                                           "The file is larger than the %1 limit (%2 bytes).")
            .arg(sizeText(maxSize))
            .arg(qint64{st.st_size});
    return {};
}

void setProblem(QString* problem, const QString& text) {
    if (problem) *problem = text;
}

enum class TargetKind { New, Regular, Direct };

// Where a write to `path` goes: symbolic links are followed (the link stays,
// its target is written) and what is found there decides how.
bool resolveTarget(const QString& path, QString& target, TargetKind& kind, QString* problem) {
    target = path;
    // A chain of links is followed a bounded number of times; a loop then
    // fails in stat() below.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink()) break;
        // symLinkTarget gives an absolute path, so a relative link resolves against the link's own
        // folder.
        target = info.symLinkTarget();
    }
    struct stat st;
    if (::stat(QFile::encodeName(target).constData(), &st) != 0) {
        const int error = errno;
        // A missing target counts as a new file only when its folder exists; any other stat error,
        // such as a link loop or no permission, is reported as the system words it.
        if (error != ENOENT) {
            setProblem(problem, systemError(error));
            return false;
        }
        const QString folder = QFileInfo(target).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            setProblem(problem, QCoreApplication::translate("Core", "The folder %1 does not exist.")
                                    .arg(shown(folder)));
            return false;
        }
        kind = TargetKind::New;
        return true;
    }
    if (S_ISREG(st.st_mode)) {
        kind = TargetKind::Regular;
        return true;
    }
    // Character devices and pipes are written in place rather than replaced. A folder, socket or
    // block device is refused.
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        kind = TargetKind::Direct;
        return true;
    }
    setProblem(
        problem,
        S_ISDIR(st.st_mode)
            ? QCoreApplication::translate("Core", "%1 is a folder, not a file.").arg(shown(target))
            : QCoreApplication::translate("Core",
                                          "%1 is neither a file nor a device that can be written.")
                  .arg(shown(target)));
    return false;
}

// Opens a device or pipe for writing in place. A pipe that no program reads
// is refused instead of waiting for a reader.
bool openDirect(const QString& target, QFile& file, QString* problem) {
    // O_NONBLOCK makes opening a pipe with no reader fail at once with ENXIO instead of waiting.
    // It is cleared after the open, so later writes wait for the reader as usual.
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        setProblem(problem, error == ENXIO ? QCoreApplication::translate(
                                                 "Core", "%1 is a pipe that no program reads.")
                                                 .arg(shown(target))
                                           : systemError(error));
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setProblem(problem, file.errorString());
        return false;
    }
    return true;
}

}  // namespace

QString InputFileProblem(const QString& path, qint64 maxSize) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = errno;
        // ENOTDIR counts as missing too: a path through a plain file, such as a.txt/b, cannot
        // exist.
        return error == ENOENT || error == ENOTDIR
                   ? QCoreApplication::translate("Core", "The file does not exist.")
                   : systemError(error);
    }
    return inputStatusProblem(st, maxSize);
}

bool ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxSize, QString* problem) {
    // `bytes` is left as it was on every failure and is replaced only after a complete read.
    const QString refused = InputFileProblem(path, maxSize);
    if (!refused.isEmpty()) {
        setProblem(problem, refused);
        return false;
    }
    // Opened without waiting and checked again on the open file, so a pipe
    // put in the file's place meanwhile is still refused.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setProblem(problem, systemError(errno));
        return false;
    }
    struct stat st;
    QString changed = ::fstat(fd, &st) == 0 ? inputStatusProblem(st, maxSize) : systemError(errno);
    if (!changed.isEmpty()) {
        ::close(fd);
        setProblem(problem, changed);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setProblem(problem, file.errorString());
        return false;
    }
    // The size is known; reading one byte more tells a file that grew.
    QByteArray data;
    data.reserve(static_cast<qsizetype>(st.st_size));
    // Reads chunks of at most 1 MiB, and never more than maxSize + 1 bytes in all. With maxSize
    // 10, an 11-byte file stops at 11 bytes and is refused below; a 10-byte file ends on an empty
    // read.
    while (data.size() <= maxSize) {
        const QByteArray chunk = file.read(qMin<qint64>(1 << 20, maxSize + 1 - data.size()));
        if (chunk.isEmpty()) break;
        data += chunk;
    }
    if (data.size() > maxSize) {
        setProblem(problem,
                   QCoreApplication::translate("Core", "The file is larger than the %1 limit.")
                       .arg(sizeText(maxSize)));
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        setProblem(problem, file.errorString());
        return false;
    }
    bytes = std::move(data);
    return true;
}

QString StartFileRefusal(const QString& path) {
    struct stat st;
    // A missing path or a regular file gives no refusal. For anything else the reason comes from
    // inputStatusProblem with no size limit, so size never refuses here.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return QCoreApplication::translate("Core", "%1 cannot be opened: %2")
        .arg(shown(path), inputStatusProblem(st, std::numeric_limits<qint64>::max()));
}

NewFileResult WriteNewFileBelow(const QString& root, const QString& relative,
                                const QByteArray& bytes, QString* problem) {
    // cleanPath folds dots and doubled slashes, and the split drops a leading slash, so "/etc/x"
    // becomes etc/x below root. Any ".." left after cleaning, as in "a/../../x", refuses the name.
    const QStringList parts = QDir::cleanPath(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral(".."))) {
        setProblem(problem, QCoreApplication::translate("Core", "%1 is not a name below %2.")
                                .arg(shown(relative), shown(root)));
        return NewFileResult::Failed;
    }
    // Every folder on the way is checked (and made) without following links.
    QString at = root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        at += QLatin1Char('/') + parts[i];
        const QByteArray name = QFile::encodeName(at);
        struct stat st;
        // lstat does not follow links, so a link anywhere on the way, the last name included,
        // skips the file instead of writing through it.
        if (::lstat(name.constData(), &st) == 0) {
            if (S_ISLNK(st.st_mode)) {
                setProblem(problem,
                           QCoreApplication::translate("Core",
                                                       "%1 is a symbolic link: nothing is written "
                                                       "through it, so it is skipped.")
                               .arg(shown(at)));
                return NewFileResult::Skipped;
            }
            // An existing last name is never replaced.
            if (i + 1 == parts.size()) return NewFileResult::Exists;
            if (!S_ISDIR(st.st_mode)) {
                setProblem(
                    problem,
                    QCoreApplication::translate("Core", "%1 is not a folder.").arg(shown(at)));
                return NewFileResult::Failed;
            }
            continue;
        }
        if (errno != ENOENT) {
            setProblem(problem, QStringLiteral("%1: %2").arg(shown(at), systemError(errno)));
            return NewFileResult::Failed;
        }
        // Missing folders on the way are made, 0777 less the umask; EEXIST is accepted for a
        // folder made meanwhile. A missing last name is left for the link below.
        if (i + 1 < parts.size() && ::mkdir(name.constData(), 0777) != 0 && errno != EEXIST) {
            setProblem(problem, QStringLiteral("%1: %2").arg(shown(at), systemError(errno)));
            return NewFileResult::Failed;
        }
    }
    // Written under a new name beside the file, then linked to its name:
    // link() makes a new name only, and never follows one that is there.
    QTemporaryFile temporary(QFileInfo(at).absolutePath() + QStringLiteral("/.") + parts.last() +
                             QStringLiteral(".XXXXXX"));
    // A short write or failed flush fails before any name is made.
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        setProblem(problem, QStringLiteral("%1: %2").arg(shown(at), temporary.errorString()));
        return NewFileResult::Failed;
    }
    // The umask can only be read by setting it, so it is set to 0 and put straight back. The file
    // then gets the permissions a newly made file normally has.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temporary.handle(), 0666 & ~mask);
    if (::link(QFile::encodeName(temporary.fileName()).constData(),
               QFile::encodeName(at).constData()) != 0) {
        const int error = errno;
        // EEXIST means the name appeared after the checks above; it is reported as a link to skip
        // or as an existing file, and is not overwritten.
        if (error == EEXIST) {
            struct stat st;
            if (::lstat(QFile::encodeName(at).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
                setProblem(problem,
                           QCoreApplication::translate("Core",
                                                       "%1 is a symbolic link: nothing is written "
                                                       "through it, so it is skipped.")
                               .arg(shown(at)));
                return NewFileResult::Skipped;
            }
            return NewFileResult::Exists;
        }
        setProblem(problem, QStringLiteral("%1: %2").arg(shown(at), systemError(error)));
        return NewFileResult::Failed;
    }
    return NewFileResult::Created;  // the temporary name goes with `temporary`
}

bool CurrentFileVersion(const QString& path, FileVersion& version) {
    struct stat st;
    // stat follows links, so the version is that of the file a link points to.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    version.device = static_cast<std::uint64_t>(st.st_dev);
    version.inode = static_cast<std::uint64_t>(st.st_ino);
    version.size = static_cast<std::int64_t>(st.st_size);
    // Seconds and nanoseconds in one count: 2 s and 5 ns give 2000000005.
    version.modifiedNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

bool SameFile(const QString& a, const QString& b) {
    struct stat sa, sb;
    // A path that cannot be stat'ed is never the same file, even when both strings are equal.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString BesideCalendar(const QString& name, const QString& calendarFolder) {
    // The name stays as given when there is no calendar folder, when it is absolute, or when it
    // already names something from the current folder. Otherwise "events.txt" with folder /cal
    // becomes /cal/events.txt, but only if that is a file.
    if (calendarFolder.isEmpty() || name.isEmpty() || QFileInfo(name).isAbsolute() ||
        QFileInfo::exists(name))
        return name;
    const QString beside = QDir(calendarFolder).filePath(name);
    return QFileInfo(beside).isFile() ? beside : name;
}

OutputFile::OutputFile(QString path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    // Destroying an OutputFile before commit drops what was written to the QSaveFile, so the
    // target stays as it was.
    if (replacing_) replacing_->cancelWriting();
}

bool OutputFile::open(QString* problem) {
    QString target;
    TargetKind kind;
    if (!resolveTarget(path_, target, kind, problem)) return false;
    if (kind == TargetKind::Direct) {
        direct_ = std::make_unique<QFile>();
        if (openDirect(target, *direct_, problem)) return true;
        direct_.reset();
        return false;
    }
    // The QSaveFile works on the resolved target, so a link stays and the file it points to is
    // replaced.
    replacing_ = std::make_unique<QSaveFile>(target);
    if (replacing_->open(QIODevice::WriteOnly)) return true;
    setProblem(problem, replacing_->errorString());
    replacing_.reset();
    return false;
}

// Valid only after open returned true; before that, neither member is set.
QIODevice& OutputFile::device() {
    if (direct_) return *direct_;
    return *replacing_;
}

bool OutputFile::commit(QString* problem) {
    if (direct_) {
        // A direct write counts as done only if the flush succeeds and the device reports no
        // error; the device is closed either way.
        const bool ok = direct_->flush() && direct_->error() == QFileDevice::NoError;
        if (!ok) setProblem(problem, direct_->errorString());
        direct_->close();
        direct_.reset();
        return ok;
    }
    if (!replacing_) {
        setProblem(problem, QCoreApplication::translate("Core", "The file was not opened."));
        return false;
    }
    // QSaveFile::commit puts the written content in the target's place; on failure the old file
    // stays.
    const bool ok = replacing_->commit();
    if (!ok) setProblem(problem, replacing_->errorString());
    replacing_.reset();
    return ok;
}

QString OutputFileProblem(const QString& path) {
    QString target, problem;
    TargetKind kind;
    // Runs the same checks as open without opening anything, and gives the empty text when writing
    // could go ahead.
    return resolveTarget(path, target, kind, &problem) ? QString() : problem;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* problem) {
    OutputFile file(path);
    if (!file.open(problem)) return false;
    if (file.device().write(bytes) != bytes.size()) {
        setProblem(problem, file.device().errorString());
        return false;  // the destructor drops what was written
    }
    return file.commit(problem);
}

TemporaryOutput::TemporaryOutput(QString path) : path_(std::move(path)) {}

TemporaryOutput::~TemporaryOutput() {
    // Removes a temporary file that commit did not rename, including the copy staged for a device.
    if (!temporary_.isEmpty()) QFile::remove(temporary_);
}

bool TemporaryOutput::prepare(QString* problem) {
    TargetKind kind;
    if (!resolveTarget(path_, target_, kind, problem)) return false;
    direct_ = kind == TargetKind::Direct;
    // Beside the target, so that the final rename stays on one file system;
    // a device's file is made in the temporary folder and copied.
    const QFileInfo info(target_);
    const QString folder = direct_ ? QDir::tempPath() : info.absolutePath();
    QTemporaryFile file(folder + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    // The file outlives this local QTemporaryFile; the rename in commit or the TemporaryOutput
    // destructor disposes of it.
    file.setAutoRemove(false);
    if (!file.open()) {
        setProblem(problem,
                   QCoreApplication::translate("Core", "No file can be made in the folder %1: %2")
                       .arg(shown(folder), file.errorString()));
        return false;
    }
    temporary_ = file.fileName();
    // A new file gets the permissions files are normally made with, a
    // replaced one keeps its own.
    if (kind == TargetKind::Regular) {
        file.setPermissions(QFileInfo(target_).permissions());
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file.handle(), 0666 & ~mask);
    }
    return true;
}

bool TemporaryOutput::commit(QString* problem) {
    // commit needs a successful prepare first.
    if (temporary_.isEmpty()) {
        setProblem(problem, QCoreApplication::translate("Core", "The file was not prepared."));
        return false;
    }
    if (direct_) {
        QFile written(temporary_);
        OutputFile out(target_);
        if (!written.open(QIODevice::ReadOnly)) {
            setProblem(problem, written.errorString());
            return false;
        }
        if (!out.open(problem)) return false;
        // The staged file is copied 1 MiB at a time through an OutputFile opened on the target; an
        // empty read before the end counts as a failed write.
        while (!written.atEnd()) {
            const QByteArray chunk = written.read(1 << 20);
            if (chunk.isEmpty() || out.device().write(chunk) != chunk.size()) {
                setProblem(problem, out.device().errorString());
                return false;
            }
        }
        return out.commit(problem);  // the destructor removes the temporary file
    }
    // rename replaces the target in one step, since both lie in one folder. Clearing temporary_
    // afterwards keeps the destructor from removing the renamed file; if the rename fails, the
    // destructor removes the temporary file.
    if (::rename(QFile::encodeName(temporary_).constData(),
                 QFile::encodeName(target_).constData()) != 0) {
        setProblem(problem, systemError(errno));
        return false;
    }
    temporary_.clear();
    return true;
}

}  // namespace dw
