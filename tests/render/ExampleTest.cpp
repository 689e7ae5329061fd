// The bundled picture page renders without a message and shows its parts.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "PixelProbe.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "document/CalendarSession.h"
#include "events/EventCache.h"
#include "render/ImageCache.h"
#include "render/Renderers.h"
#include "script/ScriptRun.h"

using namespace dw;
using namespace dw::test;

TEST(Examples, PicturePageRenders) {
    // Picture names with a folder not found from the working folder are
    // looked up beside the calendar: the examples name them from their own
    // folder.
    const QTemporaryDir elsewhere;
    const WorkingFolder working(elsewhere.path());
    AppSettings settings = AppSettings::defaults();
    RecordingMessageSink sink;
    CalendarSession session;
    ASSERT_TRUE(session.load(examplePath(QStringLiteral("picture-page.dw2")), sink));
    EventCache events(settings, sink);
    NameTables names{QLocale(QLocale::English, QLocale::UnitedStates)};
    ImageCache images;
    RendererRegistry registry;
    RegisterDrawingRenderers(registry, images);
    ScriptEnvironment env{session.document,
                          session.users,
                          session.locals,
                          session.labels,
                          settings,
                          names,
                          CurrentDate::fromSerial(EncodeDate(2024, 6, 1)),
                          events,
                          sink};
    env.renderers = &registry;
    env.calendarFolder = examplePath(QStringLiteral("."));

    // The export page of the design: 1240 x 1754 with margins of 60.
    QImage page = WhiteCanvas(1240, 1754);
    {
        RenderTarget target(&page);
        RunScript(env, &target, DrawingArea{60, 60, 1240 - 121, 1754 - 121});
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('\n').toStdString();
    // Both pictures were loaded: the photo and its grey, faded copy.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images.entry(0).ibitmap.size(), QSize(960, 600));
    // The page frame's fill covers the area, the margins stay white.
    EXPECT_EQ(page.pixel(30, 30), kWhite);
    EXPECT_EQ(page.pixel(70, 1000), qRgb(250, 247, 240));
    // The photo's sky near the top of its box.
    const QRgb sky = page.pixel(620, 200);
    EXPECT_GT(qBlue(sky), qRed(sky));
    // The grey copy at the right of the shapes.
    const QRgb grey = page.pixel(1000, 1400);
    EXPECT_EQ(qRed(grey), qGreen(grey));
    EXPECT_EQ(qGreen(grey), qBlue(grey));
}
