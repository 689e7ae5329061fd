// The program in other languages: a checking translation that wraps every
// translatable text in [[ ]] shows what was never made translatable; every
// shipped translation keeps the menus' access keys apart.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <set>

#include "ProgramTesting.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/Dates.h"
#include "core/InterfaceLanguage.h"
#include "core/MessageSink.h"
#include "core/Version.h"
#include "document/ComponentSchemas.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"
#include "ui/app/InterfaceTranslation.h"
#include "ui/events/EventsEditor.h"
#include "ui/mainwindow/MainWindow.h"

namespace dw {
namespace {

// One text a user reads, with where it was found.
struct ShownText {
    QString where;
    QString text;
};

QString Where(const QObject* o) {
    QString path;
    for (; o; o = o->parent()) {
        const QString name = o->objectName().isEmpty()
                                 ? QString::fromLatin1(o->metaObject()->className())
                                 : o->objectName();
        path = path.isEmpty() ? name : name + QLatin1Char('/') + path;
    }
    return path;
}

class TextCollector {
  public:
    std::vector<ShownText> texts;

    // Object names stay the same in every language (tests and assistive
    // tools find controls by them).
    QStringList translatedNames;

    void add(const QObject* where, const QString& what, const QString& text) {
        if (where->objectName().contains(QStringLiteral("[["))) translatedNames << Where(where);
        if (!text.trimmed().isEmpty())
            texts.push_back({Where(where) + QLatin1Char(' ') + what, text});
    }

    void action(const QAction* a, std::set<const QMenu*>& seenMenus) {
        if (a->isSeparator() || !a->isVisible()) return;
        add(a, QStringLiteral("text"), a->text());
        // Qt makes a tool tip of the text where none is set.
        if (a->toolTip() !=
            QString(a->text()).remove(QLatin1Char('&')).remove(QStringLiteral("...")))
            add(a, QStringLiteral("toolTip"), a->toolTip());
        add(a, QStringLiteral("statusTip"), a->statusTip());
        if (QMenu* m = a->menu()) menu(m, seenMenus);
    }

    void menu(const QMenu* m, std::set<const QMenu*>& seenMenus) {
        if (!seenMenus.insert(m).second) return;
        add(m, QStringLiteral("title"), m->title());
        for (const QAction* a : m->actions()) action(a, seenMenus);
    }

    // Everything `root` shows: the widgets visible in it, its menus and
    // the tool bars' commands.
    void window(QWidget* root) {
        std::set<const QMenu*> seenMenus;
        add(root, QStringLiteral("windowTitle"), root->windowTitle());
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (w != root && !w->isVisibleTo(root)) continue;
            if (qobject_cast<QMenu*>(w)) continue;  // read through their actions
            widget(w);
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                for (const QAction* a : bar->actions()) action(a, seenMenus);
            for (const QAction* a : w->actions()) action(a, seenMenus);
        }
    }

  private:
    void widget(QWidget* w) {
        add(w, QStringLiteral("toolTip"), w->toolTip());
        add(w, QStringLiteral("statusTip"), w->statusTip());
        add(w, QStringLiteral("whatsThis"), w->whatsThis());
        add(w, QStringLiteral("accessibleName"), w->accessibleName());
        add(w, QStringLiteral("accessibleDescription"), w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) add(w, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const auto* tool = qobject_cast<QToolButton*>(w);
            // Qt's standard buttons speak Qt's own translation.
            const auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget());
            if (box && box->standardButton(button) != QDialogButtonBox::NoButton) return;
            // A tool button's text is its command's, read there.
            if (!tool || !tool->defaultAction()) add(w, QStringLiteral("text"), button->text());
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) add(w, QStringLiteral("title"), box->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, QStringLiteral("tab"), tabs->tabText(i));
                add(w, QStringLiteral("tabToolTip"), tabs->tabToolTip(i));
            }
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(w, QStringLiteral("placeholder"), edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("item"), combo->itemText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const auto* header = qobject_cast<const QHeaderView*>(view);
            if (header && !header->isHidden()) {
                for (int i = 0; i < header->count(); ++i)
                    add(w, QStringLiteral("header"),
                        view->model()->headerData(i, header->orientation()).toString());
            }
        }
    }
};

// Texts that are data, not the program's words: numbers, dates, offsets
// from GMT, paths, links, names of files, formats, printers and languages,
// the calendar's own texts (`data`). A text made of data and characters
// that are no letters is data too.
bool IsData(const QString& text, const QSet<QString>& data) {
    static const QRegularExpression noLetters(QStringLiteral(R"(^[^\p{L}]*$)"));
    static const QRegularExpression dataPieces(QStringLiteral(
        R"(<[^>]*>|[a-z]+://\S+|(?:^|\s)/\S*|GMT[+-]\d\d:\d\d|\b(?:bmp|gif|jpg|png|PDF)\b|)"
        R"(^\[\$?[A-Za-z_][\w ]*\]$)"));
    QString rest = text;
    rest.remove(dataPieces);
    // Longer data first, so that a name inside another is not taken alone.
    QStringList pieces = data.values();
    std::sort(pieces.begin(), pieces.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : pieces)
        if (!d.isEmpty()) rest.remove(d);
    return noLetters.match(rest).hasMatch();
}

QStringList Untranslated(const std::vector<ShownText>& texts, const QSet<QString>& data) {
    QStringList out;
    for (const ShownText& t : texts)
        if (!t.text.contains(QStringLiteral("[[")) && !IsData(t.text, data))
            out << t.where + QStringLiteral(": \"") + t.text + QLatin1Char('"');
    out.removeDuplicates();
    return out;
}

// The program from its first start in a temporary Documents folder, with
// recorded messages and scripted common dialogs.
class Program {
  public:
    explicit Program(const QStringList& uiLanguages = {QStringLiteral("en")},
                     const QString& settingsText = {}) {
        DesktopProgram::Options o = test::ProgramOptions(dir, sink, dialogs, settingsText);
        o.uiLanguages = uiLanguages;
        program = std::make_unique<DesktopProgram>(std::move(o));
    }
    ~Program() {
        if (program->window()) program->window()->close();
    }

    QTemporaryDir dir;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    std::unique_ptr<DesktopProgram> program;
};

// The commands of `menus` (and their submenus) in order.
std::vector<QAction*> Commands(const QList<QAction*>& menus) {
    std::vector<QAction*> out;
    for (QAction* a : menus) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu())
            for (QAction* inner : Commands(a->menu()->actions())) out.push_back(inner);
        else
            out.push_back(a);
    }
    return out;
}

// Reads a window and every window its menu commands open, and theirs: a
// modal one is read (its commands run) and cancelled, any other new window
// read and closed. Leaving commands (Exit) are not run.
class WindowReader {
  public:
    // `look` is called for every window read, once with each of its tabs
    // shown.
    explicit WindowReader(TextCollector& texts, std::function<void(QWidget*)> look = {})
        : texts_(texts), look_(std::move(look)) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) known_.insert(w);
    }

    // Reads `w` with each of its tabs shown, then runs its commands.
    void read(QWidget* w) {
        known_.insert(w);
        reading_.insert(w);
        const auto done = qScopeGuard([this, w] { reading_.remove(w); });
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName());
        readAllTabs(w);
        QMenuBar* bar = w->findChild<QMenuBar*>();
        if (!bar) return;
        for (QAction* command : Commands(bar->actions())) {
            if (command->objectName() == QLatin1String("actionExit") ||
                command->text().contains(QStringLiteral("E&xit")) || !command->isEnabled())
                continue;
            during([command] { command->trigger(); });
        }
    }

    QStringList names;  // the windows read, in order

  private:
    void during(const std::function<void()>& trigger) {
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this, &poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || reading_.contains(modal)) return;
            poll.stop();  // the windows it opens are watched by its own reader
            // A window opened again (the parameter editor) is read once.
            if (!known_.contains(modal)) read(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            poll.start();
        });
        poll.start();
        trigger();
        poll.stop();
        test::SettlePreviews();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || known_.contains(w) || qobject_cast<QMenu*>(w)) continue;
            read(w);
            w->close();
        }
    }

    // A window with tabs is read with each tab shown.
    void readAllTabs(QWidget* w) {
        texts_.window(w);
        if (look_) look_(w);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                test::SettlePreviews();
                texts_.window(tabs->widget(i));
                if (look_) look_(w);
            }
            tabs->setCurrentIndex(current);
        }
    }

    TextCollector& texts_;
    std::function<void(QWidget*)> look_;
    QSet<QWidget*> known_;
    QSet<QWidget*> reading_;  // read now, its commands running
};

// Starts the program and reads its main window with both tabs shown, runs
// its commands on the Editor tab with the tree's first item chosen (so that
// Add and Edit are on), and reads every window they open.
void ReadEveryWindow(Program& p, WindowReader& reader) {
    ASSERT_TRUE(p.program->start({QStringLiteral("datewright")}));
    MainWindow* window = p.program->window();
    test::SettlePreviews();
    auto* tabs = window->findChild<QTabWidget*>();
    auto* tree = window->findChild<QTreeView*>();
    ASSERT_TRUE(tabs && tree);
    tabs->setCurrentIndex(1);
    tree->setCurrentIndex(tree->model()->index(0, 0));
    test::SettlePreviews();
    reader.read(window);
}

TEST(Translation, EveryWindowShowsOnlyTranslatedTexts) {
    InterfaceTranslation pseudo;
    ASSERT_TRUE(pseudo.installFile(QStringLiteral(DW_PSEUDO_QM)));

    Program p;
    TextCollector texts;
    WindowReader reader(texts);
    ReadEveryWindow(p, reader);
    // Windows a test cannot miss: the browser, the events editor and its
    // event dialog, the output dialogs, Preferences, the item dialogs.
    for (const char* name : {"TOpenCalForm", "EventForm", "EventEditForm", "PrintRangeForm",
                             "ImageSaveForm", "PrefForm", "AboutBox"})
        EXPECT_TRUE(reader.names.contains(QLatin1String(name)))
            << name << " not read; read: " << reader.names.join(' ').toStdString();

    // The caption's program name and version, the calendar's name, its
    // section names as the tree and its status line show them, the date
    // bar's month names (the calendar's date names), the languages listed
    // in their own names.
    QSet<QString> data{QStringLiteral("Datewright"),  QString::fromLatin1(kProgramVersion),
                       QStringLiteral("Welcome.dw2"), QStringLiteral("Defaults"),
                       QStringLiteral("Variables"),   QStringLiteral("Script")};
    for (const QString& month : NameTables::englishMonths()) data << month;
    for (const QString& function : FunctionNames()) data << function;
    for (const QString& language : ShippedInterfaceLanguages())
        data << InterfaceLanguageName(language);
    const QStringList untranslated = Untranslated(texts.texts, data);
    EXPECT_TRUE(untranslated.isEmpty())
        << untranslated.size() << " texts not translatable (or translations/*.ts not updated: "
        << "build the update_translations target):\n"
        << untranslated.join(QLatin1Char('\n')).toStdString();

    texts.translatedNames.removeDuplicates();
    EXPECT_TRUE(texts.translatedNames.isEmpty())
        << texts.translatedNames.join(QLatin1Char('\n')).toStdString();

    QStringList messages;
    for (const RecordedMessage& m : p.sink.messages)
        if (!m.text.contains(QStringLiteral("[["))) messages << m.text;
    for (const FileDialogRequest& r : p.dialogs.asked)
        for (const QString& t : {r.title, r.filter})
            if (!t.isEmpty() && !t.contains(QStringLiteral("[["))) messages << t;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The access key of a menu text ("&File" gives 'f'); none when it has none.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Menus (the bar's titles, each menu's commands) where two entries share
// an access key.
QStringList SharedAccessKeys(const QList<QAction*>& entries, const QString& where) {
    QStringList out;
    std::map<QChar, QString> keys;
    for (QAction* a : entries) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar key = AccessKey(a->text());
        if (!key.isNull()) {
            auto [it, fresh] = keys.emplace(key, a->text());
            if (!fresh)
                out << where + QStringLiteral(": \"") + it->second + "\" and \"" + a->text() + '"';
        }
        if (a->menu())
            out << SharedAccessKeys(a->menu()->actions(), where + QLatin1Char('/') + a->text());
    }
    return out;
}

TEST(Translation, EveryShippedLanguageKeepsMenuAccessKeysApart) {
    for (const QString& language : ShippedInterfaceLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Program p({language});
        ASSERT_TRUE(p.program->start({QStringLiteral("datewright")}));
        EXPECT_EQ(p.program->interfaceLanguage(), language);
        QStringList shared;
        for (QWidget* w : {static_cast<QWidget*>(p.program->window()),
                           static_cast<QWidget*>(p.program->window()->eventsEditor())})
            if (auto* bar = w->findChild<QMenuBar*>())
                shared << SharedAccessKeys(bar->actions(), w->objectName());
        EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
    }
}

// Labels and buttons of `window` narrower than their text needs.
QStringList ClippedTexts(QWidget* window) {
    // Laid out as the user sees it once the window's layout has run.
    if (window->layout()) window->layout()->activate();
    QStringList out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            text = label->text();
            needed = label->sizeHint().width();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty() || qobject_cast<QToolButton*>(w)) continue;
            text = button->text();
            // A push button's own width has a floor its text does not need.
            needed = qobject_cast<QPushButton*>(w)
                         ? button->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) + 6
                         : button->sizeHint().width();
        } else {
            continue;
        }
        if (w->width() < needed)
            out << QStringLiteral("%1: \"%2\" %3 < %4")
                       .arg(Where(w), text)
                       .arg(w->width())
                       .arg(needed);
    }
    return out;
}

TEST(Translation, EveryShippedLanguageFitsTheWindows) {
    for (const QString& language : ShippedInterfaceLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Program p({language});
        QStringList clipped;
        TextCollector texts;
        WindowReader reader(texts, [&clipped](QWidget* w) { clipped << ClippedTexts(w); });
        ReadEveryWindow(p, reader);
        clipped.removeDuplicates();
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Translation, TheInterfaceLanguagePreferenceWinsOverTheSystems) {
    const struct {
        QStringList system;
        QString settings;
        QString expected;
    } cases[] = {
        {{QStringLiteral("de-DE")}, {}, QStringLiteral("de")},
        {{QStringLiteral("pt-BR")}, {}, QStringLiteral("pt_BR")},
        {{QStringLiteral("sv-SE")}, {}, QStringLiteral("en")},
        {{QStringLiteral("de-DE")},
         QStringLiteral("[General]\nInterfaceLanguage=ja\n"),
         QStringLiteral("ja")},
        {{QStringLiteral("de-DE")},
         QStringLiteral("[General]\nInterfaceLanguage=en\n"),
         QStringLiteral("en")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        Program p(c.system, c.settings);
        ASSERT_TRUE(p.program->start({QStringLiteral("datewright")}));
        EXPECT_EQ(p.program->interfaceLanguage(), c.expected);
        // The File menu speaks it, and so do Qt's own buttons and dialogs.
        const bool english = c.expected == QStringLiteral("en");
        const QString file =
            p.program->window()->findChild<QMenuBar*>()->actions().value(0)->text();
        EXPECT_EQ(file == QStringLiteral("&File"), english) << file.toStdString();
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        EXPECT_EQ(cancel == QStringLiteral("Cancel"), english) << cancel.toStdString();
    }
}

// A language Qt speaks but the program does not ship leaves everything
// English: the windows and Qt's own dialogs alike, never a mixture.
TEST(Translation, ALanguageWithoutTheProgramsTranslationStaysEnglish) {
    InterfaceTranslation translation;
    EXPECT_FALSE(translation.install(QStringLiteral("ru")));
    EXPECT_EQ(translation.language(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // A shipped language still installs afterwards, Qt's part with it.
    EXPECT_TRUE(translation.install(QStringLiteral("de")));
    EXPECT_EQ(translation.language(), QStringLiteral("de"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace dw
