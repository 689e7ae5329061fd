#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "events/ICalendar.h"
#include "sync/CalendarFetch.h"
#include "sync/Subscription.h"

namespace dw {

// Keeping a subscription's event file: the calendar is fetched, turned into
// event records by the iCalendar import over the subscription's range
// (exact rules kept, others expanded), and the event file is replaced,
// atomically, only when its bytes change. A failure of any kind leaves the
// event file as it was.

struct SyncOutcome {
    enum class Result { Written, Unchanged, Failed };
    Result result = Result::Failed;
    // Failed: "Error synchronising " + the URL without user or password,
    // and the reason as detail.
    QString message;
    QString detail;
    qsizetype events = 0;       // Written: how many events the file holds
    Subscription subscription;  // with the server's tags and the time of a sync that worked
};

// The range a subscription's occurrences cover on `today`: its own, or
// January 1 of last year to December 31 nine years ahead.
DateRange SubscriptionRange(const Subscription& subscription, DaySerial today);

// "Error synchronising " + DisplayUrl(url).
QString SyncFailureMessage(const QString& url);

// What the answer of a fetch means for the subscription's event file: it
// is written here when it changes. `range` is the one the fetch asked for.
SyncOutcome ApplyFetchAnswer(const Subscription& subscription, const FetchAnswer& answer,
                             const DateRange& range);

// One subscription's sync, asynchronous like CalendarFetch: `done` is
// called once from the event loop (or at once, for a URL that cannot be
// fetched). Deleting the object cancels it.
class SubscriptionSync {
  public:
    using Done = std::function<void(const SyncOutcome&)>;
    SubscriptionSync(Subscription subscription, QString password, DaySerial today, Done done);
    void start();
    // Timeouts and the answer size limit, for tests.
    void setLimits(int timeoutMs, qint64 maxBytes);

  private:
    Subscription subscription_;
    QString password_;
    DaySerial today_;
    Done done_;
    int timeoutMs_ = kCalendarTimeoutMs;
    qint64 maxBytes_ = kMaxCalendarAnswer;
    std::unique_ptr<CalendarFetch> fetch_;
};

// Runs one sync and waits for it in a local event loop.
SyncOutcome SyncSubscriptionNow(const Subscription& subscription, const QString& password,
                                DaySerial today, int timeoutMs = kCalendarTimeoutMs,
                                qint64 maxBytes = kMaxCalendarAnswer);

}  // namespace dw
