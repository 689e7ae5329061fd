/*
 * Runs the command-line tool's tree command and its help as a separate process, then compares its
 * stdout, stderr and exit status with fixed text. RunCli starts the program at DW_CLI_PATH with
 * the given arguments. Each test either uses the shipped examples or writes its own input into a
 * temporary folder first. The tests cover a whole calendar printed as a tree, line breaks kept
 * inside one line, failures on bad files or arguments, and when -h or --help counts as a help
 * request.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace {

using CliResult = dw::test::ProgramRun;

CliResult RunCli(const QStringList& args) {
    return dw::test::RunProgram(QStringLiteral(DW_CLI_PATH), args);
}

TEST(TreeCommand, PrintsTheExampleCalendar) {
    const CliResult run = RunCli({"tree", dw::test::examplePath("wall-calendar.dw2")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The whole output must equal the stored reference file. The loop below also checks single
    // lines, so a failure names which mark went wrong.
    EXPECT_EQ(run.out,
              QString::fromUtf8(dw::test::readBytes(dw::test::dataPath("cli/wall-calendar.tree"))));
    // The marks the editor shows: labels, switched-off items, remarks, groups.
    for (const char* line :
         {"  Line [disabled]\tFold mark, switch on for folding\n",
          "  MonthCal (Grid)\tThe days of the month\n", "    Date\n      Month=[$current_month]\n",
          "  User (Title)\tPrinted in the header\n", "\n  Jump\tShort months skip the note\n"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line;
}

TEST(TreeCommand, KeepsEveryNodeOnOneLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("breaks.dw2");
    // The caption mixes CRLF and LF breaks, and the remark holds a CRLF.
    ASSERT_TRUE(dw::test::writeBytes(
        path,
        "<Datewright><Version>2.00</Version><Script><Text><Caption>one\r\ntwo\nthree</Caption>"
        "<Label>L</Label><Enabled>no</Enabled><Remark>r\r\ns</Remark></Text></Script>"
        "</Datewright>\r\n"));
    const CliResult run = RunCli({"tree", path});
    EXPECT_EQ(run.status, 0);
    // Both CRLF and LF become a backslash and n, so no node spills onto a second line. Empty
    // Defaults and Variables headers are still printed. The label appears in parentheses,
    // Enabled=no appears as [disabled], and the remark follows a tab. Child values are indented
    // two spaces deeper as Key=value.
    EXPECT_EQ(run.out,
              "Defaults\nVariables\nScript\n"
              "  Text (L) [disabled]\tr\\ns\n"
              "    Caption=one\\ntwo\\nthree\n"
              "    Label=L\n"
              "    Enabled=no\n"
              "    Remark=r\\ns\n");
}

TEST(TreeCommand, FailuresGoToStderrWithStatusOne) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.dw2");
    const QString wrongRoot = dir.filePath("other.dw2");
    const QString oldVersion = dir.filePath("old.dw2");
    ASSERT_TRUE(
        dw::test::writeBytes(wrongRoot, "<Calendar><Version>2.00</Version></Calendar>\r\n"));
    ASSERT_TRUE(
        dw::test::writeBytes(oldVersion, "<Datewright><Version>1.5</Version></Datewright>\r\n"));
    // A pipe without a writer would block whoever opens it.
    const QString pipe = dir.filePath("pipe.dw2");
    // The tool has to recognise the named pipe as not a regular file and refuse it without opening
    // it, or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QStringList args;
        QString err;  // what stderr starts with
    };
    // Missing files, wrong roots, unknown versions, bad argument counts, unknown options, pipes
    // and folders all fail the same way. Only the first lines of stderr are fixed.
    const std::vector<Case> cases = {
        {{"tree", missing}, "Error opening " + missing + "\n"},
        {{"tree", wrongRoot}, "Invalid file format for " + wrongRoot + "\n"},
        {{"tree", oldVersion}, "Unknown file version found: 1.5\n"},
        {{"tree"}, "tree: needs one calendar file\n"},
        {{"tree", "a.dw2", "b.dw2"}, "tree: needs one calendar file\n"},
        {{"tree", "--depth", "2", "a.dw2"}, "tree: unknown option --depth\n"},
        {{"tree", pipe},
         "Error opening " + pipe +
             "\nIt is not a regular file but a device, a pipe or a socket.\n"},
        {{"tree", dir.path()}, "Error opening " + dir.path() + "\nIt is a folder, not a file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliResult run = RunCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
    }
}

TEST(TreeCommand, HelpSaysWhatItDoes) {
    const CliResult run = RunCli({"tree", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.startsWith("Usage: datewright-cli tree FILE.dw2\n"));
    EXPECT_TRUE(run.out.contains("prints its tree"));
    const CliResult list = RunCli({"--help"});
    // In the general help, the command name is padded to a fixed column before its description.
    EXPECT_TRUE(list.out.contains("  tree          print the tree of a calendar file\n"));
    EXPECT_TRUE(list.out.contains("speaks English only"));
}

// A -h or --help counts as help only where an option may stand. When it follows an option that
// needs a value, such as --language or --from, it is taken as that value. The run then fails as an
// unreadable value with status 1.
TEST(CommandLine, HelpIsAnOptionNotAnOptionsValue) {
    const struct {
        QStringList args;
        bool help;
    } cases[] = {
        {{"tree", "-h"}, true},
        {{"printers", "--help"}, true},
        {{"events", "x.ev2", "--no-settings", "-h"}, true},
        {{"format-date", "--language", "--help"}, false},  // the language asked for is "--help"
        {{"events", "x.ev2", "--from", "-h"}, false},      // a date that does not read
    };
    for (const auto& c : cases) {
        const CliResult run = RunCli(c.args);
        // Help is recognised by usage text naming the command in args[0].
        EXPECT_EQ(run.out.startsWith("Usage: datewright-cli " + c.args[0]), c.help)
            << c.args.join(' ').toStdString();
        EXPECT_EQ(run.status, c.help ? 0 : 1) << c.args.join(' ').toStdString();
    }
}

}  // namespace
