/*
 * Fetches an online calendar, either as a single iCalendar file or from a CalDAV collection.
 * FetchUrl first checks and normalises the address. CalendarFetch::start then sends a GET for a
 * plain address, or a PROPFIND for one ending in '/', which is followed by a REPORT. received
 * handles each reply: it follows redirects by calling send again, compares ETags and CTags to
 * detect an unchanged calendar, and checks that the body is iCalendar. finish hands one answer per
 * start to the callback. Shared state is reply_ (the only reply whose result counts), finished_,
 * credentialsDropped_ and the per-request texts brokenOff_ and sslProblem_. FetchCalendarNow runs
 * the whole exchange synchronously.
 */
#include "sync/CalendarFetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QXmlStreamReader>

#include "core/FileAccess.h"

namespace dw {

namespace {

// received fails once the count reaches this value, so a request passed redirects 0 to 4 may still
// follow a redirect; at most five hops are taken.
constexpr int kMaxRedirects = 5;
// A CA file is a few certificates; anything larger is not one.
constexpr qint64 kMaxCaFileSize = 1024 * 1024;

bool IsLocalHost(const QUrl& url) {
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost")) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Formats a day as UTC midnight in basic form: year 2024, month 3, day 5 gives "20240305T000000Z".
QString Iso(DaySerial serial) {
    const YMD d = DecodeDate(serial);
    return QStringLiteral("%1%2%3T000000Z")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

// Asks for the events of from..to; the end is clamped at kLastDaySerial, so decoding never passes
// the last day that can be represented.
QByteArray ReportBody(DaySerial from, DaySerial to) {
    // The end of a time range is exclusive: the day after the last one.
    const QString end = Iso(std::min(to + 1, kLastDaySerial));
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<c:calendar-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">\n"
               "  <d:prop><d:getetag/><c:calendar-data/></d:prop>\n"
               "  <c:filter><c:comp-filter name=\"VCALENDAR\"><c:comp-filter name=\"VEVENT\">\n"
               "    <c:time-range start=\"%1\" end=\"%2\"/>\n"
               "  </c:comp-filter></c:comp-filter></c:filter>\n"
               "</c:calendar-query>\n")
        .arg(Iso(from), end)
        .toUtf8();
}

// Asks only for the collection's CTag; send pairs it with Depth 0, so the answer describes the
// collection itself, not its members.
const QByteArray kPropFindBody =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:cs=\"http://calendarserver.org/ns/\">\n"
    "  <d:prop><cs:getctag/></d:prop>\n"
    "</d:propfind>\n";

// The texts of every element named `name` (any namespace) in a WebDAV
// multistatus answer; false when the answer is no such XML.
bool ElementTexts(const QByteArray& xml, const QString& name, QList<QByteArray>& texts) {
    // Element names match by local name only, so d:, c: and cs: prefixes all work; readElementText
    // gathers nested text as well.
    QXmlStreamReader reader(xml);
    bool multistatus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("multistatus")) multistatus = true;
        if (reader.name() == name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8();
    }
    // A well-formed document that has no multistatus element anywhere is rejected too.
    return multistatus && !reader.hasError();
}

// Only the first 64 bytes are checked; a UTF-8 byte order mark is skipped, and the comparison
// ignores letter case.
bool LooksLikeICalendar(const QByteArray& body) {
    QByteArray start = body.left(64).trimmed();
    if (start.startsWith("\xEF\xBB\xBF")) start = start.mid(3);
    return start.toUpper().startsWith("BEGIN:VCALENDAR");
}

// The content type is shown without its parameters: "text/html; charset=utf-8" becomes
// "text/html".
QString NotICalendar(QNetworkReply* reply) {
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return type.isEmpty() ? QCoreApplication::translate(
                                "Sync", "The server's answer is not an iCalendar file.")
                          : QCoreApplication::translate(
                                "Sync", "The server's answer is not an iCalendar file (it is %1).")
                                .arg(type.section(QLatin1Char(';'), 0, 0).trimmed());
}

// For 401, withUser decides whether the credentials were refused or never given; any other status
// adds the reason phrase when there is one, as in "HTTP 500 Internal Server Error".
QString HttpProblem(int status, const QString& phrase, bool withUser) {
    switch (status) {
        case 401:
            return withUser
                       ? QCoreApplication::translate(
                             "Sync", "The server refused the user name or password (HTTP 401).")
                       : QCoreApplication::translate(
                             "Sync", "The server asks for a user name and password (HTTP 401).");
        case 403:
            return QCoreApplication::translate(
                "Sync", "The server refuses access to this calendar (HTTP 403).");
        case 404:
            return QCoreApplication::translate(
                "Sync", "The server has no calendar at this address (HTTP 404).");
        default:
            return phrase.isEmpty()
                       ? QCoreApplication::translate("Sync", "The server answered HTTP %1.")
                             .arg(status)
                       : QCoreApplication::translate("Sync", "The server answered HTTP %1 %2.")
                             .arg(QString::number(status), phrase);
    }
}

// A transfer timeout makes Qt cancel the request, which is why a cancellation reads as a timeout;
// 2500 ms shows as "2.5 seconds". Errors not listed here keep Qt's own text.
QString NetworkProblem(QNetworkReply::NetworkError error, const QString& fallback, int timeoutMs) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return QCoreApplication::translate(
                "Sync", "The server cannot be reached: it refused the connection.");
        case QNetworkReply::HostNotFoundError:
            return QCoreApplication::translate(
                "Sync", "The server cannot be reached: its name is not known.");
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return QCoreApplication::translate("Sync",
                                               "The server did not answer within %1 seconds.")
                .arg(timeoutMs / 1000.0);
        case QNetworkReply::RemoteHostClosedError:
            return QCoreApplication::translate("Sync", "The server closed the connection.");
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return QCoreApplication::translate("Sync", "There is no network connection.");
        default:
            return fallback;
    }
}

}  // namespace

bool FetchUrl(const QString& text, QUrl& url, QString* user, QString& problem) {
    url = QUrl(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
         scheme != QLatin1String("webcal") && scheme != QLatin1String("webcals"))) {
        problem = QCoreApplication::translate(
            "Sync",
            "It is not the address of an online calendar (https://, http:// or webcal://).");
        return false;
    }
    if (!url.password().isEmpty()) {
        problem = QCoreApplication::translate(
            "Sync", "The address holds a password; give the password on its own instead.");
        return false;
    }
    if (scheme.startsWith(QLatin1String("webcal"))) url.setScheme(QStringLiteral("https"));
    if (user && user->isEmpty()) *user = url.userName();
    url.setUserInfo({});
    url.setFragment({});
    return true;
}

// An address QUrl cannot parse still loses everything up to its last '@', so a user name never
// shows.
QString DisplayUrl(const QString& text) {
    const QUrl url(text.trimmed());
    if (!url.isValid()) return text.trimmed().section(QLatin1Char('@'), -1);
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

// A trailing slash marks a collection, which start handles with PROPFIND and REPORT instead of
// GET.
bool IsCalDavCollection(const QUrl& url) {
    return url.path().endsWith(QLatin1Char('/'));
}

CalendarFetch::CalendarFetch(FetchRequest request, Done done)
    : network_(std::make_unique<QNetworkAccessManager>()),
      request_(std::move(request)),
      done_(std::move(done)) {}

// finished_ is set before abort, so a fetch being destroyed never calls done_.
CalendarFetch::~CalendarFetch() {
    finished_ = true;
    abort();
}

// Disconnecting first keeps the aborted reply's finished signal from reaching received; reply_ is
// cleared before abort for the same reason.
void CalendarFetch::abort() {
    finished_ = true;
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

// Credentials go only over https or to the local machine, and never again once a redirect has left
// the original origin.
bool CalendarFetch::credentialsFor(const QUrl& url) const {
    if (request_.user.isEmpty() || credentialsDropped_) return false;
    return url.scheme() == QLatin1String("https") || IsLocalHost(url);
}

// A user with a plain-http, non-local address is refused at once, rather than the request going
// out without credentials.
void CalendarFetch::start() {
    finished_ = false;
    if (!request_.user.isEmpty() && !credentialsFor(request_.url)) {
        finish(
            {FetchAnswer::Status::Failed,
             {},
             {},
             {},
             QCoreApplication::translate("Sync",
                                         "The user name and password are sent only over https, and "
                                         "this address is http.")});
        return;
    }
    send(IsCalDavCollection(request_.url) ? Step::PropFind : Step::Get, request_.url, 0);
}

// The CA file is read again on every send, including redirects and the REPORT step. Its
// certificates are added to the default ones; they do not replace them.
void CalendarFetch::send(Step step, const QUrl& url, int redirects) {
    QNetworkRequest request(url);
    // Manual redirects let received check every hop against the scheme and credential rules before
    // following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(request_.timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Datewright"));
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!request_.caFile.isEmpty()) {
        QByteArray pem;
        QString problem;
        if (!ReadWholeFile(request_.caFile, pem, kMaxCaFileSize, &problem)) {
            finish(
                {FetchAnswer::Status::Failed,
                 {},
                 {},
                 {},
                 QCoreApplication::translate("Sync", "The certificate file %1 cannot be read. %2")
                     .arg(request_.caFile, problem)});
            return;
        }
        const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
        if (certificates.isEmpty()) {
            finish({FetchAnswer::Status::Failed,
                    {},
                    {},
                    {},
                    QCoreApplication::translate("Sync",
                                                "The certificate file %1 holds no PEM certificate.")
                        .arg(request_.caFile)});
            return;
        }
        ssl.addCaCertificates(certificates);
    }
    request.setSslConfiguration(ssl);
    // The decision is made per URL, so a request to a redirect target on another origin carries no
    // Authorization header.
    if (credentialsFor(url)) {
        const QByteArray pair = (request_.user + QLatin1Char(':') + request_.password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    QNetworkReply* reply = nullptr;
    switch (step) {
        case Step::Get:
            request.setRawHeader("Accept", "text/calendar, */*;q=0.5");
            // With a stored ETag, an unchanged calendar is answered with 304, and received turns
            // that into NotModified.
            if (!request_.etag.isEmpty())
                request.setRawHeader("If-None-Match", request_.etag.toUtf8());
            reply = network_->get(request);
            break;
        case Step::PropFind:
            request.setRawHeader("Depth", "0");
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/xml; charset=utf-8"));
            reply = network_->sendCustomRequest(request, "PROPFIND", kPropFindBody);
            break;
        case Step::Report:
            // Depth 1 makes the REPORT apply to the collection's members, the individual events.
            request.setRawHeader("Depth", "1");
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/xml; charset=utf-8"));
            reply = network_->sendCustomRequest(request, "REPORT",
                                                ReportBody(request_.from, request_.to));
            break;
    }
    // From here on, only this reply counts; the texts left by the previous request are cleared so
    // they cannot be mistaken for this one's.
    reply_ = reply;
    brokenOff_.clear();
    sslProblem_.clear();
    const qint64 limit = request_.maxBytes;
    // total is -1 while the size is unknown, so then only the bytes received count. With a 10 MB
    // limit, an announced 20 MB body is aborted at the first progress signal.
    const auto tooLarge = [this, reply, limit](qint64 received, qint64 total) {
        if (received <= limit && total <= limit) return;
        brokenOff_ =
            QCoreApplication::translate("Sync", "The server's answer is larger than %1 MB.")
                .arg(limit / (1024 * 1024));
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, tooLarge);
    // Certificate errors are not ignored; their texts are only kept, so the handshake failure can
    // be explained later.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [this](const QList<QSslError>& errors) {
                         QStringList texts;
                         for (const QSslError& e : errors) texts << e.errorString();
                         sslProblem_ = texts.join(QStringLiteral("; "));
                     });
    // Using the reply as the context object ends these connections when the reply is deleted.
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, step, url, redirects] {
        received(reply, step, url, redirects);
    });
}

void CalendarFetch::received(QNetworkReply* reply, Step step, const QUrl& url, int redirects) {
    // deleteLater comes first, so every return path frees the reply, stale ones included.
    reply->deleteLater();
    // A reply that is no longer reply_ was aborted or replaced by a later send, and its result is
    // dropped.
    if (reply != reply_) return;
    reply_ = nullptr;
    if (finished_) return;
    const auto fail = [this](const QString& reason) {
        finish({FetchAnswer::Status::Failed, {}, {}, {}, reason});
    };
    // The size check comes first because its own abort would otherwise be reported as a timeout.
    if (!brokenOff_.isEmpty()) return fail(brokenOff_);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP answer at all. An error with a status of 300 or more falls through,
    // so HTTP statuses get their own messages.
    if (status == 0 || (reply->error() != QNetworkReply::NoError && status < 300)) {
        if (reply->error() == QNetworkReply::SslHandshakeFailedError)
            return fail(
                QCoreApplication::translate("Sync", "The server's certificate is not trusted: %1.")
                    .arg(sslProblem_.isEmpty() ? reply->errorString() : sslProblem_));
        return fail(NetworkProblem(reply->error(), reply->errorString(), request_.timeoutMs));
    }
    if (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) {
        if (redirects >= kMaxRedirects)
            return fail(
                QCoreApplication::translate("Sync", "The server redirected more than %1 times.")
                    .arg(kMaxRedirects));
        // A relative Location is resolved against the URL that was asked for.
        const QUrl target =
            url.resolved(QUrl(QString::fromUtf8(reply->rawHeader("Location")), QUrl::StrictMode));
        if (!target.isValid() ||
            (target.scheme() != QLatin1String("https") && target.scheme() != QLatin1String("http")))
            return fail(QCoreApplication::translate(
                "Sync", "The server redirected to an address that is not http(s)."));
        if (url.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https"))
            return fail(QCoreApplication::translate(
                "Sync", "The server redirected from https to plain http."));
        // Another host (or port, or scheme) never gets the credentials.
        if (target.host().compare(url.host(), Qt::CaseInsensitive) != 0 ||
            target.port() != url.port() || target.scheme() != url.scheme())
            credentialsDropped_ = true;
        // The step is kept, so a redirected PROPFIND is sent again as a PROPFIND at the new
        // address.
        send(step, target.adjusted(QUrl::RemoveUserInfo), redirects + 1);
        return;
    }
    // The answer keeps the stored ETag, because a 304 need not repeat it.
    if (status == 304 && step == Step::Get) {
        finish({FetchAnswer::Status::NotModified, {}, request_.etag, {}, {}});
        return;
    }
    if (step == Step::PropFind) {
        // A server without CTags (or without PROPFIND) is simply asked for
        // the events; only a refusal of the credentials ends here.
        if (status == 401 || status == 403 || status == 404)
            return fail(HttpProblem(status, {}, !request_.user.isEmpty()));
        QString ctag;
        QList<QByteArray> texts;
        if (status == 207 && ElementTexts(reply->readAll(), QStringLiteral("getctag"), texts) &&
            !texts.isEmpty())
            ctag = QString::fromUtf8(texts.first()).trimmed();
        // An empty CTag never matches, so a server without CTags always goes on to the REPORT.
        if (!ctag.isEmpty() && ctag == request_.ctag) {
            finish({FetchAnswer::Status::NotModified, {}, {}, ctag, {}});
            return;
        }
        request_.ctag = ctag;
        // The REPORT goes to the URL the PROPFIND finally reached and inherits its redirect count,
        // so both steps share one redirect budget.
        send(Step::Report, url, redirects);
        return;
    }
    if (status >= 300)
        return fail(HttpProblem(
            status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
            !request_.user.isEmpty()));
    const QByteArray body = reply->readAll();
    FetchAnswer answer;
    answer.status = FetchAnswer::Status::Fresh;
    // A REPORT answered with anything other than 207 is treated like a plain download and must
    // itself be an iCalendar file.
    if (step == Step::Get || status != 207) {
        if (!LooksLikeICalendar(body)) return fail(NotICalendar(reply));
        answer.calendar = body;
        answer.etag = QString::fromUtf8(reply->rawHeader("ETag"));
    } else {
        QList<QByteArray> texts;
        if (!ElementTexts(body, QStringLiteral("calendar-data"), texts))
            return fail(QCoreApplication::translate(
                "Sync", "The server's answer is not a CalDAV list of events."));
        for (const QByteArray& text : texts) {
            if (!LooksLikeICalendar(text))
                return fail(QCoreApplication::translate(
                    "Sync", "The server sent an event that is not iCalendar."));
            // The answer is the events' VCALENDAR blocks placed one after another, each trimmed
            // and ended with CRLF.
            answer.calendar += text.trimmed() + "\r\n";
        }
        answer.ctag = request_.ctag;
    }
    finish(std::move(answer));
}

void CalendarFetch::finish(FetchAnswer answer) {
    // The guard keeps a late path from reporting a second answer after a failure or an abort.
    if (finished_) return;
    finished_ = true;
    if (done_) done_(answer);
}

FetchAnswer FetchCalendarNow(const FetchRequest& request) {
    FetchAnswer result;
    QEventLoop loop;
    bool done = false;
    CalendarFetch fetch(request, [&](const FetchAnswer& answer) {
        result = answer;
        done = true;
        loop.quit();
    });
    fetch.start();
    // start can finish synchronously (an http refusal, or a bad CA file); done is checked so the
    // loop is never entered when nothing would quit it.
    if (!done) loop.exec();
    return result;
}

}  // namespace dw
