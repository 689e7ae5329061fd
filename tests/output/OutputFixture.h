#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "core/AppSettings.h"
#include "core/Dates.h"
#include "core/MessageSink.h"
#include "document/CalendarSession.h"
#include "events/EventCache.h"
#include "output/PageContext.h"
#include "output/PageRun.h"
#include "render/ImageCache.h"
#include "script/ScriptContext.h"

namespace dw::test {

// A calendar file's text with the given Defaults items and Script items.
QByteArray CalendarText(const QString& defaults, const QString& script);

// A Rectangle item drawn from its top-left corner, filled and outlined in
// one colour (so it covers its box to the last pixel); positions in percent
// of the drawing area.
QString FilledBox(double left, double top, double width, double height, const QString& fill);

// An ExportImage item.
QString ExportImageItem(const QString& width, const QString& height, const QString& left,
                        const QString& right, const QString& top, const QString& bottom,
                        const QString& color);

// The fixture's folder and messages, made before the page context that
// reports to them.
struct FixtureBase {
    QTemporaryDir dir;
    RecordingMessageSink sink;
};

// A calendar loaded from text with everything a page run needs and a
// recording message sink.
class PageFixture : public FixtureBase, public PageContext {
  public:
    PageFixture() : PageContext(sink) {}
    // Writes the text to `name` in the fixture's folder and loads it.
    bool load(const QByteArray& calendarText, const QString& name = QStringLiteral("page.dw2"));
    ScriptEnvironment environment(CurrentDate date = CurrentDate::fromSerial(EncodeDate(2024, 1,
                                                                                        15))) {
        return PageContext::environment(date);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace dw::test
