// Reads any bytes as the program's settings file, checks that every value
// read is one the program can hold, and that what was read survives a write
// and a read unchanged.
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "core/AppSettings.h"
#include "core/SettingsStore.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

struct Read {
    dw::AppSettings prefs;
    dw::MainWindowSettings main;
    dw::NameTables names{QLocale::c()};
};

Read readFrom(QSettings& store, QStringList* unreadable = nullptr) {
    Read r;
    dw::ReadMainSettings(store, r.prefs, r.main, r.names, unreadable);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    // Qt keeps the files it has read by name: every input gets its own.
    static int inputs = 0;
    const QString path = dir.filePath(QStringLiteral("input%1.conf").arg(++inputs));
    const QString copy = dir.filePath(QStringLiteral("copy%1.conf").arg(inputs));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    {
        QStringList notes, unreadable;
        auto store = dw::OpenSettingsFile(path, &notes);
        const Read r = readFrom(*store, &unreadable);
        check(r.prefs.weekstart >= 0 && r.prefs.weekstart <= 6);
        check(r.prefs.maxjumps >= 0 && r.prefs.maxjumps <= dw::kMaxJumpsLimit);
        check(r.prefs.timezone >= dw::kFirstTimezone && r.prefs.timezone <= dw::kLastTimezone);
        check(r.main.imageWidth >= 1 && r.main.imageWidth <= dw::kMaxImageSettingSide);
        check(r.main.imageHeight >= 1 && r.main.imageHeight <= dw::kMaxImageSettingSide);
        for (int margin : {r.main.imageLeftMargin, r.main.imageRightMargin, r.main.imageTopMargin,
                           r.main.imageBottomMargin})
            check(margin >= 0 && margin <= dw::kMaxImageSettingSide);
        check(notes.size() <= 1);

        // What was read, written to a new file, reads back the same.
        {
            auto out = dw::OpenSettingsFile(copy);
            dw::WriteMainSettings(*out, r.prefs, r.main, r.names);
            check(out->status() == QSettings::NoError);
        }
        auto back = dw::OpenSettingsFile(copy);
        const Read again = readFrom(*back);
        check(again.prefs == r.prefs);
        check(again.main == r.main);
        check(again.names.language == r.names.language);
        check(again.names.months(dw::Language::Custom) == r.names.months(dw::Language::Custom));
        check(again.names.dows(dw::Language::Custom) == r.names.dows(dw::Language::Custom));

        // Saving over the input keeps an unreadable input beside it.
        const bool unreadableFile = store->status() == QSettings::FormatError;
        dw::WriteMainSettings(*store, r.prefs, r.main, r.names);
        if (unreadableFile) check(QFile::exists(dw::UnreadableSettingsCopy(path)));
    }
    QFile::remove(path);
    QFile::remove(copy);
    QFile::remove(dw::UnreadableSettingsCopy(path));
    return 0;
}
