/*
 * Keeps crash-recovery copies of unsaved work. RecoverySlot names a copy file and a description
 * file in one folder and writes, reads and removes them; an empty folder disables every slot
 * operation. AutoRecovery decides when a copy is due: noteEdit counts edits and starts a
 * single-shot timer, writeNow writes the copy through Work::writeCopy and then the description,
 * and noteClean removes the files only when this program wrote or adopted them. pending() trusts a
 * description only when its header matches, it fits within the size cap and its time parses.
 */
#include "core/Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

namespace dw {

namespace {

constexpr QLatin1String kOriginalKey("original=");
constexpr QLatin1String kWrittenKey("written=");
constexpr QLatin1String kDescriptionHeader("Datewright recovery 1");
// A description is a few short lines; anything longer is not ours.
constexpr qint64 kMaxDescriptionBytes = 64 * 1024;

}  // namespace

QString RecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An empty or relative XDG_STATE_HOME falls back to the home folder's .local/state.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/datewright/recovery");
}

QString RecoveredWork::name() const {
    return originalPath.isEmpty() ? QCoreApplication::translate("Core", "Untitled")
                                  : QFileInfo(originalPath).fileName();
}

QString RecoveryQuestion(const RecoveredWork& work) {
    return QCoreApplication::translate("Core", "Recover unsaved changes to %1 from %2?")
        .arg(work.name(), QLocale().toString(work.written, QLocale::ShortFormat));
}

RecoverySlot::RecoverySlot(QString folder, QString kind, QString extension)
    : folder_(std::move(folder)), kind_(std::move(kind)), extension_(std::move(extension)) {}

QString RecoverySlot::copyPath() const {
    // For folder "/s", kind "calendar" and extension "dw2" this gives "/s/calendar.dw2"; the
    // description sits beside it as "/s/calendar.recovery".
    return folder_ + u'/' + kind_ + u'.' + extension_;
}

QString RecoverySlot::descriptionPath() const {
    return folder_ + u'/' + kind_ + QStringLiteral(".recovery");
}

bool RecoverySlot::describe(const QString& originalPath, const QDateTime& written) const {
    if (!enabled()) return false;
    QSaveFile file(descriptionPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    // Three lines: the header, original=PATH and written=TIME in UTC with milliseconds, read back
    // by pending().
    out << kDescriptionHeader << '\n'
        << kOriginalKey << originalPath << '\n'
        << kWrittenKey << written.toUTC().toString(Qt::ISODateWithMs) << '\n';
    out.flush();
    return file.commit();
}

std::optional<RecoveredWork> RecoverySlot::pending() const {
    if (!enabled()) return std::nullopt;
    QFile file(descriptionPath());
    // The copy must exist, and an oversized description is refused before it is read.
    if (!QFileInfo(copyPath()).isFile() || file.size() > kMaxDescriptionBytes ||
        !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QStringList lines =
        QString::fromUtf8(file.read(kMaxDescriptionBytes)).split(u'\n', Qt::SkipEmptyParts);
    // The first non-empty line must be the header, otherwise the slot is treated as holding
    // nothing.
    if (lines.value(0) != kDescriptionHeader) return std::nullopt;
    RecoveredWork work;
    work.copy = copyPath();
    // Unknown lines are skipped and a repeated key keeps its last value; with no original= line,
    // originalPath stays empty, which means the work was never saved.
    for (const QString& line : lines) {
        if (line.startsWith(kOriginalKey))
            work.originalPath = line.mid(kOriginalKey.size());
        else if (line.startsWith(kWrittenKey))
            work.written = QDateTime::fromString(line.mid(kWrittenKey.size()), Qt::ISODateWithMs);
    }
    // A missing or unparsable time rejects the whole description.
    if (!work.written.isValid()) return std::nullopt;
    work.written = work.written.toLocalTime();
    return work;
}

void RecoverySlot::clear() const {
    if (!enabled()) return;
    QFile::remove(descriptionPath());
    QFile::remove(copyPath());
}

AutoRecovery::AutoRecovery(RecoverySlot slot, Work work, std::chrono::milliseconds interval,
                           int editsPerCopy)
    : slot_(std::move(slot)), work_(std::move(work)), editsPerCopy_(std::max(1, editsPerCopy)) {
    timer_.setSingleShot(true);
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, [this] { writeNow(); });
}

void AutoRecovery::noteEdit() {
    if (!slot_.enabled()) return;
    if (!work_.modified()) {
        // Undone back to the saved state.
        noteClean();
        return;
    }
    // With editsPerCopy 20, the 20th edit writes at once; earlier edits start the timer only if it
    // is idle, so the interval counts from the first edit since the last copy.
    if (++editsSinceCopy_ >= editsPerCopy_)
        writeNow();
    else if (!timer_.isActive())
        timer_.start();
}

void AutoRecovery::noteClean() {
    timer_.stop();
    editsSinceCopy_ = 0;
    // Only a copy this program wrote goes: one left by a crash waits to be
    // offered.
    if (holdsCopy_) slot_.clear();
    holdsCopy_ = false;
}

bool AutoRecovery::writeNow() {
    timer_.stop();
    if (!slot_.enabled() || !work_.modified()) return false;
    // The count restarts even when a later step fails, so a failing write is retried by the timer
    // or after the next batch of edits.
    editsSinceCopy_ = 0;
    if (!QDir().mkpath(QFileInfo(slot_.copyPath()).path())) return false;
    // The copy replaces the last one whole, then the description follows.
    if (!work_.writeCopy(slot_.copyPath())) return false;
    if (!slot_.describe(work_.originalPath(), QDateTime::currentDateTime())) return false;
    // Set only after both the copy and the description were written, so noteClean never removes a
    // crash's copy on a failed attempt.
    holdsCopy_ = true;
    ++copies_;
    return true;
}

}  // namespace dw
