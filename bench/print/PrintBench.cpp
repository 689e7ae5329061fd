// Printing speed: the twelve monthly pages of the wall calendar example
// printed into one PDF file at 300 dots per inch (A4). Target: under 3 s.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "document/CalendarSession.h"
#include "events/EventCache.h"
#include "output/PageContext.h"
#include "output/PageRun.h"
#include "output/PrintRun.h"
#include "print/QtPrinter.h"
#include "render/CalendarRenderers.h"
#include "render/ImageCache.h"
#include "render/Renderers.h"

namespace {

void BM_MonthlyWallYearToPdf(benchmark::State& state) {
    using namespace dw;
    // Every message raised while loading or printing collects here; the check after the loop skips
    // the whole benchmark if any arrived.
    RecordingMessageSink sink;
    PageContext page(sink);
    if (!page.load(QStringLiteral(DW_EXAMPLES_DIR "/monthly-wall.dw2"))) {
        state.SkipWithError("cannot load the calendar");
        return;
    }
    // The example names its event files from the source folder's parent.
    for (auto& u : page.session.users)
        if (u.vartype == QLatin1String("Events"))
            u.varcurrent =
                QStringLiteral(DW_EXAMPLES_DIR "/events/uk-bank-holidays.ev2|" DW_EXAMPLES_DIR
                                               "/events/birthdays.ev2");
    // One temporary folder serves every iteration, so each run writes year.pdf over the previous
    // one at the same path.
    QTemporaryDir dir;
    const PrintRequest year{12, DateUnit::Month, 1, 1, true};
    for (auto _ : state) {
        // A fresh PDF printer is made inside the timed loop, so each measurement includes opening
        // the file and setting up 300 dpi output.
        auto printer = QtPrinter::pdfFile(dir.filePath(QStringLiteral("year.pdf")), 300);
        PrinterGeometry geometry;
        update_printer_geometry(*printer, page.settings.balancemargins, geometry);
        // The start date is fixed at 1 January 2025, so each iteration prints the same twelve
        // months.
        CurrentDate date = CurrentDate::fromSerial(EncodeDate(2025, 1, 1));
        const ScriptEnvironment env = page.environment(date);
        // Google Benchmark ends the timed loop after SkipWithError, so one failed print stops the
        // remaining iterations.
        if (PrintCalendar(env, *printer, geometry.page, year, date, {}) != PrintOutcome::Printed)
            state.SkipWithError("the PDF was not written");
    }
    if (!sink.messages.empty()) state.SkipWithError("the pages reported errors");
}
// The iteration count is fixed at three, since each iteration prints a whole year.
BENCHMARK(BM_MonthlyWallYearToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // A platform already set in the environment is kept; otherwise offscreen lets the benchmark
    // run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
