/*
 * Checks FlatXml, which turns XML text into one line per element. Each line holds the path of open
 * start tags, an equals sign, and the content up to the next tag. The tests pin its lenient rules:
 * end tags pop without matching names, text outside elements is dropped, only ten open elements
 * are remembered, and output stays bounded for hostile input. Lookup, splitting a line into name
 * and value, entity coding, and reading files in Windows-1252 or UTF-8 behind a byte-order mark
 * are covered too.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/FlatXml.h"

using namespace dw;

TEST(FlatXml, ReadingRules) {
    struct Case {
        const char* name;
        const char* text;
        QStringList lines;
    };
    // Content runs to the next '<' and keeps its whitespace. &amp;, &lt; and &gt; are decoded in
    // any case, while &quot; stays as written. A self-closing tag gives an empty line, just like
    // an empty element.
    const Case cases[] = {
        {"declaration only", "<?xml version=\"1.0\"?>\r\n", {}},
        {"text without tags", "just some words", {}},
        {"nested and empty elements", "<A><B>x</B><C/></A>", {"<A>=", "<A><B>=x", "<A><C>="}},
        {"entities ignore case, others stay",
         "<A>a &AMP; b &quot;&LT;&gt;</A>",
         {"<A>=a & b &quot;<>"}},
        {"escaped entity text reads back as entity text", "<A>&amp;lt;</A>", {"<A>=&lt;"}},
        {"equals sign in content", "<A><B>x=y</B></A>", {"<A>=", "<A><B>=x=y"}},
        {"names are trimmed, attributes stay",
         "<A>< B  ><C x=\"1\" /></A>",
         {"<A>=", "<A><B>=", "<A><B><C x=\"1\">="}},
        {"content keeps its whitespace",
         "<A>\r\n  <B> v </B>\r\n</A>\r\n",
         {"<A>=\r\n  ", "<A><B>= v "}},
        {"end tags pop without comparing", "<A><B></X><C/></A>", {"<A>=", "<A><B>=", "<A><C>="}},
        {"stray end tags never pop below empty", "</A></B><C/>\r\n", {"<C>="}},
        {"text outside tags is ignored", "junk<A>1</A>more", {"<A>=1"}},
        {"missing > ends the tag at the end", "<A>1</A><B", {"<A>=1"}},
        {"the last character is never content", "<A>xy", {"<A>=x"}},
        {"a tag that ends the text is skipped", "<A/>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlatXml::parse(QString::fromUtf8(c.text)), c.lines);
    }
}

TEST(FlatXml, KeepsAtMostTenOpenElements) {
    QString text;
    for (int i = 1; i <= 12; ++i) text += QStringLiteral("<L%1>").arg(i);
    text += QStringLiteral("<X/>");
    for (int i = 12; i >= 1; --i) text += QStringLiteral("</L%1>").arg(i);
    text += QStringLiteral("<After/>\r\n");
    const QStringList lines = FlatXml::parse(text);
    // Fourteen lines come out: L1 to L12, X and After. The lines for L11 and X show their own tag
    // appended to the ten remembered ones.
    ASSERT_EQ(lines.size(), 14);
    QString ten;
    for (int i = 1; i <= 10; ++i) ten += QStringLiteral("<L%1>").arg(i);
    // The eleventh and twelfth start tags are not remembered...
    EXPECT_EQ(FlatXml::lineName(lines[10]), ten + "<L11>");
    EXPECT_EQ(FlatXml::lineName(lines[12]), ten + "<X>");
    // ...but their end tags still pop, so the paths after them are wrong:
    // twelve pops empty a stack of ten, so <After> has no ancestors.
    EXPECT_EQ(lines[13], "<After>=");
}

TEST(FlatXml, LookupAndLineParts) {
    const QStringList lines = {"<Datewright>=\r\n  ", "<DateWright><Version>=2.00", "<X>=a=b",
                               "<Y>"};
    bool found = false;
    // Path matching follows the given case sensitivity. The value is everything after the first
    // '=', and a line without '=' has an empty value.
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Version>", Qt::CaseInsensitive, &found), "2.00");
    EXPECT_TRUE(found);
    EXPECT_EQ(FlatXml::lookup(lines, "<Datewright><Version>", Qt::CaseSensitive, &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(FlatXml::lineName(lines[2]), "<X>");
    EXPECT_EQ(FlatXml::lineValue(lines[2]), "a=b");
    EXPECT_EQ(FlatXml::lineValue(lines[3]), "");
}

TEST(FlatXml, Entities) {
    // Only <, > and & are encoded; quotes, apostrophes and line ends pass through unchanged.
    EXPECT_EQ(EncodeXmlEntities("a<b & c>d \"q\" 'a'\r\n"), "a&lt;b &amp; c&gt;d \"q\" 'a'\r\n");
    EXPECT_EQ(DecodeXmlEntities("a&lt;b &amp; c&gt;d"), "a<b & c>d");
    // &lt; is decoded before &amp;, so escaped entity text survives a round trip.
    for (const char* text : {"&lt;", "&amp;gt;", "<&>", "&&&;;", "&LT;"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DecodeXmlEntities(EncodeXmlEntities(text)), text);
    }
}

TEST(FlatXml, ReadFromFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList lines = {"untouched"};

    // A failed read, whether the file is missing or empty, leaves lines unchanged.
    EXPECT_FALSE(FlatXml::read(dir.filePath("missing.dw2"), lines));
    EXPECT_EQ(lines, QStringList{"untouched"});

    const QString empty = dir.filePath("empty.dw2");
    ASSERT_TRUE(test::writeBytes(empty, {}));
    EXPECT_FALSE(FlatXml::read(empty, lines));
    EXPECT_EQ(lines, QStringList{"untouched"});

    // Windows-1252 bytes: 0xE9 is e-acute, 0x80 the euro sign.
    const QString ansi = dir.filePath("ansi.dw2");
    ASSERT_TRUE(test::writeBytes(ansi, "<A>caf\xE9 \x80</A>\r\n"));
    EXPECT_TRUE(FlatXml::read(ansi, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("<A>=caf\u00E9 \u20AC")});

    // UTF-8 behind a byte-order mark.
    const QString utf8 = dir.filePath("utf8.dw2");
    ASSERT_TRUE(test::writeBytes(utf8, "\xEF\xBB\xBF<A>\xE6\x97\xA5</A>\r\n"));
    EXPECT_TRUE(FlatXml::read(utf8, lines));
    EXPECT_EQ(lines, QStringList{QStringLiteral("<A>=\u65E5")});

    const QString noTags = dir.filePath("words.dw2");
    ASSERT_TRUE(test::writeBytes(noTags, "hello"));
    // A file with text but no tags is a successful read with no lines, unlike an empty file, which
    // fails.
    EXPECT_TRUE(FlatXml::read(noTags, lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST(FlatXml, HostileInputStaysBounded) {
    // A huge tag name in every later path would make the output explode; the
    // reader stops producing lines well before that.
    QString text = QLatin1Char('<') + QString(200000, QLatin1Char('a')) + QLatin1Char('>');
    for (int i = 0; i < 100000; ++i) text += QStringLiteral("<b/>");
    const QStringList lines = FlatXml::parse(text);
    qsizetype total = 0;
    for (const QString& l : lines) total += l.size();
    // The output bound is the larger of 4 MiB and eight times the input size, plus slack. More
    // than one line must still come out.
    EXPECT_LE(total, qMax<qsizetype>(4 * 1024 * 1024, 8 * text.size()) + 300000);
    EXPECT_GT(lines.size(), 1);

    // Deep nesting and unbalanced junk are read without complaint.
    QString deep;
    for (int i = 0; i < 5000; ++i) deep += QStringLiteral("<d>x");
    // Each of the 5000 x texts is content of its own element, so there is one line per element
    // even though the path keeps only ten tags.
    EXPECT_EQ(FlatXml::parse(deep).size(), 5000);
}
