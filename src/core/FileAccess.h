#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <memory>

namespace dw {

// Reading and writing whole files safely. Every function that can fail
// gives, through an optional `problem`, one sentence that says why (the file
// is missing, is a folder, is too large, ...): the messages show it on the
// line after their own text.

// Files the program reads are at most this large; anything bigger is refused
// before it is read into memory.
constexpr qint64 kMaxInputFileSize = 64 * 1024 * 1024;

// Why `path` cannot be read as an input file, or the empty text when it can
// be opened: it must exist and be a regular file (after symbolic links) of at
// most `maxSize` bytes. Devices, pipes and sockets are refused unopened, so
// a pipe without a writer cannot block the program.
QString InputFileProblem(const QString& path, qint64 maxSize = kMaxInputFileSize);

// Reads a whole regular file of at most `maxSize` bytes. False, with `bytes`
// untouched and the reason in `problem`, otherwise.
bool ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxSize = kMaxInputFileSize,
                   QString* problem = nullptr);

// Why a file named to be opened at start (a command-line argument) is
// refused before it is opened: one sentence naming it ("PATH cannot be
// opened: It is a folder, not a file.") for a folder, a device, a pipe or a
// socket; empty for a regular file and for a name where nothing is.
QString StartFileRefusal(const QString& path);

// How WriteNewFileBelow ended.
enum class NewFileResult {
    Created,  // the file is there now, with the bytes
    Exists,   // something was there already and was left alone
    Skipped,  // a symbolic link was in the way: nothing was written through it
    Failed,   // the folder or file could not be made
};

// Creates `root`/`relative` with `bytes` when nothing is there, never
// writing through a symbolic link: a link at the file's name (even one to
// nothing) or at any folder between `root` and the file is left alone and
// the file skipped, with the reason in `problem` naming the link. Missing
// folders below `root` are made. The file appears whole or not at all (it
// is written beside its name and linked into place, which fails rather
// than replace anything).
NewFileResult WriteNewFileBelow(const QString& root, const QString& relative,
                                const QByteArray& bytes, QString* problem = nullptr);

// Which version of which file: its identity (device and inode, so every
// name of one file is one file) and its size and modification time, so a
// file replaced or rewritten on disk is a new version.
struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileVersion&) const = default;
};

// The version of the file at `path` now (after symbolic links); false when
// it cannot be examined.
bool CurrentFileVersion(const QString& path, FileVersion& version);

// True when both paths name one existing file (after symbolic links and
// hard links): an output that would overwrite an input.
bool SameFile(const QString& a, const QString& b);

// A relative name with a folder part ("images/lake.jpg") that names nothing
// from the working folder, looked up next from `calendarFolder` (the folder
// of the calendar that names it): that path when a file is there. Every other
// name, and a name found in neither place, comes back unchanged, so the
// message about a missing file names it as the calendar does.
QString BesideCalendar(const QString& name, const QString& calendarFolder);

// A file being written. A regular file (or a new one) is replaced only once
// everything is written, through a temporary file in its folder that commit()
// renames over it; a symbolic link is followed and stays a link. An existing
// character device or a pipe that a program reads is written directly, since
// replacing it would destroy it; folders, block devices, sockets and pipes
// nobody reads are refused.
class OutputFile {
  public:
    explicit OutputFile(QString path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens for writing; false with the reason.
    bool open(QString* problem = nullptr);
    // The open file; valid between open() and commit().
    QIODevice& device();
    // Finishes: the new file takes the old one's place. False with the
    // reason, the old file then untouched.
    bool commit(QString* problem = nullptr);

  private:
    QString path_;
    std::unique_ptr<QSaveFile> replacing_;
    std::unique_ptr<QFile> direct_;
};

// Why `path` cannot be written as an output file, or the empty text: its
// folder must exist and it must not be a folder or a file that cannot be
// written in place. Checked before a long job so that it fails at once.
QString OutputFileProblem(const QString& path);

// Replaces `path` with `bytes` as OutputFile does, so a failed or
// interrupted save leaves the old file as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* problem = nullptr);

// For writers that take only a file name (PDF through Qt's printing): they
// write into temporaryPath(), and commit() moves the finished file to the
// target as OutputFile would (a rename over a regular file, a copy into a
// device or pipe). An uncommitted temporary file is removed.
class TemporaryOutput {
  public:
    explicit TemporaryOutput(QString path);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    // Creates the empty temporary file; false with the reason.
    bool prepare(QString* problem = nullptr);
    const QString& temporaryPath() const { return temporary_; }
    bool commit(QString* problem = nullptr);

  private:
    QString path_;
    QString target_;  // the path with symbolic links followed
    QString temporary_;
    bool direct_ = false;  // the target is a device or pipe
};

}  // namespace dw
