/*
 * Builds calendar file text for output tests and loads it into a page fixture. CalendarText wraps
 * Defaults and Script items in the calendar's XML envelope with CRLF line ends, while FilledBox
 * and ExportImageItem each produce one item to place inside it. PageFixture::load writes the text
 * into the fixture's temporary folder before the page context reads it back from disk.
 */
#include "OutputFixture.h"

#include "TestSupport.h"
#include "render/Renderers.h"

namespace dw::test {

QByteArray CalendarText(const QString& defaults, const QString& script) {
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\r\n<Datewright>\r\n<Version>2.00</Version>\r\n"
               "<Defaults>%1</Defaults>\r\n<Variables></Variables>\r\n"
               "<Script>%2</Script>\r\n</Datewright>\r\n")
        .arg(defaults, script)
        .toUtf8();
}

// Argument %5 appears in both FillColor and LineColor, so the fill and the outline get the same
// colour.
QString FilledBox(double left, double top, double width, double height, const QString& fill) {
    return QStringLiteral(
               "<Rectangle><Enabled>Yes</Enabled><Origin>Top Left</Origin>"
               "<Left>%1</Left><Top>%2</Top><Width>%3</Width><Height>%4</Height>"
               "<FillColor>%5</FillColor><LineColor>%5</LineColor></Rectangle>")
        .arg(left)
        .arg(top)
        .arg(width)
        .arg(height)
        .arg(fill);
}

QString ExportImageItem(const QString& width, const QString& height, const QString& left,
                        const QString& right, const QString& top, const QString& bottom,
                        const QString& color) {
    return QStringLiteral(
               "<ExportImage><ImageWidth>%1</ImageWidth><ImageHeight>%2</ImageHeight>"
               "<LeftMargin>%3</LeftMargin><RightMargin>%4</RightMargin>"
               "<TopMargin>%5</TopMargin><BottomMargin>%6</BottomMargin>"
               "<ImageColor>%7</ImageColor><Remark></Remark></ExportImage>")
        .arg(width, height, left, right, top, bottom, color);
}

// Short-circuits: if the write fails, loading is skipped and the result is false.
bool PageFixture::load(const QByteArray& calendarText, const QString& name) {
    const QString file = path(name);
    return writeBytes(file, calendarText) && PageContext::load(file);
}

}  // namespace dw::test
