// Reading a 1 MiB calendar-shaped file must take milliseconds: the reader is
// linear in its input.
#include <benchmark/benchmark.h>

#include <QString>

#include "core/FlatXml.h"

namespace {

// Whole MonthCal items are appended until the size reaches targetSize characters, so the text can
// overshoot by one item plus the closing tags.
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

// The bytes the reader goes through: a QString holds two per character.
qsizetype ByteSize(const QString& text) {
    // A string of n characters is 2n bytes here, so the 1 MiB-character text counts as 2 MiB
    // processed.
    return text.size() * qsizetype(sizeof(QChar));
}

void BM_FlatXmlCalendar1MiB(benchmark::State& state) {
    const QString text = calendarText(1024 * 1024);
    QStringList lines;
    for (auto _ : state) {
        // Each parsed line is an element path and its value joined by "=", as the checks below
        // expect.
        lines = dw::FlatXml::parse(text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * ByteSize(text));
    // Every item's label read and decoded, the last one included.
    const QString items = QString::number(text.count(QStringLiteral("<MonthCal>")));
    // The number of labels must equal the number of MonthCal items, the last item's label must be
    // present, and the remark's entities must come back as literal characters.
    if (lines.filter(QStringLiteral("<Label>=month ")).size() != items.toInt() ||
        !lines.contains(QStringLiteral("<Datewright><Script><MonthCal><Label>=month ") + items) ||
        !lines.contains(QStringLiteral("<Datewright><Script><MonthCal><Remark>=a <remark> & more")))
        state.SkipWithError("the file was not read as written");
}

// One huge value and one run of many tiny elements: both stay linear.
void BM_FlatXmlLongValue(benchmark::State& state) {
    const QString text = QStringLiteral("<A><B>") + QString(1024 * 1024, QLatin1Char('v')) +
                         QStringLiteral("</B></A>\r\n");
    QStringList lines;
    for (auto _ : state) {
        lines = dw::FlatXml::parse(text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * ByteSize(text));
    // The outer element yields its own empty entry before the inner one, and the 1 MiB value must
    // come through whole.
    if (lines != QStringList{QStringLiteral("<A>="),
                             QStringLiteral("<A><B>=") + QString(1024 * 1024, QLatin1Char('v'))})
        state.SkipWithError("the value was not read whole");
}

void BM_FlatXmlManyEntities(benchmark::State& state) {
    QString body, decoded;
    while (body.size() < 1024 * 1024) {
        // Each chunk is 14 characters; the upper-case &AMP; is expected to decode to & just like
        // the lower-case entities.
        body += QStringLiteral("&AMP;&lt;x&gt;");
        decoded += QStringLiteral("&<x>");
    }
    const QString text = QStringLiteral("<A>") + body + QStringLiteral("</A>\r\n");
    QStringList lines;
    for (auto _ : state) {
        lines = dw::FlatXml::parse(text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * ByteSize(text));
    // The whole body must come back as one value with every entity decoded.
    if (lines != QStringList{QStringLiteral("<A>=") + decoded})
        state.SkipWithError("the entities were not decoded");
}

}  // namespace

BENCHMARK(BM_FlatXmlCalendar1MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatXmlLongValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatXmlManyEntities)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
