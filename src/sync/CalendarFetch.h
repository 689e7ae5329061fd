#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/Dates.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace dw {

// Fetching an online calendar over HTTP(S) with Qt's network access.
//
// A URL whose path ends in "/" is a CalDAV collection: its events come from
// one REPORT calendar-query for VEVENTs within the range, after a PROPFIND
// that asks for the collection's CTag (an unchanged CTag means nothing to
// fetch). Any other URL is an iCalendar link fetched with GET and
// If-None-Match. webcal:// is https://.
//
// Certificates are always verified; `caFile` adds a trusted certificate
// for a self-hosted server. The user name and password go only to https
// URLs or to this computer (localhost, 127.0.0.1, ::1), and are dropped
// when a redirect leads to another host. Answers larger than `maxBytes` are
// broken off. Reasons never hold the password.

// The largest answer taken from a server.
constexpr qint64 kMaxCalendarAnswer = 50LL * 1024 * 1024;
// How long a server may stay silent before the fetch gives up.
constexpr int kCalendarTimeoutMs = 30'000;

// The URL as it is fetched: webcal and webcals become https, the user name
// and password parts are taken out (into `user` when it is empty and the
// URL names one). False, with the reason, for a URL that is not http(s) or
// webcal, has no host, or holds a password.
bool FetchUrl(const QString& text, QUrl& url, QString* user, QString& problem);
// The URL as messages show it: without user name and password.
QString DisplayUrl(const QString& text);
// True for a CalDAV collection (the path ends in "/").
bool IsCalDavCollection(const QUrl& url);

struct FetchRequest {
    QUrl url;  // from FetchUrl
    QString user;
    QString password;
    QString caFile;
    QString etag;  // the last answer's, for If-None-Match
    QString ctag;  // the collection's last CTag
    DaySerial from = 0, to = 0;
    int timeoutMs = kCalendarTimeoutMs;
    qint64 maxBytes = kMaxCalendarAnswer;
};

struct FetchAnswer {
    enum class Status { Fresh, NotModified, Failed };
    Status status = Status::Failed;
    // Fresh: iCalendar text (for a collection every event's VCALENDAR one
    // after the other; empty for a collection without events).
    QByteArray calendar;
    QString etag, ctag;  // what the server named this answer
    QString reason;      // Failed: one sentence, why
};

// One fetch, asynchronous: start() sends the first request and `done` is
// called once, on this thread, from Qt's event loop. Deleting the fetch
// (or abort()) before then cancels it without a call.
class CalendarFetch {
  public:
    using Done = std::function<void(const FetchAnswer&)>;
    // Each fetch has connections of its own, so that a connection another
    // fetch trusted with its extra certificate is never reused.
    CalendarFetch(FetchRequest request, Done done);
    ~CalendarFetch();
    CalendarFetch(const CalendarFetch&) = delete;
    CalendarFetch& operator=(const CalendarFetch&) = delete;

    void start();
    void abort();

  private:
    enum class Step { Get, PropFind, Report };
    void send(Step step, const QUrl& url, int redirects);
    void received(QNetworkReply* reply, Step step, const QUrl& url, int redirects);
    void finish(FetchAnswer answer);
    bool credentialsFor(const QUrl& url) const;

    std::unique_ptr<QNetworkAccessManager> network_;
    FetchRequest request_;
    Done done_;
    QPointer<QNetworkReply> reply_;
    QString brokenOff_;  // why the running reply was aborted
    QString sslProblem_;
    bool credentialsDropped_ = false;
    bool finished_ = false;
};

// Fetches `request` and waits for the answer in a local event loop (the
// command-line tool and tests).
FetchAnswer FetchCalendarNow(const FetchRequest& request);

}  // namespace dw
