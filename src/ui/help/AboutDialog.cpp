/*
 * Builds the About box once, as a fixed centred column: icon, product name in a larger bold font,
 * version, a clickable link to the maker's web site, and an OK button. No state is kept after
 * construction. The link is handled in this dialog, so activating it opens the page in the
 * system's default browser.
 */
#include "ui/help/AboutDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Version.h"
#include "ui/common/FormParts.h"
#include "ui/help/ProductLinks.h"

namespace dw {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Datewright"));

    auto* icon = new QLabel(this);
    // Uses the theme's program icon, falling back to the style's information icon when the theme
    // has none.
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("datewright"),
                                     style()->standardIcon(QStyle::SP_FileDialogInfoView))
                        .pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);
    auto* product = new QLabel(QStringLiteral("Datewright"), this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont big = product->font();
    // Scales the label's own font by 1.6, so 10 pt becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(tr("Version %1").arg(QString::fromLatin1(kProgramVersion)), this);
    version->setObjectName(QStringLiteral("Version"));
    version->setAlignment(Qt::AlignCenter);
    const QString site = MakerWebSite().toString();
    // The same URL is both the link target and its visible text.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(site), this);
    link->setObjectName(QStringLiteral("WebLink"));
    link->setAlignment(Qt::AlignCenter);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label doesn't open links itself, so activation is routed here to QDesktopServices.
    connect(link, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    link->setCursor(Qt::PointingHandCursor);

    QVBoxLayout* layout = FixedColumn(this);
    layout->addWidget(icon);
    layout->addWidget(product);
    layout->addWidget(version);
    layout->addSpacing(8);
    layout->addWidget(link);
    layout->addSpacing(8);
    layout->addLayout(CentredButtons({OkButton(this)}));
    layout->setContentsMargins(30, 20, 30, 16);
}

}  // namespace dw
