// The preview runs the whole script on every repaint, so a calendar page must
// render within a frame: the monthly wall calendar with 1,000 events at
// preview size and at A4 300 dpi, and the year at a glance at preview size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "document/CalendarSession.h"
#include "events/EventCache.h"
#include "events/EventFile.h"
#include "render/CalendarRenderers.h"
#include "render/ImageCache.h"
#include "render/RenderTarget.h"
#include "render/Renderers.h"
#include "script/ScriptRun.h"

namespace {

using namespace dw;

// 1,000 events of every kind: yearly and monthly dates, ordinal weekdays,
// weekly runs, plain dates, a few seasons and moon phases.
QString writeEvents(const QString& folder) {
    std::vector<TEventRec> list;
    const char* weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                              "Thursday", "Friday", "Saturday"};
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    const char* astro[] = {"Mar Equinox", "Jun Solstice",   "Sep Equinox", "Dec Solstice",
                           "New Moon",    "First Qtr Moon", "Full Moon",   "Last Qtr Moon"};
    for (int i = 0; i < 1000; ++i) {
        TEventRec e = NewEvent();
        e.Event = QStringLiteral("Event number %1 with a longer caption").arg(i);
        e.Color = QStringLiteral("%1.%2.%3").arg(i * 37 % 200).arg(i * 91 % 200).arg(i * 53 % 200);
        e.StartDate = "1990-01-01";
        e.StopDate = "3999-12-31";
        e.Recur = "Yes";
        e.Every = "1";
        e.Offset = "0";
        switch (i % 20) {
            case 0:
                e.Interval = astro[(i / 20) % 8];
                break;
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
                e.Interval = "Year";
                e.Month = months[i % 12];
                e.Day = QString::number(i % 28 + 1);
                break;
            case 7:
            case 8:
            case 9:
                e.Interval = "Month";
                e.Day =
                    QStringLiteral("%1 %2").arg(i % 3 == 0 ? "Last" : "2nd").arg(weekdays[i % 7]);
                break;
            case 10:
            case 11:
                e.Interval = "Week";
                e.Every = QString::number(i % 4 + 1);
                e.Day = "Mon Thu ";
                e.Offset.clear();
                break;
            default:
                e.Recur = "No";
                e.Every.clear();
                e.Offset.clear();
                e.StartDate = e.StopDate = QStringLiteral("2024-%1-%2")
                                               .arg(i % 12 + 1, 2, 10, QChar('0'))
                                               .arg(i % 28 + 1, 2, 10, QChar('0'));
                if (i % 3 == 0) {
                    e.Timed = "Yes";
                    e.StartTime = "09:30am";
                    e.StopTime = "11:00am";
                }
        }
        list.push_back(e);
    }
    RecordingMessageSink sink;
    const QString path = folder + "/thousand.ev2";
    WriteEventFile(path, list, sink);
    return path;
}

struct Page {
    AppSettings settings = AppSettings::defaults();
    NameTables names;
    RecordingMessageSink sink;
    CalendarSession session;
    EventCache events{settings, sink};
    ImageCache images;
    RendererRegistry registry;

    bool load(const QString& design, const QString& eventFile) {
        if (!session.load(QStringLiteral(DW_EXAMPLES_DIR "/") + design, sink)) return false;
        for (auto& u : session.users) {
            if (u.vartype == QLatin1String("Events")) u.varcurrent = eventFile;
            if (u.vartype == QLatin1String("Image"))
                u.varcurrent = QStringLiteral(DW_EXAMPLES_DIR "/images/lake.jpg");
        }
        RegisterDrawingRenderers(registry, images);
        RegisterCalendarRenderers(registry, images);
        return true;
    }
    void render(QImage& image) {
        image.fill(Qt::white);
        ScriptEnvironment env{session.document,
                              session.users,
                              session.locals,
                              session.labels,
                              settings,
                              names,
                              CurrentDate::fromSerial(EncodeDate(2024, 5, 15)),
                              events,
                              sink};
        env.renderers = &registry;
        RenderTarget target(&image);
        RunScript(env, &target, DrawingArea{20, 20, image.width() - 41, image.height() - 41});
        target.end();
    }
};

// The temporary folder must outlive the whole benchmark, because the event cache reads the
// generated event file from it while pages render.
void renderPage(benchmark::State& state, const char* design, int width, int height) {
    QTemporaryDir dir;
    // Page holds the session, caches and renderer registry that every render below reuses.
    Page page;
    if (!page.load(QString::fromLatin1(design), writeEvents(dir.path()))) {
        state.SkipWithError("cannot load the design");
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    page.render(image);  // fills the caches, as the first preview does
    // Only renders after the first are timed, so the figure is the cost of a repaint with warm
    // caches.
    for (auto _ : state) page.render(image);
    // Messages are checked after all iterations, so one failing render anywhere in the run marks
    // the benchmark as an error.
    if (!page.sink.messages.empty()) state.SkipWithError("the page reported errors");
}

void BM_MonthPreview(benchmark::State& state) {
    // 1000 x 1414 keeps the A4 side ratio of about 1.414 at preview size.
    renderPage(state, "monthly-wall.dw2", 1000, 1414);
}
void BM_MonthA4At300Dpi(benchmark::State& state) {
    // 2480 x 3508 is A4 at 300 dpi: 8.27 in x 300 = 2480 and 11.69 in x 300 = 3508.
    renderPage(state, "monthly-wall.dw2", 2480, 3508);
}
void BM_YearPreview(benchmark::State& state) {
    renderPage(state, "year-at-a-glance.dw2", 1000, 1414);
}

}  // namespace

BENCHMARK(BM_MonthPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthA4At300Dpi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearPreview)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The offscreen platform lets the benchmark draw with no display attached; it must be set
    // before the application object is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
