// Renders a calendar grid whose parameter texts come from the fuzzer: the
// first byte picks the grid, every following line is the value of the next
// parameter of its schema. No text may crash, hang or exhaust memory.
#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "document/ComponentSchemas.h"
#include "document/Document.h"
#include "document/ItemParameters.h"
#include "document/LabelTable.h"
#include "document/Variables.h"
#include "events/EventCache.h"
#include "render/CalendarRenderers.h"
#include "render/ImageCache.h"
#include "render/RenderTarget.h"
#include "render/Renderers.h"
#include "script/ScriptRun.h"

namespace {

// Renderers, tables and caches shared by every input, built once.
struct World {
    dw::AppSettings settings = dw::AppSettings::defaults();
    dw::NameTables names;
    dw::RecordingMessageSink sink;
    dw::ImageCache images;
    dw::RendererRegistry registry;
};

// The function-local static runs the lambda on the first call only, so each renderer set is
// registered once.
World& world() {
    static World w = [] {
        World made;
        dw::RegisterDrawingRenderers(made.registry, made.images);
        dw::RegisterCalendarRenderers(made.registry, made.images);
        return made;
    }();
    return w;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Set before the application is created, which is when Qt picks its platform, so no display is
    // needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // An empty input has no byte to pick a grid, and the upper bound keeps each run short.
    if (size < 1 || size > 4096) return 0;
    static const char* types[] = {"MonthCal", "YearCal", "WeekCal", "DayCal", "HourCal"};
    // For example, a first byte of 7 gives 7 % 5 = 2, which is WeekCal.
    const QString type = QString::fromLatin1(types[data[0] % 5]);
    // Latin-1 maps every byte to one character. "a\nb" gives two values, and a trailing newline
    // adds an empty last value.
    const QStringList values = QString::fromLatin1(reinterpret_cast<const char*>(data + 1),
                                                   static_cast<qsizetype>(size - 1))
                                   .split(QLatin1Char('\n'));

    World& w = world();
    dw::CalendarDocument doc;
    dw::DocNode* item = dw::FindSection(doc, dw::kScriptSection)->appendChild(type);
    dw::ItemRows rows = *dw::NewItemRows(type);
    qsizetype next = 0;
    for (dw::TParamRec& row : rows) {
        // Group rows take no line. Once the lines run out, the remaining rows keep their schema
        // values.
        if (row.ptype == dw::ParamKind::Group || next >= values.size()) continue;
        // Event files and pictures stay as the schema has them: the fuzzer
        // is after the geometry, not the file system.
        if (row.ptype == dw::ParamKind::Events || row.ptype == dw::ParamKind::Image) continue;
        // next advances only when a value is used, so skipped rows do not consume input lines.
        row.pvalue = values[next++];
    }
    dw::SetItemParameters(*item, rows);

    dw::UserVariableTable users;
    dw::LocalVariableTable locals;
    dw::LabelTable labels;
    dw::EventCache events(w.settings, w.sink);
    dw::ScriptEnvironment env{doc,
                              users,
                              locals,
                              labels,
                              w.settings,
                              w.names,
                              dw::CurrentDate::fromSerial(dw::EncodeDate(2024, 5, 15)),
                              events,
                              w.sink};
    // Without the registry the script has no renderers to draw its items with.
    env.renderers = &w.registry;
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    dw::RenderTarget target(&image);
    dw::RunScript(env, &target, dw::DrawingArea{5, 5, 149, 109});
    // Drawing is finished before the shared sink and picture cache are emptied.
    target.end();
    // Clearing these keeps messages and cached pictures from piling up across inputs.
    w.sink.clear();
    w.images.clear();
    return 0;
}
