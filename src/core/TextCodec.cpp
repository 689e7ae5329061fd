/*
 * Converts between QString text and file bytes: Windows-1252 when every character has a byte,
 * otherwise UTF-8 behind a byte-order mark. byteFor is the one character-to-byte lookup, shared by
 * the fit test and the encoder. The decoder reads the same 32-entry table by index, so both
 * directions agree on every byte from 0x80 to 0x9F.
 */
#include "core/TextCodec.h"

#include <QStringDecoder>
#include <array>

namespace dw {

namespace {

// Unicode values of the bytes 0x80-0x9F; the rest of the code page equals
// Latin-1. Undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte for a character, or -1 when the code page has none.
int byteFor(char16_t c) {
    // Below 0x80 and from 0xA0 to 0xFF the byte equals the code unit; for example 'é' (0xE9) gives
    // byte 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // Any other character is looked up by a linear scan of the 32 entries; a hit at index i gives
    // byte 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return 0x80 + i;
    return -1;
}

const char kUtf8Bom[] = "\xEF\xBB\xBF";

}  // namespace

bool FitsWindows1252(const QString& text) {
    for (QChar ch : text)
        if (byteFor(ch.unicode()) < 0) return false;
    return true;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    // One byte gives one character, so the text has the same length as the input and each slot is
    // written exactly once.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    // A QChar is one UTF-16 unit. A character outside the BMP is a surrogate pair, and neither
    // unit has a byte, so it is written as two '?' bytes.
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (src[i] < 0x80) {  // most of every file
            dst[i] = static_cast<char>(src[i]);
            continue;
        }
        int b = byteFor(src[i]);
        dst[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

QString DecodeFileText(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return DecodeWindows1252(bytes);
}

QByteArray EncodeFileText(const QString& text) {
    // The choice covers the whole text: one character without a byte turns the entire file into
    // UTF-8.
    if (FitsWindows1252(text)) return EncodeWindows1252(text);
    return QByteArray(kUtf8Bom) + text.toUtf8();
}

}  // namespace dw
