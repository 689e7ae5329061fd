#pragma once

#include <QByteArray>
#include <QString>

#include "core/FileAccess.h"

namespace dw {

// Calendar, event and language files are single-byte Windows-1252 text, so
// that files made on Windows open unchanged. A text holding characters that
// Windows-1252 cannot represent is written as UTF-8 behind a byte-order mark
// instead of losing them; readers recognise the mark.

// True when every character of `text` has a Windows-1252 byte.
bool FitsWindows1252(const QString& text);

// Windows-1252 bytes to text. The five bytes the code page leaves undefined
// map to the control characters of the same number, as Windows does, so every
// byte survives a read and a write.
QString DecodeWindows1252(const QByteArray& bytes);

// Text to Windows-1252 bytes; characters without a byte become "?". Callers
// that must not lose characters use EncodeFileText.
QByteArray EncodeWindows1252(const QString& text);

// File bytes to text: UTF-8 when the bytes start with the UTF-8 byte-order
// mark, Windows-1252 otherwise.
QString DecodeFileText(const QByteArray& bytes);

// Text to file bytes: Windows-1252 when the text fits, otherwise the UTF-8
// byte-order mark followed by UTF-8.
QByteArray EncodeFileText(const QString& text);

}  // namespace dw
