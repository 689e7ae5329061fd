// Reads any bytes as an event file through the calendars' event cache, asks
// for the events of a few days, and checks that what was read survives a
// write and a read unchanged.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "core/AppSettings.h"
#include "core/FlatXml.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "events/EventCache.h"
#include "events/EventDisplay.h"
#include "events/EventFile.h"

namespace {

// State kept for the whole run: the cache reads event files from the temporary folder, because
// efolder is set to it with a trailing slash. The cache is declared after settings and sink, so
// those are constructed before the cache is given them.
struct World {
    QTemporaryDir dir;
    dw::AppSettings settings;
    dw::RecordingMessageSink sink;
    dw::EventCache cache{settings, sink};
    World() { settings.efolder = dir.path() + QLatin1Char('/'); }
};

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_eventfile";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static World world;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(world.dir.filePath(QStringLiteral("input.ev2")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(bytes);
    }
    // The cache and sink outlive each input, so they are emptied first. Otherwise events or
    // messages from an earlier input would reach this input's checks.
    world.cache.ClearEventCache();
    world.sink.clear();
    // data[0] % 27 lies in 0..26, so the timezone runs from -12 to 14; for example, byte 200 gives
    // 11 - 12 = -1.
    world.settings.timezone = size > 0 ? static_cast<int>(data[0] % 27) - 12 : 0;
    const bool selected = world.cache.SelectEventFiles(QStringLiteral("input.ev2|input.ev2"));
    // The selection must fail exactly when it has recorded a message.
    check(selected == world.sink.messages.empty());

    uint32_t seed = 0;
    // Up to four leading bytes, most significant first; for example, bytes 01 02 give 258.
    for (size_t i = 0; i < size && i < 4; ++i) seed = seed * 256 + data[i];
    const dw::DaySerial first = dw::EncodeDate(1600, 1, 1);
    // These are the first and last days, one ordinary day, a day at most 875999 days after the
    // first, and the raw seed, which may lie outside that range.
    const dw::DaySerial days[] = {first, dw::EncodeDate(2024, 3, 20), dw::EncodeDate(3999, 12, 31),
                                  first + static_cast<dw::DaySerial>(seed % 876000),
                                  static_cast<dw::DaySerial>(seed)};
    for (dw::DaySerial day : days) {
        for (const dw::TEventRec* e : world.cache.EventsOn(day)) {
            const dw::EventTexts texts = dw::EventDisplayTexts(*e, day);
            check(texts.caption.size() >= 0 && e->Count >= 0);
        }
    }

    // What the reader made of the file is written and read back unchanged.
    std::vector<dw::TEventRec> events;
    // The bytes are parsed again outside the cache, so the round trip is checked whatever the
    // cache did with them.
    if (dw::ParseEventFileLines(dw::FlatXml::parse(dw::DecodeFileText(bytes)), events) ==
        dw::EventFileStatus::Ok) {
        std::vector<dw::TEventRec> back;
        const QString written = dw::DecodeFileText(dw::EventFileBytes(events));
        check(dw::ParseEventFileLines(dw::FlatXml::parse(written), back) ==
              dw::EventFileStatus::Ok);
        check(back == events);
    }
    return 0;
}
