#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QTextBrowser;

namespace dw {

// The folder of the help pages: installed beside the program
// (share/datewright/help), else the source tree's when run from a build.
QString HelpFolder();

// The help pages of one folder and the topics they hold. A topic is a page
// and anchor ("MonthCal.htm#MonthCalRef"), an anchor alone ("MonthCalRef",
// on whichever page holds it) or a help context number ("3100"). Pages
// translated into `language` (folder/LANG/page.htm, with the English page's
// anchors) are shown in place of the English ones.
class HelpTopics {
  public:
    explicit HelpTopics(const QString& folder, const QString& language = {});

    // The address of a topic; empty for a topic no page holds.
    QUrl resolve(const QString& topic) const;
    QUrl contents() const;
    // Whether `page` holds the anchor (an id or a name).
    bool hasAnchor(const QString& page, const QString& anchor) const;
    QStringList anchorsOf(const QString& page) const { return pageAnchors_.value(page); }
    QStringList pages() const;
    // The file to show for `url`, a page of the help folder or of the
    // language's: the translated page where there is one, else the
    // English page; any other address as it is.
    QUrl localized(const QUrl& url) const;

    // The help context numbers and the topics they open.
    static const std::vector<std::pair<int, QString>>& ContextTopics();

  private:
    QUrl pageUrl(const QString& name) const;

    QString folder_;
    QString languageFolder_;                   // empty: English only
    QHash<QString, QString> anchorPages_;      // anchor -> page
    QHash<QString, QStringList> pageAnchors_;  // page -> anchors
};

// The help window: the pages in a browser with Contents, Back and Forward.
// Long-lived; each request raises it.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // `language`: the windows' language (a code of
    // ShippedInterfaceLanguages()); its translated pages are shown.
    explicit HelpWindow(const QString& folder, const QString& language = {},
                        QWidget* parent = nullptr);

    // Shows a topic; an unknown topic shows the contents.
    void showTopic(const QString& topic);
    void showContents();
    QUrl currentPage() const;
    const HelpTopics& topics() const { return topics_; }

  private:
    void open(const QUrl& url);

    HelpTopics topics_;
    QTextBrowser* browser_ = nullptr;
};

// F1 while `menu` is open shows its help context number through `show`.
void InstallMenuHelp(QMenu* menu, int context, std::function<void(const QString&)> show);

}  // namespace dw
