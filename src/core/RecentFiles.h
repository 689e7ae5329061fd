#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace dw {

// The files a window opened or saved last, newest first, without repeats
// (letter case counts: Linux file names differ by it), kept in a group of
// the settings file as File1, File2, ...
class RecentFiles {
  public:
    static constexpr int kMaxFiles = 8;

    RecentFiles(QSettings& store, QString group);

    const QStringList& files() const { return files_; }
    // `path` becomes the newest; the oldest beyond kMaxFiles goes.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

  private:
    void write();

    QSettings& store_;
    QString group_;
    QStringList files_;
};

}  // namespace dw
