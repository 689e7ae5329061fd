#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "AppSettings.h"
#include "CalendarSession.h"
#include "Dates.h"
#include "EventCache.h"
#include "ImageCache.h"
#include "MessageSink.h"
#include "PageRun.h"
#include "ScriptContext.h"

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

// A calendar loaded from text with everything a page run needs and a
// recording message sink.
class PageFixture {
  public:
    PageFixture();
    // Writes the text to `name` in the fixture's folder and loads it.
    bool load(const QByteArray& calendarText, const QString& name = QStringLiteral("page.dw2"));
    ScriptEnvironment environment(CurrentDate date = CurrentDate::fromSerial(EncodeDate(2024, 1,
                                                                                        15)));
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    AppSettings settings;
    RecordingMessageSink sink;
    CalendarSession session;
    NameTables names;
    EventCache events;
    ImageCache images;
    RendererRegistry renderers;
};

}  // namespace dw::test
