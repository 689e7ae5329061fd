/*
 * Keeps the online calendar subscriptions, writes them to settings after each change, and runs
 * their syncs strictly one at a time. A sync request puts the subscription's event file on queue_.
 * next() takes the first file still in the list. withPassword() finds its password: session cache,
 * then keyring, then prompt. run() starts a SubscriptionSync, and finished() records the outcome
 * and calls next() again. Across these asynchronous steps a subscription is found by its event
 * file, not its row, because rows may be removed or shift meanwhile. While running_ or waitingFor_
 * is set, next() does nothing.
 */
#include "ui/events/SubscriptionManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QSettings>

#include "core/MessageSink.h"
#include "sync/Keyring.h"
#include "sync/SubscriptionSync.h"

namespace dw {

namespace {

// Passwords are keyed by URL and user together, so two subscriptions sharing both also share one
// password.
QString KeyOf(const Subscription& s) {
    return KeyringKey(s.url, s.user);
}

// Gives nullopt only when the user cancels. An accepted empty field gives an empty password, which
// is then used as it is.
std::optional<QString> AskPassword(const Subscription& s) {
    bool ok = false;
    const QString password = QInputDialog::getText(
        nullptr, QCoreApplication::translate("dw::SubscriptionManager", "Online calendar"),
        //: %1 is the user name, %2 the calendar's web address.
        QCoreApplication::translate("dw::SubscriptionManager", "Password of %1 for %2:")
            .arg(s.user, DisplayUrl(s.url)),
        QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return password;
}

}  // namespace

// The list is read from settings only here. From then on list_ is what counts, and store() writes
// it back. The prompt defaults to an input dialog.
SubscriptionManager::SubscriptionManager(QSettings& store, MessageSink& sink, QObject* parent)
    : QObject(parent),
      store_(store),
      sink_(sink),
      list_(ReadSubscriptions(store)),
      prompt_(AskPassword),
      timeoutMs_(kCalendarTimeoutMs) {}

SubscriptionManager::~SubscriptionManager() = default;

QString SubscriptionManager::status(int row) const {
    if (row < 0 || row >= static_cast<int>(list_.size())) return {};
    // Status is keyed by event file, so it stays with its subscription when a removal shifts the
    // rows.
    return status_.value(list_[static_cast<size_t>(row)].eventFile);
}

int SubscriptionManager::rowOf(const QString& eventFile) const {
    return FindSubscriptionByFile(list_, eventFile);
}

void SubscriptionManager::store() {
    // The group holds this session's list; the other groups of the file
    // are left as they are.
    WriteSubscriptions(store_, list_);
}

void SubscriptionManager::rememberPassword(const Subscription& s, const QString& password) {
    // A subscription without a user needs no password. The session cache is filled first, so a
    // sync starting right away finds the password before the keyring write has answered. A failed
    // write leaves only the session copy.
    if (s.user.isEmpty()) return;
    passwords_.insert(KeyOf(s), password);
    if (!keyring_) return;
    WriteKeyringPasswordLater(KeyOf(s), password, this, [this](bool ok, const QString& problem) {
        if (!ok) Q_EMIT progress(tr("The password is kept for this session only. %1").arg(problem));
    });
}

void SubscriptionManager::add(const Subscription& subscription, const QString& password) {
    // The subscription is stored before its password and its first sync, so it is kept even if
    // that sync never completes.
    list_.push_back(subscription);
    store();
    rememberPassword(subscription, password);
    Q_EMIT changed();
    sync(static_cast<int>(list_.size()) - 1);
}

void SubscriptionManager::replace(int row, const Subscription& subscription,
                                  const QString& password) {
    if (row < 0 || row >= static_cast<int>(list_.size())) return;
    Subscription& old = list_[static_cast<size_t>(row)];
    // old is a reference into list_, so its key and the known password are read before the
    // assignment overwrites it.
    const QString oldKey = KeyOf(old);
    Subscription fresh = subscription;
    // Another calendar, range or file: what the server said no longer holds.
    if (fresh.url != old.url || fresh.from != old.from || fresh.to != old.to ||
        fresh.eventFile != old.eventFile) {
        fresh.etag.clear();
        fresh.ctag.clear();
    }
    const QString known = passwords_.value(oldKey);
    old = fresh;
    store();
    // An empty password means "keep it". If the URL or user changed, the known password is copied
    // to the new key so the next sync doesn't prompt. With the key unchanged nothing needs doing.
    if (!password.isEmpty())
        rememberPassword(fresh, password);
    else if (!known.isEmpty() && KeyOf(fresh) != oldKey)
        rememberPassword(fresh, known);
    Q_EMIT changed();
}

void SubscriptionManager::remove(int row) {
    if (row < 0 || row >= static_cast<int>(list_.size())) return;
    // Taken as a copy because erase invalidates the element.
    const Subscription gone = list_[static_cast<size_t>(row)];
    list_.erase(list_.begin() + row);
    store();
    passwords_.remove(KeyOf(gone));
    if (keyring_ && !gone.user.isEmpty()) DeleteKeyringPasswordLater(KeyOf(gone), this);
    // A queued sync of the removed subscription is dropped. One already running finishes, and
    // finished() then finds no row.
    std::erase(queue_, gone.eventFile);
    Q_EMIT changed();
}

void SubscriptionManager::sync(int row) {
    if (row < 0 || row >= static_cast<int>(list_.size())) return;
    const QString file = list_[static_cast<size_t>(row)].eventFile;
    // A file already queued isn't added twice, so pressing Sync now twice queues one sync. If a
    // sync or a password lookup is in progress, its completion reaches next() later.
    if (std::find(queue_.begin(), queue_.end(), file) == queue_.end()) queue_.push_back(file);
    if (!running_ && waitingFor_.isEmpty()) next();
}

void SubscriptionManager::syncAll() {
    for (int row = 0; row < static_cast<int>(list_.size()); ++row) sync(row);
}

void SubscriptionManager::next() {
    // A message box of a failed sync lets the event loop run: a sync asked
    // for meanwhile may already be on its way.
    if (running_ || !waitingFor_.isEmpty()) return;
    // Files removed since they were queued are skipped. The first one still listed starts, and the
    // return leaves the summary for when the queue is really empty.
    while (!queue_.empty()) {
        const QString file = queue_.front();
        queue_.pop_front();
        if (rowOf(file) >= 0) {
            withPassword(file);
            return;
        }
    }
    // For example, 3 syncs with 1 failure give the "1 failed" line. If every queued file had been
    // removed, no line is shown, but idle is still emitted.
    if (synced_ > 0)
        Q_EMIT progress(failed_ > 0
                            ? tr("Online calendars synchronised; %n failed", nullptr, failed_)
                            : tr("Online calendars synchronised"));
    synced_ = failed_ = 0;
    Q_EMIT idle();
}

void SubscriptionManager::withPassword(const QString& eventFile) {
    // next() has just checked that the file is listed. A subscription without a user runs at once
    // with no password, and a cached password is used before the keyring or the prompt.
    const Subscription& s = list_[static_cast<size_t>(rowOf(eventFile))];
    if (s.user.isEmpty()) return run(eventFile, {});
    const auto known = passwords_.constFind(KeyOf(s));
    if (known != passwords_.constEnd()) return run(eventFile, *known);
    // Blocks next() while the keyring or the dialog answers, so no second sync starts in between.
    waitingFor_ = eventFile;
    // The row is looked up again because the list may have changed while waiting. A cancelled
    // prompt records a status and moves to the next file instead of stalling the queue.
    const auto ask = [this, eventFile] {
        waitingFor_.clear();
        const int row = rowOf(eventFile);
        if (row < 0) return next();
        const Subscription& s = list_[static_cast<size_t>(row)];
        const std::optional<QString> typed = prompt_ ? prompt_(s) : std::nullopt;
        if (!typed) {
            status_.insert(eventFile, tr("Not synchronised: no password"));
            Q_EMIT changed();
            return next();
        }
        passwords_.insert(KeyOf(s), *typed);
        run(eventFile, *typed);
    };
    if (!keyring_) return ask();
    ReadKeyringPasswordLater(KeyOf(s), this, [this, eventFile, ask](const KeyringAnswer& answer) {
        // A failed keyring read falls back to asking the user.
        if (!answer.ok) return ask();
        waitingFor_.clear();
        const int row = rowOf(eventFile);
        if (row < 0) return next();
        passwords_.insert(KeyOf(list_[static_cast<size_t>(row)]), answer.password);
        run(eventFile, answer.password);
    });
}

void SubscriptionManager::run(const QString& eventFile, const QString& password) {
    const Subscription& s = list_[static_cast<size_t>(rowOf(eventFile))];
    Q_EMIT progress(tr("Synchronising %1 ...").arg(DisplayUrl(s.url)));
    // The file and the outcome are captured by value. running_ is reset before finished() so that
    // next() sees no sync running.
    running_ = std::make_unique<SubscriptionSync>(s, password, Today(),
                                                  [this, eventFile](const SyncOutcome& outcome) {
                                                      // The sync goes after its own call has
                                                      // returned.
                                                      QMetaObject::invokeMethod(
                                                          this,
                                                          [this, eventFile, outcome] {
                                                              running_.reset();
                                                              finished(eventFile, outcome);
                                                          },
                                                          Qt::QueuedConnection);
                                                  });
    // The limits are set before start() so they apply to this fetch.
    running_->setLimits(timeoutMs_, kMaxCalendarAnswer);
    running_->start();
}

void SubscriptionManager::finished(const QString& eventFile, const SyncOutcome& outcome) {
    // row is -1 when the subscription was removed during the sync. The counters and status are
    // still updated, but list_ is not.
    const int row = rowOf(eventFile);
    ++synced_;
    switch (outcome.result) {
        case SyncOutcome::Result::Failed:
            ++failed_;
            status_.insert(eventFile, outcome.detail);
            // A refused password is asked for again next time.
            if (outcome.detail.contains(QLatin1String("HTTP 401")))
                passwords_.remove(KeyOf(outcome.subscription));
            Q_EMIT changed();
            sink_.errorWithDetail(outcome.message, outcome.detail);
            break;
        case SyncOutcome::Result::Unchanged:
            status_.insert(eventFile, tr("Unchanged"));
            break;
        case SyncOutcome::Result::Written:
            status_.insert(eventFile, tr("%n events", nullptr, static_cast<int>(outcome.events)));
            break;
    }
    // Only the sync bookkeeping is copied back. Every other field of the row keeps what it holds
    // now.
    if (outcome.result != SyncOutcome::Result::Failed && row >= 0) {
        Subscription& s = list_[static_cast<size_t>(row)];
        s.lastSync = outcome.subscription.lastSync;
        s.etag = outcome.subscription.etag;
        s.ctag = outcome.subscription.ctag;
        s.syncedFrom = outcome.subscription.syncedFrom;
        s.syncedTo = outcome.subscription.syncedTo;
        store();
    }
    Q_EMIT changed();
    // Raised only for Written, so viewers reload only when the file was really replaced.
    if (outcome.result == SyncOutcome::Result::Written) Q_EMIT eventFileChanged(eventFile);
    next();
}

}  // namespace dw
