// Large inputs, made by the benchmark: a calendar of 100,000 items drawn on
// the export page (must stay under half a second: the runner is linear in
// the items) and loaded, and an appointment export of a million rows
// imported into an event file (under ten seconds, in memory that does not
// grow with the export's size).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "document/CalendarSession.h"
#include "events/AppointmentImport.h"
#include "events/EventCache.h"
#include "output/PageContext.h"
#include "output/PageRun.h"
#include "render/ImageCache.h"
#include "render/Renderers.h"

namespace {

using namespace dw;

// A calendar file of `items` small rectangles, as text.
QByteArray RectangleCalendar(int items) {
    QByteArray text =
        "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n  <Version>2.00</Version>\r\n"
        "  <Script>\r\n";
    for (int i = 0; i < items; ++i)
        text += "    <Rectangle>\r\n      <Enabled>Yes</Enabled>\r\n      <Left>" +
                QByteArray::number(i % 90) + "</Left>\r\n      <Top>" + QByteArray::number(i % 80) +
                "</Top>\r\n      <Width>5</Width>\r\n      <Height>5</Height>\r\n"
                "      <FillColor>200.220.255</FillColor>\r\n    </Rectangle>\r\n";
    return text + "  </Script>\r\n</Datewright>\r\n";
}

// A calendar whose script doubles a text to the longest a script makes
// (1,000,000 characters) and draws it in `items` Text items across the page.
QByteArray LongTextCalendar(int items) {
    QByteArray text =
        "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n  <Version>2.00</Version>\r\n"
        "  <Variables>\r\n    <Local>\r\n      <Name>S</Name>\r\n"
        "      <Default>0123456789abcdef </Default>\r\n    </Local>\r\n"
        "    <Local>\r\n      <Name>I</Name>\r\n      <Default>0</Default>\r\n    </Local>\r\n"
        "  </Variables>\r\n  <Script>\r\n"
        "    <Function>\r\n      <Name>StrAppend</Name>\r\n      <Result>[S]</Result>\r\n"
        "      <String1>[S]</String1>\r\n      <String2>[S]</String2>\r\n"
        "      <Enabled>Yes</Enabled>\r\n      <Label>Double</Label>\r\n    </Function>\r\n"
        "    <Function>\r\n      <Name>NumAdd</Name>\r\n      <Result>[I]</Result>\r\n"
        "      <Number1>[I]</Number1>\r\n      <Number2>1</Number2>\r\n"
        "      <Enabled>Yes</Enabled>\r\n    </Function>\r\n"
        "    <Jump>\r\n      <Target>Double</Target>\r\n      <Conditional>Yes</Conditional>\r\n"
        "      <Enabled>Yes</Enabled>\r\n      <Value1>[I]</Value1>\r\n"
        "      <Test>less than</Test>\r\n      <Value2>17</Value2>\r\n"
        "      <Type>Numbers</Type>\r\n    </Jump>\r\n";
    for (int i = 0; i < items; ++i)
        text +=
            "    <Text>\r\n      <Enabled>Yes</Enabled>\r\n      <Caption>[S]</Caption>\r\n"
            "      <Left>" +
            QByteArray::number(i % 50) + "</Left>\r\n      <Top>" + QByteArray::number(i % 97) +
            "</Top>\r\n      <Origin>" + (i % 2 ? "Top Left" : "Center") +
            "</Origin>\r\n      <Height>3</Height>\r\n      <Font>Arial</Font>\r\n"
            "      <Color>0.0.0</Color>\r\n    </Text>\r\n";
    return text + "  </Script>\r\n</Datewright>\r\n";
}

// Writes an appointment export of `rows` rows in the US date order, every
// subject different so that sorting has work to do.
bool WriteAppointmentExport(const QString& path, int rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(
        "\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"End Time\",\"All day "
        "event\",\"Location\"\r\n");
    char line[160];
    for (int i = 0; i < rows; ++i) {
        const int n = std::snprintf(
            line, sizeof line,
            "\"Meeting %d\",\"%d/%d/20%d\",\"9:30:00 AM\",\"%d/%d/20%d\",\"10:00:00 AM\","
            "\"%s\",\"Room 4\"\r\n",
            int((i * 7919LL) % rows), 1 + i % 12, 1 + i % 28, 10 + i % 20, 1 + i % 12, 1 + i % 28,
            10 + i % 20, i % 10 == 0 ? "True" : "False");
        if (n <= 0 || file.write(line, n) != n) return false;
    }
    return file.flush();
}

void BM_DrawHundredThousandItems(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.dw2"));
    WriteFileAtomically(path, RectangleCalendar(100000));
    RecordingMessageSink sink;
    PageContext context(sink);
    const PageGeometry page{640, 480, 10, 10, 10, 10};
    if (!context.load(path)) state.SkipWithError("the calendar did not load");
    const ScriptEnvironment env =
        context.environment(CurrentDate::fromSerial(EncodeDate(2024, 1, 1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderPageBitmap(env, page, kNoColor, RGBColor(255, 255, 255)));
    if (!sink.messages.empty()) state.SkipWithError("the run reported errors");
}

// 200 Text items of a 1,000,000-character text each, as the thumbnailer
// draws them: the time follows what shows on the page, not the texts'
// length.
void BM_DrawTwoHundredLongTexts(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.dw2"));
    WriteFileAtomically(path, LongTextCalendar(200));
    RecordingMessageSink sink;
    PageContext context(sink);
    const PageGeometry page{1024, 768, 25, 25, 25, 25};
    if (!context.load(path)) state.SkipWithError("the calendar did not load");
    const ScriptEnvironment env =
        context.environment(CurrentDate::fromSerial(EncodeDate(2024, 1, 1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderPageBitmap(env, page, kNoColor, RGBColor(255, 255, 255)));
    if (!sink.messages.empty()) state.SkipWithError("the run reported errors");
}

// Loading alone: the file read, parsed and built into the document.
void BM_LoadHundredThousandItems(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.dw2"));
    WriteFileAtomically(path, RectangleCalendar(100000));
    RecordingMessageSink sink;
    for (auto _ : state) {
        CalendarSession session;
        if (!session.load(path, sink)) state.SkipWithError("the calendar did not load");
    }
}

// What `datewright-cli import-csv` does: read, sort by caption, write.
void BM_ImportMillionAppointments(benchmark::State& state) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("export.csv"));
    const QString output = dir.filePath(QStringLiteral("imported.ev2"));
    if (!WriteAppointmentExport(input, 1000000)) {
        state.SkipWithError("no export to read");
        return;
    }
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const RegionalFormats formats = RegionalFormats::of(locale);
    const QCollator collator = EventCaptionCollator(locale);
    RecordingMessageSink sink;
    for (auto _ : state) {
        const AppointmentReading reading = ImportAppointmentsToEventFile(
            input, output, formats, EncodeDate(2026, 6, 1), collator, sink);
        if (!reading.ok || reading.appointments != 1000000 || reading.unreadableDates != 0)
            state.SkipWithError("the import did not read every row");
    }
}

}  // namespace

BENCHMARK(BM_DrawHundredThousandItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTwoHundredLongTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHundredThousandItems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportMillionAppointments)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
