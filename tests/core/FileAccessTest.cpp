#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/FileAccess.h"

namespace dw {
namespace {

bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class FileAccessTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString pathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    QTemporaryDir dir;
};

// Whatever is not a regular file is refused before it is opened, so that a
// pipe without a writer or an endless device cannot hold the program, and
// the reason names what was found.
TEST_F(FileAccessTest, InputsMustBeRegularFilesOfBoundedSize) {
    ASSERT_TRUE(test::writeBytes(pathOf("small"), "12345"));
    ASSERT_TRUE(MakeFifo(pathOf("fifo")));
    ASSERT_TRUE(QDir().mkdir(pathOf("folder")));
    ASSERT_TRUE(QFile::link(pathOf("small"), pathOf("link")));
    // A sparse file: larger than the limit without using the disk.
    QFile big(pathOf("big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(kMaxInputFileSize + 1));
    big.close();

    const struct {
        const char* why;
        QString path;
        qint64 maxSize;
        QString problem;  // empty: read
    } cases[] = {
        {"regular file", pathOf("small"), 5, {}},
        {"link to a regular file", pathOf("link"), 5, {}},
        {"one byte too many", pathOf("small"), 4,
         "The file is larger than the 4 bytes limit (5 bytes)."},
        {"missing", pathOf("missing"), kMaxInputFileSize, "The file does not exist."},
        {"in a missing folder", pathOf("no/such"), kMaxInputFileSize, "The file does not exist."},
        {"folder", pathOf("folder"), kMaxInputFileSize, "It is a folder, not a file."},
        {"pipe", pathOf("fifo"), kMaxInputFileSize,
         "It is not a regular file but a device, a pipe or a socket."},
        {"device", "/dev/zero", kMaxInputFileSize,
         "It is not a regular file but a device, a pipe or a socket."},
        {"beyond 64 MiB", pathOf("big"), kMaxInputFileSize,
         QStringLiteral("The file is larger than the 64 MiB limit (%1 bytes).")
             .arg(kMaxInputFileSize + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(InputFileProblem(c.path, c.maxSize), c.problem);
        QByteArray bytes = "untouched";
        QString problem;
        EXPECT_EQ(ReadWholeFile(c.path, bytes, c.maxSize, &problem), c.problem.isEmpty());
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(bytes, c.problem.isEmpty() ? QByteArray("12345") : QByteArray("untouched"));
    }
}

TEST_F(FileAccessTest, SameFileSeesThroughLinksAndOtherSpellings) {
    ASSERT_TRUE(test::writeBytes(pathOf("a.csv"), "a"));
    ASSERT_TRUE(test::writeBytes(pathOf("b.csv"), "a"));
    ASSERT_TRUE(QFile::link(pathOf("a.csv"), pathOf("soft.csv")));
    ASSERT_EQ(::link(QFile::encodeName(pathOf("a.csv")).constData(),
                     QFile::encodeName(pathOf("hard.csv")).constData()),
              0);
    EXPECT_TRUE(SameFile(pathOf("a.csv"), pathOf("a.csv")));
    EXPECT_TRUE(SameFile(pathOf("a.csv"), dir.path() + "/./a.csv"));
    EXPECT_TRUE(SameFile(pathOf("soft.csv"), pathOf("a.csv")));
    EXPECT_TRUE(SameFile(pathOf("hard.csv"), pathOf("a.csv")));
    EXPECT_FALSE(SameFile(pathOf("a.csv"), pathOf("b.csv")));
    EXPECT_FALSE(SameFile(pathOf("a.csv"), pathOf("new.ev2")));  // not there yet
}

// A link to a regular file: the file behind it is replaced, the link stays.
TEST_F(FileAccessTest, WritingThroughALinkKeepsTheLink) {
    ASSERT_TRUE(QDir().mkdir(pathOf("real")));
    ASSERT_TRUE(test::writeBytes(pathOf("real/out.ev2"), "old"));
    ASSERT_TRUE(QFile::link(pathOf("real/out.ev2"), pathOf("out.ev2")));
    QString problem;
    ASSERT_TRUE(WriteFileAtomically(pathOf("out.ev2"), "new", &problem)) << problem.toStdString();
    EXPECT_TRUE(QFileInfo(pathOf("out.ev2")).isSymLink());
    EXPECT_EQ(test::readBytes(pathOf("real/out.ev2")), "new");
    EXPECT_EQ(entries(), (QStringList{"out.ev2", "real"}));
    EXPECT_EQ(QDir(pathOf("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"out.ev2"});
}

// Devices and pipes are written in place, never replaced by a regular file;
// what cannot be written in place is refused with the reason.
TEST_F(FileAccessTest, NonRegularOutputsAreWrittenInPlaceOrRefused) {
    ASSERT_TRUE(QFile::link("/dev/null", pathOf("null-link")));
    QString problem;
    EXPECT_TRUE(WriteFileAtomically("/dev/null", "discarded", &problem)) << problem.toStdString();
    EXPECT_TRUE(WriteFileAtomically(pathOf("null-link"), "discarded", &problem));
    EXPECT_TRUE(QFileInfo(pathOf("null-link")).isSymLink());
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // A pipe that a program reads gets the bytes; one nobody reads is refused
    // at once instead of waiting for a reader.
    ASSERT_TRUE(MakeFifo(pathOf("fifo")));
    EXPECT_FALSE(WriteFileAtomically(pathOf("fifo"), "lost", &problem));
    EXPECT_EQ(problem, pathOf("fifo") + " is a pipe that no program reads.");
    const int reader = ::open(QFile::encodeName(pathOf("fifo")).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WriteFileAtomically(pathOf("fifo"), "through the pipe", &problem));
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 16);
    EXPECT_EQ(QByteArray(buffer), "through the pipe");
    ::close(reader);

    ASSERT_TRUE(QDir().mkdir(pathOf("folder")));
    const struct {
        QString path;
        QString problem;
    } refused[] = {
        {pathOf("folder"), pathOf("folder") + " is a folder, not a file."},
        {pathOf("no/such/out.ev2"), "The folder " + pathOf("no/such") + " does not exist."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(OutputFileProblem(c.path), c.problem);
        EXPECT_FALSE(WriteFileAtomically(c.path, "x", &problem));
        EXPECT_EQ(problem, c.problem);
    }
    EXPECT_TRUE(QFileInfo(pathOf("fifo")).exists() && !QFileInfo(pathOf("fifo")).isFile());
}

// Writers that need a file name write beside the target; the target changes
// only on commit, and an abandoned temporary file is removed.
TEST_F(FileAccessTest, TemporaryOutputReplacesTheTargetOnlyOnCommit) {
    ASSERT_TRUE(test::writeBytes(pathOf("year.pdf"), "good old pages"));
    {
        TemporaryOutput output(pathOf("year.pdf"));
        ASSERT_TRUE(output.prepare());
        EXPECT_EQ(QFileInfo(output.temporaryPath()).absolutePath(),
                  QFileInfo(dir.path()).absoluteFilePath());
        ASSERT_TRUE(test::writeBytes(output.temporaryPath(), "half a page"));
        // not committed: the job broke off
    }
    EXPECT_EQ(test::readBytes(pathOf("year.pdf")), "good old pages");
    EXPECT_EQ(entries(), QStringList{"year.pdf"});

    TemporaryOutput output(pathOf("year.pdf"));
    ASSERT_TRUE(output.prepare());
    ASSERT_TRUE(test::writeBytes(output.temporaryPath(), "new pages"));
    ASSERT_TRUE(output.commit());
    EXPECT_EQ(test::readBytes(pathOf("year.pdf")), "new pages");
    EXPECT_EQ(entries(), QStringList{"year.pdf"});

    QString problem;
    TemporaryOutput nowhere(pathOf("missing/year.pdf"));
    EXPECT_FALSE(nowhere.prepare(&problem));
    EXPECT_EQ(problem, "The folder " + pathOf("missing") + " does not exist.");
}

// A file the program makes for the user (the first start's examples) is
// new or nothing: never written through a symbolic link at its name or at a
// folder on its way, never replacing what is there.
TEST_F(FileAccessTest, NewFilesAreNeverWrittenThroughLinks) {
    const QString root = dir.filePath("Events");
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside + "/target.ev2", root + "/dangling.ev2"));
    ASSERT_TRUE(QFile::link(outside, root + "/detour"));
    ASSERT_TRUE(test::writeBytes(root + "/kept.ev2", "kept"));
    struct Case {
        const char* relative;
        NewFileResult result;
        QString problem;
    };
    const Case cases[] = {
        {"new.ev2", NewFileResult::Created, ""},
        {"sub/deeper/new.ev2", NewFileResult::Created, ""},
        {"kept.ev2", NewFileResult::Exists, ""},
        {"dangling.ev2", NewFileResult::Skipped,
         root + "/dangling.ev2 is a symbolic link: nothing is written through it, so it is "
                "skipped."},
        {"detour/new.ev2", NewFileResult::Skipped,
         root + "/detour is a symbolic link: nothing is written through it, so it is skipped."},
        {"../escape.ev2", NewFileResult::Failed, "../escape.ev2 is not a name below " + root + "."},
        {"kept.ev2/x.ev2", NewFileResult::Failed, root + "/kept.ev2 is not a folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        QString problem;
        EXPECT_EQ(WriteNewFileBelow(root, c.relative, "fresh", &problem), c.result);
        EXPECT_EQ(problem, c.problem);
    }
    EXPECT_EQ(test::readBytes(root + "/new.ev2"), "fresh");
    EXPECT_EQ(test::readBytes(root + "/sub/deeper/new.ev2"), "fresh");
    EXPECT_EQ(test::readBytes(root + "/kept.ev2"), "kept");
    EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escape.ev2")));
    // Nothing of the writing is left beside the files.
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              (QStringList{"dangling.ev2", "kept.ev2", "new.ev2"}));
}

// A file named to open at start that is no regular file is refused with a
// sentence naming it; a file, and a name where nothing is, are not.
TEST_F(FileAccessTest, StartFilesThatAreNoFilesAreRefused) {
    const QString pipe = dir.filePath("pipe.dw2");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(test::writeBytes(dir.filePath("cal.dw2"), "x"));
    EXPECT_EQ(StartFileRefusal(dir.path()),
              dir.path() + " cannot be opened: It is a folder, not a file.");
    EXPECT_EQ(StartFileRefusal(pipe),
              pipe +
                  " cannot be opened: It is not a regular file but a device, a pipe or a "
                  "socket.");
    EXPECT_EQ(StartFileRefusal("/dev/null"),
              "/dev/null cannot be opened: It is not a regular file but a device, a pipe or a "
              "socket.");
    EXPECT_EQ(StartFileRefusal(dir.filePath("cal.dw2")), "");
    EXPECT_EQ(StartFileRefusal(dir.filePath("missing.dw2")), "");
}

// Relative names with a folder part are looked up from the working folder
// first and then from the calendar's folder; everything else stays as named.
TEST_F(FileAccessTest, NamesNotFoundFromTheWorkingFolderAreLookedUpBesideTheCalendar) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("work/images"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("cal/images"));
    ASSERT_TRUE(test::writeBytes(pathOf("work/images/both.jpg"), "w"));
    ASSERT_TRUE(test::writeBytes(pathOf("cal/images/both.jpg"), "c"));
    ASSERT_TRUE(test::writeBytes(pathOf("cal/images/lake.jpg"), "c"));
    const test::WorkingFolder working(pathOf("work"));
    const QString cal = pathOf("cal");
    const struct {
        QString name;
        QString folder;
        QString expected;
    } cases[] = {
        {"images/lake.jpg", cal, cal + "/images/lake.jpg"},  // only beside the calendar
        {"images/both.jpg", cal, "images/both.jpg"},         // the working folder first
        {"images/none.jpg", cal, "images/none.jpg"},         // in neither: as named
        {"images/lake.jpg", "", "images/lake.jpg"},          // a calendar never saved
        {pathOf("x/lake.jpg"), cal, pathOf("x/lake.jpg")},   // absolute names as they are
        {"images", cal, "images"},                           // a folder is no file
        {"", cal, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesideCalendar(c.name, c.folder), c.expected) << c.name.toStdString();
}

}  // namespace
}  // namespace dw
