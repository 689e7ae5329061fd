#include "EventFile.h"

#include "FlatXml.h"
#include "MessageSink.h"
#include "TextCodec.h"

namespace dw {

namespace {

const QString kRoot = QStringLiteral("<Datewright_Events>");
const QString kVersionPath = QStringLiteral("<Datewright_Events><Version>");
const QString kEventPath = QStringLiteral("<Datewright_Events><Event>");
const QString kVersion = QStringLiteral("2.00");

// Makes one event of the lines read under an <Event> element. A field is the
// first line whose path names it, letter case ignored; missing ones are empty.
void closeEvent(const QStringList& buffer, std::vector<TEventRec>& events) {
    if (buffer.isEmpty()) return;
    static const std::array<QString, 15> paths = [] {
        std::array<QString, 15> p;
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = kEventPath + QLatin1Char('<') + QLatin1String(EventFields()[i].element) +
                   QLatin1Char('>');
        return p;
    }();
    TEventRec e;
    for (size_t i = 0; i < paths.size(); ++i)
        e.*EventFields()[i].field = FlatXml::lookup(buffer, paths[i], Qt::CaseInsensitive);
    events.push_back(std::move(e));
}

}  // namespace

QString EventFileText(const std::vector<TEventRec>& events) {
    const QLatin1String crlf("\r\n");
    QString text;
    text += QLatin1String("<?xml version=\"1.0\"?>") + crlf;
    text += kRoot + crlf;
    text += QLatin1String("  <Version>") + kVersion + QLatin1String("</Version>") + crlf;
    for (const TEventRec& e : events) {
        text += QLatin1String("  <Event>") + crlf;
        for (const EventField& f : EventFields()) {
            const QLatin1String element(f.element);
            text += QLatin1String("    <") + element + QLatin1Char('>');
            text += EncodeXmlEntities(e.*f.field);
            text += QLatin1String("</") + element + QLatin1Char('>') + crlf;
        }
        text += QLatin1String("  </Event>") + crlf;
    }
    text += QLatin1String("</Datewright_Events>") + crlf;
    return text;
}

QByteArray EventFileBytes(const std::vector<TEventRec>& events) {
    return EncodeFileText(EventFileText(events));
}

bool WriteEventFile(const QString& path, const std::vector<TEventRec>& events, MessageSink& sink) {
    if (WriteFileAtomically(path, EventFileBytes(events))) return true;
    sink.error(QStringLiteral("Error creating ") + path);
    return false;
}

EventFileStatus ParseEventFileLines(const QStringList& lines, std::vector<TEventRec>& events) {
    events.clear();
    bool found = false;
    if (FlatXml::lookup(lines, kVersionPath, Qt::CaseSensitive, &found) != kVersion || !found)
        return EventFileStatus::WrongVersion;
    QStringList buffer;
    for (const QString& line : lines) {
        if (!line.startsWith(kEventPath)) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq == kEventPath.size()) {
            closeEvent(buffer, events);
            buffer.clear();
        } else {
            buffer << line;
        }
    }
    closeEvent(buffer, events);
    return EventFileStatus::Ok;
}

EventFileStatus ReadEventFile(const QString& path, std::vector<TEventRec>& events) {
    events.clear();
    QStringList lines;
    if (!FlatXml::read(path, lines)) return EventFileStatus::Unreadable;
    return ParseEventFileLines(lines, events);
}

QString EventFileMessage(EventFileStatus status, const QString& path, EventFileReader reader) {
    const bool calendar = reader == EventFileReader::Calendar;
    switch (status) {
        case EventFileStatus::Ok:
            return QString();
        case EventFileStatus::Unreadable:
            return (calendar ? QStringLiteral("Error loading event file: ")
                             : QStringLiteral("Error loading ")) +
                   path;
        case EventFileStatus::WrongVersion:
            return calendar ? QStringLiteral("Unknown version found in event file: ") + path
                            : QStringLiteral("File format not recognized");
    }
    return QString();
}

bool ReadEventFileReporting(const QString& path, std::vector<TEventRec>& events,
                            EventFileReader reader, MessageSink& sink) {
    const EventFileStatus status = ReadEventFile(path, events);
    if (status == EventFileStatus::Ok) return true;
    sink.error(EventFileMessage(status, path, reader));
    return false;
}

}  // namespace dw
