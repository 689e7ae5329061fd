#include "core/FlatXml.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "core/TextCodec.h"
#include "core/Values.h"

namespace dw {

QString DecodeXmlEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&'))) return text;
    // Replacing &lt;, then &gt;, then &amp; in three passes equals one pass:
    // each entity holds a single "&" at its start, so matches never overlap,
    // and a replacement ("<" or ">") can never become part of a later match.
    auto at = [&](qsizetype i, QLatin1String name) {
        return QStringView(text).mid(i + 1, name.size()).compare(name, Qt::CaseInsensitive) == 0;
    };
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            if (at(i, QLatin1String("lt;"))) {
                out += QLatin1Char('<');
                i += 3;
                continue;
            }
            if (at(i, QLatin1String("gt;"))) {
                out += QLatin1Char('>');
                i += 3;
                continue;
            }
            if (at(i, QLatin1String("amp;"))) {
                out += QLatin1Char('&');
                i += 4;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString EncodeXmlEntities(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    AppendXmlEntities(out, text);
    return out;
}

void AppendXmlEntities(QString& out, QStringView text) {
    const auto special = [](QChar c) {
        return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&');
    };
    if (std::none_of(text.begin(), text.end(), special)) {
        out += text;
        return;
    }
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
}

QStringList FlatXml::parse(const QString& text) {
    QStringList lines;
    parse(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

void FlatXml::parse(const QString& s, const std::function<void(QStringView line)>& visit) {
    const qsizetype n = s.size();
    if (n == 0) return;

    // A file of the program's own is a little larger as lines than as text.
    // Junk such as a huge tag name repeated in the path of every later line
    // would grow without bound; stop producing lines past this budget.
    const qsizetype budget = qMax<qsizetype>(4 * 1024 * 1024, 8 * n);
    qsizetype produced = 0;

    std::vector<QString> stack;
    stack.reserve(kMaxDepth);
    QString line;  // reused, so a line costs no allocation of its own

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
        QStringView tag = QStringView(s).mid(tagStart, j - tagStart);
        const bool emptyElement = j < n && j > tagStart && s[j - 1] == QLatin1Char('/');
        i = j + 1;

        // Step 5: a start tag's content, up to the next "<" but never taking
        // the file's last character.
        QStringView content;
        if (!emptyElement && i < n) {
            qsizetype k = i;
            while (k < n - 1 && s[k] != QLatin1Char('<')) ++k;
            content = QStringView(s).mid(i, k - i);
            i = k;
        }

        // Step 6: the declaration, and a tag that ran into the end of the
        // text, are skipped.
        if (tag.startsWith(QLatin1String("?xml version")) || i >= n) continue;

        // Step 7: the line.
        if (emptyElement) tag.chop(1);
        while (!tag.isEmpty() && tag.front().unicode() <= u' ') tag = tag.mid(1);
        while (!tag.isEmpty() && tag.back().unicode() <= u' ') tag.chop(1);
        qsizetype pathLength = tag.size() + 3 + content.size();
        for (const QString& open : stack) pathLength += open.size();
        produced += pathLength;
        if (produced > budget) break;
        line.truncate(0);
        line.reserve(pathLength);
        for (const QString& open : stack) line += open;
        const qsizetype elementStart = line.size();
        line += QLatin1Char('<');
        line += tag;
        line += QLatin1Char('>');
        const qsizetype elementEnd = line.size();
        line += QLatin1Char('=');
        if (content.contains(QLatin1Char('&')))
            line += DecodeXmlEntities(content.toString());
        else
            line += content;

        // Step 8: start tags are remembered while fewer than ten are open.
        if (!emptyElement && stack.size() < static_cast<size_t>(kMaxDepth))
            stack.push_back(line.mid(elementStart, elementEnd - elementStart));
        visit(line);
    }
}

bool FlatXml::readText(const QString& path, QString& text, QString* problem) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes, kMaxInputFileSize, problem)) return false;
    if (bytes.isEmpty()) {
        if (problem) *problem = QCoreApplication::translate("Core", "The file is empty.");
        return false;
    }
    text = DecodeFileText(bytes);
    return true;
}

bool FlatXml::read(const QString& path, QStringList& lines, QString* problem) {
    QString text;
    if (!readText(path, text, problem)) return false;
    lines = parse(text);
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
        // Case folding keeps the length, so names of other lengths differ.
        if (lineName.size() == name.size() && lineName.compare(name, cs) == 0) {
            if (found) *found = true;
            return eq < 0 ? QString() : line.mid(eq + 1);
        }
    }
    if (found) *found = false;
    return QString();
}

}  // namespace dw
