// The shared thumbnail cache: names, text chunks and when a picture is out
// of date.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "output/ThumbnailCache.h"

namespace dw {
namespace {

// Each test gets a fresh temporary folder with a calendar file in a subfolder whose name has a
// space, a separate cache root, and a solid 128 x 96 picture.
class ThumbnailCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The spaces make the percent-encoding of the URI visible in the expected names.
        calendar = dir.filePath("my calendars/year plan.dw2");
        ASSERT_TRUE(QDir().mkpath(dir.filePath("my calendars")));
        ASSERT_TRUE(test::writeBytes(calendar, "<Datewright/>"));
        cache = dir.filePath("cache");
        picture = QImage(128, 96, QImage::Format_RGB32);
        picture.fill(qRgb(10, 200, 30));
    }
    QTemporaryDir dir;
    QString calendar, cache;
    QImage picture;
};

TEST_F(ThumbnailCacheTest, NamedByTheMd5OfThePercentEncodedUri) {
    // The spaces in both the folder and file name become %20.
    const QString uri = "file://" + dir.path() + "/my%20calendars/year%20plan.dw2";
    EXPECT_EQ(ThumbnailUri(calendar), uri);
    // The expected file name is the lowercase hex MD5 of the UTF-8 URI, the same for both sizes;
    // only the size folder differs.
    const QString md5 = QString::fromLatin1(
        QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex());
    EXPECT_EQ(CachedThumbnailPath(calendar, CachedThumbnailSize::Normal, cache),
              cache + "/thumbnails/normal/" + md5 + ".png");
    EXPECT_EQ(CachedThumbnailPath(calendar, CachedThumbnailSize::Large, cache),
              cache + "/thumbnails/large/" + md5 + ".png");
}

TEST_F(ThumbnailCacheTest, StoredWithUriAndTimeAndReadBackWhileTheFileIsUnchanged) {
    QString problem;
    ASSERT_TRUE(
        StoreCachedThumbnail(calendar, picture, CachedThumbnailSize::Normal, cache, &problem))
        << problem.toStdString();
    const QString file = CachedThumbnailPath(calendar, CachedThumbnailSize::Normal, cache);
    const QImage stored(file);
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.text("Thumb::URI"), ThumbnailUri(calendar));
    // The modification time is stored as decimal whole seconds since the epoch.
    EXPECT_EQ(stored.text("Thumb::MTime"),
              QString::number(QFileInfo(calendar).lastModified().toSecsSinceEpoch()));
    // The cache's folders are the user's alone.
    EXPECT_EQ(QFileInfo(cache + "/thumbnails").permissions() & 0x0077, 0);
    // In Qt's permission flags 0x0077 covers the group and other bits, so neither folder may grant
    // any of them.
    EXPECT_EQ(QFileInfo(cache + "/thumbnails/normal").permissions() & 0x0077, 0);

    const QImage read = ReadCachedThumbnail(calendar, CachedThumbnailSize::Normal, cache);
    ASSERT_EQ(read.size(), QSize(128, 96));
    EXPECT_EQ(read.pixel(5, 5), qRgb(10, 200, 30));
    // The large cache has nothing.
    EXPECT_TRUE(ReadCachedThumbnail(calendar, CachedThumbnailSize::Large, cache).isNull());

    // A large picture is scaled to the size's side.
    ASSERT_TRUE(StoreCachedThumbnail(calendar, QImage(1024, 768, QImage::Format_RGB32),
                                     CachedThumbnailSize::Large, cache));
    // 1024 x 768 scaled so that its longer side is 256 keeps the 4:3 shape, giving 256 x 192.
    EXPECT_EQ(ReadCachedThumbnail(calendar, CachedThumbnailSize::Large, cache).size(),
              QSize(256, 192));
}

TEST_F(ThumbnailCacheTest, OutOfDateOrForeignPicturesAreNotUsed) {
    ASSERT_TRUE(StoreCachedThumbnail(calendar, picture, CachedThumbnailSize::Normal, cache));
    const QString file = CachedThumbnailPath(calendar, CachedThumbnailSize::Normal, cache);

    // The calendar changed since.
    QFile f(calendar);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Moving the calendar's time forward by 60 seconds makes the stored MTime stale.
    ASSERT_TRUE(f.setFileTime(QFileInfo(calendar).lastModified().addSecs(60),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(ReadCachedThumbnail(calendar, CachedThumbnailSize::Normal, cache).isNull());

    // Made for another file under this name.
    QImage foreign = picture;
    // The time matches but the URI names another file, which on its own is enough to reject the
    // picture.
    foreign.setText("Thumb::URI", "file:///elsewhere.dw2");
    foreign.setText("Thumb::MTime",
                    QString::number(QFileInfo(calendar).lastModified().toSecsSinceEpoch()));
    ASSERT_TRUE(foreign.save(file, "png"));
    EXPECT_TRUE(ReadCachedThumbnail(calendar, CachedThumbnailSize::Normal, cache).isNull());

    // No picture, or a picture too large for its size.
    ASSERT_TRUE(test::writeBytes(file, "not a png"));
    EXPECT_TRUE(ReadCachedThumbnail(calendar, CachedThumbnailSize::Normal, cache).isNull());
    // The URI and time are both valid here, so only the 600 x 400 size, beyond the normal size,
    // causes the rejection.
    QImage big(600, 400, QImage::Format_RGB32);
    big.setText("Thumb::URI", ThumbnailUri(calendar));
    big.setText("Thumb::MTime",
                QString::number(QFileInfo(calendar).lastModified().toSecsSinceEpoch()));
    ASSERT_TRUE(big.save(file, "png"));
    EXPECT_TRUE(ReadCachedThumbnail(calendar, CachedThumbnailSize::Normal, cache).isNull());

    // A calendar that is gone has no picture and gets none.
    QFile::remove(calendar);
    EXPECT_TRUE(ReadCachedThumbnail(calendar, CachedThumbnailSize::Normal, cache).isNull());
    EXPECT_FALSE(StoreCachedThumbnail(calendar, picture, CachedThumbnailSize::Normal, cache));
}

}  // namespace
}  // namespace dw
