#pragma once

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace dw {

// Where unsaved work waits between a crash and the next start:
// $XDG_STATE_HOME/datewright/recovery (normally ~/.local/state/...).
QString RecoveryFolder();

// Unsaved work found in a recovery slot.
struct RecoveredWork {
    QString copy;          // the copy to read, in the file's own format
    QString originalPath;  // the file the work belongs to; empty: never saved
    QDateTime written;     // when the copy was written
    // The original's file name, or "Untitled".
    QString name() const;
};

// "Recover unsaved changes to NAME from TIME?"
QString RecoveryQuestion(const RecoveredWork& work);

// One piece of unsaved work (the open calendar, the events editor's list)
// kept in `folder` as a copy in the file's own format (`kind` + "." +
// `extension`) and a short description beside it (`kind` + ".recovery")
// naming the original and the time. The description is written after the
// copy and removed before it, so a description always names a whole copy.
// Only one program runs at a time, so whatever a slot holds at start was
// left by a program that did not end cleanly.
class RecoverySlot {
  public:
    RecoverySlot(QString folder, QString kind, QString extension);

    // Where the copy is written.
    QString copyPath() const;
    // Describes the copy just written; false when the description cannot be
    // written.
    bool describe(const QString& originalPath, const QDateTime& written) const;
    // The work the slot holds, if a whole copy is there.
    std::optional<RecoveredWork> pending() const;
    // Removes the copy and its description.
    void clear() const;
    bool enabled() const { return !folder_.isEmpty(); }

  private:
    QString descriptionPath() const;

    QString folder_;
    QString kind_;
    QString extension_;
};

// Keeps a slot's copy fresh while the work has unsaved changes: `interval`
// after the first edit since the last copy, and at once after every
// `editsPerCopy` edits. The copy goes when the work is saved, dropped or
// closed (noteClean); a program that is killed leaves it behind.
class AutoRecovery {
  public:
    struct Work {
        std::function<bool()> modified;
        // The file the work belongs to; empty: never saved.
        std::function<QString()> originalPath;
        // Writes the whole work to `path` (atomically); false on failure.
        std::function<bool(const QString& path)> writeCopy;
    };

    AutoRecovery(RecoverySlot slot, Work work,
                 std::chrono::milliseconds interval = std::chrono::seconds(30),
                 int editsPerCopy = 20);
    AutoRecovery(const AutoRecovery&) = delete;
    AutoRecovery& operator=(const AutoRecovery&) = delete;

    // An edit of the work.
    void noteEdit();
    // Nothing unsaved (saved, dropped, closed): the copy goes.
    void noteClean();
    // The saved state or the path changed: a copy goes when nothing is
    // unsaved any more; no edit is counted.
    void noteState() {
        if (!work_.modified()) noteClean();
    }
    // Writes the copy now when there are unsaved changes; true when written.
    bool writeNow();
    // The slot's copy (left by a crash) was taken back into the work: it
    // is this program's now, kept fresh and removed like one it wrote.
    void adopt() { holdsCopy_ = true; }

    const RecoverySlot& slot() const { return slot_; }
    int copiesWritten() const { return copies_; }

  private:
    RecoverySlot slot_;
    Work work_;
    int editsPerCopy_;
    int editsSinceCopy_ = 0;
    int copies_ = 0;
    bool holdsCopy_ = false;
    QTimer timer_;
};

}  // namespace dw
