#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QSettings;

namespace dw {

// The version service's address: the settings' VersionServiceUrl, or the
// program's own service when the settings name none that is usable.
QUrl VersionServiceSetting(const QSettings& settings);
// The request: the service's "version.php" with program=Datewright.
QUrl VersionRequestUrl(const QUrl& service);
// What the dialog shows for a reply body of Name=Value lines: the Version
// of a Result "Ok", the Error of a Result "Error", and "Error retrieving
// version info" for anything else (names and values compared exactly).
QString VersionReplyText(const QString& body);
// What it shows when the service cannot be reached.
QString VersionAccessError(const QUrl& service);

// The version check: the running version beside the newest one the version
// service reports, and a link to the upgrade page. Long-lived; each time it
// shows it asks the service again, off the window's thread of control:
// "Retrieving..." shows until the reply comes or `timeoutMs` pass.
class VersionCheckDialog : public QDialog {
    Q_OBJECT
  public:
    VersionCheckDialog(const QUrl& service, QWidget* parent = nullptr);
    ~VersionCheckDialog() override;

    int timeoutMs = 10000;
    QString newestVersionText() const;

  Q_SIGNALS:
    // The reply, or its failure, is shown.
    void replyShown(const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Takes at least the `designed` size, more where the texts need it.
    void fitContents(QSize designed);
    void query();
    void finished(QNetworkReply* reply);

    QUrl service_;
    QNetworkAccessManager* network_ = nullptr;
    QNetworkReply* pending_ = nullptr;
    QLabel* yourVersion_ = nullptr;
    QLabel* newVersion_ = nullptr;
};

}  // namespace dw
