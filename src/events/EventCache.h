#pragma once

#include <QCollator>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Dates.h"
#include "core/FileAccess.h"
#include "events/AstronomyCache.h"
#include "events/EventRecord.h"
#include "events/Occurrences.h"

namespace dw {

struct AppSettings;
class MessageSink;

// The event files calendars have read, and the current event list that
// occurrence queries run on.
//
// The cache owns every record it read; a file is read once and kept, also
// when it changes on disk, until DropChangedFiles finds it changed (or no
// longer named) or ClearEventCache empties the cache: every query between
// two such calls sees the same events. The current event list
// holds the events of the files selected last, ranked with CompareEvents.
// Queries hand out pointers to the cached records: callers borrow them and
// read their fields (Count and, for timed seasons and moon phases, the
// times belong to the last query that listed them) before the next query.
//
// Reads `settings` on every call (efolder when resolving names, timezone
// for astronomical moments) and reports failed reads to `sink`.
class EventCache {
  public:
    EventCache(const AppSettings& settings, MessageSink& sink, const QLocale& locale = QLocale());
    ~EventCache();
    EventCache(const EventCache&) = delete;
    EventCache& operator=(const EventCache&) = delete;

    // The most names one list reads; the names beyond are not read, with a
    // message saying so.
    static constexpr int kMaxListedFiles = 100;

    // Makes the current event list the events of the "|"-separated file
    // names, ranked. False (the list then holds the events of the names
    // before the failing one, unranked) when a file cannot be read or the
    // text is blank. A list of more than kMaxListedFiles names is cut there,
    // reported once for each list text.
    bool SelectEventFiles(const QString& eventFiles);
    // Appends the events of one file name to the current event list, the
    // default event folder put in front of a name without a folder.
    bool AddEventFile(const QString& name);
    // The position of a resolved file name in the cache, reading the file
    // when it is not there yet; -1, after reporting, when it cannot be read.
    // A file is known by its name (ignoring letter case) and by its
    // identity on disk (device and inode), so one file under many names
    // (relative paths, links) is read and held once.
    int LoadEventFile(const QString& resolvedName);
    // Forgets every file, record and the current event list.
    void ClearEventCache();
    // Forgets the files that changed on disk since they were read (their
    // identity, size or modification time differ) or are gone, and, when
    // a list has named any file since the last call, the files no list has
    // named since: what the calendar no longer names. The other files stay
    // read. The current event list is emptied (the next SelectEventFiles
    // makes it again). Returns how many files were forgotten.
    int DropChangedFiles();

    // The events of the current list that occur on `date`, in list order
    // (re-ranked when the query rewrote the times of a season or moon event),
    // each with Count set.
    std::vector<const TEventRec*> EventsOn(DaySerial date);

    // The folder put in front of file names without one: efolder, or the
    // Documents folder's "Datewright/Events/" when efolder is empty.
    QString DefaultEventFolder() const;
    // A file name as AddEventFile reads it: a name with a folder part is
    // used as given, relative to the working folder or, when nothing is
    // there, to the calendar's folder (see BesideCalendar).
    QString ResolveEventFileName(const QString& name) const;
    // The folder of the calendar whose event files are read next; empty for
    // a calendar never saved.
    void setCalendarFolder(const QString& folder) { calendarFolder_ = folder; }

    // What is held, for callers that list or check it.
    int fileCount() const { return static_cast<int>(files_.size()); }
    const QString& fileName(int position) const;
    std::vector<const TEventRec*> fileEvents(int position) const;
    std::vector<const TEventRec*> currentEventList() const;
    // How many files were read since the cache was made.
    int readCount() const { return reads_; }

  private:
    struct Entry {
        TEventRec record;
        EventRule rule;  // the record's fields read once; records never change them
    };
    struct File {
        QString name;
        std::vector<Entry> entries;
        bool identified = false;  // the version is known
        FileVersion version;      // as the file was when it was read
        bool named = false;       // named by a list since the last DropChangedFiles
    };

    int compare(const TEventRec& a, const TEventRec& b) const;

    const AppSettings& settings_;
    MessageSink& sink_;
    QCollator collator_;
    std::vector<std::unique_ptr<File>> files_;
    std::vector<Entry*> current_;
    int reads_ = 0;
    QString lastCutList_;
    QString calendarFolder_;  // the last list reported as cut, said once
    AstronomyCache astronomy_;
};

}  // namespace dw
