#include "FlatXml.h"

#include <vector>

#include "TextCodec.h"
#include "Values.h"

namespace dw {

namespace {

// One pass of a case-insensitive replacement of an entity that starts with
// "&" and ends with ";".
QString replaceEntity(const QString& text, QLatin1String entity, QChar with) {
    qsizetype at = text.indexOf(entity, 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        out.append(QStringView(text).mid(from, at - from));
        out.append(with);
        from = at + entity.size();
        at = text.indexOf(entity, from, Qt::CaseInsensitive);
    }
    out.append(QStringView(text).mid(from));
    return out;
}

}  // namespace

QString DecodeXmlEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&'))) return text;
    QString s = replaceEntity(text, QLatin1String("&lt;"), QLatin1Char('<'));
    s = replaceEntity(s, QLatin1String("&gt;"), QLatin1Char('>'));
    return replaceEntity(s, QLatin1String("&amp;"), QLatin1Char('&'));
}

QString EncodeXmlEntities(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else
            out += c;
    }
    return out;
}

QStringList FlatXml::parse(const QString& s) {
    QStringList lines;
    const qsizetype n = s.size();
    if (n == 0) return lines;

    // A file of the program's own is a little larger as lines than as text.
    // Junk such as a huge tag name repeated in the path of every later line
    // would grow without bound; stop producing lines past this budget.
    const qsizetype budget = qMax<qsizetype>(4 * 1024 * 1024, 8 * n);
    qsizetype produced = 0;

    std::vector<QString> stack;
    stack.reserve(kMaxDepth);

    // Positions are 0-based here; `n - 1` is the last character.
    qsizetype i = 0;
    while (i < n) {
        // Step 2: forward to the next "<", stopping at the last character.
        while (i < n - 1 && s[i] != QLatin1Char('<')) ++i;

        // Step 3: an end tag pops (never below empty) and reading goes on
        // from the character after the "<".
        if (i + 1 < n && s[i] == QLatin1Char('<') && s[i + 1] == QLatin1Char('/')) {
            if (!stack.empty()) stack.pop_back();
            ++i;
            continue;
        }

        // Step 4: the tag text runs to the next ">" or to the end.
        const qsizetype tagStart = i + 1;
        qsizetype j = tagStart;
        while (j < n && s[j] != QLatin1Char('>')) ++j;
        QString tag = s.mid(tagStart, j - tagStart);
        const bool emptyElement = j < n && j > tagStart && s[j - 1] == QLatin1Char('/');
        i = j + 1;

        // Step 5: a start tag's content, up to the next "<" but never taking
        // the file's last character.
        QString content;
        if (!emptyElement && i < n) {
            qsizetype k = i;
            while (k < n - 1 && s[k] != QLatin1Char('<')) ++k;
            content = s.mid(i, k - i);
            i = k;
        }

        // Step 6: the declaration, and a tag that ran into the end of the
        // text, are skipped.
        if (tag.startsWith(QLatin1String("?xml version")) || i >= n) continue;

        // Step 7: the line.
        if (emptyElement) tag.chop(1);
        tag = TrimBlanks(tag);
        QString element = QLatin1Char('<') + tag + QLatin1Char('>');
        QString line;
        qsizetype pathLength = element.size() + 1 + content.size();
        for (const QString& open : stack) pathLength += open.size();
        produced += pathLength;
        if (produced > budget) break;
        line.reserve(pathLength);
        for (const QString& open : stack) line += open;
        line += element;
        line += QLatin1Char('=');
        line += DecodeXmlEntities(content);
        lines.append(std::move(line));

        // Step 8: start tags are remembered while fewer than ten are open.
        if (!emptyElement && stack.size() < static_cast<size_t>(kMaxDepth))
            stack.push_back(std::move(element));
    }
    return lines;
}

bool FlatXml::read(const QString& path, QStringList& lines) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes) || bytes.isEmpty()) return false;
    lines = parse(DecodeFileText(bytes));
    return true;
}

QString FlatXml::lineName(const QString& line) {
    qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? line : line.left(eq);
}

QString FlatXml::lineValue(const QString& line) {
    qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1);
}

QString FlatXml::lookup(const QStringList& lines, const QString& name, Qt::CaseSensitivity cs,
                        bool* found) {
    for (const QString& line : lines) {
        qsizetype eq = line.indexOf(QLatin1Char('='));
        QStringView lineName = eq < 0 ? QStringView(line) : QStringView(line).left(eq);
        if (lineName.compare(name, cs) == 0) {
            if (found) *found = true;
            return eq < 0 ? QString() : line.mid(eq + 1);
        }
    }
    if (found) *found = false;
    return QString();
}

}  // namespace dw
