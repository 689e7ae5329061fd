// The version check against a version service on this machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/help/ProductLinks.h"
#include "ui/help/VersionCheckDialog.h"

namespace dw {
namespace {

// A version service on 127.0.0.1: answers every GET with `body` and the
// status `status`, or never answers when `silent`; keeps each request.
class LocalService {
  public:
    // Listens on a free loopback port. Bytes from every connection pile up in `received` until a
    // blank line ends the headers, so a request split over several reads is still answered once.
    LocalService() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    received += socket->readAll();
                    // A request body is never waited for, since GET sends none. While `silent` is
                    // set, nothing is recorded or written, and the client is left waiting.
                    if (!received.contains("\r\n\r\n") || silent) return;
                    // Clearing after each full request lets the next connection's request start
                    // fresh in the shared buffer.
                    requests << received;
                    received.clear();
                    // Content-Length is the body's byte count; for example, "Result=Ok\r\n" gives
                    // 11.
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\n" +
                                  "Content-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const QString& path = QStringLiteral("/service/")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path));
    }

    QTcpServer server;
    QByteArray body;
    QByteArray status = "200 OK";
    bool silent = false;
    QList<QByteArray> requests;
    QByteArray received;
};

// Shows the dialog as the Help menu does and answers what it shows.
QString Check(VersionCheckDialog& form) {
    // The spy is made before `show` so that a reply emitted before `wait` begins is still counted.
    QSignalSpy shown(&form, &VersionCheckDialog::replyShown);
    form.show();
    // Straight after `show`, the dialog must show the running version and "Retrieving..." until
    // the reply arrives.
    EXPECT_EQ(form.findChild<QLabel*>("YourVerLabel")->text(), "2.31");
    EXPECT_EQ(form.newestVersionText(), "Retrieving...");
    // Hiding after the reply lets the next `show` of the same dialog start a new check.
    EXPECT_TRUE(shown.wait(15000));
    form.hide();
    return form.newestVersionText();
}

TEST(VersionCheck, EveryReplyOfTheService) {
    struct Case {
        const char* name;
        QByteArray body;
        QString shown;
    };
    // Each case gives a body and the text the dialog should show for it. A missing or differently
    // cased Result line is treated as a failed retrieval, and only the first `=` splits a line.
    const Case cases[] = {
        {"newer version", "Result=Ok\r\nVersion=2.40\r\n", "2.40"},
        {"lines in any order, LF ends", "Version=3.0\nResult=Ok", "3.0"},
        {"the service's error", "Result=Error\r\nError=Unknown program", "Unknown program"},
        {"Ok without a version", "Result=Ok\r\n", ""},
        {"no Result line", "Version=2.40\r\n", "Error retrieving version info"},
        {"empty body", "", "Error retrieving version info"},
        {"case counts", "Result=OK\r\nVersion=2.40", "Error retrieving version info"},
        {"first line of a name counts", "Result=Ok\r\nVersion=2.5\r\nVersion=9", "2.5"},
        {"a value may hold =", "Result=Error\r\nError=a=b", "a=b"},
    };
    LocalService service;
    VersionCheckDialog form(service.url());
    EXPECT_EQ(form.windowTitle(), "Version check");
    // One dialog serves every case; each `show` sends one request, which the request count below
    // checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.body = c.body;
        EXPECT_EQ(Check(form), c.shown);
    }
    // The request: the service's version.php for the program, with its user agent.
    ASSERT_EQ(service.requests.size(), qsizetype(std::size(cases)));
    // Only the first request is inspected; the others were made the same way.
    const QByteArray& request = service.requests.first();
    EXPECT_TRUE(request.startsWith("GET /service/version.php?program=Datewright HTTP/1.1\r\n"))
        << request.constData();
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/5.0 (compatible; Datewright)\r\n"))
        << request.constData();
}

TEST(VersionCheck, AServiceThatCannotBeReachedOrAnswered) {
    LocalService service;
    {
        // A server error is no reply.
        service.status = "500 Internal Server Error";
        // A valid body still counts as no reply, because the status is an error.
        service.body = "Result=Ok\r\nVersion=2.40";
        VersionCheckDialog form(service.url());
        EXPECT_EQ(Check(form), "Error accessing 127.0.0.1");
    }
    {
        // Nobody listens.
        QTcpServer closed;
        // Binding and then closing the server yields a port where the connection is refused.
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
        closed.close();
        VersionCheckDialog form(url);
        EXPECT_EQ(Check(form), "Error accessing 127.0.0.1");
    }
    {
        // The service never answers: the time-out ends the wait, and the
        // dialog answers its events meanwhile.
        service.silent = true;
        VersionCheckDialog form(service.url());
        // The wait is shortened so the test ends quickly. The 350 ms bound leaves room for timer
        // slack.
        form.timeoutMs = 400;
        QElapsedTimer clock;
        clock.start();
        int ticks = 0;
        // A 20 ms ticker that fires more than 5 times during the 400 ms wait shows the event loop
        // kept running instead of blocking.
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(20);
        EXPECT_EQ(Check(form), "Error accessing 127.0.0.1");
        EXPECT_GE(clock.elapsed(), 350);
        EXPECT_GT(ticks, 5);
    }
}

TEST(VersionCheck, TheServiceAddressComesFromTheSettings) {
    QTemporaryDir dir;
    // The settings file starts empty in a new temporary directory, so the default service is
    // expected first.
    QSettings settings(dir.filePath("s.conf"), QSettings::IniFormat);
    EXPECT_EQ(VersionServiceSetting(settings), DefaultVersionService());
    EXPECT_EQ(DefaultVersionService().scheme(), "https");
    settings.setValue("VersionServiceUrl", "https://versions.example.org/dw");
    EXPECT_EQ(VersionServiceSetting(settings), QUrl("https://versions.example.org/dw"));
    // The request path is the service path plus version.php with the program name as a query.
    EXPECT_EQ(VersionRequestUrl(VersionServiceSetting(settings)),
              QUrl("https://versions.example.org/dw/version.php?program=Datewright"));
    // Empty text, unparseable text and non-web schemes all fall back to the default service.
    for (const char* unusable : {"", "not a url", "ftp://host/", "file:///tmp/"}) {
        SCOPED_TRACE(unusable);
        settings.setValue("VersionServiceUrl", unusable);
        EXPECT_EQ(VersionServiceSetting(settings), DefaultVersionService());
    }
    // The error text names only the host, not the path.
    EXPECT_EQ(VersionAccessError(QUrl("https://www.quillmoor.com/datewright/")),
              "Error accessing www.quillmoor.com");
}

}  // namespace
}  // namespace dw
