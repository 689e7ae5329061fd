/*
 * Keeps a newest-first list of absolute file paths, loaded from one settings group at construction
 * and written back to that group in full after every change that alters it, up to kMaxFiles
 * entries.
 */
#include "core/RecentFiles.h"

#include <QDir>
#include <QSettings>

namespace dw {

namespace {

// Index 0 gives "File1", so stored keys count from one.
QString Key(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}

}  // namespace

RecentFiles::RecentFiles(QSettings& store, QString group)
    : store_(store), group_(std::move(group)) {
    store_.beginGroup(group_);
    for (int i = 0; i < kMaxFiles; ++i) {
        const QString path = store_.value(Key(i)).toString();
        // Only absolute names of files, each once: a settings file edited by
        // hand may hold anything.
        if (!path.isEmpty() && QDir::isAbsolutePath(path) && !files_.contains(path))
            files_.append(path);
    }
    store_.endGroup();
}

void RecentFiles::add(const QString& path) {
    if (path.isEmpty()) return;
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kMaxFiles) files_.removeLast();
    write();
}

void RecentFiles::remove(const QString& path) {
    if (files_.removeAll(path) > 0) write();
}

void RecentFiles::clear() {
    files_.clear();
    write();
}

void RecentFiles::write() {
    store_.beginGroup(group_);
    // An empty key removes every key in the current group, so entries beyond the new list's length
    // do not linger.
    store_.remove(QString());
    for (int i = 0; i < files_.size(); ++i) store_.setValue(Key(i), files_[i]);
    store_.endGroup();
    store_.sync();
}

}  // namespace dw
