/*
 * Holds the event files that calendars read, plus the current list of events the last selection
 * names, and answers which of those events occur on a day. SelectEventFiles resolves each name,
 * and LoadEventFile finds it already held (by name or disk identity) or reads it. AddEventFile
 * then appends pointers to its entries to current_, which is ranked afterwards. EventsOn tests
 * each listed entry's rule through the shared AstronomyCache and writes Count and computed times
 * into the cached records. DropChangedFiles empties current_, so a new SelectEventFiles must
 * follow it.
 */
#include "events/EventCache.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "events/EventFile.h"

namespace dw {

EventCache::EventCache(const AppSettings& settings, MessageSink& sink, const QLocale& locale)
    : settings_(settings), sink_(sink), collator_(EventCaptionCollator(locale)) {}

EventCache::~EventCache() = default;

int EventCache::compare(const TEventRec& a, const TEventRec& b) const {
    return CompareEvents(a, b, collator_);
}

bool EventCache::SelectEventFiles(const QString& eventFiles) {
    // Cleared first, so a blank or failing list leaves no events from an earlier selection.
    current_.clear();
    if (TrimBlanks(eventFiles).isEmpty()) return false;
    QStringList pieces = eventFiles.split(QLatin1Char('|'));
    if (pieces.size() > kMaxListedFiles) {
        // Reports only when this text differs from the last list reported as cut, so the same
        // over-long list is not reported on every selection.
        if (eventFiles != lastCutList_) {
            lastCutList_ = eventFiles;
            sink_.error(QCoreApplication::translate(
                            "Events",
                            "The list of event files names %1 files; only the first %2 "
                            "are read (the list begins %3)")
                            .arg(QString::number(pieces.size()), QString::number(kMaxListedFiles),
                                 pieces.front().left(200)));
        }
        // For example, a list of 130 names keeps the first 100.
        pieces.resize(kMaxListedFiles);
    }
    // Stops at the first unreadable file, leaving current_ with the earlier files' events,
    // unsorted.
    for (const QString& piece : pieces)
        if (!AddEventFile(piece)) return false;
    // A stable sort: the order of equal events stays the file order, and the
    // comparison (by clock time only between different time texts) need not
    // be a strict ordering for it to stay safe.
    std::stable_sort(current_.begin(), current_.end(), [this](const Entry* a, const Entry* b) {
        return compare(a->record, b->record) < 0;
    });
    return true;
}

QString EventCache::DefaultEventFolder() const {
    if (!settings_.efolder.isEmpty()) return settings_.efolder;
    return DocumentsFolder() + QStringLiteral("Datewright/Events/");
}

QString EventCache::ResolveEventFileName(const QString& name) const {
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return BesideCalendar(name, calendarFolder_);
    return DefaultEventFolder() + name;
}

bool EventCache::AddEventFile(const QString& name) {
    const int position = LoadEventFile(ResolveEventFileName(name));
    if (position < 0) return false;
    // Each File sits behind a unique_ptr, so these entry pointers stay valid when files_ grows.
    // They stay valid until the file is dropped or cleared, which is why both of those empty
    // current_.
    for (Entry& entry : files_[position]->entries) current_.push_back(&entry);
    return true;
}

int EventCache::LoadEventFile(const QString& resolvedName) {
    // A case-insensitive name match is tried before asking the disk for the file's identity.
    for (size_t i = 0; i < files_.size(); ++i)
        if (files_[i]->name.compare(resolvedName, Qt::CaseInsensitive) == 0) {
            files_[i]->named = true;
            return static_cast<int>(i);
        }
    FileVersion version;
    const bool identified = CurrentFileVersion(resolvedName, version);
    // Only files whose version could be read are matched by device and inode, so two unidentified
    // files are never taken for one.
    if (identified) {
        for (size_t i = 0; i < files_.size(); ++i)
            if (files_[i]->identified && files_[i]->version.device == version.device &&
                files_[i]->version.inode == version.inode) {
                files_[i]->named = true;
                return static_cast<int>(i);
            }
    }
    std::vector<TEventRec> events;
    // Counts every read attempt, failed reads included.
    ++reads_;
    if (!ReadEventFileReporting(resolvedName, events, EventFileReader::Calendar, sink_)) return -1;
    auto file = std::make_unique<File>();
    file->name = resolvedName;
    file->identified = identified;
    file->version = version;
    file->named = true;
    file->entries.reserve(events.size());
    for (TEventRec& e : events) {
        Entry entry{std::move(e), {}};
        // The rule is read once per record and reused by every query.
        entry.rule = EventRule::Read(entry.record);
        file->entries.push_back(std::move(entry));
    }
    files_.push_back(std::move(file));
    return static_cast<int>(files_.size() - 1);
}

void EventCache::ClearEventCache() {
    current_.clear();
    files_.clear();
}

int EventCache::DropChangedFiles() {
    current_.clear();
    // Without any list since the last call nothing tells which files the
    // calendar names: only changes on disk count then.
    const bool anyNamed =
        std::any_of(files_.begin(), files_.end(), [](const auto& file) { return file->named; });
    const std::size_t before = files_.size();
    // A file is dropped when some file is named and this one is not. It is also dropped when it
    // has no known version, its version cannot be read now, or its version differs. For example,
    // if A is named and B is unnamed and unchanged, only B goes.
    std::erase_if(files_, [anyNamed](const std::unique_ptr<File>& file) {
        if (anyNamed && !file->named) return true;
        FileVersion now;
        return !file->identified || !CurrentFileVersion(file->name, now) || !(now == file->version);
    });
    // Named marks are reset, so the next call sees only the names given after this one.
    for (const auto& file : files_) file->named = false;
    return static_cast<int>(before - files_.size());
}

std::vector<const TEventRec*> EventCache::EventsOn(DaySerial date) {
    std::vector<const TEventRec*> result;
    bool rewritten = false;
    for (Entry* entry : current_) {
        const Occurrence o = TestOccurrence(entry->rule, date, settings_.timezone, astronomy_);
        TEventRec& record = entry->record;
        // Timed season and moon events take their times from the computed moment, even on days
        // they do not occur. Any rewrite sets the flag that re-ranks the result, because
        // CompareEvents may weigh the time texts.
        if (o.hasMoment && entry->rule.timed) {
            record.StartTime = MomentTimeText(o.moment);
            record.StopTime = record.StartTime;
            rewritten = true;
        }
        if (!o.occurs) continue;
        // Count is overwritten on each query, so it belongs to the last query that listed the
        // record.
        record.Count = o.count;
        result.push_back(&record);
    }
    if (rewritten)
        std::stable_sort(
            result.begin(), result.end(),
            [this](const TEventRec* a, const TEventRec* b) { return compare(*a, *b) < 0; });
    return result;
}

const QString& EventCache::fileName(int position) const {
    // at() throws std::out_of_range for a position outside the held files.
    return files_.at(position)->name;
}

std::vector<const TEventRec*> EventCache::fileEvents(int position) const {
    std::vector<const TEventRec*> out;
    for (const Entry& entry : files_.at(position)->entries) out.push_back(&entry.record);
    return out;
}

std::vector<const TEventRec*> EventCache::currentEventList() const {
    std::vector<const TEventRec*> out;
    out.reserve(current_.size());
    for (const Entry* entry : current_) out.push_back(&entry->record);
    return out;
}

}  // namespace dw
