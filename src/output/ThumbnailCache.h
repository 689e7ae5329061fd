#pragma once

#include <QImage>
#include <QString>

namespace dw {

// The thumbnail cache that desktop programs share (the freedesktop.org
// thumbnail layout): a PNG picture per file under
// CACHE/thumbnails/normal/ (at most 128 pixels a side) or large/ (256),
// named by the MD5 sum of the file's URI in hexadecimal, holding the URI
// and the file's modification time (seconds since 1970) in its text chunks
// Thumb::URI and Thumb::MTime. A picture whose time differs from the file's
// is out of date. The browser keeps the pictures it draws of calendars
// without a thumbnail of their own here, never beside the calendar.
enum class CachedThumbnailSize { Normal, Large };

// The largest side of a picture of the size: 128 or 256.
int CachedThumbnailSide(CachedThumbnailSize size);

// $XDG_CACHE_HOME, or ~/.cache when it is not set.
QString UserCacheFolder();

// The file:// URI of the file at `path` (made absolute), as the cache names
// files: percent-encoded.
QString ThumbnailUri(const QString& path);

// Where the cache under `cacheFolder` keeps the picture of the file at
// `path`.
QString CachedThumbnailPath(const QString& path, CachedThumbnailSize size,
                            const QString& cacheFolder);

// The cached picture of the file at `path`; null when there is none, it
// cannot be read, it names another URI or the file changed since it was
// made (or is gone).
QImage ReadCachedThumbnail(const QString& path, CachedThumbnailSize size,
                           const QString& cacheFolder);

// Keeps `picture` (scaled down to the size's side when larger) as the cached
// picture of the file at `path`, with the file's URI and modification time,
// replacing the cache file atomically; the cache folders are made private
// (owner only) where they are new. False with the reason in `problem`.
bool StoreCachedThumbnail(const QString& path, const QImage& picture, CachedThumbnailSize size,
                          const QString& cacheFolder, QString* problem = nullptr);

}  // namespace dw
