/*
 * Runs one subscription's sync. start resolves the URL, works out the date range, sends the stored
 * tags only when they still describe the file, and runs a CalendarFetch. ApplyFetchAnswer then
 * parses the answer, compares the result with the file on disk and writes it atomically only when
 * the bytes differ. The outcome's subscription carries the new tags, the range and the sync time.
 * SyncSubscriptionNow wraps all of this in a local event loop.
 */
#include "sync/SubscriptionSync.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include "core/FileAccess.h"
#include "events/EventFile.h"

namespace dw {

DateRange SubscriptionRange(const Subscription& subscription, DaySerial today) {
    // Only both ends 0 selects the default; ReadSubscriptions leaves either both or neither at 0.
    if (subscription.from == 0 && subscription.to == 0) {
        // If today is in 2024, the range runs from 2023-01-01 to 2033-12-31, clamped at the years
        // 1 and 9999.
        const int year = DecodeDate(today).year;
        return {EncodeDate(std::max(year - 1, 1), 1, 1),
                EncodeDate(std::min(year + 9, 9999), 12, 31)};
    }
    return {subscription.from, subscription.to};
}

QString SyncFailureMessage(const QString& url) {
    // DisplayUrl keeps any user or password out of the message.
    return QCoreApplication::translate("Sync", "Error synchronising %1").arg(DisplayUrl(url));
}

SyncOutcome ApplyFetchAnswer(const Subscription& subscription, const FetchAnswer& answer,
                             const DateRange& range) {
    SyncOutcome outcome;
    outcome.subscription = subscription;
    // The outcome keeps the incoming subscription unchanged, so the tags of the last successful
    // sync survive a failure.
    const auto fail = [&](const QString& reason) {
        outcome.result = SyncOutcome::Result::Failed;
        outcome.message = SyncFailureMessage(subscription.url);
        outcome.detail = reason;
        return outcome;
    };
    // Recording the range lets the next start tell whether these tags still apply.
    const auto succeeded = [&] {
        outcome.subscription.lastSync = QDateTime::currentDateTimeUtc();
        outcome.subscription.etag = answer.etag;
        outcome.subscription.ctag = answer.ctag;
        outcome.subscription.syncedFrom = range.from;
        outcome.subscription.syncedTo = range.to;
    };
    switch (answer.status) {
        case FetchAnswer::Status::Failed:
            return fail(answer.reason);
        case FetchAnswer::Status::NotModified:
            // The file is neither read nor touched, and `events` stays 0.
            outcome.result = SyncOutcome::Result::Unchanged;
            succeeded();
            return outcome;
        case FetchAnswer::Status::Fresh:
            break;
    }
    std::vector<TEventRec> rows;
    // An empty or whitespace-only answer, such as a collection without events, still writes an
    // empty event file instead of failing.
    if (!answer.calendar.trimmed().isEmpty()) {
        ICalendarImport import = ImportICalendarBytes(answer.calendar, DisplayUrl(subscription.url),
                                                      range.from, range.to);
        if (!import.ok) return fail(import.detail);
        rows = std::move(import.rows);
    }
    const QByteArray bytes = EventFileBytes(rows);
    QByteArray old;
    // An existing file that cannot be read within the size limit counts as different and is
    // rewritten.
    if (QFileInfo::exists(subscription.eventFile) &&
        ReadWholeFile(subscription.eventFile, old, kMaxInputFileSize) && old == bytes) {
        outcome.result = SyncOutcome::Result::Unchanged;
        outcome.events = static_cast<qsizetype>(rows.size());
        succeeded();
        return outcome;
    }
    QString problem;
    // A failed write leaves the old file in place, and the outcome keeps the old tags.
    if (!WriteFileAtomically(subscription.eventFile, bytes, &problem))
        return fail(QCoreApplication::translate("Sync", "The event file %1 cannot be written. %2")
                        .arg(subscription.eventFile, problem));
    outcome.result = SyncOutcome::Result::Written;
    outcome.events = static_cast<qsizetype>(rows.size());
    succeeded();
    return outcome;
}

SubscriptionSync::SubscriptionSync(Subscription subscription, QString password, DaySerial today,
                                   Done done)
    : subscription_(std::move(subscription)),
      password_(std::move(password)),
      today_(today),
      done_(std::move(done)) {}

void SubscriptionSync::setLimits(int timeoutMs, qint64 maxBytes) {
    timeoutMs_ = timeoutMs;
    maxBytes_ = maxBytes;
}

void SubscriptionSync::start() {
    FetchRequest request;
    QString problem;
    // FetchUrl fills in the user from the URL only when this is empty.
    request.user = subscription_.user;
    if (!FetchUrl(subscription_.url, request.url, &request.user, problem)) {
        // Here done_ runs synchronously inside start, with the result left at its Failed default.
        SyncOutcome outcome;
        outcome.subscription = subscription_;
        outcome.message = SyncFailureMessage(subscription_.url);
        outcome.detail = problem;
        done_(outcome);
        return;
    }
    const DateRange range = SubscriptionRange(subscription_, today_);
    request.password = password_;
    request.caFile = subscription_.caFile;
    request.from = range.from;
    request.to = range.to;
    request.timeoutMs = timeoutMs_;
    request.maxBytes = maxBytes_;
    // The server's tags stand for the file as it was written for this
    // range: a missing file or another range asks for everything again.
    if (QFileInfo::exists(subscription_.eventFile) && subscription_.syncedFrom == range.from &&
        subscription_.syncedTo == range.to) {
        request.etag = subscription_.etag;
        request.ctag = subscription_.ctag;
    }
    // The fetch is owned here, and deleting it cancels its callback, so the captured `this` never
    // dangles.
    fetch_ = std::make_unique<CalendarFetch>(
        std::move(request), [this, range](const FetchAnswer& answer) {
            done_(ApplyFetchAnswer(subscription_, answer, range));
        });
    fetch_->start();
}

SyncOutcome SyncSubscriptionNow(const Subscription& subscription, const QString& password,
                                DaySerial today, int timeoutMs, qint64 maxBytes) {
    SyncOutcome result;
    QEventLoop loop;
    bool done = false;
    // `done` covers a callback made synchronously inside start for a bad URL; exec would otherwise
    // wait forever.
    SubscriptionSync sync(subscription, password, today, [&](const SyncOutcome& outcome) {
        result = outcome;
        done = true;
        loop.quit();
    });
    sync.setLimits(timeoutMs, maxBytes);
    sync.start();
    if (!done) loop.exec();
    return result;
}

}  // namespace dw
