/*
 * Reads and writes pictures in the per-user thumbnail cache, one PNG per file, found by the MD5 of
 * the file's percent-encoded absolute URI. Reading and storing derive the same path through
 * CachedThumbnailPath and the same time string through ModificationTime. A stored picture is
 * therefore found again only while the file keeps that modification time. Reading limits the
 * file's bytes and the picture's declared size before decoding. Storing shrinks the picture,
 * writes the URI and time into PNG text, creates owner-only folders and replaces the cache file
 * atomically.
 */
#include "output/ThumbnailCache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include "core/FileAccess.h"

namespace dw {

namespace {

// The PNG text keys; StoreCachedThumbnail writes them and ReadCachedThumbnail compares them.
constexpr QLatin1StringView kUriKey("Thumb::URI");
constexpr QLatin1StringView kMTimeKey("Thumb::MTime");
// A cache picture is small; anything larger is not one.
constexpr qint64 kMaxCacheFile = 4 * 1024 * 1024;

// Any size other than Large maps to the "normal" folder.
QString SizeFolder(CachedThumbnailSize size) {
    return size == CachedThumbnailSize::Large ? QStringLiteral("large") : QStringLiteral("normal");
}

// The file's modification time in whole seconds, as the cache writes it;
// empty when the file is gone.
QString ModificationTime(const QString& path) {
    const QFileInfo info(path);
    // An empty string tells both callers that there is nothing to read or keep.
    if (!info.exists()) return {};
    return QString::number(info.lastModified().toSecsSinceEpoch());
}

// A folder that already exists keeps its permissions. mkpath may create parent folders, but only
// `folder` itself is made owner-only, so callers pass each level they need private.
bool MakePrivateFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) return true;
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

int CachedThumbnailSide(CachedThumbnailSize size) {
    return size == CachedThumbnailSize::Large ? 256 : 128;
}

QString UserCacheFolder() {
    // A relative XDG_CACHE_HOME is ignored just like an unset one, and ~/.cache is used.
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QStringLiteral("/.cache");
}

QString ThumbnailUri(const QString& path) {
    // The path is made absolute first, so a relative and an absolute name of the same file give
    // the same URI and the same cache name.
    return QString::fromLatin1(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded(QUrl::FullyEncoded));
}

QString CachedThumbnailPath(const QString& path, CachedThumbnailSize size,
                            const QString& cacheFolder) {
    // An MD5 is 16 bytes, so the name is 32 hex characters, giving
    // cacheFolder/thumbnails/normal/<32 hex>.png.
    const QByteArray md5 =
        QCryptographicHash::hash(ThumbnailUri(path).toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir(cacheFolder)
        .filePath(QStringLiteral("thumbnails/") + SizeFolder(size) + QLatin1Char('/') +
                  QString::fromLatin1(md5) + QStringLiteral(".png"));
}

QImage ReadCachedThumbnail(const QString& path, CachedThumbnailSize size,
                           const QString& cacheFolder) {
    const QString mtime = ModificationTime(path);
    if (mtime.isEmpty()) return {};
    QByteArray bytes;
    // A cache file larger than kMaxCacheFile is not read at all.
    if (!ReadWholeFile(CachedThumbnailPath(path, size, cacheFolder), bytes, kMaxCacheFile))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    const int side = CachedThumbnailSide(size);
    // The reader gets the size from the PNG header without decoding, so an oversized picture is
    // rejected before any pixels are allocated.
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.width() > side || stored.height() > side) return {};
    QImage picture = reader.read();
    // A matching hash with another URI, or a picture made before the file last changed, counts as
    // no picture.
    if (picture.isNull() || picture.text(kUriKey) != ThumbnailUri(path) ||
        picture.text(kMTimeKey) != mtime)
        return {};
    return picture;
}

bool StoreCachedThumbnail(const QString& path, const QImage& picture, CachedThumbnailSize size,
                          const QString& cacheFolder, QString* problem) {
    const QString mtime = ModificationTime(path);
    if (mtime.isEmpty() || picture.isNull()) {
        if (problem)
            *problem =
                QCoreApplication::translate("Output", "There is no file or picture to keep.");
        return false;
    }
    const int side = CachedThumbnailSide(size);
    // Scaling keeps the aspect ratio: a 1024 x 768 picture kept as Normal becomes 128 x 96.
    QImage stored = picture.width() > side || picture.height() > side
                        ? picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : picture;
    // The text goes on the local image, so the caller's picture is left unchanged.
    stored.setText(kUriKey, ThumbnailUri(path));
    stored.setText(kMTimeKey, mtime);
    const QString target = CachedThumbnailPath(path, size, cacheFolder);
    // Both the shared thumbnails folder and the size folder inside it are made private where new.
    if (!MakePrivateFolder(QDir(cacheFolder).filePath(QStringLiteral("thumbnails"))) ||
        !MakePrivateFolder(QFileInfo(target).absolutePath())) {
        if (problem)
            *problem = QCoreApplication::translate("Output", "The folder %1 cannot be made.")
                           .arg(QFileInfo(target).absolutePath());
        return false;
    }
    // The PNG is encoded in memory first, so a failed encode leaves any existing cache file
    // untouched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(stored)) {
        if (problem) *problem = writer.errorString();
        return false;
    }
    return WriteFileAtomically(target, png, problem);
}

}  // namespace dw
