/*
 * Finds the help folder, indexes its pages and anchors, and shows them in a browser window.
 * HelpTopics scans the folder's .htm files once, recording each page's anchors and the first page
 * holding each anchor. It then turns a topic (a context number, a page, an anchor, or page#anchor)
 * into a file URL. localized() swaps a page for its copy in the language subfolder where one
 * exists, and back where none does. LocalizedBrowser applies this to every navigation.
 * InstallMenuHelp lets F1 on an open menu show that menu's context topic.
 */
#include "ui/help/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace dw {

namespace {

const QString kContentsPage = QStringLiteral("index.htm");

// F1 on an open menu.
class MenuHelpFilter : public QObject {
  public:
    // The filter's parent is the menu, so it is deleted with the menu.
    MenuHelpFilter(QMenu* menu, int context, std::function<void(const QString&)> show)
        : QObject(menu), menu_(menu), context_(context), show_(std::move(show)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            // The menu closes before the help shows. The context goes as text, so resolve() maps
            // it through ContextTopics. Returning true consumes F1.
            menu_->close();
            show_(QString::number(context_));
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QMenu* menu_;
    int context_;
    std::function<void(const QString&)> show_;
};

}  // namespace

// The folder installed relative to the executable is tried first, then a compiled-in source
// folder. The result is empty when neither exists.
QString HelpFolder() {
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/datewright/help"));
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
#ifdef DW_SOURCE_HELP_DIR
    const QString source = QStringLiteral(DW_SOURCE_HELP_DIR);
    if (QFileInfo(source).isDir()) return source;
#endif
    return {};
}

// A number not listed here resolves to an empty URL.
const std::vector<std::pair<int, QString>>& HelpTopics::ContextTopics() {
    static const std::vector<std::pair<int, QString>> topics{
        {2400, QStringLiteral("Events.htm#EventsEditor")},
        {2410, QStringLiteral("Events.htm#EventDialog")},
        {3100, QStringLiteral("MainWindow.htm#FileMenu")},
        {3200, QStringLiteral("MainWindow.htm#CanvasMenu")},
        {3300, QStringLiteral("MainWindow.htm#EditMenu")},
        {3400, QStringLiteral("MainWindow.htm#AddMenu")},
        {3500, QStringLiteral("MainWindow.htm#HelpMenu")},
    };
    return topics;
}

// The help browser, showing a page's translation where there is one.
class LocalizedBrowser : public QTextBrowser {
  public:
    LocalizedBrowser(const HelpTopics& topics, QWidget* parent)
        : QTextBrowser(parent), topics_(topics) {}

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        // Every navigation passes through localized(), including links clicked inside pages and
        // Back/Forward.
        QTextBrowser::doSetSource(topics_.localized(name), type);
    }

  private:
    const HelpTopics& topics_;
};

HelpTopics::HelpTopics(const QString& folder, const QString& language) : folder_(folder) {
    // For English or a missing language folder, languageFolder_ stays empty, and localized() then
    // returns every URL unchanged.
    if (!language.isEmpty() && language != QLatin1String("en") &&
        QFileInfo(QDir(folder).filePath(language)).isDir())
        languageFolder_ = QDir(folder).filePath(language);
    // Matches id="…" or name="…". The \b keeps "valid=" from counting as id.
    static const QRegularExpression anchor(
        QStringLiteral(R"re((?:\bid|\bname)\s*=\s*"([^"]+)")re"));
    // Only the top folder is scanned, so anchors are always checked against the untranslated
    // pages. Unreadable files are skipped and missing from pages().
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.htm")}, QDir::Files);
    for (const QString& page : files) {
        QFile file(QDir(folder).filePath(page));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        QStringList anchors;
        for (auto it = anchor.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            anchors << name;
            // When several pages share an anchor name, the first page scanned keeps it.
            if (!anchorPages_.contains(name)) anchorPages_.insert(name, page);
        }
        pageAnchors_.insert(page, anchors);
    }
}

QStringList HelpTopics::pages() const {
    QStringList list = pageAnchors_.keys();
    list.sort();
    return list;
}

bool HelpTopics::hasAnchor(const QString& page, const QString& anchor) const {
    return pageAnchors_.value(page).contains(anchor);
}

QUrl HelpTopics::pageUrl(const QString& name) const {
    return localized(QUrl::fromLocalFile(QDir(folder_).filePath(name)));
}

QUrl HelpTopics::localized(const QUrl& url) const {
    // Only local files are changed. A page in the main folder becomes its translation if one
    // exists. A missing page in the language folder, linked from a translation, falls back to the
    // main folder. The fragment is kept.
    if (!url.isLocalFile() || languageFolder_.isEmpty()) return url;
    const QFileInfo file(url.toLocalFile());
    const QString folder = QDir::cleanPath(file.absolutePath());
    QString shown;
    if (folder == QDir::cleanPath(QDir(folder_).absolutePath())) {
        const QString translated = QDir(languageFolder_).filePath(file.fileName());
        if (QFileInfo::exists(translated)) shown = translated;
    } else if (folder == QDir::cleanPath(QDir(languageFolder_).absolutePath()) && !file.exists()) {
        // A translated page's link to a page not translated.
        shown = QDir(folder_).filePath(file.fileName());
    }
    if (shown.isEmpty()) return url;
    QUrl out = QUrl::fromLocalFile(shown);
    out.setFragment(url.fragment());
    return out;
}

QUrl HelpTopics::contents() const {
    return pageUrl(kContentsPage);
}

// For example, "3100" becomes "MainWindow.htm#FileMenu" and is resolved again, which checks that
// the anchor exists. A bare page name or anchor is accepted only if scanned. Anything else gives
// an empty URL.
QUrl HelpTopics::resolve(const QString& topic) const {
    bool number = false;
    const int context = topic.toInt(&number);
    if (number) {
        for (const auto& [n, t] : ContextTopics())
            if (n == context) return resolve(t);
        return {};
    }
    QString page = topic.section(QLatin1Char('#'), 0, 0);
    const QString anchor = topic.section(QLatin1Char('#'), 1);
    if (!topic.contains(QLatin1Char('#'))) {
        // A page alone, or an anchor on whichever page holds it.
        if (pageAnchors_.contains(topic)) return pageUrl(topic);
        page = anchorPages_.value(topic);
        if (page.isEmpty()) return {};
        QUrl url = pageUrl(page);
        url.setFragment(topic);
        return url;
    }
    // Both the page and the anchor must have been seen by the scan.
    if (!hasAnchor(page, anchor)) return {};
    QUrl url = pageUrl(page);
    url.setFragment(anchor);
    return url;
}

HelpWindow::HelpWindow(const QString& folder, const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window), topics_(folder, language) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Datewright Help"));
    browser_ = new LocalizedBrowser(topics_, this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    // Resources given by relative names are looked up in the help folder.
    browser_->setSearchPaths({folder});
    auto* bar = new QToolBar(this);
    //: Tool bar button: the help's table of contents.
    bar->addAction(QIcon::fromTheme(QStringLiteral("go-home")), tr("Contents"), this,
                   &HelpWindow::showContents);
    QAction* back = bar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), tr("Back"),
                                   browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QIcon::fromTheme(QStringLiteral("go-next")), tr("Forward"),
                                      browser_, &QTextBrowser::forward);
    // Both start disabled until the browser's history signals report a page to go to.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Closed as desktop windows are: Escape, Ctrl+W or its own button.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    QAction* closing = bar->addAction(QIcon::fromTheme(QStringLiteral("window-close")), tr("Close"),
                                      this, &QWidget::close);
    closing->setObjectName(QStringLiteral("actionCloseHelp"));
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))});
    // Escape and Ctrl+W close help only while its own window is active.
    closing->setShortcutContext(Qt::WindowShortcut);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);
    resize(760, 620);
}

// Raising and activating bring an already open window to the front.
void HelpWindow::open(const QUrl& url) {
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}

void HelpWindow::showContents() {
    open(topics_.contents());
}

void HelpWindow::showTopic(const QString& topic) {
    const QUrl url = topics_.resolve(topic);
    // An unresolved topic shows the contents, so F1 always opens something.
    open(url.isEmpty() ? topics_.contents() : url);
}

QUrl HelpWindow::currentPage() const {
    return browser_->source();
}

void InstallMenuHelp(QMenu* menu, int context, std::function<void(const QString&)> show) {
    // The filter consumes F1 before the menu sees it.
    menu->installEventFilter(new MenuHelpFilter(menu, context, std::move(show)));
}

}  // namespace dw
