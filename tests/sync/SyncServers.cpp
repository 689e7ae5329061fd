/*
 * Starts and stops the local servers the sync tests talk to: a Python script serving a folder of
 * .ics files over http, and Radicale over https with a freshly made self-signed certificate and
 * one htpasswd user. Each server keeps its files in its own temporary directory and runs as a
 * child QProcess. A constructor that cannot start its server leaves port_ at 0 and a reason in
 * problem_, which running() and problem() report. The destructor stops the process. RadicaleServer
 * also sends its own authenticated requests to create calendars, store events and read a
 * collection back.
 */
#include "SyncServers.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "TestSupport.h"

namespace dw::test {

namespace {

// DW_SYNC_TEST_DIR is pasted in at compile time, so the script is found by absolute path whatever
// the working directory.
const QString kServerScript = QStringLiteral(DW_SYNC_TEST_DIR "/ics_server.py");

// Tries to connect every 100 ms, with up to 500 ms per attempt, for at most 20 seconds. A process
// that has exited ends the wait at once with false instead of waiting out the deadline.
bool WaitForPort(int port, QProcess& process) {
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning) return false;
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (socket.waitForConnected(500)) return true;
        QThread::msleep(100);
    }
    return false;
}

// Asks the process to end and kills it if it has not finished within 5 seconds; a process that is
// not running is left alone.
void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace

// Listening on port 0 lets the system choose a free local port. The listener closes when server
// goes out of scope, leaving the number free for the caller.
int UnusedPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

IcsServer::IcsServer() {
    // put writes into files/, and the script is given that folder to serve.
    QDir(dir_.path()).mkdir(QStringLiteral("files"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        problem_ = QStringLiteral("python3 is not installed");
        return;
    }
    // The script gets the folder to serve and a log file for the requests it sees.
    process_.start(python, {kServerScript, dir_.filePath(QStringLiteral("files")),
                            dir_.filePath(QStringLiteral("requests.log"))});
    // The script's first output line is its port. Nothing read within 20 seconds counts as a
    // failed start, reported with the script's stderr.
    if (!process_.waitForReadyRead(20000)) {
        problem_ = QStringLiteral("the .ics server did not start: ") +
                   QString::fromUtf8(process_.readAllStandardError());
        return;
    }
    // A line that is not a number gives 0, so running() stays false.
    port_ = process_.readLine().trimmed().toInt();
}

IcsServer::~IcsServer() {
    Stop(process_);
}

QString IcsServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(path);
}

bool IcsServer::put(const QString& name, const QByteArray& bytes) {
    return replaceFile(dir_.filePath(QStringLiteral("files/") + name), bytes);
}

QStringList IcsServer::requests() const {
    // Each non-empty line of the log is one request, and the log is read afresh on every call.
    return QString::fromUtf8(readBytes(dir_.filePath(QStringLiteral("requests.log"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

RadicaleServer::RadicaleServer() {
    const QString radicale = QStandardPaths::findExecutable(QStringLiteral("radicale"));
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (radicale.isEmpty() || openssl.isEmpty()) {
        problem_ = QStringLiteral("radicale or openssl is not installed (scripts/setup.sh)");
        return;
    }
    // The certificate is written where certificateFile() points, so the tests, --ca and the
    // request helper all use the same file.
    const QString cert = certificateFile();
    const QString key = dir_.filePath(QStringLiteral("key.pem"));
    const ProgramRun made = RunProgram(
        openssl,
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
         QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
         QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
         QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    if (made.status != 0) {
        problem_ = QStringLiteral("openssl cannot make a certificate: ") + made.err;
        return;
    }
    // Radicale 3.1 reads htpasswd files with plain, md5 or bcrypt
    // passwords; plain needs nothing else installed.
    writeBytes(dir_.filePath(QStringLiteral("users")), "anna:secret\n");
    // Radicale is told its port in the config instead of reporting one, so a free port is chosen
    // first.
    const int port = UnusedPort();
    // delay = 0 removes Radicale's pause after a failed login, so the wrong-password cases do not
    // wait.
    const QByteArray config = QStringLiteral(
                                  "[server]\nhosts = 127.0.0.1:%1\nssl = True\ncertificate = "
                                  "%2\nkey = %3\n"
                                  "[auth]\ntype = htpasswd\nhtpasswd_filename = %4\n"
                                  "htpasswd_encryption = plain\ndelay = 0\n"
                                  "[storage]\nfilesystem_folder = %5\n"
                                  "[logging]\nlevel = warning\n")
                                  .arg(port)
                                  .arg(cert, key, dir_.filePath(QStringLiteral("users")),
                                       dir_.filePath(QStringLiteral("collections")))
                                  .toUtf8();
    writeBytes(dir_.filePath(QStringLiteral("config")), config);
    // Merged channels make readAll return both stdout and stderr as the reason when the start
    // fails.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start(radicale, {QStringLiteral("--config"), dir_.filePath(QStringLiteral("config"))});
    // Readiness means the port accepting a connection, polled until the deadline or until Radicale
    // exits.
    if (!WaitForPort(port, process_)) {
        problem_ =
            QStringLiteral("radicale did not start: ") + QString::fromUtf8(process_.readAll());
        Stop(process_);
        return;
    }
    // port_ is set only after the port answered, so running() is true only for a server that
    // accepted a connection.
    port_ = port;
}

RadicaleServer::~RadicaleServer() {
    Stop(process_);
}

QString RadicaleServer::url(const QString& path) const {
    return QStringLiteral("https://127.0.0.1:%1/%2").arg(port_).arg(path);
}

int RadicaleServer::request(const QByteArray& method, const QString& path, const QByteArray& body,
                            const QByteArray& type, QByteArray* answer) {
    // Each helper request trusts the test certificate alongside the default CAs and logs in as the
    // htpasswd user with Basic authentication.
    QNetworkRequest request{QUrl(url(path))};
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(certificateFile()));
    request.setSslConfiguration(ssl);
    request.setRawHeader("Authorization", "Basic " + QByteArray("anna:secret").toBase64());
    if (!type.isEmpty()) request.setRawHeader("Content-Type", type);
    // A local event loop runs until the reply finishes, which makes the request synchronous for
    // the caller.
    QNetworkReply* reply = network_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // A reply without an HTTP status, such as a refused connection, gives 0, which none of the
    // helpers below treats as success.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer) *answer = reply->readAll();
    reply->deleteLater();
    return status;
}

bool RadicaleServer::makeCalendar(const QString& name) {
    // Only 201 Created counts as success.
    return request("MKCALENDAR", QStringLiteral("anna/%1/").arg(name), {}, {}) == 201;
}

bool RadicaleServer::putEvent(const QString& calendar, const QString& resource,
                              const QByteArray& ics) {
    const int status = request("PUT", QStringLiteral("anna/%1/%2").arg(calendar, resource), ics,
                               "text/calendar; charset=utf-8");
    // 201 is accepted for a new resource and 204 for a replaced one, the case when tests change an
    // event already stored.
    return status == 201 || status == 204;
}

QByteArray RadicaleServer::collectionIcs(const QString& calendar) {
    QByteArray answer;
    // A GET on the collection path returns the whole calendar as one .ics file; any status other
    // than 200 gives an empty array.
    if (request("GET", QStringLiteral("anna/%1/").arg(calendar), {}, {}, &answer) != 200) return {};
    return answer;
}

}  // namespace dw::test
