#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace dw::test {

// The servers the subscription tests sync against, each started on a free
// port of 127.0.0.1 and stopped when it goes.

// tests/sync/ics_server.py over a folder of .ics files (see the script).
class IcsServer {
  public:
    IcsServer();
    ~IcsServer();
    bool running() const { return port_ > 0; }
    const QString& problem() const { return problem_; }
    QString url(const QString& path) const;
    // Puts `name` (an .ics file) into the served folder.
    bool put(const QString& name, const QByteArray& bytes);
    // The requests seen, one "METHOD PATH AUTHORIZATION IF-NONE-MATCH" line each.
    QStringList requests() const;

  private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString problem_;
};

// Radicale over https with a certificate made for the test and htpasswd
// users: "anna" with the password "secret".
class RadicaleServer {
  public:
    RadicaleServer();
    ~RadicaleServer();
    bool running() const { return port_ > 0; }
    const QString& problem() const { return problem_; }
    // https://127.0.0.1:PORT/ + path
    QString url(const QString& path) const;
    // The certificate the server presents (to trust with --ca).
    QString certificateFile() const { return dir_.filePath(QStringLiteral("cert.pem")); }
    // Makes the calendar collection anna/NAME/.
    bool makeCalendar(const QString& name);
    // Stores an event resource (a whole VCALENDAR) in a collection of anna's.
    bool putEvent(const QString& calendar, const QString& resource, const QByteArray& ics);
    // The collection as one .ics file, as the server exports it.
    QByteArray collectionIcs(const QString& calendar);

  private:
    int request(const QByteArray& method, const QString& path, const QByteArray& body,
                const QByteArray& type, QByteArray* answer = nullptr);

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString problem_;
    QNetworkAccessManager network_;
};

// A port nothing listens on (it was free a moment ago).
int UnusedPort();

}  // namespace dw::test
