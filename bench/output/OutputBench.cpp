// Export speed: an A4 page at 300 dots per inch (2480 x 3508) with 50 texts
// and shapes and a 12-megapixel photo (cached after the first page), drawn
// and written as PNG and JPEG; a year of such pages, written one after the
// other and pipelined (pages encoded on worker threads while the next is
// drawn); the writers alone; the thumbnail resampling. Drawing alone is
// measured with the renderers.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "document/CalendarSession.h"
#include "events/EventCache.h"
#include "output/ColorReduction.h"
#include "output/ExportRun.h"
#include "output/ImageExport.h"
#include "output/PageContext.h"
#include "output/PageRun.h"
#include "output/Resample.h"
#include "render/ImageCache.h"
#include "render/Renderers.h"

namespace {

// A photo-like picture: smooth colour fields with fine grain, which JPEG
// and PNG cannot pack as flat colour.
QImage Photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes each run draw the same picture, so encode times and file sizes stay
    // comparable.
    std::uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Each pixel advances a 32-bit linear congruential generator; the unsigned arithmetic
            // wraps modulo 2^32.
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the grain runs from -8 to 7.
            const int grain = int(seed >> 28) - 8;
            const int r = 128 + int(100 * std::sin(x * 0.003)) + grain;
            const int g = 128 + int(100 * std::cos(y * 0.002)) + grain;
            const int b = 128 + int(60 * std::sin((x + y) * 0.004)) + grain;
            // The clamps keep peaks such as 228 + 7 inside 0 to 255.
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

QString PageScript(const QString& photo) {
    QString script = QStringLiteral(
                         "<Image><Enabled>Yes</Enabled><File>%1</File><Left>50</Left><Top>40</Top>"
                         "<Width>90</Width><Height>45</Height><Origin>Center</Origin>"
                         "<FrameColor>0.0.0</FrameColor><FrameWidth>0.3</FrameWidth></Image>")
                         .arg(photo);
    // The items lie on a 10 x 5 grid: left runs from 5 to 86 in steps of 9 and top from 65 to 89
    // in steps of 6; for example, i = 23 sits at 32, 77.
    for (int i = 0; i < 50; ++i) {
        const double left = 5 + (i % 10) * 9;
        const double top = 65 + (i / 10) * 6;
        // The i % 5 cycle gives 20 texts, 10 rectangles, 10 ellipses and 10 lines.
        switch (i % 5) {
            case 0:
            case 1:
                script += QStringLiteral(
                              "<Text><Enabled>Yes</Enabled><Caption>Day %1 of the year</Caption>"
                              "<Font>Arial</Font><Height>1.5</Height><Angle>%2</Angle>"
                              "<Left>%3</Left><Top>%4</Top><Origin>Top Left</Origin>"
                              "<Color>20.20.120</Color></Text>")
                              .arg(i)
                              .arg(i % 2 ? 0 : 30)
                              .arg(left)
                              .arg(top);
                break;
            case 2:
                script +=
                    QStringLiteral(
                        "<Rectangle><Enabled>Yes</Enabled><Left>%1</Left><Top>%2</Top>"
                        "<Width>8</Width><Height>5</Height><Origin>Top Left</Origin>"
                        "<FillColor>230.240.255</FillColor><LineColor>0.0.0</LineColor>"
                        "<LineWidth>0.2</LineWidth><CornerRadius>1</CornerRadius></Rectangle>")
                        .arg(left)
                        .arg(top);
                break;
            case 3:
                script += QStringLiteral(
                              "<Ellipse><Enabled>Yes</Enabled><Left>%1</Left><Top>%2</Top>"
                              "<Width>6</Width><Height>4</Height><Origin>Top Left</Origin>"
                              "<FillColor>255.220.200</FillColor><LineColor>120.0.0</LineColor>"
                              "</Ellipse>")
                              .arg(left)
                              .arg(top);
                break;
            default:
                script += QStringLiteral(
                              "<Line><Enabled>Yes</Enabled><X1>%1</X1><Y1>%2</Y1><X2>%3</X2>"
                              "<Y2>%4</Y2><Width>0.3</Width><Color>0.90.0</Color></Line>")
                              .arg(left)
                              .arg(top)
                              .arg(left + 8)
                              .arg(top + 5);
        }
    }
    return script;
}

// The bench's folder and messages, made before the page context that
// reports to them.
struct A4PageBase {
    QTemporaryDir dir;
    dw::RecordingMessageSink sink;  // keeps the "saved" messages off the screen
    // The relay reports to sink, which is declared just above it, so sink is built first.
    dw::RelayMessageSink relay{sink};
};

// One calendar with its services, the photo decoded once into the cache.
struct A4Page : A4PageBase, dw::PageContext {
    // A4PageBase is listed before PageContext, so the relay exists before it is handed to the
    // PageContext constructor.
    A4Page() : dw::PageContext(relay) {
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QByteArray jpeg;
        // 4000 x 3000 is the 12-megapixel photo, written once as JPEG at quality 90.
        dw::EncodeJpeg(Photo(4000, 3000), 90, false, jpeg);
        dw::WriteFileAtomically(photo, jpeg);
        const QString calendar = dir.filePath(QStringLiteral("a4.dw2"));
        dw::WriteFileAtomically(
            calendar,
            QStringLiteral("<?xml version=\"1.0\"?>\r\n<Datewright><Version>2.00</Version>"
                           "<Defaults></Defaults><Variables></Variables><Script>%1</Script>"
                           "</Datewright>\r\n")
                .arg(PageScript(photo))
                .toUtf8());
        // The image item's file is an absolute path into dir, so the script finds the photo
        // wherever the temporary folder is.
        load(calendar);
        // At 300 dpi, 118 pixels is about one centimetre (300 / 2.54 = 118.1) on each side.
        exportSettings.geometry = {2480, 3508, 118, 118, 118, 118};
        // This first draw decodes the photo into the cache and keeps a finished page for the
        // benchmarks that only write or reduce it.
        page = draw();
    }

    dw::ScriptEnvironment environment() {
        // A fixed date gives every page the same content.
        return PageContext::environment(dw::CurrentDate::fromSerial(dw::EncodeDate(2025, 6, 1)));
    }
    QImage draw() {
        return dw::RenderPageBitmap(environment(), exportSettings.geometry,
                                    exportSettings.imageColor, exportSettings.imageColor);
    }

    QImage page;
};

A4Page& Page() {
    // The function-local static is built on first use and shared by every benchmark, so the
    // calendar is written and the photo decoded only once per process.
    static A4Page page;
    return page;
}

// The whole export run, drawing and writing, as PNG (format 3) and as JPEG
// of quality 90 (format 2).
void BM_A4Export(benchmark::State& state) {
    A4Page& a4 = Page();
    dw::ExportRequest request{dw::ImageFileFormat(state.range(0))};
    request.quality = 90;
    const QString file =
        a4.dir.filePath(QStringLiteral("page.") + dw::ImageFormatName(request.format));
    bool written = true;
    for (auto _ : state)
        written = dw::ExportPage(a4.environment(), a4.exportSettings, request, file) && written;
    state.counters["bytes"] = double(QFileInfo(file).size());
    if (!written || QFileInfo(file).size() == 0) state.SkipWithError("the page was not written");
}
BENCHMARK(BM_A4Export)
    ->ArgName("format")
    ->Arg(int(dw::ImageFileFormat::Png))
    ->Arg(int(dw::ImageFileFormat::Jpg))
    ->Unit(benchmark::kMillisecond);

// Twelve pages, as PNG (format 3) and as JPEG of quality 90 (format 2),
// one after the other (jobs 1) and pipelined on two worker threads (jobs 2).
// On two cores the pipelined year should take under 0.6 of the time.
void BM_A4YearExport(benchmark::State& state) {
    A4Page& a4 = Page();
    dw::ExportRequest request{dw::ImageFileFormat(state.range(0))};
    request.quality = 90;
    const int jobs = int(state.range(1));
    const QString pattern =
        a4.dir.filePath(QStringLiteral("year-%1.") + dw::ImageFormatName(request.format));
    for (auto _ : state) {
        // The sink is emptied each iteration so the "saved" messages of earlier years do not pile
        // up.
        a4.sink.clear();
        // jobs sets the worker threads: 1 writes pages one after another, and 2 encodes on workers
        // while the next page is drawn.
        dw::ExportRun run(a4.exportSettings, request, a4.relay, jobs);
        // The page number fills %1, giving names such as year-1.png.
        for (int page = 1; page <= 12; ++page) run.page(a4.environment(), pattern.arg(page));
        if (!run.finish()) state.SkipWithError("a page was not written");
    }
    // kIsRate divides the 12 pages per iteration by the elapsed time, giving pages per second.
    state.counters["pages/s"] =
        benchmark::Counter(12.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_A4YearExport)
    ->ArgNames({"format", "jobs"})
    ->Args({int(dw::ImageFileFormat::Png), 1})
    ->Args({int(dw::ImageFileFormat::Png), 2})
    ->Args({int(dw::ImageFileFormat::Jpg), 1})
    ->Args({int(dw::ImageFileFormat::Jpg), 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Writing alone, by format and depth, of the drawn page.
void BM_A4Write(benchmark::State& state) {
    A4Page& a4 = Page();
    const auto format = dw::ImageFileFormat(state.range(0));
    const int bits = int(state.range(1));
    // The colour reduction happens once, outside the loop, so only the encoder is timed.
    const QImage bitmap = dw::ReduceColorDepth(a4.page, bits);
    QByteArray bytes;
    for (auto _ : state) {
        switch (format) {
            case dw::ImageFileFormat::Bmp:
                dw::EncodeBmp(bitmap, bytes);
                break;
            case dw::ImageFileFormat::Gif:
                dw::EncodeGif(bitmap, bytes);
                break;
            case dw::ImageFileFormat::Jpg:
                dw::EncodeJpeg(bitmap, 90, false, bytes);
                break;
            case dw::ImageFileFormat::Png:
                dw::EncodePng(bitmap, bytes);
                break;
        }
        // The encoded bytes are kept visible to the compiler so the encoding cannot be optimised
        // away.
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = double(bytes.size());
    if (bytes.isEmpty()) state.SkipWithError("nothing was encoded");
}
BENCHMARK(BM_A4Write)
    ->ArgNames({"format", "bits"})
    ->Args({int(dw::ImageFileFormat::Png), 24})
    ->Args({int(dw::ImageFileFormat::Png), 8})
    ->Args({int(dw::ImageFileFormat::Png), 1})
    ->Args({int(dw::ImageFileFormat::Jpg), 24})
    ->Args({int(dw::ImageFileFormat::Bmp), 24})
    ->Args({int(dw::ImageFileFormat::Gif), 8})
    ->Unit(benchmark::kMillisecond);

void BM_A4ReduceTo256Colours(benchmark::State& state) {
    A4Page& a4 = Page();
    QImage reduced;
    for (auto _ : state) {
        reduced = dw::ReduceColorDepth(a4.page, 8);
        benchmark::DoNotOptimize(reduced.constBits());
    }
    // The reduced page must keep its size and have between 1 and 256 palette entries.
    if (reduced.size() != a4.page.size() || reduced.colorCount() == 0 || reduced.colorCount() > 256)
        state.SkipWithError("the page was not reduced to 256 colours");
}
BENCHMARK(BM_A4ReduceTo256Colours)->Unit(benchmark::kMillisecond);

void BM_ThumbnailResampling(benchmark::State& state) {
    const QImage page = Photo(1024, 768);
    QImage thumbnail;
    for (auto _ : state) {
        // 1024 x 768 down to 128 x 96 is a reduction by exactly eight on each side.
        thumbnail = dw::ResampleLanczos3(page, 128, 96);
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
    if (thumbnail.size() != QSize(128, 96)) state.SkipWithError("no thumbnail");
}
BENCHMARK(BM_ThumbnailResampling)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set only when none is given, so a caller can still choose another
    // platform through the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
