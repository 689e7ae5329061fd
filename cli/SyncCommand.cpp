// datewright-cli sync: keeps an event file up to date with an online
// calendar (an iCalendar link or a CalDAV collection), once or for every
// subscription of the desktop program.
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "Command.h"
#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "sync/Keyring.h"
#include "sync/Subscription.h"
#include "sync/SubscriptionSync.h"

namespace dw::cli {
namespace {

// One usage text serves both UsageError and the registered help, so the two cannot drift apart.
const QString kUsage = QStringLiteral(
    "Usage: datewright-cli sync URL OUT.ev2 [--user NAME] [--password-file FILE]\n"
    "                           [--from YYYY-MM-DD --to YYYY-MM-DD] [--ca FILE]\n"
    "       datewright-cli sync --all [--password-file FILE]\n");

// A password file holds the password on its first line and nothing else
// of interest; anything longer than this is not one.
constexpr qint64 kMaxPasswordFile = 4096;

// Prints "sync: " and the reason, then the full usage, and returns exit status 1 so that callers
// can return its result directly.
int UsageError(const QString& text) {
    err(QStringLiteral("sync: %1\n").arg(text) + kUsage);
    return 1;
}

// The password for `user` at `url`: the --password-file, then
// DATEWRIGHT_PASSWORD, then the system keyring. False, with the reason,
// when none has it.
bool FindPassword(const Options& opts, const QString& url, const QString& user, QString& password,
                  QString& problem) {
    // Without a user name no password is needed, so the lookup succeeds and leaves `password` as
    // the caller gave it.
    if (user.isEmpty()) return true;
    if (opts.has(QStringLiteral("--password-file"))) {
        const QString file = opts.value(QStringLiteral("--password-file"));
        QByteArray bytes;
        QString why;
        // A file that cannot be read within kMaxPasswordFile bytes fails the lookup, and the
        // reader's reason is added to `problem`.
        if (!ReadWholeFile(file, bytes, kMaxPasswordFile, &why)) {
            problem = QStringLiteral("The password file %1 cannot be read. %2").arg(file, why);
            return false;
        }
        // Only the first line is kept. For the bytes "secret\r\nmore", section gives "secret\r"
        // and the next line drops the "\r", leaving "secret", so files with CRLF line ends also
        // work.
        password = QString::fromUtf8(bytes).section(QLatin1Char('\n'), 0, 0);
        if (password.endsWith(QLatin1Char('\r'))) password.chop(1);
        return true;
    }
    // The environment variable is consulted only when no --password-file was given. A variable
    // that is set but empty still counts as found.
    if (qEnvironmentVariableIsSet("DATEWRIGHT_PASSWORD")) {
        password = qEnvironmentVariable("DATEWRIGHT_PASSWORD");
        return true;
    }
    // The keyring is the last source. Its entry is looked up by URL and user together.
    const KeyringAnswer stored = ReadKeyringPassword(KeyringKey(url, user));
    if (stored.ok) {
        password = stored.password;
        return true;
    }
    // The keyring's own reason is appended, so the message says both where a password could come
    // from and why the keyring gave none.
    problem = QStringLiteral(
                  "There is no password for %1: give it with --password-file or "
                  "DATEWRIGHT_PASSWORD, or store it in the desktop program. %2")
                  .arg(user, stored.problem);
    return false;
}

// Syncs one subscription and says how it went; true unless it failed.
bool SyncOne(const Options& opts, Subscription& subscription, MessageSink& sink) {
    // Failures of the password lookup and of the sync both go to `sink`. `subscription` is
    // replaced only after a sync that did not fail.
    QString password, problem;
    if (!FindPassword(opts, subscription.url, subscription.user, password, problem)) {
        sink.errorWithDetail(SyncFailureMessage(subscription.url), problem);
        return false;
    }
    // Today's date is passed along, presumably so that a subscription without its own range gets
    // one relative to today.
    const SyncOutcome outcome = SyncSubscriptionNow(subscription, password, Today());
    const QString file = QDir::toNativeSeparators(subscription.eventFile);
    switch (outcome.result) {
        case SyncOutcome::Result::Failed:
            sink.errorWithDetail(outcome.message, outcome.detail);
            return false;
        case SyncOutcome::Result::Unchanged:
            out(QStringLiteral("%1: unchanged\n").arg(file));
            break;
        case SyncOutcome::Result::Written:
            out(QStringLiteral("%1: %2 events written\n").arg(file).arg(outcome.events));
            break;
    }
    // Copying the outcome back carries what the server answered into the caller's subscription. In
    // SyncAll, this is what gets written to the settings.
    subscription = outcome.subscription;
    return true;
}

// Syncs every stored subscription and writes the results back. It returns 1 if any of them failed
// and 0 otherwise, including when none are stored.
int SyncAll(const Options& opts) {
    StderrMessageSink sink;
    QStringList notes;
    const auto store = OpenProgramSettings(&notes);
    // Notes from opening the settings are only warnings. A non-empty list also blocks the
    // write-back further down.
    for (const QString& note : notes) err(QStringLiteral("warning: %1\n").arg(note));
    std::vector<Subscription> subscriptions = ReadSubscriptions(*store);
    if (subscriptions.empty()) {
        out(QStringLiteral("No subscriptions are stored.\n"));
        return 0;
    }
    bool allOk = true;
    // SyncOne is called before `&& allOk`, so a failure does not short-circuit the remaining
    // subscriptions. Written the other way round, every subscription after the first failure would
    // be skipped.
    for (Subscription& s : subscriptions) allOk = SyncOne(opts, s, sink) && allOk;
    // Only the subscriptions' own group is written back, and only when the
    // file could be read: a file Qt cannot read is never replaced here.
    if (store->status() == QSettings::NoError && notes.isEmpty()) {
        // The list is read again as it is stored now. A synced subscription replaces a stored
        // entry only when both its event file and its URL match, so an entry that was changed or
        // removed in the meantime is left as it is.
        std::vector<Subscription> now = ReadSubscriptions(*store);
        for (const Subscription& s : subscriptions) {
            const int i = FindSubscriptionByFile(now, s.eventFile);
            if (i >= 0 && now[i].url == s.url) now[i] = s;
        }
        WriteSubscriptions(*store, now);
    }
    return allOk ? 0 : 1;
}

// Handles both modes of the command: --all for the stored subscriptions, or one URL and one event
// file given on the command line.
int runSync(const QStringList& args) {
    // --password is declared as a value option so that it parses and can then be refused with an
    // explanation, instead of failing as an unknown option.
    Options opts(
        args,
        {QStringLiteral("--user"), QStringLiteral("--password-file"), QStringLiteral("--from"),
         QStringLiteral("--to"), QStringLiteral("--ca"), QStringLiteral("--password")},
        {QStringLiteral("--all")});
    if (opts.helpRequested()) return ShowUsage(QStringLiteral("sync"));
    if (!opts.ok()) return UsageError(opts.error());
    if (opts.has(QStringLiteral("--password")))
        return UsageError(
            QStringLiteral("a password is never taken from the command line: use --password-file, "
                           "DATEWRIGHT_PASSWORD or the keyring"));
    // --all reads everything it needs from the stored subscriptions, so any positional argument is
    // a usage error.
    if (opts.has(QStringLiteral("--all"))) {
        if (!opts.positional().isEmpty())
            return UsageError(QStringLiteral("--all takes no URL or event file"));
        return SyncAll(opts);
    }
    if (opts.positional().size() != 2)
        return UsageError(QStringLiteral("needs the calendar's URL and an event file"));
    Subscription s;
    s.url = opts.positional()[0];
    // The event file is made absolute before the sync uses it.
    s.eventFile = QFileInfo(opts.positional()[1]).absoluteFilePath();
    s.user = opts.value(QStringLiteral("--user"));
    s.caFile = opts.value(QStringLiteral("--ca"));
    QUrl url;
    QString problem;
    // s.user is passed by address, so FetchUrl may change the user name before the password is
    // looked up. It also checks the URL, and its reason becomes a usage error.
    if (!FetchUrl(s.url, url, &s.user, problem)) return UsageError(problem);
    if (opts.has(QStringLiteral("--from")) || opts.has(QStringLiteral("--to"))) {
        // from and to start as the subscription's default range and are then given to
        // parseDateRange along with the options.
        const DateRange range = SubscriptionRange(s, Today());
        int from = range.from, to = range.to;
        if (!parseDateRange(opts, from, to, problem)) return UsageError(problem);
        s.from = from;
        s.to = to;
    }
    // The output file is checked before anything is fetched, so an event file that cannot be
    // created stops the command without any network traffic.
    const QString outputProblem = OutputFileProblem(s.eventFile);
    if (!outputProblem.isEmpty()) {
        StderrMessageSink().errorWithDetail(QStringLiteral("Error creating ") + s.eventFile,
                                            outputProblem);
        return 1;
    }
    StderrMessageSink sink;
    return SyncOne(opts, s, sink) ? 0 : 1;
}

// Registers the command under "sync", with the usage text followed by the longer description.
const CommandRegistration reg{
    {QStringLiteral("sync"),
     QStringLiteral("keep an event file up to date with an online calendar"),
     kUsage + QStringLiteral(
                  "\nFetches an online calendar and keeps it as an event file that designs name "
                  "like any\n"
                  "other. URL is an iCalendar link (https://.../calendar.ics, webcal://...) or a "
                  "CalDAV\n"
                  "collection (a URL ending in /, as https://host/dav/calendars/USER/NAME/). The "
                  "events go\n"
                  "through the iCalendar import (see import-ics): rules an event rule can say "
                  "are kept,\n"
                  "other rules become their occurrences from --from to --to. OUT.ev2 is replaced "
                  "only when\n"
                  "its contents change; on any failure it stays as it was.\n\n"
                  "  --user NAME           the user name the server asks for\n"
                  "  --password-file FILE  the password, on the first line of FILE; without it "
                  "the\n"
                  "                        password comes from DATEWRIGHT_PASSWORD or the system "
                  "keyring\n"
                  "                        (never from the command line)\n"
                  "  --from DATE, --to DATE  the range of expanded occurrences; default January 1 "
                  "of last\n"
                  "                        year to December 31 nine years ahead\n"
                  "  --ca FILE             trust the PEM certificate(s) in FILE besides the "
                  "system's\n"
                  "                        (a self-hosted server); certificates are always "
                  "checked\n"
                  "  --all                 sync every subscription stored by the desktop program "
                  "and\n"
                  "                        keep what the servers said for the next time\n\n"
                  "The user name and password are sent only over https, or to this computer; a "
                  "redirect\n"
                  "to another host drops them. Exits with status 0 when the file was written or "
                  "is\n"
                  "unchanged, 1 after the reason on stderr when a calendar could not be synced.\n"),
     runSync}};

}  // namespace
}  // namespace dw::cli
