// Reading a 1 MiB calendar-shaped file must take milliseconds: the reader is
// linear in its input.
#include <benchmark/benchmark.h>

#include <QString>

#include "FlatXml.h"

namespace {

QString calendarText(qsizetype targetSize) {
    QString text = QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n  <Version>2.00</Version>\r\n"
        "  <Script>\r\n");
    int n = 0;
    while (text.size() < targetSize) {
        text += QStringLiteral(
                    "    <MonthCal>\r\n      <Date>\r\n        <Month>[$current_month]</Month>\r\n"
                    "        <Year>[$current_year]</Year>\r\n      </Date>\r\n"
                    "      <Label>month %1</Label>\r\n"
                    "      <Remark>a &lt;remark&gt; &amp; more</Remark>\r\n"
                    "    </MonthCal>\r\n")
                    .arg(++n);
    }
    text += QStringLiteral("  </Script>\r\n</Datewright>\r\n");
    return text;
}

void BM_FlatXmlCalendar1MiB(benchmark::State& state) {
    const QString text = calendarText(1024 * 1024);
    for (auto _ : state) {
        QStringList lines = dw::FlatXml::parse(text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// One huge value and one run of many tiny elements: both stay linear.
void BM_FlatXmlLongValue(benchmark::State& state) {
    const QString text = QStringLiteral("<A><B>") + QString(1024 * 1024, QLatin1Char('v')) +
                         QStringLiteral("</B></A>\r\n");
    for (auto _ : state) benchmark::DoNotOptimize(dw::FlatXml::parse(text));
}

void BM_FlatXmlManyEntities(benchmark::State& state) {
    QString body;
    while (body.size() < 1024 * 1024) body += QStringLiteral("&AMP;&lt;x&gt;");
    const QString text = QStringLiteral("<A>") + body + QStringLiteral("</A>\r\n");
    for (auto _ : state) benchmark::DoNotOptimize(dw::FlatXml::parse(text));
}

}  // namespace

BENCHMARK(BM_FlatXmlCalendar1MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatXmlLongValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatXmlManyEntities)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
