#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace dw {

// The path=value reader of calendar and event files. Every start tag and
// empty-element tag becomes one line, in document order:
//   <Datewright><Version>=2.00
// The path is the open ancestors' tags followed by the element's own tag; the
// value is the text after the tag up to the next "<", with &lt; &gt; &amp;
// decoded (in that order, ignoring letter case). It is deliberately not a
// general XML parser: no validation, attributes stay part of the name, at
// most ten open elements are remembered.
class FlatXml {
  public:
    // Deepest nesting whose paths come out right.
    static constexpr int kMaxDepth = 10;

    // Reads `path` whole and fills `lines`. False, with `lines` untouched and
    // the reason in `problem`, when the file cannot be opened, is no regular
    // file, is empty or is larger than the program reads; true otherwise,
    // whatever the file holds.
    static bool read(const QString& path, QStringList& lines, QString* problem = nullptr);
    // The decoded text of `path` for parse(), with the same failures as read.
    static bool readText(const QString& path, QString& text, QString* problem = nullptr);

    // Parses text already in memory. Runs in time linear in the text and the
    // lines produced; the lines' total length is capped (see .cpp) so hostile
    // input cannot make the output explode.
    static QStringList parse(const QString& text);
    // The same lines handed to `visit` one by one, none of them kept: the
    // view is valid only during the call.
    static void parse(const QString& text, const std::function<void(QStringView line)>& visit);

    // The name part of a line: the text before its first "=".
    static QString lineName(const QString& line);
    // The value part of a line: the text after its first "=" (empty if none).
    static QString lineValue(const QString& line);
    // Value of the first line whose name equals `name` (with the given case
    // rule); `found` tells whether there was one.
    static QString lookup(const QStringList& lines, const QString& name,
                          Qt::CaseSensitivity cs = Qt::CaseSensitive, bool* found = nullptr);
};

// Replaces &lt; then &gt; then &amp; throughout, ignoring letter case.
QString DecodeXmlEntities(const QString& text);
// Escapes "&", "<" and ">" (and nothing else) for writing a value.
QString EncodeXmlEntities(const QString& text);
// The same, appended to `out`: writers of long files escape without a text
// of their own per value.
void AppendXmlEntities(QString& out, QStringView text);

}  // namespace dw
