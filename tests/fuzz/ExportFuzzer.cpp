// Draws arbitrary calendar files on an export page as the export run does:
// the Defaults items applied, the script run on the page, the page reduced
// and encoded in a format and depth picked by the input's last byte.
// Whatever sizes, angles, margins and fonts a design holds must draw without
// crashing or hanging, and every encoder must take the page.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "document/CalendarSession.h"
#include "document/DateControls.h"
#include "events/EventCache.h"
#include "output/ColorReduction.h"
#include "output/Defaults.h"
#include "output/ImageExport.h"
#include "output/PageRun.h"
#include "render/ImageCache.h"
#include "render/Renderers.h"

namespace {

using namespace dw;

// Pages are kept small so that the fuzzer tries many designs; margins and
// everything inside the design stay as they are.
constexpr std::int32_t kMaxFuzzSide = 300;

struct Setup {
    Setup() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_export";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        // Pictures and event files named without a folder are looked for
        // in an empty folder.
        settings.ifolder = dir.path() + QLatin1Char('/');
        settings.efolder = dir.path() + QLatin1Char('/');
    }
    std::unique_ptr<QGuiApplication> app;
    QTemporaryDir dir;
    AppSettings settings = AppSettings::defaults();
};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// Fontconfig keeps the patterns of each newly asked-for face in structures
// LeakSanitizer cannot see; a design naming new fonts is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    if (size == 0) return 0;
    const QString file = setup.dir.filePath(QStringLiteral("fuzz.dw2"));
    if (!WriteFileAtomically(file,
                             QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;

    RecordingMessageSink sink;
    CalendarSession session;
    ExportSettings exportSettings;
    DateControls dateControls(EncodeDate(2024, 2, 29));
    DefaultsTargets targets;
    targets.exportSettings = &exportSettings;
    targets.dateControls = &dateControls;
    if (!LoadCalendarWithDefaults(session, file, sink, targets, EncodeDate(2024, 2, 29))) return 0;

    PageGeometry& page = exportSettings.geometry;
    page.width = std::min(page.width, kMaxFuzzSide);
    page.height = std::min(page.height, kMaxFuzzSide);

    NameTables names;
    EventCache events(setup.settings, sink);
    ImageCache images;
    RendererRegistry renderers;
    RegisterDrawingRenderers(renderers, images);
    const ScriptEnvironment env =
        PageEnvironment(session, PageServices{setup.settings, names, events, sink, &renderers},
                        dateControls.current());
    const QImage bitmap =
        RenderPageBitmap(env, page, exportSettings.imageColor, exportSettings.imageColor);
    if (!BitmapSizeAllowed(page.width, page.height)) {
        Check(bitmap.isNull());
        return 0;
    }
    Check(bitmap.size() == QSize(page.width, page.height));

    const std::uint8_t pick = data[size - 1];
    const auto format = ImageFileFormat(pick % 4);
    const int depthIndex = (pick / 4) % 4;
    const QImage reduced = ReduceColorDepth(bitmap, ExportBitsPerPixel(format, depthIndex));
    QByteArray bytes;
    switch (format) {
        case ImageFileFormat::Bmp:
            Check(EncodeBmp(reduced, bytes));
            break;
        case ImageFileFormat::Gif:
            Check(reduced.format() != QImage::Format_Indexed8 || EncodeGif(reduced, bytes));
            break;
        case ImageFileFormat::Jpg:
            Check(EncodeJpeg(reduced, 1 + pick % 100, ExportGrayscale(format, depthIndex), bytes));
            break;
        case ImageFileFormat::Png:
            Check(EncodePng(reduced, bytes));
            break;
    }
    return 0;
}
