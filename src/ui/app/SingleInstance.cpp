#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace dw {

SingleInstance::SingleInstance(const QString& folder) {
    QString dir = folder;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    path_ = QDir(dir).filePath(QStringLiteral("Quillmoor - Datewright.lock"));
}

bool SingleInstance::acquire() {
    if (lock_ && lock_->isLocked()) return true;
    lock_ = std::make_unique<QLockFile>(path_);
    // No waiting: a live holder means another copy runs. A lock whose
    // process is gone is removed by tryLock itself.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

}  // namespace dw
