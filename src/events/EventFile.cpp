/*
 * Writes event records as the fixed-shape XML text of an event file, and reads them back from flat
 * XML lines. The writers emit a header, then one Event element per record with every field in
 * EventFields order, then a footer. WriteEventFile picks Windows-1252 or UTF-8 for the whole file
 * first and then streams the text to it in chunks. The readers feed each line, from a list or
 * straight from FlatXml::parse, to one EventLineReader and then call finish, which closes the last
 * event and checks the version.
 */
#include "events/EventFile.h"

#include <QCoreApplication>

#include "core/FileAccess.h"
#include "core/FlatXml.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"

namespace dw {

namespace {

const QString kRoot = QStringLiteral("<Datewright_Events>");
const QString kVersionPath = QStringLiteral("<Datewright_Events><Version>");
const QString kEventPath = QStringLiteral("<Datewright_Events><Event>");
const QString kVersion = QStringLiteral("2.00");

// Reads the lines of an event file one at a time. An <Event> element's
// lines make one event: each field is the first line whose path names it,
// letter case ignored; missing ones are empty. An element without field
// lines makes none. The version is the first line of its path.
class EventLineReader {
  public:
    explicit EventLineReader(std::vector<TEventRec>& events) : events_(events) {}

    void feed(QStringView line) {
        // The name is everything before the first '='; a line without one is all name and gives an
        // empty value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QStringView name = eq < 0 ? line : line.left(eq);
        // Only the first version line counts, and its path must match letter case too, unlike the
        // field paths below.
        if (!versionFound_ && name.compare(kVersionPath, Qt::CaseSensitive) == 0) {
            versionFound_ = true;
            version_ = eq < 0 ? QString() : line.mid(eq + 1).toString();
        }
        if (!line.startsWith(kEventPath)) return;
        // A line whose name is exactly the event path ends the event gathered so far; the next
        // field line starts a new one.
        if (eq == kEventPath.size()) {
            close();
            return;
        }
        // Any other line under the event path opens an event, even when it names none of the
        // fifteen fields.
        open_ = true;
        for (size_t i = 0; i < fieldPaths().size(); ++i) {
            const QString& path = fieldPaths()[i];
            // A field already taken is skipped, so a repeated field line keeps the first value;
            // the size test rejects most paths before the case-blind comparison.
            if (taken_[i] || name.size() != path.size() ||
                name.compare(path, Qt::CaseInsensitive) != 0)
                continue;
            current_.*EventFields()[i].field = eq < 0 ? QString() : line.mid(eq + 1).toString();
            taken_[i] = true;
            break;
        }
    }

    // Ends the file: the last event is made, and the events are dropped
    // again when the file is of another version.
    EventFileStatus finish() {
        close();
        // The version text must equal "2.00" exactly: "2.0" or a missing version line drops every
        // event read.
        if (!versionFound_ || version_ != kVersion) {
            events_.clear();
            return EventFileStatus::WrongVersion;
        }
        return EventFileStatus::Ok;
    }

  private:
    // Built once, with index i paired with EventFields()[i], e.g.
    // "<Datewright_Events><Event><Name>" for index 0.
    static const std::array<QString, 15>& fieldPaths() {
        static const std::array<QString, 15> paths = [] {
            std::array<QString, 15> p;
            for (size_t i = 0; i < p.size(); ++i)
                p[i] = kEventPath + QLatin1Char('<') + QLatin1String(EventFields()[i].element) +
                       QLatin1Char('>');
            return p;
        }();
        return paths;
    }

    void close() {
        // Only an opened event is kept, so an Event element with no field lines adds nothing; the
        // reset readies the next event.
        if (open_) events_.push_back(std::move(current_));
        current_ = TEventRec();
        taken_ = {};
        open_ = false;
    }

    std::vector<TEventRec>& events_;
    TEventRec current_;
    std::array<bool, 15> taken_{};
    bool open_ = false;
    bool versionFound_ = false;
    QString version_;
};

}  // namespace

namespace {

const QLatin1String kLineEnd("\r\n");

void appendHeader(QString& text) {
    text += QLatin1String("<?xml version=\"1.0\"?>") + kLineEnd;
    text += kRoot + kLineEnd;
    text += QLatin1String("  <Version>") + kVersion + QLatin1String("</Version>") + kLineEnd;
}

void appendFooter(QString& text) {
    text += QLatin1String("</Datewright_Events>") + kLineEnd;
}

// Piece by piece into `text`: no text of its own per line.
void appendEvent(QString& text, const TEventRec& e) {
    text += QLatin1String("  <Event>\r\n");
    for (const EventField& f : EventFields()) {
        const QLatin1String element(f.element);
        text += QLatin1String("    <");
        text += element;
        text += QLatin1Char('>');
        AppendXmlEntities(text, e.*f.field);
        text += QLatin1String("</");
        text += element;
        text += QLatin1String(">\r\n");
    }
    text += QLatin1String("  </Event>\r\n");
}

bool fitsFile(const TEventRec& e) {
    for (const EventField& f : EventFields())
        if (!FitsWindows1252(e.*f.field)) return false;
    return true;
}

}  // namespace

QString EventFileText(const std::vector<TEventRec>& events) {
    QString text;
    appendHeader(text);
    for (const TEventRec& e : events) appendEvent(text, e);
    appendFooter(text);
    return text;
}

QByteArray EventFileBytes(const std::vector<TEventRec>& events) {
    return EncodeFileText(EventFileText(events));
}

bool WriteEventFile(const QString& path, const std::vector<TEventRec>& events, MessageSink& sink) {
    // The lambda returns a copy of each record, since the streaming overload takes events by
    // value.
    return WriteEventFile(
        path, events.size(), [&](size_t i) { return events[i]; }, sink);
}

bool WriteEventFile(const QString& path, size_t count,
                    const std::function<TEventRec(size_t)>& eventAt, MessageSink& sink,
                    std::optional<bool> fitsWindows1252) {
    // The encoding is chosen for the whole file before it is written, as
    // EncodeFileText would choose it for the whole text.
    bool utf8 = fitsWindows1252 ? !*fitsWindows1252 : false;
    // Without the caller's answer, events are made one by one until the first that does not fit
    // Windows-1252; once one fails, the whole file is UTF-8.
    for (size_t i = 0; i < count && !utf8 && !fitsWindows1252; ++i) utf8 = !fitsFile(eventAt(i));
    QString problem;
    OutputFile file(path);
    bool written = file.open(&problem);
    QString pending;
    auto flush = [&](bool last) {
        // Nothing is written after a failure; otherwise text waits until 256K UTF-16 units pile
        // up, or until the last call writes the rest.
        if (!written || (!last && pending.size() < 256 * 1024)) return;
        const QByteArray bytes = utf8 ? pending.toUtf8() : EncodeWindows1252(pending);
        if (file.device().write(bytes) != bytes.size()) {
            problem = file.device().errorString();
            written = false;
        }
        pending.truncate(0);
    };
    // The UTF-8 byte-order mark goes first, before the header; if writing it fails, nothing after
    // it is written.
    if (written && utf8) written = file.device().write("\xEF\xBB\xBF", 3) == 3;
    appendHeader(pending);
    // Events stop being made once a write has failed; the footer is still appended, but flush then
    // writes nothing.
    for (size_t i = 0; i < count && written; ++i) {
        appendEvent(pending, eventAt(i));
        flush(false);
    }
    appendFooter(pending);
    flush(true);
    // Commit runs only after every write has succeeded; `problem` holds the reason from opening,
    // writing or committing, whichever failed.
    if (written && file.commit(&problem)) return true;
    sink.errorWithDetail(QCoreApplication::translate("Events", "Error creating %1").arg(path),
                         problem);
    return false;
}

EventFileStatus ParseEventFileLines(const QStringList& lines, std::vector<TEventRec>& events) {
    // Cleared so the reader appends to an empty list and finish can empty it again on a wrong
    // version.
    events.clear();
    EventLineReader reader(events);
    for (const QString& line : lines) reader.feed(line);
    return reader.finish();
}

EventFileStatus ReadEventFile(const QString& path, std::vector<TEventRec>& events,
                              QString* problem) {
    events.clear();
    QString text;
    // An unreadable file returns before any line is fed, leaving `events` empty.
    if (!FlatXml::readText(path, text, problem)) return EventFileStatus::Unreadable;
    // The lines go straight into events, never held as a list.
    EventLineReader reader(events);
    FlatXml::parse(text, [&](QStringView line) { reader.feed(line); });
    return reader.finish();
}

QString EventFileMessage(EventFileStatus status, const QString& path, EventFileReader reader) {
    const bool calendar = reader == EventFileReader::Calendar;
    switch (status) {
        case EventFileStatus::Ok:
            return QString();
        case EventFileStatus::Unreadable:
            return (calendar ? QCoreApplication::translate("Events", "Error loading event file: %1")
                             : QCoreApplication::translate("Events", "Error loading %1"))
                .arg(path);
        case EventFileStatus::WrongVersion:
            // The editor's wording leaves out the path for a wrong version; the calendar's names
            // it.
            return calendar ? QCoreApplication::translate("Events",
                                                          "Unknown version found in event file: %1")
                                  .arg(path)
                            : QCoreApplication::translate("Events", "File format not recognized");
    }
    return QString();
}

bool ReadEventFileReporting(const QString& path, std::vector<TEventRec>& events,
                            EventFileReader reader, MessageSink& sink) {
    QString problem;
    const EventFileStatus status = ReadEventFile(path, events, &problem);
    if (status == EventFileStatus::Ok) return true;
    // Only an unreadable file has a reason; a wrong version reports the message alone.
    sink.errorWithDetail(EventFileMessage(status, path, reader),
                         status == EventFileStatus::Unreadable ? problem : QString());
    return false;
}

}  // namespace dw
