/*
 * Converts between the program's event records and iCalendar text through libical, in both
 * directions. For export, WriteICalendar drives an ICalendarWriter: it writes the VCALENDAR head,
 * then one VEVENT with an RRULE for each event whose rule ExactRule can state exactly, or one
 * VEVENT per occurrence in the range otherwise, then the tail, all through a write callback. For
 * import, ImportICalendarBytes checks the raw text, parses it with Parse, and refuses parse errors
 * and time-zone rules that expand without bound. It then collects occurrences changed one by one
 * under their UID and has one VEventReader turn each VEVENT into an exact event row or single-date
 * rows. A row limit and a step budget are shared across the whole file, and both directions run
 * inside a LibicalScope, which puts libical's global error state back when it ends.
 */
#include "events/ICalendar.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/Version.h"
#include "events/AstronomyCache.h"
#include "events/EventDisplay.h"
#include "events/Occurrences.h"
#include "events/Recurrence.h"

namespace dw {
namespace {

// Who wrote the file, as iCalendar names it.
const char* const kProductId = "-//Datewright//" DW_PROGRAM_NAME_AND_VERSION "//EN";

// libical keeps an error number and a switch that makes errors abort in
// globals. Every use here runs with errors not fatal and leaves the error
// number as clear as it found it.
class LibicalScope {
  public:
    // Saves the fatal-errors switch as it was so the destructor can restore it, then clears the
    // error number so an error left from earlier code is not taken for one of this scope's.
    LibicalScope() : fatal_(icalerror_get_errors_are_fatal()) {
        icalerror_set_errors_are_fatal(0);
        icalerror_clear_errno();
    }
    // Undoes the constructor in reverse order: the error number this scope's calls may have set is
    // cleared, then the switch gets the value saved at construction.
    ~LibicalScope() {
        icalerror_clear_errno();
        icalerror_set_errors_are_fatal(fatal_);
    }
    // Copying is refused: each copy's destructor would restore the switch again, possibly after
    // another scope has changed it.
    LibicalScope(const LibicalScope&) = delete;
    LibicalScope& operator=(const LibicalScope&) = delete;

  private:
    // The fatal-errors switch as found at construction, restored by the destructor.
    int fatal_;
};

// The deleters let unique_ptr release libical objects with libical's own free functions, so each
// early return in the code below frees what was made.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;
struct IteratorFree {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using IteratorPtr = std::unique_ptr<icalrecur_iterator, IteratorFree>;
// Strings from libical's _r functions belong to the caller and go back through
// icalmemory_free_buffer, not through free or delete.
struct BufferFree {
    void operator()(char* p) const { icalmemory_free_buffer(p); }
};
using BufferPtr = std::unique_ptr<char, BufferFree>;

// The program's own range of event dates. On export, an UNTIL is written only when the rule stops
// before the last one. On import, dates outside the range are counted in outsideYears and left
// out.
const DaySerial kFirstEventDate = EncodeDate(1600, 1, 1);
const DaySerial kLastEventDate = EncodeDate(3999, 12, 31);

// English month names, indexed by month - 1, written into the Month field of imported yearly rows.
const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Private property names that carry an event's color and image through a file. The import matches
// them with letter case ignored.
constexpr const char* kColorProperty = "X-DATEWRIGHT-COLOR";
constexpr const char* kImageProperty = "X-DATEWRIGHT-IMAGE";

// The number of values in one of libical's BY arrays.
template <size_t N>
int Count(const short (&values)[N]) {
    // Counts entries up to libical's end marker. An array filled to its size without a marker
    // gives N.
    int n = 0;
    while (n < static_cast<int>(N) && values[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
    return n;
}

template <size_t N>
void SetOne(short (&values)[N], short value) {
    // Leaves exactly one value in the array by putting the end marker right after it, so N must be
    // at least 2.
    values[0] = value;
    values[1] = ICAL_RECURRENCE_ARRAY_MAX;
}

// libical's BYDAY value: the weekday (1 Sunday ... 7 Saturday) and its
// position in the month (0 for every one, -1 for the last).
short EncodeDay(int weekday, int position) {
    // Worked values: the last Friday (6, -1) gives -(1*8+6) = -14, the second Monday (2, 2) gives
    // 18, and every Tuesday (3, 0) gives 3.
    const int v = std::abs(position) * 8 + weekday;
    return static_cast<short>(position < 0 ? -v : v);
}

icaltimetype DateValue(DaySerial date) {
    const YMD ymd = DecodeDate(date);
    // Starting from libical's null time leaves every time field zero and no zone set, so only the
    // date and the is_date flag carry meaning.
    icaltimetype t = icaltime_null_time();
    t.year = ymd.year;
    t.month = ymd.month;
    t.day = ymd.day;
    t.is_date = 1;
    return t;
}

// A floating local time: no zone, as the times of event files.
icaltimetype FloatingValue(DaySerial date, int seconds) {
    // Callers pass seconds within one day. For example, 45296 seconds gives hour 45296/3600 = 12,
    // minute 754 % 60 = 34 and second 56, which is 12:34:56.
    icaltimetype t = DateValue(date);
    t.is_date = 0;
    t.hour = seconds / 3600;
    t.minute = seconds / 60 % 60;
    t.second = seconds % 60;
    return t;
}

bool SerialOf(const icaltimetype& t, DaySerial& date) {
    // Refuses years outside 1-9999 and impossible dates such as 31 April before EncodeDate sees
    // them. `date` is left untouched when false is returned.
    if (t.year < 1 || t.year > 9999 || !IsValidDate(t.year, t.month, t.day)) return false;
    date = EncodeDate(t.year, t.month, t.day);
    return true;
}

// ---------------------------------------------------------------------------
// Export

// The occurrence number shows in the caption ("#", "$"): every occurrence
// needs a caption of its own.
bool CaptionCountsOccurrences(const TEventRec& event) {
    // Renders the caption at day 0 as the first and as the second occurrence. If the two differ, a
    // single SUMMARY cannot stand for the whole series, so ExactRule expands such an event into
    // single dates.
    TEventRec first = event, second = event;
    first.Count = 1;
    second.Count = 2;
    return EventDisplayTexts(first, 0).caption != EventDisplayTexts(second, 0).caption;
}

int ClockSeconds(const QString& timeText) {
    // Any minute value outside 0..1439 is clamped into the day first. For example, 1500 becomes
    // 1439, which is 86340 seconds (23:59).
    return std::clamp(EventClockMinutes(timeText), 0, 24 * 60 - 1) * 60;
}

// Exact keeps the rule in one VEVENT or one row. Expand writes or reads every occurrence as a
// single date. Never means the rule has no occurrence, so nothing is written or added.
enum class Mapping { Exact, Expand, Never };

// The BYMONTHDAY or BYDAY part of a yearly or monthly rule.
bool SetRuleDay(const EventRule& rule, icalrecurrencetype& r) {
    using Form = EventRule::DayForm;
    // A day number becomes BYMONTHDAY=n (1-31), the last day becomes BYMONTHDAY=-1, and the two
    // weekday forms leave the switch to build a BYDAY.
    switch (rule.dayForm) {
        case Form::Number:
            if (rule.dayNumber < 1 || rule.dayNumber > 31) return false;
            SetOne(r.by_month_day, static_cast<short>(rule.dayNumber));
            return true;
        case Form::LastDay:
            SetOne(r.by_month_day, -1);
            return true;
        case Form::LastWeekday:
        case Form::OrdinalWeekday:
            break;
    }
    // One weekday only: the day test accepts every weekday Day names.
    if (rule.namedWeekday < 1 || rule.weekdayMask != 1 << (rule.namedWeekday - 1)) return false;
    // The last weekday keeps position -1. An ordinal weekday takes its position from the digit
    // '1'..'5' in firstChar; for example, '3' with namedWeekday 2 gives EncodeDay(2, 3) = 26, the
    // third Monday.
    int position = -1;
    if (rule.dayForm == Form::OrdinalWeekday) {
        if (rule.firstChar < u'1' || rule.firstChar > u'5') return false;
        position = rule.firstChar - u'0';
    }
    SetOne(r.by_day, EncodeDay(rule.namedWeekday, position));
    return true;
}

// The first occurrence of a yearly or monthly rule: the rule's day in each
// period from the first date on, as far as its pattern of leap years and
// month lengths can reach.
bool FirstInPeriods(const EventRule& rule, bool yearly, int timezone, AstronomyCache& astronomy,
                    DaySerial& first) {
    // Walks period by period from the start's year (yearly, always in rule.month) or from the
    // start's month (monthly) and returns the first rule day that TestOccurrence accepts. The
    // bound is 400 years times `every`, plus 13 periods, capped at 10000 years or 120000 months.
    // For example, a two-yearly rule gets 400*2+13 = 813 periods.
    const YMD start = DecodeDate(rule.start);
    const long long periods =
        std::min<long long>(400LL * rule.every * (yearly ? 1 : 12) + 13, yearly ? 10000 : 120000);
    for (long long p = 0; p < periods; ++p) {
        // Months counted from year 0. For example, a monthly rule starting in November 2024 at p =
        // 3 gives 2024*12 + 10 + 3 = 24301, which is year 2025, month 24301 % 12 + 1 = 2.
        const long long monthIndex = yearly ? (start.year + p) * 12LL + rule.month - 1
                                            : start.year * 12LL + start.month - 1 + p;
        const int year = static_cast<int>(monthIndex / 12),
                  month = static_cast<int>(monthIndex % 12) + 1;
        if (year > 9999) return false;
        const int day = RuleDayInMonth(rule, year, month);
        // A rule day that is no date in this month is passed over; the next period may still have
        // it.
        if (!IsValidDate(year, month, day)) continue;
        const DaySerial date = EncodeDate(year, month, day);
        // Dates rise with p, so the first date past the stop ends the search with no occurrence.
        // Dates before the start, which only the first period can give, are skipped by the test
        // below.
        if (date > rule.stop) return false;
        if (date >= rule.start && TestOccurrence(rule, date, timezone, astronomy).occurs) {
            first = date;
            return true;
        }
    }
    return false;
}

// The RRULE of an event whose rule one can say exactly, and its first
// occurrence (the VEVENT's DTSTART).
Mapping ExactRule(const TEventRec& event, const EventRule& rule, int timezone,
                  AstronomyCache& astronomy, icalrecurrencetype& r, DaySerial& first) {
    using Kind = EventRule::Kind;
    // A stop before the start leaves the event without any occurrence, and Never makes the caller
    // write nothing.
    if (rule.start > rule.stop) return Mapping::Never;
    // r is cleared before any return so its unused BY arrays hold only end markers. Callers read
    // it only on Exact.
    icalrecurrencetype_clear(&r);
    // INTERVAL is a short, so an `every` outside 1..SHRT_MAX cannot be written. An
    // occurrence-numbered caption needs a SUMMARY of its own per date.
    if (rule.every < 1 || rule.every > SHRT_MAX || CaptionCountsOccurrences(event))
        return Mapping::Expand;
    r.interval = static_cast<short>(rule.every);
    switch (rule.kind) {
        case Kind::Year:
        case Kind::Month: {
            const bool yearly = rule.kind == Kind::Year;
            // A day offset has no RRULE form here.
            if (rule.offset != 0) return Mapping::Expand;
            // A yearly rule without a valid month has no occurrence to write.
            if (yearly && (rule.month < 1 || rule.month > 12)) return Mapping::Never;
            if (!SetRuleDay(rule, r)) return Mapping::Expand;
            r.freq = yearly ? ICAL_YEARLY_RECURRENCE : ICAL_MONTHLY_RECURRENCE;
            if (yearly) SetOne(r.by_month, static_cast<short>(rule.month));
            // No accepted day before the stop or before year 9999 means no occurrence at all.
            if (!FirstInPeriods(rule, yearly, timezone, astronomy, first)) return Mapping::Never;
            break;
        }
        case Kind::Week: {
            // Each weekday counts its weeks from its first date on or after
            // the start: the weeks begin on the start's weekday.
            if ((rule.weekdayMask & 0x7f) == 0) return Mapping::Never;
            r.freq = ICAL_WEEKLY_RECURRENCE;
            // WKST is the start's weekday, so RRULE weeks line up with the program's weeks counted
            // from the start. The cast relies on DayOfWeek's 1 = Sunday numbering matching
            // libical's weekday enum.
            r.week_start = static_cast<icalrecurrencetype_weekday>(DayOfWeek(rule.start));
            // One BYDAY entry per set bit of the low seven, so at most 7 entries, followed by the
            // end marker.
            int n = 0;
            for (int weekday = 1; weekday <= 7; ++weekday)
                if (rule.weekdayMask & (1 << (weekday - 1))) r.by_day[n++] = EncodeDay(weekday, 0);
            r.by_day[n] = ICAL_RECURRENCE_ARRAY_MAX;
            // Steps forward from the start to its first chosen weekday. The mask test above
            // guarantees a hit within 7 days.
            first = rule.start;
            while (!(rule.weekdayMask & (1 << (DayOfWeek(first) - 1)))) ++first;
            break;
        }
        case Kind::Day:
            // A daily rule's first occurrence is its start.
            r.freq = ICAL_DAILY_RECURRENCE;
            first = rule.start;
            break;
        // Any other kind of rule has no RRULE form here and is written as single dates.
        default:
            return Mapping::Expand;
    }
    // The first occurrence can lie past the stop, for example a weekly rule whose only weekday
    // falls after a short range.
    if (first > rule.stop) return Mapping::Never;
    // A rule that runs to the program's last date gets no UNTIL. A timed rule's UNTIL is 23:59:59
    // floating on its stop day, so an occurrence at any time on that day still falls before it.
    if (rule.stop < kLastEventDate)
        r.until = rule.timed ? FloatingValue(rule.stop, 24 * 3600 - 1) : DateValue(rule.stop);
    return Mapping::Exact;
}

class ICalendarWriter {
  public:
    ICalendarWriter(int timezone, AstronomyCache& astronomy,
                    std::function<bool(const QByteArray&)> write)
        : timezone_(timezone), astronomy_(astronomy), write_(std::move(write)) {
        // The stamp is taken once, as the current UTC time, and every VEVENT of this writer
        // carries it as DTSTAMP.
        stamp_ =
            icaltime_from_timet_with_zone(std::time(nullptr), 0, icaltimezone_get_utc_timezone());
    }

    // begin() must come before every writeEvent and end() after the last. Together they frame the
    // VEVENTs with the calendar's head and its END line.
    bool begin() { return writeCalendarPart(true); }
    bool end() { return writeCalendarPart(false); }

    // What the events written so far gave.
    const ICalendarExportCounts& counts() const { return counts_; }

    bool writeEvent(const TEventRec& event, DaySerial from, DaySerial to) {
        // An event counts once in `events` when it produced at least one VEVENT, however many
        // single dates it gave.
        const int before = counts_.vevents;
        const bool ok = writeRule(event, from, to);
        if (counts_.vevents > before) ++counts_.events;
        return ok;
    }

  private:
    bool writeRule(const TEventRec& event, DaySerial from, DaySerial to) {
        const EventRule rule = EventRule::Read(event);
        // Skipped rules write nothing but count as success, so the export goes on.
        if (rule.kind == EventRule::Kind::Skipped) return true;
        const int startSeconds = ClockSeconds(event.StartTime);
        const int stopSeconds = ClockSeconds(event.StopTime);
        // A plain event is one VEVENT spanning its start to its stop, with the caption rendered at
        // its start.
        if (rule.kind == EventRule::Kind::Plain) {
            if (rule.start > rule.stop) return true;
            // Read() leaves `timed` unset for plain events.
            const bool timed = event.Timed == QLatin1String("Yes");
            const QString caption = EventDisplayTexts(event, rule.start).caption;
            return writeVEvent(event, caption, rule.start, rule.stop, timed, startSeconds,
                               stopSeconds, nullptr);
        }
        icalrecurrencetype r;
        DaySerial first = 0;
        // Never succeeds with nothing written. Exact writes one VEVENT at the first occurrence
        // with DTSTART and the end on that day, plus the RRULE.
        switch (ExactRule(event, rule, timezone_, astronomy_, r, first)) {
            case Mapping::Never:
                return true;
            case Mapping::Exact: {
                const QString caption = EventDisplayTexts(event, first).caption;
                return writeVEvent(event, caption, first, first, rule.timed, startSeconds,
                                   stopSeconds, &r);
            }
            case Mapping::Expand:
                break;
        }
        // Written as single dates: counted once it gave one.
        const int before = counts_.vevents;
        const bool ok = writeOccurrences(event, rule, from, to, startSeconds, stopSeconds);
        if (counts_.vevents > before) {
            // Easter, season and moon-phase rules are tallied apart from other expanded rules for
            // ICalendarExportedMessage.
            const bool astronomical = rule.kind == EventRule::Kind::Easter ||
                                      rule.kind == EventRule::Kind::Season ||
                                      rule.kind == EventRule::Kind::MoonPhase;
            ++(astronomical ? counts_.astronomicalAsDates : counts_.otherAsDates);
        }
        return ok;
    }

    bool writeOccurrences(const TEventRec& event, const EventRule& rule, DaySerial from,
                          DaySerial to, int startSeconds, int stopSeconds) {
        // A copy whose Count is set for each occurrence, so the caption shows that occurrence's
        // number.
        TEventRec shown = event;
        // The day runs over the intersection of [from, to] and [start, stop] as a long long, so
        // the increment after the last serial cannot overflow DaySerial.
        for (long long day = std::max(from, rule.start); day <= std::min(to, rule.stop); ++day) {
            const DaySerial date = static_cast<DaySerial>(day);
            const Occurrence o = TestOccurrence(rule, date, timezone_, astronomy_);
            if (!o.occurs) continue;
            shown.Count = o.count;
            int start = startSeconds, stop = stopSeconds;
            // An occurrence that carries a moment gives its clock time as both start and stop of a
            // timed VEVENT, instead of the event's own times.
            if (o.hasMoment && rule.timed) start = stop = ClockSeconds(MomentTimeText(o.moment));
            // The first failed write ends the expansion with false.
            if (!writeVEvent(event, EventDisplayTexts(shown, date).caption, date, date, rule.timed,
                             start, stop, nullptr))
                return false;
        }
        return true;
    }

  private:
    // The calendar's own lines before its first VEVENT or after its last.
    bool writeCalendarPart(bool head) {
        // Serializes an empty VCALENDAR with VERSION and PRODID and splits it at END:VCALENDAR.
        // The head goes out before the first VEVENT and the tail after the last, so VEVENTs can be
        // streamed one by one between them.
        ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
        BufferPtr text(icalcomponent_as_ical_string_r(calendar.get()));
        if (!text) return false;
        const QByteArray all(text.get());
        const qsizetype split = all.indexOf("END:VCALENDAR");
        // Without the END line the text cannot be split, and the write fails.
        if (split < 0) return false;
        return write_(head ? all.left(split) : all.mid(split));
    }

    bool writeVEvent(const TEventRec& event, const QString& caption, DaySerial startDate,
                     DaySerial stopDate, bool timed, int startSeconds, int stopSeconds,
                     const icalrecurrencetype* rule) {
        // Counted before the write, so a VEVENT whose write fails is counted as well.
        ++counts_.vevents;
        ComponentPtr vevent(icalcomponent_new(ICAL_VEVENT_COMPONENT));
        icalcomponent* e = vevent.get();
        QString key;
        // The UID key joins every event field with the 0x1f separator, followed by a running index
        // over this writer's VEVENTs. Two identical events, or the single dates of one event,
        // still get different keys. A version-5 UUID is name-based, so the same events in the same
        // order give the same UIDs on the next export.
        for (const EventField& f : EventFields()) key += event.*f.field + QChar(0x1f);
        key += QString::number(index_++);
        const QByteArray uid =
            QUuid::createUuidV5(QUuid(QStringLiteral("{6d1f0b9e-3c2a-5e4b-9a7d-2f8c1e0b4a6d}")),
                                key)
                .toString(QUuid::WithoutBraces)
                .toLatin1() +
            "@datewright";
        icalcomponent_add_property(e, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(e, icalproperty_new_dtstamp(stamp_));
        // Timed events use floating times. DTEND is written only when the end lies after the
        // start, so an event ending when it starts has DTSTART alone.
        if (timed) {
            const icaltimetype start = FloatingValue(startDate, startSeconds);
            icalcomponent_add_property(e, icalproperty_new_dtstart(start));
            if (stopDate > startDate || stopSeconds > startSeconds)
                icalcomponent_add_property(
                    e, icalproperty_new_dtend(FloatingValue(stopDate, stopSeconds)));
        } else {
            // An all-day DTEND is exclusive: a one-day event on day D gets DTEND D+1. It is left
            // out at the last serial, where D+1 would not exist.
            icalcomponent_add_property(e, icalproperty_new_dtstart(DateValue(startDate)));
            if (stopDate < kLastDaySerial)
                icalcomponent_add_property(e, icalproperty_new_dtend(DateValue(stopDate + 1)));
        }
        if (rule) icalcomponent_add_property(e, icalproperty_new_rrule(*rule));
        icalcomponent_add_property(e, icalproperty_new_summary(caption.toUtf8().constData()));
        bool ok = false;
        const int priority = event.Priority.toInt(&ok);
        // Only a priority of 1-5 is written. Text that is not a number is skipped.
        if (ok && priority >= 1 && priority <= 5)
            icalcomponent_add_property(e, icalproperty_new_priority(priority));
        addText(e, kColorProperty, event.Color);
        addText(e, kImageProperty, event.Image);
        BufferPtr text(icalcomponent_as_ical_string_r(e));
        return text && write_(QByteArray(text.get()));
    }

    static void addText(icalcomponent* e, const char* name, const QString& value) {
        // Empty values add no property. Otherwise an X- property is created with the value and
        // then given its name.
        if (value.isEmpty()) return;
        icalproperty* p = icalproperty_new_x(value.toUtf8().constData());
        icalproperty_set_x_name(p, name);
        icalcomponent_add_property(e, p);
    }

    int timezone_;
    AstronomyCache& astronomy_;
    ICalendarExportCounts counts_;
    std::function<bool(const QByteArray&)> write_;
    icaltimetype stamp_;
    qsizetype index_ = 0;
};

bool WriteICalendar(const std::vector<TEventRec>& events, DaySerial from, DaySerial to,
                    int timezone, AstronomyCache& astronomy,
                    const std::function<bool(const QByteArray&)>& write,
                    ICalendarExportCounts* counts = nullptr) {
    // Everything below runs inside the scope, so libical errors stay non-fatal and the error state
    // is restored on return.
    LibicalScope scope;
    ICalendarWriter writer(timezone, astronomy, write);
    bool ok = writer.begin();
    // The first failing event or write stops the loop. The counts are still copied out, covering
    // what was written up to then.
    for (size_t i = 0; ok && i < events.size(); ++i) ok = writer.writeEvent(events[i], from, to);
    ok = ok && writer.end();
    if (counts) *counts = writer.counts();
    return ok;
}

// ---------------------------------------------------------------------------
// Import

QString ImportFailure(const QString& name) {
    // The headline of every import failure; the detail text names the cause.
    return QCoreApplication::translate("Events", "Error loading %1").arg(name);
}

// A start or end as the event file holds it: a local date and, for timed
// events, the seconds after midnight.
struct LocalTime {
    // Stays false when the conversion fails; callers then skip the time.
    bool ok = false;
    DaySerial date = 0;
    int seconds = 0;
};

// What a VEVENT's times are.
enum class Timing {
    Date,      // all-day
    Floating,  // local time without a zone, or in the local zone itself
    Zoned      // another time zone: converted to the local zone
};

// A UTC zone matches only the ids "UTC" and "Etc/UTC", and an empty local id matches nothing.
// Otherwise the zone is local when its location or its TZID equals the Qt id, or when its TZID
// ends with "/" followed by the id.
bool ZoneIsLocal(const icaltimezone* zone, const QTimeZone& local) {
    // libical's getters take non-const pointers, though these calls only read the zone.
    auto* z = const_cast<icaltimezone*>(zone);
    const QByteArray id = local.id();
    if (z == icaltimezone_get_utc_timezone()) return id == "UTC" || id == "Etc/UTC";
    if (id.isEmpty()) return false;
    // Asking for the TZID loads a built-in zone, which replaces its location
    // text: ask first, and copy each text before the next call.
    const char* tzidText = icaltimezone_get_tzid(z);
    const QByteArray tzid(tzidText ? tzidText : "");
    const char* locationText = icaltimezone_get_location(z);
    const QByteArray location(locationText ? locationText : "");
    return location == id || tzid == id || tzid.endsWith("/" + id);
}

// A date or time of years 0001-9999 (libical's own test stops at 3000).
bool IsUsableTime(const icaltimetype& t) {
    // Refuses the null time, years outside 1-9999, impossible dates and clock fields out of range.
    // A second of 60 is allowed for a leap second, and date-only values skip the clock test.
    if (icaltime_is_null_time(t) || t.year < 1 || t.year > 9999 ||
        !IsValidDate(t.year, t.month, t.day))
        return false;
    return t.is_date || (t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
                         t.second >= 0 && t.second <= 60);
}

// `text` fit for a message line: control characters (a lone CR among them)
// shown as spaces, and at most `length` characters.
QString Printable(QString text, qsizetype length = 80) {
    // Control characters become spaces before simplified() collapses runs of white space. A cut
    // text gains "...", so the result can be length + 3 characters long.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
    text = text.simplified();
    if (text.size() > length) text = text.left(length) + QStringLiteral("...");
    return text;
}

// The event as messages name it: its caption, or its UID when it has none.
QString EventName(icalcomponent* e) {
    // The caption is cut at 60 characters. An event without one falls back to its UID and then to
    // a fixed text.
    const QString summary = Printable(QString::fromUtf8(icalcomponent_get_summary(e)), 60);
    //: How messages name an event; %1 is its caption. Messages go on with a verb.
    if (!summary.isEmpty())
        return QCoreApplication::translate("Events", "The event \"%1\"").arg(summary);
    const QString uid = Printable(QString::fromUtf8(icalcomponent_get_uid(e)), 60);
    if (!uid.isEmpty())
        return QCoreApplication::translate("Events", "The event with UID %1").arg(uid);
    return QCoreApplication::translate("Events", "An event (VEVENT) without caption or UID");
}

QString RuleText(icalrecurrencetype r) {
    // A null buffer from libical gives empty text. Rules are cut at 120 characters.
    BufferPtr text(icalrecurrencetype_as_string_r(&r));
    return Printable(QString::fromUtf8(text ? text.get() : ""), 120);
}

// The RRULEs of a component. (A component has one iterator over its
// properties of any kind: anything that looks up another property while a
// loop walks them starts the loop again.)
std::vector<icalrecurrencetype> Rules(icalcomponent* c) {
    // The RRULE values are copied out, so callers may look up other properties of the component
    // while using the list.
    std::vector<icalrecurrencetype> rules;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_RRULE_PROPERTY))
        rules.push_back(icalproperty_get_rrule(p));
    return rules;
}

// The wall-clock day and time of `t` in its own zone.
RecurrenceTime WallTime(const icaltimetype& t) {
    // Second 60 is held at 59, so a leap second stays in its minute and the day's seconds stay
    // below 86400. Date-only values give 0 seconds.
    return {EncodeDate(t.year, t.month, t.day),
            t.is_date ? 0 : (t.hour * 60 + t.minute) * 60 + std::min(t.second, 59)};
}

// The most notes an import adds to its summary one by one.
constexpr int kMaxNotes = 20;

// One reader serves the whole import: result_ and budget_ gather rows and steps across all
// VEVENTs. Each read() resets the per-VEVENT state (e_, start_, timing_, days_, seconds_, base_),
// and the private helpers all depend on it.
class VEventReader {
  public:
    VEventReader(const QTimeZone& local, DaySerial from, DaySerial to, ICalendarImport& result,
                 RecurrenceBudget& budget)
        : local_(local), from_(from), to_(to), result_(result), budget_(budget) {}

    // Adds the events of one VEVENT; false, with the reason in `problem`,
    // when a limit is passed.
    bool read(icalcomponent* e, const std::vector<icaltimetype>& replaced, QString& problem) {
        e_ = e;
        // Cancelled VEVENTs are left out without a message.
        if (icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED) return true;
        start_ = icalcomponent_get_dtstart(e);
        // A DTSTART year out of range fails the whole import with its own message, before the
        // general validity test below.
        if (!icaltime_is_null_time(start_) && (start_.year < 1 || start_.year > 9999)) {
            //: %1 names an event ("The event ...").
            problem = QCoreApplication::translate(
                          "Events", "%1 starts in the year %2, outside the years 0001-9999.")
                          .arg(EventName(e),
                               QStringLiteral("%1").arg(start_.year, 4, 10, QLatin1Char('0')));
            return false;
        }
        if (!IsUsableTime(start_)) {
            problem = QCoreApplication::translate("Events", "%1 has no valid start (DTSTART).")
                          .arg(EventName(e));
            return false;
        }
        // All-day for a date DTSTART. Floating for no zone or the local zone itself, read from its
        // own fields. Zoned for any other zone, converted through its instant into local_.
        timing_ = start_.is_date                     ? Timing::Date
                  : start_.zone == nullptr           ? Timing::Floating
                  : ZoneIsLocal(start_.zone, local_) ? Timing::Floating
                                                     : Timing::Zoned;
        // readDuration needs start_ and timing_, so it must come after both are set.
        readDuration();
        base_ = NewEvent();
        QString caption = QString::fromUtf8(icalcomponent_get_summary(e));
        // Line breaks of any form become spaces, CR LF first so it gives one space rather than
        // two.
        caption.replace(QLatin1String("\r\n"), QLatin1String(" "));
        caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
        caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
        // '#' and '$', which the program's captions use for the occurrence number, are doubled.
        caption.replace(QLatin1Char('#'), QLatin1String("##"));
        caption.replace(QLatin1Char('$'), QLatin1String("$$"));
        base_.Event = caption;
        // Priorities above 5 become 5; for example, 9 gives 5. A priority of 0 or below leaves the
        // field unset.
        if (icalproperty* p = icalcomponent_get_first_property(e, ICAL_PRIORITY_PROPERTY)) {
            const int priority = icalproperty_get_priority(p);
            if (priority >= 1) base_.Priority = QString::number(std::min(priority, 5));
        }
        // Nothing inside this loop looks up another property, so the component's single property
        // iterator is not disturbed.
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_X_PROPERTY)) {
            const char* name = icalproperty_get_x_name(p);
            const char* value = icalproperty_get_x(p);
            if (!name || !value) continue;
            if (qstricmp(name, kColorProperty) == 0) base_.Color = QString::fromUtf8(value);
            if (qstricmp(name, kImageProperty) == 0) base_.Image = QString::fromUtf8(value);
        }
        // Every imported row is marked as modified.
        base_.modified = true;

        // Three paths follow. An event without rules, date lists or changed occurrences gives one
        // one-off row. One RRULE, under the conditions below, can give one exact row. Everything
        // else is expanded into single dates.
        const int rules = icalcomponent_count_properties(e, ICAL_RRULE_PROPERTY);
        const bool lists = icalcomponent_get_first_property(e, ICAL_RDATE_PROPERTY) ||
                           icalcomponent_get_first_property(e, ICAL_EXDATE_PROPERTY) ||
                           icalcomponent_get_first_property(e, ICAL_EXRULE_PROPERTY);
        if (rules == 0 && !lists && replaced.empty()) {
            // A one-off event: its dates, wherever they fall in the
            // program's years.
            const LocalTime start = localOf(start_);
            // A one-off event outside the program's years is counted and left out, and the import
            // goes on.
            if (!start.ok || !inProgramYears(start.date)) return true;
            return addRow(oneOff(start, instantOf(start_)), false, problem);
        }
        // A rule from before the program's first year is expanded: the event
        // rule would begin before it.
        if (rules == 1 && !lists && replaced.empty() && timing_ != Timing::Zoned &&
            WallTime(start_).date >= kFirstEventDate) {
            TEventRec row;
            // exactRow can leave a problem set when it expands, after running out of steps while
            // counting a COUNT, and that fails the import. Never with no problem adds nothing and
            // succeeds.
            switch (exactRow(row, problem)) {
                case Mapping::Exact:
                    return addRow(std::move(row), false, problem);
                case Mapping::Never:
                    return problem.isEmpty();
                case Mapping::Expand:
                    if (!problem.isEmpty()) return false;
                    break;
            }
        }
        return expand(replaced, problem);
    }

  private:
    // Seconds since the epoch of a time; floating times as if they were UTC.
    static qint64 instantOf(const icaltimetype& t) {
        return static_cast<qint64>(icaltime_as_timet_with_zone(t, t.zone));
    }

    LocalTime localOf(const icaltimetype& t) const {
        LocalTime result;
        // Timed zoned times go through their epoch instant into local_ with Qt. Floating and
        // all-day times are read from their own fields.
        if (timing_ == Timing::Zoned && !t.is_date && t.zone) {
            const QDateTime dt = QDateTime::fromSecsSinceEpoch(instantOf(t), local_);
            const QDate d = dt.date();
            if (!IsValidDate(d.year(), d.month(), d.day())) return result;
            result.date = EncodeDate(d.year(), d.month(), d.day());
            // Milliseconds are cut to whole seconds after midnight.
            result.seconds = dt.time().msecsSinceStartOfDay() / 1000;
        } else {
            if (!SerialOf(t, result.date)) return result;
            result.seconds = t.is_date ? 0 : (t.hour * 60 + t.minute) * 60 + t.second;
        }
        result.ok = true;
        return result;
    }

    void readDuration() {
        // Without a usable DTEND, an occurrence lasts one day if all-day, or zero seconds if
        // timed.
        const icaltimetype end = icalcomponent_get_dtend(e_);
        days_ = 1;
        seconds_ = 0;
        if (!IsUsableTime(end)) return;
        if (timing_ == Timing::Date) {
            DaySerial s = 0, t = 0;
            if (SerialOf(start_, s) && SerialOf(end, t))
                days_ = static_cast<int>(std::clamp<long long>(t - s, 1, 366LL * 10000));
        } else {
            // The seconds between the two instants. An end before the start gives 0, and the upper
            // bound is 10000 years of 366 days.
            seconds_ = std::clamp<qint64>(instantOf(end) - instantOf(start_), 0,
                                          qint64(366) * 10000 * 86400);
        }
    }

    // The end of an occurrence that starts at `start` (`instant` in seconds):
    // an end exactly at midnight belongs to the day before.
    LocalTime endOf(const LocalTime& start, qint64 instant) const {
        LocalTime end = start;
        if (timing_ == Timing::Date) {
            // An all-day occurrence of 3 days from day D ends on D+2, capped at the last serial.
            end.date = static_cast<DaySerial>(std::min<long long>(
                static_cast<long long>(start.date) + days_ - 1, kLastDaySerial));
            return end;
        }
        if (timing_ == Timing::Zoned) {
            const QDateTime dt = QDateTime::fromSecsSinceEpoch(instant + seconds_, local_);
            const QDate d = dt.date();
            if (!IsValidDate(d.year(), d.month(), d.day())) return end;
            end.date = EncodeDate(d.year(), d.month(), d.day());
            end.seconds = dt.time().msecsSinceStartOfDay() / 1000;
        } else {
            // Floating time adds the duration to the clock. For example, 22:00 (79200) plus 4
            // hours (14400) gives 93600, which is the next day at 7200 seconds (02:00).
            const qint64 total = start.seconds + seconds_;
            end.date = static_cast<DaySerial>(
                std::min<long long>(start.date + total / 86400, kLastDaySerial));
            end.seconds = static_cast<int>(total % 86400);
        }
        // For example, 22:00 plus 2 hours ends at 00:00 the next day, which becomes 23:59 (86340
        // seconds) on the start's day. An end at midnight on the start day itself stays.
        if (end.seconds == 0 && end.date > start.date) {
            --end.date;
            end.seconds = 86400 - 60;
        }
        return end;
    }

    void setTimes(TEventRec& row, const LocalTime& start, const LocalTime& end) const {
        // All-day rows get dates only. Timed rows get Timed "Yes" and whole-minute times, with the
        // seconds dropped.
        row.StartDate = StoredDateText(start.date);
        row.StopDate = StoredDateText(end.date);
        if (timing_ == Timing::Date) return;
        row.Timed = QStringLiteral("Yes");
        row.StartTime = EventTimeText(start.seconds / 60);
        row.StopTime = EventTimeText(end.seconds / 60);
    }

    TEventRec oneOff(const LocalTime& start, qint64 instant) const {
        TEventRec row = base_;
        setTimes(row, start, endOf(start, instant));
        return row;
    }

    bool addRow(TEventRec&& row, bool expanded, QString& problem) {
        // The row limit holds across the whole import. The first row past it fails everything,
        // with no partial result.
        if (static_cast<qsizetype>(result_.rows.size()) >= kMaxICalendarRows) {
            problem = QCoreApplication::translate("Events", "The file makes more than %1 events.")
                          .arg(kMaxICalendarRows);
            return false;
        }
        result_.rows.push_back(std::move(row));
        // The exact and expanded tallies feed ICalendarImportedMessage.
        ++(expanded ? result_.expanded : result_.exact);
        return true;
    }

    bool step(QString& problem) {
        // Each step raises the shared count. Once it passes maxSteps, every later step fails too,
        // so no VEVENT after one that ran out can go on.
        if (++budget_.steps <= budget_.maxSteps) return true;
        problem = budgetProblem();
        return false;
    }

    QString budgetProblem() const {
        return QCoreApplication::translate(
                   "Events",
                   "%1: the rules of the file have more than %2 occurrences to go "
                   "through up to it; choose a shorter range.")
            .arg(EventName(e_), QString::number(kMaxICalendarSteps));
    }

    // Dates outside the program's years are left out and counted.
    bool inProgramYears(DaySerial date) {
        // For example, a one-off event in year 1500 is counted here and skipped.
        if (date >= kFirstEventDate && date <= kLastEventDate) return true;
        ++result_.outsideYears;
        return false;
    }

    void note(const QString& text) {
        // The first kMaxNotes notes are kept word for word. Later ones only raise moreNotes, which
        // the message reports as a number.
        if (result_.notes.size() < kMaxNotes)
            result_.notes << text;
        else
            ++result_.moreNotes;
    }

    // The rule of one RRULE with its UNTIL on the wall clock of the start;
    // empty, or why it cannot be evaluated.
    QString ruleOf(const icalrecurrencetype& r, RecurrenceRule& rule) const {
        // Converts the RRULE first, then its UNTIL. An UNTIL past year 9999 is ignored, so the
        // rule runs without an end. Whatever the result, RecurrenceRuleProblem has the last word.
        QString why;
        rule = RecurrenceRuleFromLibical(r, why);
        if (!why.isEmpty()) return why;
        if (!icaltime_is_null_time(r.until) && r.until.year <= 9999) {
            icaltimetype until = r.until;
            //: Why a rule cannot be evaluated; UNTIL names a part of the rule: keep it.
            if (!IsUsableTime(until))
                return QCoreApplication::translate("Events", "its UNTIL is no valid date");
            rule.hasUntil = true;
            // A date UNTIL, or any UNTIL of an all-day event, covers its whole day up to second
            // 86399.
            if (until.is_date || start_.is_date) {
                rule.until = {EncodeDate(until.year, until.month, until.day), 86399};
            } else {
                // A time of another zone (UTC, mostly) on the start's clock;
                // times past the program's years stay as they are.
                if (until.zone && start_.zone && until.zone != start_.zone && until.year < 4000)
                    until = icaltime_convert_to_zone(until, const_cast<icaltimezone*>(start_.zone));
                if (!IsUsableTime(until))
                    return QCoreApplication::translate("Events", "its UNTIL is no valid date");
                // The UNTIL as a wall clock in the start's zone, so it compares directly with
                // occurrences built from WallTime(start_).
                rule.until = WallTime(until);
            }
        }
        return RecurrenceRuleProblem(rule, start_.is_date);
    }

    // The event rule of a VEVENT whose RRULE says exactly what one event rule
    // says, starting on DTSTART (which the rule must give itself).
    Mapping exactRow(TEventRec& row, QString& problem) {
        // read() calls this only for a VEVENT with exactly one RRULE, so p is never null here.
        const icalproperty* p = icalcomponent_get_first_property(e_, ICAL_RRULE_PROPERTY);
        const icalrecurrencetype r = icalproperty_get_rrule(p);
        const LocalTime start = localOf(start_);
        if (!start.ok) return Mapping::Never;
        // The first occurrence's end, computed from the duration. A row can hold only occurrences
        // that begin and end on one day.
        const LocalTime end = endOf(start, instantOf(start_));
        if (end.date != start.date) return Mapping::Expand;  // occurrences span days
        // Parts without a counterpart in event rules force expansion: BYSECOND, BYMINUTE, BYHOUR,
        // BYYEARDAY, BYWEEKNO and BYSETPOS, a non-empty RSCALE, or an INTERVAL below 1.
        if (r.interval < 1 || Count(r.by_second) || Count(r.by_minute) || Count(r.by_hour) ||
            Count(r.by_year_day) || Count(r.by_week_no) || Count(r.by_set_pos) ||
            (r.rscale && *r.rscale))
            return Mapping::Expand;
        const YMD ymd = DecodeDate(start.date);
        const int weekday = DayOfWeek(start.date);
        // The row starts as a copy of base_ with the first occurrence's times and the RRULE's
        // INTERVAL as Every.
        row = base_;
        setTimes(row, start, end);
        row.Recur = QStringLiteral("Yes");
        row.Every = QString::number(r.interval);
        const int months = Count(r.by_month), monthDays = Count(r.by_month_day),
                  days = Count(r.by_day);
        switch (r.freq) {
            case ICAL_YEARLY_RECURRENCE:
            case ICAL_MONTHLY_RECURRENCE: {
                const bool yearly = r.freq == ICAL_YEARLY_RECURRENCE;
                if (yearly) {
                    // A yearly rule may name only its start's own month, and BYDAY without BYMONTH
                    // would mean weekdays of the whole year.
                    if (months > 1 || (months == 1 && r.by_month[0] != ymd.month))
                        return Mapping::Expand;
                    if (days > 0 && months == 0) return Mapping::Expand;  // weekday of the year
                    row.Interval = QStringLiteral("Year");
                    row.Month = QString::fromLatin1(kMonthNames[ymd.month - 1]);
                } else {
                    if (months > 0) return Mapping::Expand;
                    row.Interval = QStringLiteral("Month");
                }
                row.Offset = QStringLiteral("0");
                // The event rule holds one day form, so a BYDAY and a BYMONTHDAY together, or two
                // of either, are expanded.
                if (days + monthDays > 1) return Mapping::Expand;
                const QStringList& values = MonthDayValues();
                // BYMONTHDAY=-1 maps to the last-day entry (index 31) only when the start is the
                // last day of its month, for example 29 February in a leap year. A positive day
                // must be the start's own day.
                if (monthDays == 1) {
                    const int d = r.by_month_day[0];
                    if (d == -1 && ymd.day == DaysInMonth(ymd.month, ymd.year))
                        row.Day = values[31];
                    else if (d == ymd.day)
                        row.Day = QString::number(d);
                    else
                        return Mapping::Expand;
                } else if (days == 1) {
                    // The ordinal weekdays 1-4 map to index 32 + (position-1)*7 + dow-1, and the
                    // last weekday to 32 + 28 + dow-1. For example, the second Tuesday gives 41
                    // and the last Friday 65. The start must be that weekday in that week: day 10
                    // is week (10+6)/7 = 2, and a last weekday must fall in the month's final 7
                    // days.
                    const int dow = icalrecurrencetype_day_day_of_week(r.by_day[0]);
                    const int position = icalrecurrencetype_day_position(r.by_day[0]);
                    if (dow != weekday) return Mapping::Expand;
                    if (position == -1 && ymd.day + 7 > DaysInMonth(ymd.month, ymd.year))
                        row.Day = values[32 + 28 + dow - 1];
                    else if (position >= 1 && position <= 4 && (ymd.day + 6) / 7 == position)
                        row.Day = values[32 + (position - 1) * 7 + dow - 1];
                    else
                        return Mapping::Expand;
                } else {
                    // Without a day part, the rule repeats on the start's day of the month.
                    row.Day = QString::number(ymd.day);
                }
                break;
            }
            case ICAL_WEEKLY_RECURRENCE: {
                // A weekly rule limited by month or by month day has no event form.
                if (months || monthDays) return Mapping::Expand;
                int mask = 0;
                for (int i = 0; i < days; ++i) {
                    // Weekly BYDAY entries with an ordinal, such as 2MO, have no event form.
                    if (icalrecurrencetype_day_position(r.by_day[i]) != 0) return Mapping::Expand;
                    const int dow = icalrecurrencetype_day_day_of_week(r.by_day[i]);
                    if (dow < 1 || dow > 7) return Mapping::Expand;
                    mask |= 1 << (dow - 1);
                }
                // A weekly rule without BYDAY repeats on its start's weekday, which must itself be
                // one of the chosen days.
                if (mask == 0) mask = 1 << (weekday - 1);
                if (!(mask & (1 << (weekday - 1)))) return Mapping::Expand;
                // The event's weeks begin on its start's weekday, the rule's
                // on WKST: start on the week's first day unless the rule
                // leaves out days of that week before DTSTART.
                const int weekStart = r.week_start >= 1 && r.week_start <= 7 ? r.week_start : 2;
                const DaySerial weekBegins = start.date - (weekday - weekStart + 7) % 7;
                bool skipped = false;
                // `skipped` marks a chosen weekday between the week's first day and DTSTART. The
                // RRULE leaves that day out in the first week, while an event rule starting on the
                // week's first day would include it.
                for (DaySerial d = weekBegins; d < start.date; ++d)
                    if (mask & (1 << (DayOfWeek(d) - 1))) skipped = true;
                // With every week counting and a skipped day, the row keeps DTSTART as its start.
                // Occurrences then begin there, and later weeks are unaffected because each week
                // counts.
                if (skipped && r.interval > 1) return Mapping::Expand;
                // A week that begins before the program's first day keeps the
                // start, which changes nothing when every week counts.
                if (!skipped && weekBegins < kFirstEventDate && r.interval > 1)
                    return Mapping::Expand;
                // Moving the start back to the week's first day lines the event's weeks up with
                // the rule's WKST weeks, at no cost since no chosen day lies in between.
                if (!skipped && weekBegins >= kFirstEventDate)
                    row.StartDate = StoredDateText(weekBegins);
                row.Interval = QStringLiteral("Week");
                QString list;
                for (int dow = 1; dow <= 7; ++dow)
                    if (mask & (1 << (dow - 1)))
                        list += WeekdayAbbreviations()[dow - 1] + QLatin1Char(' ');
                row.Day = list;
                break;
            }
            case ICAL_DAILY_RECURRENCE:
                // A daily rule with any BY part is expanded.
                if (months || monthDays || days) return Mapping::Expand;
                row.Interval = QStringLiteral("Day");
                break;
            default:
                return Mapping::Expand;
        }
        // The last date: UNTIL, or the date of the COUNT-th occurrence.
        DaySerial stop = kLastEventDate;
        // COUNT is looked at before UNTIL. A COUNT that cannot be counted within the step budget
        // makes the row expand, with the problem set.
        if (r.count > 0) {
            // The rule is the event's own: its COUNT-th occurrence is the
            // event's, found without libical's (much slower) iterator.
            if (!CountedStop(row, r.count, stop, problem)) return Mapping::Expand;
        } else if (!icaltime_is_null_time(r.until)) {
            icaltimetype until = r.until;
            LocalTime u;
            // A date UNTIL, or any UNTIL of an all-day event, includes its whole day: 86400
            // seconds is at or after any start time.
            if (until.is_date || timing_ == Timing::Date) {
                u.ok = SerialOf(until, u.date);
                u.seconds = 24 * 3600;
            } else if (until.zone && !ZoneIsLocal(until.zone, local_)) {
                if (!start_.zone) return Mapping::Expand;  // floating start, zoned end
                const QDateTime dt = QDateTime::fromSecsSinceEpoch(instantOf(until), local_);
                const QDate d = dt.date();
                u.ok = IsValidDate(d.year(), d.month(), d.day());
                if (u.ok) u.date = EncodeDate(d.year(), d.month(), d.day());
                u.seconds = dt.time().msecsSinceStartOfDay() / 1000;
            } else {
                u.ok = SerialOf(until, u.date);
                u.seconds = (until.hour * 60 + until.minute) * 60 + until.second;
            }
            if (!u.ok) return Mapping::Expand;
            // An UNTIL before the start's clock time ends the series the day before. For example,
            // a 09:00 start with UNTIL at 08:00 on day D stops on D-1.
            stop = u.seconds >= start.seconds ? u.date : u.date - 1;
        }
        // A stop before the first occurrence gives no row at all. read() then succeeds when no
        // problem was set.
        if (stop < start.date) return Mapping::Never;
        // The stop is capped at the program's last date, so a rule running longer keeps going to
        // the end of the calendar.
        row.StopDate = StoredDateText(std::min(stop, kLastEventDate));
        return Mapping::Exact;
    }

    // The date of the `count`-th occurrence of the exact rule of `row`
    // (the last one before the end of the calendar when there are fewer).
    bool CountedStop(const TEventRec& row, int count, DaySerial& stop, QString& problem) {
        // Reads the new row back as the program's own rule and makes it open-ended, so the count
        // runs on the same rule the event will use.
        EventRule rule = EventRule::Read(row);
        rule.stop = kLastEventDate;
        // A daily rule needs only arithmetic. For example, COUNT 5 every 3 days from day S ends on
        // S + 4*3 = S + 12, capped at the program's last date.
        if (rule.kind == EventRule::Kind::Day) {
            const long long last = rule.start + static_cast<long long>(count - 1) * rule.every;
            stop = static_cast<DaySerial>(std::min<long long>(last, kLastEventDate));
            return true;
        }
        // Starts one day before the first date, so a search that finds nothing gives a stop before
        // the start, which exactRow turns into Never.
        stop = rule.start - 1;
        int found = 0;
        const bool weekly = rule.kind == EventRule::Kind::Week;
        const YMD first = DecodeDate(rule.start);
        // Weekly rules are tested day by day, and monthly or yearly rules period by period. Every
        // candidate costs one budget step, and running out returns false with the problem set.
        for (long long p = 0; found < count; ++p) {
            if (!step(problem)) return false;
            DaySerial date = 0;
            if (weekly) {
                if (rule.start + p > kLastEventDate) break;
                date = static_cast<DaySerial>(rule.start + p);
            } else {
                const long long monthIndex = first.year * 12LL + first.month - 1 +
                                             (rule.kind == EventRule::Kind::Year ? 12 * p : p);
                const int year = static_cast<int>(monthIndex / 12);
                const int month = rule.kind == EventRule::Kind::Year
                                      ? rule.month
                                      : static_cast<int>(monthIndex % 12) + 1;
                // The search ends past year 3999, the program's last year, with the last
                // occurrence found so far as the stop.
                if (year > 3999) break;
                const int day = RuleDayInMonth(rule, year, month);
                if (!IsValidDate(year, month, day)) continue;
                date = EncodeDate(year, month, day);
            }
            if (TestOccurrence(rule, date, 0, astronomy_).occurs) {
                stop = date;
                ++found;
            }
        }
        return true;
    }

    // The dates and times an occurrence is left out on (EXDATE and the
    // occurrences changed one by one), sorted to be looked up.
    class Exclusions {
      public:
        // days_ holds every excluded day, wholeDays_ only the date-only exclusions, and times_ the
        // timed ones. Values that are no valid date are dropped, and all three lists are sorted
        // for binary search.
        explicit Exclusions(const std::vector<icaltimetype>& list) {
            for (const icaltimetype& t : list) {
                DaySerial day = 0;
                if (!SerialOf(t, day)) continue;
                days_.push_back(day);
                if (t.is_date)
                    wholeDays_.push_back(day);
                else
                    times_.push_back(t);
            }
            std::sort(days_.begin(), days_.end());
            std::sort(wholeDays_.begin(), wholeDays_.end());
            std::sort(times_.begin(), times_.end(), Before);
        }
        // A date-only occurrence goes on any exclusion of its day; a timed
        // one on its day excluded whole or on the same instant.
        bool contains(const icaltimetype& instance) const {
            DaySerial day = 0;
            if (!SerialOf(instance, day)) return false;
            // For example, an all-day occurrence on day D is excluded by an EXDATE at 10:00 on D.
            // A timed occurrence at 09:00 on D is excluded only by a date-only D or by an instant
            // that icaltime_compare finds equal.
            const auto& days = instance.is_date ? days_ : wholeDays_;
            if (std::binary_search(days.begin(), days.end(), day)) return true;
            return !instance.is_date &&
                   std::binary_search(times_.begin(), times_.end(), instance, Before);
        }

      private:
        static bool Before(const icaltimetype& a, const icaltimetype& b) {
            return icaltime_compare(a, b) < 0;
        }
        std::vector<DaySerial> days_, wholeDays_;
        std::vector<icaltimetype> times_;
    };

    // Every occurrence from the range, as one-off events.
    bool expand(const std::vector<icaltimetype>& replaced, QString& problem) {
        // starts gathers RDATEs and rule occurrences. excluded begins with the RECURRENCE-IDs of
        // occurrences changed one by one, and EXDATEs are added below.
        std::vector<icaltimetype> starts, excluded = replaced;
        for (icalproperty* p = icalcomponent_get_first_property(e_, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e_, ICAL_RDATE_PROPERTY)) {
            if (!step(problem)) return false;
            const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
            // An RDATE holds either a date-time or a period. When the date-time is null, the
            // period's start is used.
            icaltimetype t = icalproperty_get_datetime_with_component(p, e_);
            if (icaltime_is_null_time(t)) t = value.period.start;
            if (icaltime_is_null_time(t)) continue;
            if (!IsUsableTime(t)) {
                problem = QCoreApplication::translate(
                              "Events", "%1 has a date (RDATE) outside the years 0001-9999.")
                              .arg(EventName(e_));
                return false;
            }
            // A floating RDATE time takes the DTSTART's zone, so localOf converts it like the
            // start.
            if (!t.zone && !t.is_date) t.zone = start_.zone;
            starts.push_back(t);
        }
        for (icalproperty* p = icalcomponent_get_first_property(e_, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(e_, ICAL_EXDATE_PROPERTY)) {
            if (!step(problem)) return false;
            const icaltimetype t = icalproperty_get_datetime_with_component(p, e_);
            if (!icaltime_is_null_time(t)) excluded.push_back(t);
        }
        // Looks a day either side of the range: a time zone moves dates.
        const DaySerial first = from_ > kFirstDaySerial + 2 ? from_ - 2 : from_;
        const DaySerial last = to_ < kLastDaySerial - 2 ? to_ + 2 : to_;
        // The rules are evaluated on the start's own clock; more
        // occurrences than an import makes are not collected.
        const size_t most = static_cast<size_t>(kMaxICalendarRows) + excluded.size() + 1;
        const auto collect = [&](RecurrenceTime t) {
            // Occurrences come back on the start's wall clock. Each is rebuilt with the start's
            // is_date and zone, so localOf treats it exactly as it treats DTSTART.
            icaltimetype time = FloatingValue(t.date, t.seconds);
            time.is_date = start_.is_date;
            time.zone = start_.zone;
            starts.push_back(time);
            return starts.size() <= most;
        };
        bool startGiven = false;
        for (const icalrecurrencetype& r : Rules(e_)) {
            RecurrenceRule rule;
            const QString why = ruleOf(r, rule);
            // A rule that cannot be evaluated only costs a note. Its RDATEs and any other rules
            // are still imported.
            if (!why.isEmpty()) {
                note(QCoreApplication::translate(
                         "Events",
                         "%1: its rule %2 cannot be evaluated (%3); only its other "
                         "dates are imported.")
                         .arg(EventName(e_), RuleText(r), why));
                continue;
            }
            switch (ExpandRecurrence(rule, WallTime(start_), start_.is_date, first, last, budget_,
                                     collect)) {
                case RecurrenceStatus::Done:
                    break;
                case RecurrenceStatus::Stopped:
                    problem = QCoreApplication::translate("Events", "%1 makes more than %2 events.")
                                  .arg(EventName(e_), QString::number(kMaxICalendarRows));
                    return false;
                case RecurrenceStatus::Budget:
                    problem = budgetProblem();
                    return false;
            }
            // Once any rule has been expanded, DTSTART is not added on its own. Without one,
            // DTSTART counts as an occurrence itself.
            startGiven = true;
        }
        if (!startGiven) starts.push_back(start_);
        // Sorting and then removing equal neighbours drops an RDATE that repeats a rule
        // occurrence, so each occurrence gives one row.
        std::sort(starts.begin(), starts.end(), [](const icaltimetype& a, const icaltimetype& b) {
            return icaltime_compare(a, b) < 0;
        });
        starts.erase(std::unique(starts.begin(), starts.end(),
                                 [](const icaltimetype& a, const icaltimetype& b) {
                                     return icaltime_compare(a, b) == 0;
                                 }),
                     starts.end());
        const Exclusions exclusions(excluded);
        for (const icaltimetype& t : starts) {
            if (exclusions.contains(t)) continue;
            const LocalTime start = localOf(t);
            // The filter works on the local date, after any zone conversion. Dates outside the
            // program's years are counted by inProgramYears.
            if (!start.ok || start.date < from_ || start.date > to_ || !inProgramYears(start.date))
                continue;
            if (!addRow(oneOff(start, instantOf(t)), true, problem)) return false;
        }
        return true;
    }

    // Held by reference, so the caller's zone must outlive the reader.
    const QTimeZone& local_;
    DaySerial from_, to_;
    ICalendarImport& result_;
    RecurrenceBudget& budget_;
    AstronomyCache astronomy_;  // unused by the calendar rules it tests
    // Borrowed from the parsed tree and replaced by each read().
    icalcomponent* e_ = nullptr;
    icaltimetype start_{};
    Timing timing_ = Timing::Date;
    int days_ = 1;        // all-day events: days each occurrence lasts
    qint64 seconds_ = 0;  // timed events: seconds each occurrence lasts
    TEventRec base_;
};

// Why the parsed calendar cannot be used: a component libical could not
// read anywhere, or a property of the calendar or of an event it could not.
QString ParseProblem(icalcomponent* c, bool own) {
    // libical records what it could not parse as X-LIC-ERROR properties. `own` is true for the
    // root, VCALENDAR and VEVENT components, where any error counts. Elsewhere only a component
    // parse error counts. Children are searched depth first, and the first problem found is
    // returned.
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
        icalparameter* type = icalproperty_get_first_parameter(p, ICAL_XLICERRORTYPE_PARAMETER);
        const bool structural =
            type && icalparameter_get_xlicerrortype(type) == ICAL_XLICERRORTYPE_COMPONENTPARSEERROR;
        if (own || structural) {
            const char* text = icalproperty_get_xlicerror(p);
            return Printable(
                text ? QString::fromUtf8(text)
                     : QCoreApplication::translate("Events", "unreadable iCalendar data"),
                200);
        }
    }
    // The children are gathered before any recursive call.
    std::vector<icalcomponent*> children;
    for (icalcomponent* k = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); k;
         k = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        children.push_back(k);
    for (icalcomponent* k : children) {
        const icalcomponent_kind kind = icalcomponent_isa(k);
        const QString problem =
            ParseProblem(k, kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VCALENDAR_COMPONENT);
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

// The lines of the text that begin with `tag`, letter case ignored.
qsizetype CountLines(const QByteArray& text, const char* tag) {
    // Compares the start of each line, with letter case ignored and without skipping leading
    // spaces. For example, "begin:vevent" counts as BEGIN:VEVENT.
    const QByteArray t(tag);
    qsizetype n = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (text.mid(at, t.size()).compare(t, Qt::CaseInsensitive) == 0) ++n;
        const qsizetype next = text.indexOf('\n', at);
        if (next < 0) break;
        at = next + 1;
    }
    return n;
}

// Every BEGIN line closed by the END line of the same component, in order:
// libical passes over a mismatched END without a word.
QString NestingProblem(const QByteArray& text) {
    // A stack of open component names, each with the line that opened it. Names are compared
    // trimmed and in upper case. The depth is capped at 64.
    std::vector<std::pair<QByteArray, qsizetype>> open;
    qsizetype line = 0;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype next = text.indexOf('\n', at);
        if (next < 0) next = text.size();
        ++line;
        const QByteArray l = text.mid(at, next - at).trimmed().toUpper();
        at = next + 1;
        if (l.startsWith("BEGIN:")) {
            if (open.size() >= 64)
                return QCoreApplication::translate("Events", "Components nest too deep (line %1).")
                    .arg(line);
            open.emplace_back(l.mid(6), line);
        } else if (l.startsWith("END:")) {
            // An END that matches no open component, or a different one than the innermost, is
            // reported with its line number.
            if (open.empty() || open.back().first != l.mid(4))
                return QCoreApplication::translate(
                           "Events", "Line %1 (%2) closes no open component: the file is damaged.")
                    .arg(QString::number(line), Printable(QString::fromLatin1(l.left(80))));
            open.pop_back();
        }
    }
    if (!open.empty())
        return QCoreApplication::translate(
                   "Events", "BEGIN:%1 of line %2 is never closed: the file is cut short.")
            .arg(Printable(QString::fromLatin1(open.back().first.left(80))),
                 QString::number(open.back().second));
    return {};
}

// Lines ended by a CR alone (as some old Mac programs wrote them) end with
// CR LF instead; other lines stay as they are.
void EndLinesWithCrLf(QByteArray& text) {
    // Lone CRs are counted first, so text without any is left alone. Otherwise the new array is
    // reserved at its exact final size.
    qsizetype lone = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++lone;
    if (lone == 0) return;
    QByteArray ended;
    ended.reserve(text.size() + lone);
    for (qsizetype i = 0; i < text.size(); ++i) {
        ended += text[i];
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ended += '\n';
    }
    text = std::move(ended);
}

QString TextProblem(QByteArray& text) {
    // Strips a UTF-8 byte order mark and repairs line ends in place, so the caller parses the
    // cleaned text. The cheap tests run before the nesting scan.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    EndLinesWithCrLf(text);
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("Events", "The file is empty.");
    if (text.contains('\0'))
        return QCoreApplication::translate("Events",
                                           "The file holds binary data, not iCalendar text.");
    const QByteArray trimmed = text.trimmed();
    // Only the first 15 bytes, in upper case, are compared, so the letter case of BEGIN:VCALENDAR
    // does not matter.
    if (!trimmed.left(15).toUpper().startsWith("BEGIN:VCALENDAR"))
        return QCoreApplication::translate(
            "Events",
            "The file does not begin with BEGIN:VCALENDAR: it is not an "
            "iCalendar file.");
    if (!trimmed.right(13).toUpper().endsWith("END:VCALENDAR"))
        return QCoreApplication::translate(
            "Events", "The file does not end with END:VCALENDAR: it is cut short.");
    const QString nesting = NestingProblem(text);
    if (!nesting.isEmpty()) return nesting;
    // Counting BEGIN:VEVENT lines refuses a file with too many events before libical builds any of
    // them.
    if (CountLines(text, "BEGIN:VEVENT") > kMaxICalendarEvents)
        return QCoreApplication::translate("Events", "The file holds more than %1 events (VEVENT).")
            .arg(kMaxICalendarEvents);
    return {};
}

// The text for libical's parser one piece at a time: at most `size` - 1
// bytes, never past the end of a line. (libical's own reader for a string
// looks for the end of the line again for every piece: time that grows
// with the square of a line's length.)
struct LineSource {
    const char* at;
    const char* end;
    // The next line end is found once per line and kept until the pieces have moved past it.
    const char* lineEnd = nullptr;  // the next LF, or `end`
};

char* NextPiece(char* out, size_t size, void* data) {
    auto* source = static_cast<LineSource*>(data);
    // nullptr tells the parser the text has ended. A size below 2 leaves no room for one byte plus
    // the terminator.
    if (source->at >= source->end || size < 2) return nullptr;
    // The line end is searched again only after the previous LF has been handed out.
    if (!source->lineEnd || source->lineEnd < source->at) {
        const void* lf =
            std::memchr(source->at, '\n', static_cast<size_t>(source->end - source->at));
        source->lineEnd = lf ? static_cast<const char*>(lf) : source->end;
    }
    // A piece includes its LF. For example, with size 4096, a line of 10000 bytes plus LF comes
    // out as pieces of 4095, 4095 and 1811 bytes.
    const size_t line =
        static_cast<size_t>(source->lineEnd - source->at) + (source->lineEnd < source->end ? 1 : 0);
    const size_t n = std::min(line, size - 1);
    std::memcpy(out, source->at, n);
    out[n] = '\0';
    source->at += n;
    return out;
}

ComponentPtr Parse(const QByteArray& text) {
    LineSource source{text.constData(), text.constData() + text.size()};
    icalparser* parser = icalparser_new();
    if (!parser) return nullptr;
    // Malformed data is made non-fatal only for the parse, and the previous state is restored
    // right after it.
    const icalerrorstate malformed = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    // The source reaches NextPiece as its `data` argument.
    icalparser_set_gen_data(parser, &source);
    ComponentPtr root(icalparser_parse(parser, NextPiece));
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, malformed);
    icalparser_free(parser);
    return root;
}

// Time zone definitions change their offsets once or twice a year: a rule
// of one that repeats more often, or by parts other than months and days,
// is refused before libical expands it (which it would do without end for
// a rule repeating every second or minute). The changes of each rule up to
// the last year are counted too.
constexpr int kMaxZoneChanges = 20'000;

// Checks each STANDARD or DAYLIGHT part of every VTIMEZONE. Each of its RRULEs must be yearly,
// name only months and days, be evaluable from a usable DTSTART and UNTIL, and give at most
// kMaxZoneChanges changes over every serial date. The changes are counted by ExpandRecurrence with
// a counter as the collector, and the first failing rule gives the problem.
QString TimeZoneProblem(icalcomponent* calendar) {
    for (icalcomponent* z = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         z; z = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* tzidProperty = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY);
        const char* tzid = tzidProperty ? icalproperty_get_tzid(tzidProperty) : nullptr;
        const QString name =
            QCoreApplication::translate("Events", "The time zone \"%1\" (VTIMEZONE)")
                .arg(Printable(QString::fromUtf8(tzid ? tzid : ""), 60));
        for (icalcomponent* k = icalcomponent_get_first_component(z, ICAL_ANY_COMPONENT); k;
             k = icalcomponent_get_next_component(z, ICAL_ANY_COMPONENT)) {
            for (const icalrecurrencetype& r : Rules(k)) {
                const QString rule = RuleText(r);
                if (r.freq != ICAL_YEARLY_RECURRENCE)
                    return QCoreApplication::translate(
                               "Events",
                               "%1 changes its offset by the rule %2: a time zone's "
                               "rules repeat yearly.")
                        .arg(name, rule);
                if (Count(r.by_second) || Count(r.by_minute) || Count(r.by_hour) ||
                    Count(r.by_year_day) || Count(r.by_week_no) || Count(r.by_set_pos))
                    return QCoreApplication::translate(
                               "Events",
                               "%1 changes its offset by the rule %2: a time zone's "
                               "rules name months and days only.")
                        .arg(name, rule);
                QString why;
                RecurrenceRule recurrence = RecurrenceRuleFromLibical(r, why);
                const icaltimetype start = icalcomponent_get_dtstart(k);
                if (why.isEmpty() && !IsUsableTime(start))
                    why = QCoreApplication::translate("Events", "no valid start");
                if (why.isEmpty() && !icaltime_is_null_time(r.until)) {
                    if (!IsUsableTime(r.until))
                        why = QCoreApplication::translate("Events", "no valid UNTIL");
                    else
                        recurrence.hasUntil = true, recurrence.until = WallTime(r.until);
                }
                if (why.isEmpty()) why = RecurrenceRuleProblem(recurrence, start.is_date);
                if (!why.isEmpty())
                    return QCoreApplication::translate(
                               "Events", "%1 has a rule %2 that cannot be evaluated (%3).")
                        .arg(name, rule, why);
                // Each zone rule gets a budget of its own, apart from the import's budget for
                // events.
                RecurrenceBudget budget{0, 400'000};
                int changes = 0;
                const RecurrenceStatus status = ExpandRecurrence(
                    recurrence, WallTime(start), start.is_date, kFirstDaySerial, kLastDaySerial,
                    budget, [&](RecurrenceTime) { return ++changes <= kMaxZoneChanges; });
                if (status != RecurrenceStatus::Done)
                    return QCoreApplication::translate(
                               "Events",
                               "%1 changes its offset more than %2 times by the rule "
                               "%3.")
                        .arg(name, QString::number(kMaxZoneChanges), rule);
            }
        }
    }
    return {};
}

}  // namespace

DateRange DefaultICalendarRange(DaySerial today) {
    // From the first day of today's year through the last day nine years on, for ten years in all,
    // with the end year held at 9999.
    const int year = DecodeDate(today).year;
    return {EncodeDate(year, 1, 1), EncodeDate(std::min(year + 9, 9999), 12, 31)};
}

ICalendarImport ImportICalendarBytes(const QByteArray& bytes, const QString& name, DaySerial from,
                                     DaySerial to, const QTimeZone& local) {
    ICalendarImport result;
    // Every failure returns a fresh result with the message and the detail, so rows read before
    // the failure are dropped.
    const auto fail = [&](const QString& detail) {
        ICalendarImport failed;
        failed.message = ImportFailure(name);
        failed.detail = detail;
        return failed;
    };
    // The limit is shown in whole megabytes (bytes / 1048576).
    if (bytes.size() > kMaxICalendarFileSize)
        return fail(QCoreApplication::translate("Events", "The file is larger than %1 MB.")
                        .arg(kMaxICalendarFileSize / (1024 * 1024)));
    // A copy, because TextProblem rewrites the text in place.
    QByteArray text = bytes;
    const QString problem = TextProblem(text);
    if (!problem.isEmpty()) return fail(problem);

    LibicalScope scope;
    ComponentPtr root = Parse(text);
    if (!root)
        return fail(QCoreApplication::translate("Events", "libical cannot read it as iCalendar."));
    std::vector<icalcomponent*> calendars;
    // The root may be the calendar itself, or a component that holds several calendars, in which
    // case its VCALENDAR children are used.
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_ANY_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_ANY_COMPONENT))
            if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT) calendars.push_back(c);
    }
    if (calendars.empty())
        return fail(QCoreApplication::translate("Events", "It holds no calendar (VCALENDAR)."));
    const QString parseProblem = ParseProblem(root.get(), true);
    if (!parseProblem.isEmpty()) return fail(parseProblem);
    for (icalcomponent* calendar : calendars) {
        const QString zoneProblem = TimeZoneProblem(calendar);
        if (!zoneProblem.isEmpty()) return fail(zoneProblem);
    }

    std::vector<icalcomponent*> events;
    for (icalcomponent* calendar : calendars)
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             e; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            events.push_back(e);
    // Counted again after parsing, over every calendar, since the line count above can differ from
    // the components libical built.
    if (static_cast<qsizetype>(events.size()) > kMaxICalendarEvents)
        return fail(
            QCoreApplication::translate("Events", "The file holds more than %1 events (VEVENT).")
                .arg(kMaxICalendarEvents));

    // Occurrences changed or cancelled one by one: their series loses them.
    QHash<QByteArray, std::vector<icaltimetype>> replaced;
    // Keyed by UID. An override without a UID changes no series.
    for (icalcomponent* e : events) {
        const icaltimetype id = icalcomponent_get_recurrenceid(e);
        const char* uid = icalcomponent_get_uid(e);
        if (!icaltime_is_null_time(id) && uid) replaced[QByteArray(uid)].push_back(id);
    }
    const std::vector<icaltimetype> none;
    // One budget and one reader for the whole file, so the step and row limits hold across all its
    // VEVENTs together.
    RecurrenceBudget budget{0, kMaxICalendarSteps};
    VEventReader reader(local, from, to, result, budget);
    for (icalcomponent* e : events) {
        const char* uid = icalcomponent_get_uid(e);
        // Only series components, those without a RECURRENCE-ID, lose their overridden
        // occurrences. The overrides are read as events of their own with an empty list.
        const bool series = icaltime_is_null_time(icalcomponent_get_recurrenceid(e));
        const auto it = series && uid ? replaced.constFind(QByteArray(uid)) : replaced.constEnd();
        QString eventProblem;
        if (!reader.read(e, it == replaced.constEnd() ? none : *it, eventProblem))
            return fail(eventProblem);
    }
    // ok is set only once every VEVENT has been read without a problem.
    result.ok = true;
    return result;
}

ICalendarImport ImportICalendarFile(const QString& path, DaySerial from, DaySerial to,
                                    const QTimeZone& local) {
    QByteArray bytes;
    // The size limit is checked before reading and again while reading. A problem from either step
    // fails the import with the path as its name.
    QString problem = InputFileProblem(path, kMaxICalendarFileSize);
    if (problem.isEmpty()) ReadWholeFile(path, bytes, kMaxICalendarFileSize, &problem);
    if (!problem.isEmpty()) {
        ICalendarImport failed;
        failed.message = ImportFailure(path);
        failed.detail = problem;
        return failed;
    }
    return ImportICalendarBytes(bytes, path, from, to, local);
}

QString ICalendarImportedMessage(const ICalendarImport& import) {
    // Reports the total rows, then how many kept their rule or date and how many came from
    // expansion.
    QString message = QCoreApplication::translate(
                          "Events",
                          "Events imported: %1\n%2 events kept their repeat rule or date; %3 "
                          "were written as single dates")
                          .arg(import.rows.size())
                          .arg(import.exact)
                          .arg(import.expanded);
    if (import.outsideYears > 0)
        message += QLatin1Char('\n') +
                   QCoreApplication::translate(
                       "Events", "Left out %1 occurrences outside the years 1600-3999.")
                       .arg(import.outsideYears);
    // The kept notes come one per line, and the notes beyond them only as a number.
    for (const QString& note : import.notes) message += QLatin1Char('\n') + note;
    if (import.moreNotes > 0)
        message += QLatin1Char('\n') +
                   QCoreApplication::translate("Events", "%1 more rules cannot be evaluated.")
                       .arg(import.moreNotes);
    return message;
}

QString ICalendarExportedMessage(const ICalendarExportCounts& counts, DaySerial from,
                                 DaySerial to) {
    QString message =
        QCoreApplication::translate("Events", "Events exported: %1; VEVENTs written: %2")
            .arg(counts.events)
            .arg(counts.vevents);
    // The range is named by its first and last years only.
    const QString years =
        QStringLiteral("%1-%2").arg(DecodeDate(from).year).arg(DecodeDate(to).year);
    if (counts.astronomicalAsDates > 0)
        message += QLatin1Char('\n') +
                   QCoreApplication::translate(
                       "Events",
                       "Easter, season and moon events (%1) were written as single dates for "
                       "the years %2.")
                       .arg(QString::number(counts.astronomicalAsDates), years);
    if (counts.otherAsDates > 0)
        message += QLatin1Char('\n') +
                   QCoreApplication::translate(
                       "Events",
                       "%1 other repeating events were written as single dates for the years "
                       "%2.")
                       .arg(QString::number(counts.otherAsDates), years);
    return message;
}

QByteArray ICalendarBytes(const std::vector<TEventRec>& events, DaySerial from, DaySerial to,
                          int timezone, AstronomyCache& astronomy) {
    QByteArray out;
    // Collects every piece into one array. The callback never fails, and no counts are returned.
    WriteICalendar(events, from, to, timezone, astronomy, [&](const QByteArray& piece) {
        out += piece;
        return true;
    });
    return out;
}

bool ExportICalendarFile(const QString& path, const std::vector<TEventRec>& events, DaySerial from,
                         DaySerial to, int timezone, MessageSink& sink,
                         ICalendarExportCounts* counts) {
    // The export goes to an OutputFile and takes effect only through commit(), after every piece
    // has been written and flushed.
    OutputFile file(path);
    QString problem;
    if (file.open(&problem)) {
        // A cache of its own for this export, passed on to every occurrence test.
        AstronomyCache astronomy;
        QByteArray buffer;
        QIODevice& device = file.device();
        const auto flush = [&] {
            const bool ok = device.write(buffer) == buffer.size();
            buffer.clear();
            return ok;
        };
        const bool written = WriteICalendar(
                                 events, from, to, timezone, astronomy,
                                 [&](const QByteArray& piece) {
                                     buffer += piece;
                                     // Pieces gather in memory and go to the device once 64 KiB or
                                     // more are waiting. For example, a piece that brings the
                                     // buffer to 70000 bytes triggers a write of all 70000.
                                     return buffer.size() < 64 * 1024 || flush();
                                 },
                                 counts) &&
                             flush();
        // A failed write reports the device's error. A failed commit reports its own problem
        // through `problem`.
        if (!written) problem = device.errorString();
        if (written && file.commit(&problem)) return true;
    }
    // Every failure, whether in opening, writing or committing, ends here with the path and the
    // problem text.
    sink.errorWithDetail(QCoreApplication::translate("Events", "Error creating %1").arg(path),
                         problem);
    return false;
}

}  // namespace dw
