/*
 * Tests text encoding and whole-file helpers. Windows-1252 decoding and encoding must carry all
 * 256 bytes there and back. EncodeFileText uses Windows-1252 when the text fits and otherwise
 * UTF-8 with a byte-order mark, which DecodeFileText recognises. WriteFileAtomically either
 * replaces a file whole or leaves the old one, and ReadWholeFile refuses files beyond a size limit
 * without touching its output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/TextCodec.h"

using namespace dw;

TEST(TextCodec, Windows1252RoundTripsEveryByte) {
    QByteArray all;
    // Every byte value once, so the round trip covers the whole code page.
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    // 0x81 has no character in Windows-1252 and passes through as U+0081, which keeps the round
    // trip lossless.
    EXPECT_EQ(text[0x81], QChar(0x81));
    EXPECT_EQ(text[0x9F], QChar(0x178));
    EXPECT_EQ(text[0xE9], QChar(0xE9));
    EXPECT_TRUE(FitsWindows1252(text));
    EXPECT_EQ(EncodeWindows1252(text), all);
    EXPECT_EQ(EncodeFileText(text), all);
    EXPECT_EQ(DecodeFileText(all), text);
}

TEST(TextCodec, TextBeyondTheCodePageBecomesUtf8WithMark) {
    const QString text = QStringLiteral("Caf\u00E9 \u65E5\u672C \U0001F600");
    EXPECT_FALSE(FitsWindows1252(text));
    const QByteArray bytes = EncodeFileText(text);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(DecodeFileText(bytes), text);
    // A character outside the code page encodes as '?', so EncodeWindows1252 loses it.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("a\u65E5")), "a?");
}

TEST(TextCodec, AtomicWriteReplacesOrKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("cal.dw2");
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(test::readBytes(path), "second");
    // Nothing but the file itself is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"cal.dw2"});

    // A folder that does not exist cannot be written; no partial file appears.
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("no/such/cal.dw2"), "x"));

    // A read-only folder keeps the old file untouched.
    const QString ro = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkdir(ro));
    ASSERT_TRUE(WriteFileAtomically(ro + "/cal.dw2", "old"));
    // Dropping write permission on the folder stops a new file from being created inside it.
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool canStillWrite = QFileInfo(ro).isWritable();  // root ignores permissions
    if (!canStillWrite) {
        EXPECT_FALSE(WriteFileAtomically(ro + "/cal.dw2", "new"));
        EXPECT_EQ(test::readBytes(ro + "/cal.dw2"), "old");
    }
    // Write permission is restored so QTemporaryDir can remove the folder.
    QFile::setPermissions(ro,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(TextCodec, ReadWholeFileRefusesOversizedFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big");
    ASSERT_TRUE(test::writeBytes(path, QByteArray(1000, 'x')));
    QByteArray bytes = "keep";
    // The limit is inclusive: 999 refuses the 1000-byte file and leaves bytes as it was, while
    // 1000 accepts it.
    EXPECT_FALSE(ReadWholeFile(path, bytes, 999));
    EXPECT_EQ(bytes, "keep");
    EXPECT_TRUE(ReadWholeFile(path, bytes, 1000));
    EXPECT_EQ(bytes.size(), 1000);
    // A missing file fails under the default limit.
    EXPECT_FALSE(ReadWholeFile(dir.filePath("missing"), bytes));
}
