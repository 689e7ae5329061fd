#include "core/SettingsStore.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"

namespace dw {

namespace {

// Qt reads a value in its "@Variant(...)" form by loading a QVariant, which
// prints a line of its own for a type it does not know; such a value reads
// as nothing, and the key is then reported among the unreadable ones. The
// filter holds while Qt reads the file: Qt reads it on the first look at a
// value after construction and on every sync.
class UnknownTypeLinesFilter {
  public:
    // Filters may nest (a read inside a save): the outermost one installs
    // and removes the handler. Settings are read on the main thread.
    UnknownTypeLinesFilter() {
        if (depth()++ == 0) previous() = qInstallMessageHandler(&filter);
    }
    ~UnknownTypeLinesFilter() {
        if (--depth() == 0) qInstallMessageHandler(previous());
    }
    UnknownTypeLinesFilter(const UnknownTypeLinesFilter&) = delete;
    UnknownTypeLinesFilter& operator=(const UnknownTypeLinesFilter&) = delete;

  private:
    // Qt keeps one handler for the process; the one in force before is
    // handed every other line.
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static int& depth() {
        static int filters = 0;
        return filters;
    }
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("QVariant::load: unknown user type"))) return;
        if (previous())
            previous()(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
};

const QString kCrLf = QStringLiteral("\r\n");

// A stored value as text. The INI reader hands back a list for an unquoted
// value holding commas and other types for values in its own "@Type(...)"
// escapes; neither is anything this program wrote, so they are read as the
// text they most likely were.
QString StoredText(const QSettings& store, const QString& key) {
    const QVariant value = store.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Lines of a stored list. Written with CR LF; a file edited by hand may
// hold lone LF or CR line ends, which count the same. The empty text is no
// lines at all.
QStringList SplitLines(const QString& text) {
    if (text.isEmpty()) return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

// One pass over a group of values, shared by reading and writing so that
// both name the same values in the same order.
class GroupVisitor {
  public:
    virtual ~GroupVisitor() = default;
    virtual void text(const char* key, QString& value) = 0;
    virtual void integer(const char* key, int& value) = 0;
    virtual void boolean(const char* key, bool& value) = 0;
    virtual void list(const char* key, QStringList& value) = 0;
    // A window's place as two whole numbers; none when either is missing.
    virtual void position(const char* leftKey, const char* topKey,
                          std::optional<QPoint>& value) = 0;
};

// Values that are missing or unreadable keep what the visited record held
// before, which the callers make the default.
class Reader : public GroupVisitor {
  public:
    explicit Reader(const QSettings& store, QStringList* unreadable = nullptr)
        : store_(store), unreadable_(unreadable) {}
    void text(const char* key, QString& value) override {
        const QString k = QLatin1String(key);
        if (store_.contains(k)) value = StoredText(store_, k);
    }
    void integer(const char* key, int& value) override {
        std::int32_t v = 0;
        if (TryTextToInt(StoredText(store_, QLatin1String(key)), v))
            value = v;
        else if (unreadable_ && store_.contains(QLatin1String(key)))
            *unreadable_ << QLatin1String(key);
    }
    void boolean(const char* key, bool& value) override {
        int v = value ? 1 : 0;
        integer(key, v);
        value = v != 0;
    }
    void list(const char* key, QStringList& value) override {
        const QString k = QLatin1String(key);
        if (store_.contains(k)) value = SplitLines(StoredText(store_, k));
    }
    void position(const char* leftKey, const char* topKey, std::optional<QPoint>& value) override {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (TryTextToInt(StoredText(store_, QLatin1String(leftKey)), x) &&
            TryTextToInt(StoredText(store_, QLatin1String(topKey)), y))
            value = QPoint(x, y);
    }

  private:
    const UnknownTypeLinesFilter filter_;
    const QSettings& store_;
    QStringList* unreadable_;
};

class Writer : public GroupVisitor {
  public:
    explicit Writer(QSettings& store) : store_(store) {}
    void text(const char* key, QString& value) override {
        store_.setValue(QLatin1String(key), value);
    }
    void integer(const char* key, int& value) override {
        store_.setValue(QLatin1String(key), QString::number(value));
    }
    void boolean(const char* key, bool& value) override {
        store_.setValue(QLatin1String(key), value ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void list(const char* key, QStringList& value) override {
        store_.setValue(QLatin1String(key), value.join(kCrLf));
    }
    void position(const char* leftKey, const char* topKey, std::optional<QPoint>& value) override {
        if (!value) return;
        store_.setValue(QLatin1String(leftKey), QString::number(value->x()));
        store_.setValue(QLatin1String(topKey), QString::number(value->y()));
    }

  private:
    QSettings& store_;
};

// The main window's group as records: what is read into and written from.
struct MainGroup {
    AppSettings prefs;
    MainWindowSettings main;
    int language = 1;
    QStringList customMonths;
    QStringList customDows;
};

void VisitMainGroup(GroupVisitor& v, MainGroup& g) {
    AppSettings& p = g.prefs;
    MainWindowSettings& m = g.main;
    v.text("ProgramPath", m.programPath);
    v.integer("MainWidth", m.mainWidth);
    v.integer("MainHeight", m.mainHeight);
    v.boolean("MainMax", m.mainMax);
    v.position("MainLeft", "MainTop", m.mainPosition);
    v.integer("PageWidth", m.pageWidth);
    v.integer("DescColWidth", m.descColWidth);
    v.integer("DataColWidth", m.dataColWidth);
    v.list("CustomColors", m.customColors);
    v.text("LastCalendarDir", m.lastCalendarDir);
    v.text("LastImageDir", m.lastImageDir);
    v.text("LastEventDir", m.lastEventDir);
    v.text("DefaultCalendarDir", p.cfolder);
    v.text("DefaultImageDir", p.ifolder);
    v.text("DefaultEventDir", p.efolder);
    v.integer("ImageWidth", m.imageWidth);
    v.integer("ImageHeight", m.imageHeight);
    v.integer("ImageLeftMargin", m.imageLeftMargin);
    v.integer("ImageRightMargin", m.imageRightMargin);
    v.integer("ImageTopMargin", m.imageTopMargin);
    v.integer("ImageBottomMargin", m.imageBottomMargin);
    v.integer("ImageColor", m.imageColor);
    v.boolean("BalanceMargins", p.balancemargins);
    v.integer("EditorSectionColor", p.sectioncolor);
    v.integer("EditorRemarkColor", p.remarkcolor);
    v.integer("ModifiedEventColor", p.eventcolor);
    v.boolean("OverrideEventColors", p.eventcoloroverride);
    v.boolean("AutoLoadCal", p.autoloadcal);
    v.boolean("AutoLoadEvents", p.autoloadevents);
    v.boolean("TrueTypeGraphics", p.ttgraphics);
    v.integer("TimeZone", p.timezone);
    v.integer("MaxJumps", p.maxjumps);
    v.integer("WeekStart", p.weekstart);
    v.text("LastCalendar", m.lastCalendar);
    v.integer("Language", g.language);
    v.list("CustomMonths", g.customMonths);
    v.list("CustomDows", g.customDows);
    v.text("InterfaceLanguage", p.interfaceLanguage);
}

// Lines present replace names; names without a line stay as they were.
QStringList Overlay(QStringList names, const QStringList& lines) {
    for (qsizetype i = 0; i < names.size() && i < lines.size(); ++i) names[i] = lines[i];
    return names;
}

void VisitGeometry(GroupVisitor& v, const QString& prefix, WindowGeometrySettings& g) {
    const QByteArray w = (prefix + QStringLiteral("Width")).toLatin1();
    const QByteArray h = (prefix + QStringLiteral("Height")).toLatin1();
    const QByteArray m = (prefix + QStringLiteral("Max")).toLatin1();
    v.integer(w.constData(), g.width);
    v.integer(h.constData(), g.height);
    v.boolean(m.constData(), g.maximized);
    const QByteArray left = (prefix + QStringLiteral("Left")).toLatin1();
    const QByteArray top = (prefix + QStringLiteral("Top")).toLatin1();
    v.position(left.constData(), top.constData(), g.position);
}

void Say(QStringList* notes, const QString& text) {
    if (notes)
        *notes << text;
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A store that starts empty and is never written: Qt gets no file name.
std::unique_ptr<QSettings> UnsavedStore() {
    return std::make_unique<QSettings>(QString(), QSettings::NativeFormat);
}

}  // namespace

QString ProgramSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillmoor/Datewright 2.conf");
}

QString UnreadableSettingsCopy(const QString& path) {
    return path + QStringLiteral(".bad");
}

std::unique_ptr<QSettings> OpenSettingsFile(const QString& path, QStringList* notes) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        Say(notes, QCoreApplication::translate(
                       "Core",
                       "The settings file %1 is a symbolic link to %2, which does not "
                       "exist: the defaults are used and settings cannot be saved.")
                       .arg(shown, QDir::toNativeSeparators(info.symLinkTarget())));
        return UnsavedStore();
    }
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        const QString problem = InputFileProblem(path);
        if (!problem.isEmpty()) {
            Say(notes, QCoreApplication::translate(
                           "Core",
                           "The settings file %1 cannot be read: %2 The defaults are "
                           "used and settings are not saved.")
                           .arg(shown, problem));
            return UnsavedStore();
        }
    }
    std::unique_ptr<QSettings> store;
    {
        const UnknownTypeLinesFilter filter;
        // The native format of Linux is the INI text file.
        store = std::make_unique<QSettings>(path, QSettings::NativeFormat);
    }
    if (store->status() == QSettings::FormatError)
        Say(notes, QCoreApplication::translate(
                       "Core",
                       "The settings file %1 cannot be read; the defaults are used. It "
                       "is kept as %2 when settings are saved.")
                       .arg(shown, QDir::toNativeSeparators(UnreadableSettingsCopy(path))));
    return store;
}

std::unique_ptr<QSettings> OpenProgramSettings(QStringList* notes) {
    return OpenSettingsFile(ProgramSettingsPath(), notes);
}

namespace {

bool OutsideRange(int value, int low, int high) {
    return value < low || value > high;
}

}  // namespace

void ReadMainSettings(QSettings& store, AppSettings& prefs, MainWindowSettings& main,
                      NameTables& names, QStringList* unreadable) {
    // Start from the defaults of every value: a fresh record, no folders
    // (the main window fills in the default folders when they are empty),
    // the time zone marked "take from the system".
    MainGroup g;
    g.prefs.timezone = kSystemTimezone;
    Reader reader(store, unreadable);
    VisitMainGroup(reader, g);
    g.main.programPath = main.programPath;  // written for others, never read

    // Values outside what the program can hold and the Preferences dialog
    // can show are as unreadable as a word would be.
    const AppSettings fresh;
    const auto outOfRange = [unreadable](const char* key) {
        if (unreadable) *unreadable << QLatin1String(key);
    };
    if (g.prefs.weekstart < 0 || g.prefs.weekstart > 6) {
        g.prefs.weekstart = fresh.weekstart;
        outOfRange("WeekStart");
    }
    if (g.prefs.maxjumps < 0 || g.prefs.maxjumps > kMaxJumpsLimit) {
        g.prefs.maxjumps = fresh.maxjumps;
        outOfRange("MaxJumps");
    }
    const MainWindowSettings freshMain;
    const struct {
        const char* key;
        int& value;
        int fallback;
        int low;
    } imageSizes[] = {
        {"ImageWidth", g.main.imageWidth, freshMain.imageWidth, 1},
        {"ImageHeight", g.main.imageHeight, freshMain.imageHeight, 1},
        {"ImageLeftMargin", g.main.imageLeftMargin, freshMain.imageLeftMargin, 0},
        {"ImageRightMargin", g.main.imageRightMargin, freshMain.imageRightMargin, 0},
        {"ImageTopMargin", g.main.imageTopMargin, freshMain.imageTopMargin, 0},
        {"ImageBottomMargin", g.main.imageBottomMargin, freshMain.imageBottomMargin, 0},
    };
    for (const auto& size : imageSizes) {
        if (OutsideRange(size.value, size.low, kMaxImageSettingSide)) {
            size.value = size.fallback;
            outOfRange(size.key);
        }
    }
    if (g.prefs.timezone < kFirstTimezone || g.prefs.timezone > kLastTimezone) {
        if (g.prefs.timezone != kSystemTimezone) outOfRange("TimeZone");
        g.prefs.timezone = kSystemTimezone;
    }
    // The system's offset found here is what is written back at close, so
    // later starts keep it until the user chooses another.
    if (g.prefs.timezone == kSystemTimezone) g.prefs.timezone = SystemTimezoneHours();

    prefs = g.prefs;
    main = g.main;
    names.language = LanguageFromInt(g.language);
    names.setCustom(Overlay(names.months(Language::Custom), g.customMonths),
                    Overlay(names.dows(Language::Custom), g.customDows));
}

void WriteMainSettings(QSettings& store, const AppSettings& prefs, const MainWindowSettings& main,
                       const NameTables& names) {
    MainGroup g{prefs, main, static_cast<int>(names.language), names.months(Language::Custom),
                names.dows(Language::Custom)};
    Writer writer(store);
    VisitMainGroup(writer, g);
    // Qt would write its fresh file over one it could not read: that file is
    // kept beside it first.
    const QString path = store.fileName();
    if (store.status() == QSettings::FormatError && !path.isEmpty() && QFileInfo::exists(path)) {
        const QString kept = UnreadableSettingsCopy(path);
        QFile::remove(kept);
        QFile::rename(path, kept);
    }
    const UnknownTypeLinesFilter filter;
    store.sync();
}

void ApplyFolderDefaults(AppSettings& prefs, MainWindowSettings& settings,
                         const QString& documentsFolder) {
    const QString base = documentsFolder + QStringLiteral("Datewright/");
    if (prefs.cfolder.isEmpty()) prefs.cfolder = base + QStringLiteral("Calendars/");
    if (prefs.ifolder.isEmpty()) prefs.ifolder = base + QStringLiteral("Images/");
    if (prefs.efolder.isEmpty()) prefs.efolder = base + QStringLiteral("Events/");
    if (settings.lastCalendarDir.isEmpty()) settings.lastCalendarDir = prefs.cfolder;
    if (settings.lastImageDir.isEmpty()) settings.lastImageDir = prefs.ifolder;
    if (settings.lastEventDir.isEmpty()) settings.lastEventDir = prefs.efolder;
    if (settings.lastCalendar == QLatin1String("Welcome.dw2"))
        settings.lastCalendar = base + QStringLiteral("Calendars/Welcome.dw2");
}

int ReadSettingInteger(QSettings& store, const QString& key, int fallback) {
    Reader reader(store);
    const QByteArray name = key.toLatin1();
    reader.integer(name.constData(), fallback);
    return fallback;
}

void WriteSettingInteger(QSettings& store, const QString& key, int value) {
    Writer writer(store);
    const QByteArray name = key.toLatin1();
    writer.integer(name.constData(), value);
}

bool ReadSettingBoolean(QSettings& store, const QString& key, bool fallback) {
    Reader reader(store);
    const QByteArray name = key.toLatin1();
    reader.boolean(name.constData(), fallback);
    return fallback;
}

void WriteSettingBoolean(QSettings& store, const QString& key, bool value) {
    Writer writer(store);
    const QByteArray name = key.toLatin1();
    writer.boolean(name.constData(), value);
}

QString ReadSettingText(QSettings& store, const QString& key, const QString& fallback) {
    QString value = fallback;
    Reader reader(store);
    const QByteArray name = key.toLatin1();
    reader.text(name.constData(), value);
    return value;
}

void WriteSettingText(QSettings& store, const QString& key, const QString& value) {
    QString v = value;
    Writer writer(store);
    const QByteArray name = key.toLatin1();
    writer.text(name.constData(), v);
}

WindowGeometrySettings ReadWindowGeometry(QSettings& store, const QString& prefix) {
    WindowGeometrySettings g;
    Reader reader(store);
    VisitGeometry(reader, prefix, g);
    return g;
}

void WriteWindowGeometry(QSettings& store, const QString& prefix,
                         const WindowGeometrySettings& geometry) {
    WindowGeometrySettings g = geometry;
    Writer writer(store);
    VisitGeometry(writer, prefix, g);
}

bool ReadCustomLanguageFile(const QString& path, QStringList& months, QStringList& dows,
                            MessageSink& sink) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) {
        sink.error(QCoreApplication::translate("Core", "Error loading %1").arg(path));
        return false;
    }
    QStringList lines = SplitLines(DecodeFileText(bytes));
    // A line end closes its line; it does not open another one.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    if (lines.size() < kCustomLanguageLines) {
        sink.error(QCoreApplication::translate("Core", "%1 is not a valid custom language file")
                       .arg(path));
        return false;
    }
    months = lines.mid(0, 12);
    dows = lines.mid(12, 7);
    return true;
}

bool WriteCustomLanguageFile(const QString& path, const QStringList& months,
                             const QStringList& dows, MessageSink& sink) {
    QString text;
    for (int i = 0; i < 12; ++i) text += months.value(i) + kCrLf;
    for (int i = 0; i < 7; ++i) text += dows.value(i) + kCrLf;
    if (!WriteFileAtomically(path, EncodeFileText(text))) {
        sink.error(QCoreApplication::translate("Core", "Error saving to %1").arg(path));
        return false;
    }
    return true;
}

}  // namespace dw
