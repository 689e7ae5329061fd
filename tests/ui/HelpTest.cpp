// The help pages and their topics, the help window, About and the web site.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "core/InterfaceLanguage.h"
#include "core/MessageSink.h"
#include "document/ComponentSchemas.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"
#include "ui/common/CommonDialogs.h"
#include "ui/help/AboutDialog.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ProductLinks.h"
#include "ui/mainwindow/MainWindow.h"

namespace dw {

// Records the addresses the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    // Addresses in the order they were asked for; the About test reads entry 1 as the one opened
    // after the web site.
    QList<QUrl> opened;
  public Q_SLOTS:
    // QDesktopServices calls a registered handler through the slot named when it is set, here
    // "open", passing the URL instead of starting a browser.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Folder of the English help pages, fixed at build time; translations sit in subfolders named by
// language code.
const QString kHelp = QStringLiteral(DW_HELP_DIR);

// Reads the raw HTML of an English page as UTF-8, so the checks look at the markup and not at
// rendered text.
QString PageText(const QString& page) {
    return QString::fromUtf8(test::readBytes(QDir(kHelp).filePath(page)));
}

// A context number resolves to a page URL whose fragment must be an anchor of that page; numbers,
// anchors or page anchors that are not known resolve to an empty URL.
TEST(HelpTopicsTest, EveryContextNumberOpensAnAnchor) {
    const HelpTopics topics(kHelp);
    ASSERT_FALSE(topics.pages().isEmpty());
    for (const int number : {2400, 2410, 3100, 3200, 3300, 3400, 3500}) {
        SCOPED_TRACE(number);
        const QUrl url = topics.resolve(QString::number(number));
        ASSERT_FALSE(url.isEmpty());
        // The page is found by file name alone, taken from the local path of the resolved URL.
        EXPECT_TRUE(topics.hasAnchor(QFileInfo(url.toLocalFile()).fileName(), url.fragment()));
    }
    EXPECT_TRUE(topics.resolve("9999").isEmpty());
    EXPECT_TRUE(topics.resolve("NoSuchAnchor").isEmpty());
    EXPECT_TRUE(topics.resolve("MonthCal.htm#NoSuchAnchor").isEmpty());
    EXPECT_TRUE(QFile::exists(topics.contents().toLocalFile()));
}

// Both topic forms the editors ask for, T + "Ref" and T + ".htm#" + T +
// "Ref", open a page that describes every parameter of T.
TEST(HelpTopicsTest, EveryComponentTypeHasItsPageAndParameters) {
    const HelpTopics topics(kHelp);
    // Counts the types that draw; Jump and Function are skipped here and checked further down by
    // their lowercase anchors.
    int drawing = 0;
    for (const QString& type : ComponentTypeNames()) {
        SCOPED_TRACE(type.toStdString());
        if (type == "Jump" || type == "Function") continue;
        ++drawing;
        const QUrl byAnchor = topics.resolve(type + "Ref");
        const QUrl byPage = topics.resolve(type + ".htm#" + type + "Ref");
        ASSERT_FALSE(byPage.isEmpty());
        EXPECT_EQ(byAnchor, byPage);
        const QString text = PageText(type + ".htm");
        // Each parameter row of a new item of this type must be named on the page, either as
        // inline code or as a group heading such as ">Name (group)<".
        const std::optional<ItemRows> rows = NewItemRows(type);
        ASSERT_TRUE(rows);
        for (const TParamRec& row : *rows)
            EXPECT_TRUE(text.contains("<code>" + row.pname + "</code>") ||
                        text.contains(">" + row.pname + " (group)<"))
                << row.pname.toStdString();
    }
    // Pins the number of drawing types, so a type added without its help page is noticed.
    EXPECT_EQ(drawing, 10);
    EXPECT_FALSE(topics.resolve("Jump.htm#jumpref").isEmpty());
    EXPECT_FALSE(topics.resolve("Function.htm#functionref").isEmpty());
    // Every function of the Function dialog is described.
    const QString functions = PageText("Function.htm");
    for (const QString& name : FunctionNames())
        EXPECT_TRUE(functions.contains("<code>" + name + "</code>")) << name.toStdString();
    // Pins the function count, so the loop above cannot pass with an empty list.
    EXPECT_EQ(FunctionNames().size(), 24);
}

TEST(HelpTopicsTest, EveryLinkBetweenPagesArrives) {
    const HelpTopics topics(kHelp);
    // Group 1 takes a relative .htm target and group 2 an optional fragment; ':' and '#' are
    // excluded from group 1, so links with a scheme and pure in-page links do not match, e.g.
    // href="MonthCal.htm#MonthCalRef" gives "MonthCal.htm" and "MonthCalRef".
    static const QRegularExpression link(
        QStringLiteral(R"re(href="([^"#:]+\.htm)(?:#([^"]+))?")re"));
    int links = 0;
    for (const QString& page : topics.pages()) {
        for (auto it = link.globalMatch(PageText(page)); it.hasNext();) {
            const auto m = it.next();
            SCOPED_TRACE((page + " -> " + m.captured(0)).toStdString());
            ++links;
            EXPECT_TRUE(topics.pages().contains(m.captured(1)));
            if (!m.captured(2).isEmpty()) {
                EXPECT_TRUE(topics.hasAnchor(m.captured(1), m.captured(2)));
            }
        }
    }
    // Guards against a pattern that silently matches nothing, which would let every page pass.
    EXPECT_GT(links, 40);
}

// showTopic shows the window; the context number 3100 lands on the File menu section, and any
// topic it cannot resolve shows index.htm.
TEST(HelpWindowTest, ShowsTopicsAndTheContentsForUnknownOnes) {
    HelpWindow help(kHelp);
    help.showTopic("MonthCal.htm#MonthCalRef");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.currentPage().fileName(), "MonthCal.htm");
    EXPECT_EQ(help.currentPage().fragment(), "MonthCalRef");
    help.showTopic("3100");
    EXPECT_EQ(help.currentPage().fileName(), "MainWindow.htm");
    EXPECT_EQ(help.currentPage().fragment(), "FileMenu");
    help.showTopic("nothing like it");
    EXPECT_EQ(help.currentPage().fileName(), "index.htm");
}

TEST(HelpWindowTest, TranslatedPagesStandInForTheEnglishOnes) {
    // Builds a minimal help tree: English index and Design pages, and only a German index, so
    // Design has no translation.
    QTemporaryDir dir;
    const QString folder = dir.path();
    QDir().mkpath(folder + "/de");
    test::writeBytes(folder + "/index.htm", "<a href=\"Design.htm\">Design</a>");
    test::writeBytes(folder + "/Design.htm", "<p id=\"Top\">Design</p><a href=\"index.htm\">i</a>");
    test::writeBytes(folder + "/de/index.htm", "<a href=\"Design.htm\">Gestaltung</a>");
    HelpWindow help(folder, "de");
    auto* browser = help.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // Resolves a link against the current page as a click would, then hands it to the browser; the
    // window must keep currentPage in step.
    const auto follow = [&](const char* link) {
        browser->setSource(help.currentPage().resolved(QUrl(QString::fromLatin1(link))));
    };

    help.showContents();
    EXPECT_EQ(help.currentPage().toLocalFile(), folder + "/de/index.htm");
    EXPECT_TRUE(browser->toPlainText().contains("Gestaltung"));
    // A page not translated is the English one, also through a link of a
    // translated page; its link back to the contents leads to the
    // translation again.
    follow("Design.htm");
    EXPECT_EQ(help.currentPage().toLocalFile(), folder + "/Design.htm");
    follow("index.htm");
    EXPECT_EQ(help.currentPage().toLocalFile(), folder + "/de/index.htm");
    // The anchor is found in the English Design page, because the German folder has no page
    // holding it.
    help.showTopic("Top");
    EXPECT_EQ(help.currentPage().toLocalFile(), folder + "/Design.htm");
    EXPECT_EQ(help.currentPage().fragment(), "Top");

    // A language without pages of its own shows the English ones.
    HelpWindow french(folder, "fr");
    french.showContents();
    EXPECT_EQ(french.currentPage().toLocalFile(), folder + "/index.htm");
}

// Every shipped language has its contents and first steps, with the English
// pages' anchors, and every link of them arrives.
TEST(HelpTopicsTest, EveryLanguageHasItsFirstPages) {
    // Links of translated pages are checked against the English topics, because a page that is not
    // translated is shown from the English folder.
    const HelpTopics english(kHelp);
    static const QRegularExpression link(
        QStringLiteral(R"re(href="([^"#:]+\.htm)(?:#([^"]+))?")re"));
    for (const QString& language : ShippedInterfaceLanguages()) {
        // English pages are the base the others are compared to, so they are not checked against
        // themselves.
        if (language == "en") continue;
        for (const QString& page :
             {QStringLiteral("index.htm"), QStringLiteral("GettingStarted.htm")}) {
            SCOPED_TRACE((language + "/" + page).toStdString());
            QFile file(kHelp + "/" + language + "/" + page);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // Translated text must differ from the English page, so a copy that was never
            // translated fails.
            EXPECT_NE(text, PageText(page));
            const HelpTopics translated(kHelp + "/" + language);
            for (const QString& anchor : english.anchorsOf(page)) {
                EXPECT_TRUE(translated.hasAnchor(page, anchor)) << anchor.toStdString();
            }
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                SCOPED_TRACE(m.captured(0).toStdString());
                EXPECT_TRUE(english.pages().contains(m.captured(1)));
                if (!m.captured(2).isEmpty()) {
                    EXPECT_TRUE(english.hasAnchor(m.captured(1), m.captured(2)));
                }
            }
        }
    }
}

// Each test gets a shown main window with default settings, folders under a fresh temporary folder
// and the shipped help; https links go to the recorder instead of the desktop.
class HelpCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        prefs = AppSettings::defaults();
        // Folder defaults are filled in before the window is built, so the window receives them
        // with its context.
        ApplyFolderDefaults(prefs, settings, dir.path() + "/");
        window = std::make_unique<MainWindow>(
            MainWindowContext{prefs, settings, names, sink, dialogs, {}, dir.path() + "/", kHelp},
            QtPrinter::pdfFile(QString()));
        window->show();
        QDesktopServices::setUrlHandler("https", &urls, "open");
    }
    // The handler is removed after each test so the desktop does not keep pointing at a recorder
    // that no longer exists.
    void TearDown() override { QDesktopServices::unsetUrlHandler("https"); }

    QTemporaryDir dir;
    AppSettings prefs;
    MainWindowSettings settings;
    NameTables names;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    UrlRecorder urls;
    // Declared last, so it is destroyed first, before the objects given to its context.
    std::unique_ptr<MainWindow> window;
};

TEST_F(HelpCommands, TheHelpWindowClosesAsDesktopWindowsDo) {
    HelpWindow* help = window->helpWindow();
    // Both keys are tried in turn; the window is reopened through HelpContents each time, since
    // the previous key hid it.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
        window->action(MainAction::HelpContents)->trigger();
        ASSERT_TRUE(help->isVisible());
        // Waits until the help window is active, so the key sequence reaches it the way a user's
        // keys would.
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keySequence(help, keys);
        EXPECT_FALSE(help->isVisible()) << keys.toString().toStdString();
    }
    window->action(MainAction::HelpContents)->trigger();
    QAction* close = help->findChild<QAction*>("actionCloseHelp");
    ASSERT_NE(close, nullptr);
    close->trigger();
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpCommands, ContentsWebSiteAndAbout) {
    for (MainAction command : {MainAction::HelpContents, MainAction::VersionCheck,
                               MainAction::WebSite, MainAction::About})
        EXPECT_TRUE(window->action(command)->isEnabled()) << int(command);
    // Output commands also stay enabled while the help commands are present.
    for (MainAction command :
         {MainAction::Print, MainAction::Export, MainAction::SetupPrinter, MainAction::SetupExport})
        EXPECT_TRUE(window->action(command)->isEnabled()) << int(command);
    QAction* contents = window->action(MainAction::HelpContents);
    EXPECT_EQ(contents->shortcut(), QKeySequence(Qt::Key_F1));
    contents->trigger();
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(window->helpWindow()->currentPage().fileName(), "index.htm");

    window->action(MainAction::WebSite)->trigger();
    // Exactly one address was opened, the product page; nothing else went to the handler.
    EXPECT_EQ(urls.opened, QList<QUrl>{ProductWebPage()});

    // About runs a modal loop that blocks trigger(); the zero-delay timer fires inside that loop,
    // checks the dialog, follows its link and clicks OK to end the loop, and shown proves it ran.
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = true;
        EXPECT_EQ(box->findChild<QLabel*>("ProductName")->text(), "Datewright");
        EXPECT_EQ(box->findChild<QLabel*>("Version")->text(), "Version 2.31");
        auto* link = box->findChild<QLabel*>("WebLink");
        Q_EMIT link->linkActivated(MakerWebSite().toString());
        box->findChild<QPushButton*>("OkBtn")->click();
    });
    window->action(MainAction::About)->trigger();
    EXPECT_TRUE(shown);
    // value(1) gives an empty URL if the link was never opened, so a missing entry fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(urls.opened.value(1), MakerWebSite());

    // Closing the main window closes the help.
    window->close();
    EXPECT_FALSE(window->helpWindow()->isVisible());
}

// F1 is sent straight to each menu of the menu bar, and the help window must then show that menu's
// section.
TEST_F(HelpCommands, F1OnAnOpenMenuShowsItsHelp) {
    const struct {
        const char* menu;
        const char* anchor;
    } cases[] = {{"&File", "FileMenu"},
                 {"&Canvas", "CanvasMenu"},
                 {"&Add", "AddMenu"},
                 {"&Help", "HelpMenu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        QMenu* menu = nullptr;
        // Menus are matched by their text including the mnemonic ampersand; if none matches, menu
        // stays null and the assertion ends the case.
        for (QAction* a : window->menuBar()->actions())
            if (a->text() == c.menu) menu = a->menu();
        ASSERT_NE(menu, nullptr);
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(menu, &f1);
        EXPECT_EQ(window->helpWindow()->currentPage().fragment(), c.anchor);
    }
}

}  // namespace
}  // namespace dw

#include "HelpTest.moc"
