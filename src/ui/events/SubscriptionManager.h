#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sync/Subscription.h"

class QSettings;

namespace dw {

class MessageSink;
class SubscriptionSync;
struct SyncOutcome;

// The desktop program's online calendars: the subscriptions of the
// settings file, their passwords (the system keyring, or this session's
// memory where no keyring runs) and their syncs, one after the other in
// the background. Nothing here waits: the network and the keyring answer
// through the event loop, so windows stay responsive.
class SubscriptionManager : public QObject {
    Q_OBJECT
  public:
    // Asks for the password of a subscription; none when the user cancels.
    using PasswordPrompt = std::function<std::optional<QString>(const Subscription&)>;

    SubscriptionManager(QSettings& store, MessageSink& sink, QObject* parent = nullptr);
    ~SubscriptionManager() override;

    const std::vector<Subscription>& subscriptions() const { return list_; }
    // How the subscription's last sync in this session went ("" before one).
    QString status(int row) const;
    bool busy() const { return static_cast<bool>(running_); }

    // Adds a subscription (stored at once) with its password, and syncs it.
    void add(const Subscription& subscription, const QString& password);
    // Replaces one; an empty password keeps the one known.
    void replace(int row, const Subscription& subscription, const QString& password);
    // Removes one and forgets its password; its event file stays.
    void remove(int row);
    void sync(int row);
    void syncAll();

    void setPasswordPrompt(PasswordPrompt prompt) { prompt_ = std::move(prompt); }
    // Off: passwords are neither read from nor written to the keyring (tests).
    void setKeyringEnabled(bool enabled) { keyring_ = enabled; }
    // Timeouts of the fetches, for tests.
    void setTimeout(int ms) { timeoutMs_ = ms; }

  Q_SIGNALS:
    // A line for the status bar.
    void progress(const QString& text);
    // A sync replaced this event file.
    void eventFileChanged(const QString& path);
    // The list or a status changed.
    void changed();
    // The queue ran empty.
    void idle();

  private:
    int rowOf(const QString& eventFile) const;
    void store();
    void rememberPassword(const Subscription& subscription, const QString& password);
    void next();
    void withPassword(const QString& eventFile);
    void run(const QString& eventFile, const QString& password);
    void finished(const QString& eventFile, const SyncOutcome& outcome);

    QSettings& store_;
    MessageSink& sink_;
    std::vector<Subscription> list_;
    QHash<QString, QString> status_;     // by event file
    QHash<QString, QString> passwords_;  // by keyring key, this session only
    std::deque<QString> queue_;          // event files waiting for a sync
    std::unique_ptr<SubscriptionSync> running_;
    QString waitingFor_;  // the event file whose password is being fetched
    PasswordPrompt prompt_;
    bool keyring_ = true;
    int timeoutMs_;
    int synced_ = 0, failed_ = 0;  // since the queue last ran empty
};

}  // namespace dw
