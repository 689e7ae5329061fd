#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "events/EventRecord.h"

namespace dw {

class MessageSink;

// Event files (".ev2"): a small XML document of fixed shape,
//   <?xml version="1.0"?>
//   <Datewright_Events>
//     <Version>2.00</Version>
//     <Event>
//       <Name>...</Name> ... all fifteen fields ... <Image>...</Image>
//     </Event>
//   </Datewright_Events>
// every line ending in CR LF, stored as Windows-1252 (UTF-8 behind a
// byte-order mark when a text needs characters Windows-1252 lacks).

// The whole file text for `events`, in their order.
QString EventFileText(const std::vector<TEventRec>& events);
// The file bytes for `events`.
QByteArray EventFileBytes(const std::vector<TEventRec>& events);

// Replaces `path` with the event file for `events`. On failure reports
// "Error creating " + path (the reason as detail) and leaves any old file as
// it was.
bool WriteEventFile(const QString& path, const std::vector<TEventRec>& events, MessageSink& sink);
// The same for `count` events that `eventAt` makes one at a time, so that a
// long list never exists as one text or as a list of records. Each event is
// made twice (once to choose the encoding, once to write) unless the caller
// knows whether every text fits Windows-1252 (`fitsWindows1252`).
bool WriteEventFile(const QString& path, size_t count,
                    const std::function<TEventRec(size_t)>& eventAt, MessageSink& sink,
                    std::optional<bool> fitsWindows1252 = {});

enum class EventFileStatus {
    Ok,            // read; the events are the file's
    Unreadable,    // missing, unreadable or empty file
    WrongVersion,  // not an event file of version "2.00"
};

// The events of the flat XML lines of an event file, in file order, or
// WrongVersion when the lines carry no version "2.00" (then `events` is left
// empty). Field values are taken as they stand.
EventFileStatus ParseEventFileLines(const QStringList& lines, std::vector<TEventRec>& events);

// Reads an event file. `events` is cleared first and stays empty unless the
// status is Ok; for an unreadable file `problem` (when given) says why.
EventFileStatus ReadEventFile(const QString& path, std::vector<TEventRec>& events,
                              QString* problem = nullptr);

// Who reads: calendars report problems in their own words, the events editor
// in its own.
enum class EventFileReader { Calendar, Editor };

// The message for a failed read of `path`, or the empty text for Ok.
QString EventFileMessage(EventFileStatus status, const QString& path, EventFileReader reader);

// Reads an event file and reports a failure as `reader` does, with the
// reason an unreadable file gives as the message's detail.
bool ReadEventFileReporting(const QString& path, std::vector<TEventRec>& events,
                            EventFileReader reader, MessageSink& sink);

}  // namespace dw
