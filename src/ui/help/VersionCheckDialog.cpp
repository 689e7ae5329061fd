/*
 * Builds the version-check dialog and the free functions that find the version service and turn
 * its answer into text. Each showing resets the labels and queues query, which sends a GET built
 * by VersionRequestUrl through the dialog's own network manager and remembers the reply in
 * pending_. finished turns the body into text with VersionReplyText, or into VersionAccessError on
 * a network error, shows it, widens the dialog if needed and emits replyShown. Hiding or
 * destroying the dialog aborts the pending reply, and finished ignores any reply that is not
 * pending_, so only the current showing's answer reaches the label.
 */
#include "ui/help/VersionCheckDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Version.h"
#include "ui/common/FormParts.h"
#include "ui/help/ProductLinks.h"

namespace dw {

// A missing setting yields a URL with no host and so falls back to the default, as does a relative
// path; a scheme other than http or https, such as ftp or file, is also refused.
QUrl VersionServiceSetting(const QSettings& settings) {
    const QUrl url(settings.value(QStringLiteral("VersionServiceUrl")).toString());
    const bool usable =
        url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    return usable ? url : DefaultVersionService();
}

// A trailing slash is added before the script name: a service whose path is /dw gives
// /dw/version.php, and an empty path gives /version.php.
QUrl VersionRequestUrl(const QUrl& service) {
    QUrl url = service;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("version.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("program"), QStringLiteral("Datewright"));
    // setQuery replaces any query the service address carried, leaving only the program item.
    url.setQuery(query);
    return url;
}

QString VersionReplyText(const QString& body) {
    // Each name's first line counts.
    QHash<QString, QString> values;
    // The alternation tries \r\n first, so a CRLF pair is one break; any empty lines left over are
    // skipped below because they hold no '='.
    const QStringList lines = body.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines with no '=' and lines whose name would be empty; the value keeps everything
        // after the first '=', so "Version=1=2" gives "1=2".
        if (eq <= 0) continue;
        const QString name = line.left(eq);
        // A later duplicate is ignored: "Version=3.1" followed by "Version=9" shows 3.1.
        if (!values.contains(name)) values.insert(name, line.mid(eq + 1));
    }
    const QString result = values.value(QStringLiteral("Result"));
    // A missing Error or Version line yields an empty text, since value() returns an empty string
    // for an absent name.
    if (result == QLatin1String("Error")) return values.value(QStringLiteral("Error"));
    if (result == QLatin1String("Ok")) return values.value(QStringLiteral("Version"));
    return QCoreApplication::translate("dw::VersionCheckDialog", "Error retrieving version info");
}

QString VersionAccessError(const QUrl& service) {
    // Only the host is shown, not the path or query of the request.
    return QCoreApplication::translate("dw::VersionCheckDialog", "Error accessing %1")
        .arg(service.host());
}

VersionCheckDialog::VersionCheckDialog(const QUrl& service, QWidget* parent)
    : QDialog(parent), service_(service) {
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(tr("Version check"));
    // The manager is a child of the dialog, and every reply it makes ends in finished.
    network_ = new QNetworkAccessManager(this);
    connect(network_, &QNetworkAccessManager::finished, this, &VersionCheckDialog::finished);

    yourVersion_ = new QLabel(QString::fromLatin1(kProgramVersion), this);
    yourVersion_->setObjectName(QStringLiteral("YourVerLabel"));
    newVersion_ = new QLabel(tr("Retrieving..."), this);
    newVersion_->setObjectName(QStringLiteral("NewVerLabel"));
    const QString upgrade = UpgradePage().toString();
    // Both %1 take the same address, so the link shows the address it opens.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(upgrade), this);
    link->setObjectName(QStringLiteral("PatchURL"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setCursor(Qt::PointingHandCursor);
    // The link is opened here through the desktop services.
    connect(link, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });

    auto* form = new QFormLayout;
    form->addRow(tr("Your version:"), yourVersion_);
    form->addRow(tr("Newest version:"), newVersion_);
    form->addRow(tr("Upgrade page:"), link);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(CentredButtons({OkButton(this)}));
    // Sets a fixed size, so the user cannot resize the dialog.
    fitContents(QSize(374, 170));
}

void VersionCheckDialog::fitContents(QSize designed) {
    // Wider where the texts in the windows' language, or an answer, need it
    // (the layout recomputes its hints first: a label's new text only asks
    // it to).
    layout()->activate();
    // The size never drops below `designed`: with 374 designed and a hint of 420 the width becomes
    // 420.
    const QSize needed = layout()->sizeHint();
    setFixedSize(std::max(designed.width(), needed.width()),
                 std::max(designed.height(), needed.height()));
}

VersionCheckDialog::~VersionCheckDialog() {
    if (pending_) pending_->abort();
}

QString VersionCheckDialog::newestVersionText() const {
    return newVersion_->text();
}

void VersionCheckDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reset on each showing, so an earlier answer does not linger while the new request runs.
    yourVersion_->setText(QString::fromLatin1(kProgramVersion));
    newVersion_->setText(tr("Retrieving..."));
    // Ask once the dialog has been painted.
    QTimer::singleShot(0, this, &VersionCheckDialog::query);
}

void VersionCheckDialog::hideEvent(QHideEvent* event) {
    // A reply still on its way no longer has anyone to show it to.
    if (pending_) {
        QNetworkReply* reply = pending_;
        // Cleared before abort: if abort reports finished at once, finished sees a reply other
        // than pending_ and leaves the labels alone.
        pending_ = nullptr;
        reply->abort();
    }
    QDialog::hideEvent(event);
}

void VersionCheckDialog::query() {
    // The queued call can arrive after the dialog has been hidden again, and a second showing must
    // not send a second request while one is pending.
    if (!isVisible() || pending_) return;
    QNetworkRequest request(VersionRequestUrl(service_));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/5.0 (compatible; Datewright)"));
    // When no data moves for timeoutMs (10000 by default) the transfer is aborted, ends with an
    // error and so shows the access error.
    request.setTransferTimeout(timeoutMs);
    pending_ = network_->get(request);
}

void VersionCheckDialog::finished(QNetworkReply* reply) {
    // Every reply is deleted here, including abandoned ones, because each reply of the manager
    // ends in this slot.
    reply->deleteLater();
    if (reply != pending_) return;  // abandoned when the dialog closed
    pending_ = nullptr;
    // Any error, including an HTTP error status, shows the access error rather than the body.
    const QString text = reply->error() == QNetworkReply::NoError
                             ? VersionReplyText(QString::fromUtf8(reply->readAll()))
                             : VersionAccessError(service_);
    newVersion_->setText(text);
    // Passing the current size means the dialog can only grow when an answer is longer than what
    // it shows.
    fitContents(size());
    Q_EMIT replyShown(text);
}

}  // namespace dw
