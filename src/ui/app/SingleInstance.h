#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace dw {

// Keeps a second copy of the program from running for the same user: a lock
// file "Quillmoor - Datewright.lock" in the user's runtime folder, held for
// the life of the process. A lock left behind by a copy that was killed is
// recognised as stale and taken over.
class SingleInstance {
  public:
    // `folder` is where the lock lives; empty takes the runtime folder (the
    // temporary folder when the system has none).
    explicit SingleInstance(const QString& folder = {});
    // True when this process now holds the lock; false when another running
    // copy holds it.
    bool acquire();
    QString lockPath() const { return path_; }

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace dw
