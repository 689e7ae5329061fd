/*
 * Keeps calendar passwords in the system keyring through QtKeychain jobs. Each call builds a
 * self-deleting job for one key under a fixed service name, with the insecure fallback turned off.
 * The "Later" functions hand the result to a callback through the event loop of a context object.
 * The blocking functions run a local QEventLoop until their callback sets a flag. Errors become
 * one translated sentence that carries the keychain's own text, and reads also tell apart an entry
 * that is simply not there.
 */
#include "sync/Keyring.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include "sync/CalendarFetch.h"

namespace dw {

namespace {

// Every entry is filed under this service name, so changing it leaves entries written under the
// old name out of reach.
const QString kService = QStringLiteral("Datewright 2");

// Read, write and delete failures all wrap the keychain's error text in this one translatable
// sentence.
QString Problem(const QKeychain::Job& job) {
    return QCoreApplication::translate("Sync", "The system keyring cannot be used: %1")
        .arg(job.errorString());
}

// Auto-delete frees the job after it finishes, so no caller deletes it. With the insecure fallback
// off, a missing keyring makes the job fail rather than store the password somewhere else.
template <typename Job>
Job* NewJob(const QString& key) {
    auto* job = new Job(kService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// A missing entry sets both `missing` and `problem`, so callers can ask the user for a password
// instead of reporting a broken keyring.
KeyringAnswer AnswerOf(const QKeychain::ReadPasswordJob& job) {
    KeyringAnswer answer;
    if (job.error() == QKeychain::NoError) {
        answer.ok = true;
        answer.password = job.textData();
    } else {
        answer.missing = job.error() == QKeychain::EntryNotFound;
        answer.problem = Problem(job);
    }
    return answer;
}

}  // namespace

QString KeyringKey(const QString& url, const QString& user) {
    return user + QLatin1Char('@') + DisplayUrl(url);
}

void ReadKeyringPasswordLater(const QString& key, QObject* context,
                              std::function<void(const KeyringAnswer&)> done) {
    auto* job = NewJob<QKeychain::ReadPasswordJob>(key);
    // The connection's receiver is `context`, so Qt drops the connection when context is
    // destroyed, and the guard is checked again before `done` runs.
    QPointer<QObject> guard(context);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, guard, done = std::move(done)](QKeychain::Job*) {
                         if (guard) done(AnswerOf(*job));
                     });
    job->start();
}

void WriteKeyringPasswordLater(const QString& key, const QString& password, QObject* context,
                               std::function<void(bool, const QString&)> done) {
    auto* job = NewJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(password);
    QPointer<QObject> guard(context);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, guard, done = std::move(done)](QKeychain::Job*) {
                         // A context destroyed meanwhile means no call at all, matching the read
                         // variant.
                         if (!guard) return;
                         const bool ok = job->error() == QKeychain::NoError;
                         // The problem text is empty on success.
                         done(ok, ok ? QString() : Problem(*job));
                     });
    job->start();
}

void DeleteKeyringPasswordLater(const QString& key, QObject* context) {
    auto* job = NewJob<QKeychain::DeletePasswordJob>(key);
    // The parent ties the job to context's lifetime; no result is reported to anyone.
    job->setParent(context);
    job->start();
}

KeyringAnswer ReadKeyringPassword(const QString& key) {
    // The stack object is the receiver the callback needs, and it outlives the loop. `done` skips
    // exec when the callback already ran inside start.
    QObject context;
    QEventLoop loop;
    KeyringAnswer result;
    bool done = false;
    ReadKeyringPasswordLater(key, &context, [&](const KeyringAnswer& answer) {
        result = answer;
        done = true;
        loop.quit();
    });
    if (!done) loop.exec();
    return result;
}

bool WriteKeyringPassword(const QString& key, const QString& password, QString* problem) {
    QObject context;
    QEventLoop loop;
    bool ok = false, done = false;
    WriteKeyringPasswordLater(key, password, &context, [&](bool written, const QString& why) {
        ok = written;
        if (problem) *problem = why;
        done = true;
        loop.quit();
    });
    if (!done) loop.exec();
    return ok;
}

bool DeleteKeyringPassword(const QString& key, QString* problem) {
    auto* job = NewJob<QKeychain::DeletePasswordJob>(key);
    QEventLoop loop;
    bool ok = false, done = false;
    // The loop is the receiver, so the connection ends with this function's frame.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job*) {
        // Deleting an entry that is not there counts as success, so a repeated delete still
        // returns true.
        ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (problem && !ok) *problem = Problem(*job);
        done = true;
        loop.quit();
    });
    job->start();
    if (!done) loop.exec();
    return ok;
}

}  // namespace dw
