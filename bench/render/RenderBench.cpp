// A page of 2480 x 3508 pixels (A4 at 300 dots per inch) with 50 texts and
// shapes and a 12-megapixel photo. The preview and every page of a print or
// export run draw such a page again with the photo from the image cache:
// that second run must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

#include "PixelProbe.h"
#include "core/MessageSink.h"
#include "document/ItemParameters.h"
#include "events/EventCache.h"
#include "render/ImageCache.h"
#include "render/ImageDecoders.h"
#include "render/Renderers.h"
#include "script/ScriptRun.h"

namespace {

using namespace dw;

// 118 pixels is 1 cm at 300 dpi (300 / 2.54 ≈ 118.1).
constexpr int kPageWidth = 2480, kPageHeight = 3508, kMargin = 118;  // 1 cm margins

// A 4000 x 3000 "photo": smooth gradients with some texture, so the JPEG has
// the size and the decoding work of a real one.
QByteArray MakePhoto() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // The texture term stays within −20..20 and varies the pixels, so the encoder cannot
            // squeeze the image down to a trivial file.
            const int texture = static_cast<int>(20 * std::sin(x * 0.05) * std::cos(y * 0.07));
            // Red rises with x and green with y: at x = 3999, 3999 * 255 / 4000 is 254 in integer
            // division. Blue stays near 128 ± 40. The clamps keep each channel in 0..255 where the
            // texture pushes it past an end.
            row[x] = qRgb(std::clamp(x * 255 / 4000 + texture, 0, 255),
                          std::clamp(y * 255 / 3000 - texture, 0, 255),
                          std::clamp(128 + texture * 2, 0, 255));
        }
    }
    return test::EncodeJpeg(photo, test::JpegKind::Color, 90);
}

// Holds everything one script run reads. Member order matters: events is built from settings and
// sink, so both must stay declared above it.
struct Page {
    // The photo is written into this temporary folder, and settings.ifolder names the same folder.
    QTemporaryDir dir;
    AppSettings settings = AppSettings::defaults();
    NameTables names;
    RecordingMessageSink sink;
    CalendarDocument doc;
    UserVariableTable users;
    LocalVariableTable locals;
    LabelTable labels;
    // Takes settings and sink, which are already constructed only because they are declared
    // earlier in the struct.
    EventCache events{settings, sink};
    ImageCache images;
    RendererRegistry registry;
    QImage bitmap{kPageWidth, kPageHeight, QImage::Format_RGB32};

    Page() {
        settings.ifolder = dir.path() + QLatin1Char('/');
        QFile photo(dir.filePath(QStringLiteral("photo.jpg")));
        // If the file cannot be opened, nothing is written and nothing fails here; the checks
        // after the benchmark loops report a page that did not draw cleanly.
        if (photo.open(QIODevice::WriteOnly)) photo.write(MakePhoto());
        // The drawing renderers are registered with `images`, so the Image item's decode lands in
        // that cache; the benchmarks check its size afterwards.
        RegisterDrawingRenderers(registry, images);
        add("Image", {{"File", "photo.jpg"},
                      {"Left", "50"},
                      {"Top", "5"},
                      {"Origin", "Top Center"},
                      {"Width", "90"},
                      {"Height", "45"},
                      {"FrameWidth", "0.3"},
                      {"FrameColor", "0.0.0"},
                      {"ShadowColor", "128.128.128"}});
        // Twenty texts on a grid of four columns. Left is 10, 35, 60 or 85, and Top runs from 55
        // to 87 in steps of 8. Heights range 1.5..3.5 and angles 0..150 in steps of 30. For
        // example, i = 7 gives Left 85, Top 63, Height 2.5 and Angle 30. Every third text has a
        // shadow and every fourth is bold.
        for (int i = 0; i < 20; ++i) {
            const QString n = QString::number(i);
            add("Text", {{"Caption", "Caption number " + n},
                         {"Left", QString::number(10 + (i % 4) * 25)},
                         {"Top", QString::number(55 + (i / 4) * 8)},
                         {"Origin", "Center"},
                         {"Height", QString::number(1.5 + (i % 5) * 0.5)},
                         {"Angle", QString::number((i % 6) * 30)},
                         {"Font", i % 2 ? "Arial" : "Times New Roman"},
                         {"Color", "20.40.60"},
                         {"ShadowColor", i % 3 ? "" : "200.200.200"},
                         {"Style", i % 4 ? "None" : "Bold"}});
        }
        // Ten rectangles and ten ellipses share positions x = 5, 14, … 86. The odd ones have
        // rounded rectangles and ellipses with an empty FillColor.
        for (int i = 0; i < 10; ++i) {
            const QString x = QString::number(5 + i * 9);
            add("Rectangle", {{"Left", x},
                              {"Top", "92"},
                              {"Origin", "Top Left"},
                              {"Width", "8"},
                              {"Height", "6"},
                              {"CornerRadius", i % 2 ? "1" : "0"},
                              {"LineWidth", "0.2"},
                              {"LineColor", "0.0.0"},
                              {"FillColor", "250.220.180"}});
            add("Ellipse", {{"Left", x},
                            {"Top", "92"},
                            {"Origin", "Top Left"},
                            {"Width", "8"},
                            {"Height", "6"},
                            {"LineWidth", "0.1"},
                            {"LineColor", "0.0.128"},
                            {"FillColor", i % 2 ? "" : "180.200.250"}});
        }
        // Ten horizontal lines from Y 51 to 54.6 in steps of 0.4, alternating width 0.2 and 0.
        for (int i = 0; i < 10; ++i)
            add("Line", {{"X1", "0"},
                         {"Y1", QString::number(51 + i * 0.4)},
                         {"X2", "100"},
                         {"Y2", QString::number(51 + i * 0.4)},
                         {"Width", i % 2 ? "0" : "0.2"},
                         {"Color", "90.90.90"}});
        // The three tables are derived from the document, so they are rebuilt once, after the last
        // item is added and before any run.
        RebuildUserVariables(doc, users);
        RebuildLocalVariables(doc, locals);
        RebuildLabelTable(doc, labels);
    }
    // Each item gets an Enabled = Yes row first, then the given pairs in order, all stored as
    // ParamKind::Text.
    void add(const char* type, std::initializer_list<std::pair<QString, QString>> params) {
        DocNode* item = FindSection(doc, kScriptSection)->appendChild(QString::fromUtf8(type));
        ItemRows rows{
            {false, ParamKind::Enabled, QStringLiteral("Enabled"), QStringLiteral("Yes")}};
        for (const auto& [name, value] : params)
            rows.push_back({false, ParamKind::Text, name, value});
        SetItemParameters(*item, rows);
    }
    // One export page: the bitmap filled with the background, then the script.
    void run() {
        // The refill to white is part of every timed run, so nothing from the previous run stays
        // on the bitmap.
        bitmap.fill(0xffffffffu);
        // The date is fixed at 15 March 2024, so every run draws the same page.
        ScriptEnvironment env{doc,
                              users,
                              locals,
                              labels,
                              settings,
                              names,
                              CurrentDate::fromSerial(EncodeDate(2024, 3, 15)),
                              events,
                              sink};
        // Without this registry the script would have no renderers for its items.
        env.renderers = &registry;
        RenderTarget target(&bitmap);
        // The drawing area is inset by the margin on each side: 2480 − 236 − 1 = 2243 and 3508 −
        // 236 − 1 = 3271.
        RunScript(env, &target,
                  DrawingArea{kMargin, kMargin, kPageWidth - 2 * kMargin - 1,
                              kPageHeight - 2 * kMargin - 1});
    }
};

// A function-local static, so one Page is built on first use, with the photo written once, and
// shared by both page benchmarks.
Page& ThePage() {
    static Page page;
    return page;
}

void BM_PageWithCachedPhoto(benchmark::State& state) {
    Page& page = ThePage();
    // This warm-up run is outside the timed loop, so every timed run finds the photo already in
    // the cache.
    page.run();  // the first run decodes the photo
    for (auto _ : state) {
        page.run();
        benchmark::DoNotOptimize(page.bitmap.constBits());
    }
    // Exactly one cache entry is expected, for the single photo, and no message.
    if (!page.sink.messages.empty() || page.images.size() != 1)
        state.SkipWithError("the page did not draw cleanly");
}
BENCHMARK(BM_PageWithCachedPhoto)->Unit(benchmark::kMillisecond);

void BM_PageDecodingThePhoto(benchmark::State& state) {
    Page& page = ThePage();
    for (auto _ : state) {
        // Emptying the cache each iteration forces a fresh decode, so this time minus the cached
        // benchmark's time approximates the photo's decoding cost.
        page.images.clear();
        page.run();
    }
    if (!page.sink.messages.empty() || page.images.size() != 1)
        state.SkipWithError("the page did not draw cleanly");
}
BENCHMARK(BM_PageDecodingThePhoto)->Unit(benchmark::kMillisecond);

void BM_DecodeJpeg12Megapixels(benchmark::State& state) {
    const QByteArray photo = MakePhoto();
    QImage decoded;
    for (auto _ : state) {
        // The decoder alone, with no page, renderer or cache around it.
        decoded = DecodeJpeg(photo);
        benchmark::DoNotOptimize(decoded.constBits());
    }
    // Throughput counts the compressed JPEG bytes, iterations times file size.
    state.SetBytesProcessed(state.iterations() * photo.size());
    if (decoded.size() != QSize(4000, 3000)) state.SkipWithError("the photo did not decode");
}
BENCHMARK(BM_DecodeJpeg12Megapixels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An unknown command-line argument ends the program with status 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
