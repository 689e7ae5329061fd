#pragma once

#include <QUrl>

namespace dw {

// The program's addresses on the web.

// The product's web page (Help > Web site).
inline QUrl ProductWebPage() {
    return QUrl(QStringLiteral("https://www.quillmoor.com/datewright/"));
}
// The maker's web site (the About box's link).
inline QUrl MakerWebSite() {
    return QUrl(QStringLiteral("https://www.quillmoor.com/"));
}
// The page that offers the newest version (the version check's link).
inline QUrl UpgradePage() {
    return QUrl(QStringLiteral("https://www.quillmoor.com/download/"));
}
// The version service, unless the settings name another (VersionServiceUrl).
inline QUrl DefaultVersionService() {
    return QUrl(QStringLiteral("https://www.quillmoor.com/datewright/"));
}

}  // namespace dw
