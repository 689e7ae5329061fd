#pragma once

#include <QString>
#include <QStringList>

#include "document/Document.h"

namespace dw {

class MessageSink;

// Calendar files (".dw2") hold a document as XML, one element per line,
// indented two blanks per level, every line ended by CR LF:
//
//   <?xml version="1.0"?>
//   <Datewright>
//     <Version>2.00</Version>
//     <Script>
//       <Text>
//         <Caption>Hello &amp; welcome</Caption>
//         ...
//       </Text>
//     </Script>
//   </Datewright>
//
// Only parameter values are escaped (&lt; &gt; &amp;). The item records'
// disabled, xlabel and remark are not stored; reading rebuilds them.

// The only version this program reads (and the one it writes).
inline constexpr QLatin1String kCalendarFileVersion("2.00");

// Reading keeps at most this many characters of a line after the section's
// prefix, and of a value.
inline constexpr int kMaxCalendarLineLength = 9999;

// The whole file text of `doc`, before encoding.
QString CalendarFileText(const CalendarDocument& doc);

// Writes `doc` to `path`, replacing the file only once it is completely
// written (Windows-1252, or UTF-8 behind a byte-order mark when the document
// holds characters Windows-1252 lacks). On failure shows
// "Error creating " + path and answers false; the document is never changed.
bool SaveCalendar(const CalendarDocument& doc, const QString& path, MessageSink& sink);

// Reads `path` into `doc`. On failure shows "Error opening " + path,
// "Invalid file format for " + path or "Unknown file version found: " +
// version, answers false and leaves `doc` as it was.
bool LoadCalendar(CalendarDocument& doc, const QString& path, MessageSink& sink);

// The part of LoadCalendar after the file has been read: builds the document
// from the lines FlatXml produced. `path` only names the file in messages.
bool CalendarFromLines(const QStringList& lines, const QString& path, CalendarDocument& doc,
                       MessageSink& sink);

}  // namespace dw
