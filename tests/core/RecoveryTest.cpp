/*
 * Tests the crash-recovery copy. A RecoverySlot names a copy file and a description file in one
 * folder, and pending() offers them back only when both are present and the description parses.
 * AutoRecovery is driven by three callbacks: one says whether the work is modified, one gives the
 * original path, and one writes a copy to a given path. It counts reported edits and writes after
 * a set number of them or when its interval passes, and it drops the copy once the work reads
 * clean. The fixture backs those callbacks with its own fields, so each test can flip modified,
 * empty contents and count how often a copy was requested.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Recovery.h"

namespace dw {
namespace {

using namespace std::chrono_literals;

// True only when the file opened and every byte landed; a short write counts as failure.
bool WriteText(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

class Recovery : public ::testing::Test {
  protected:
    // The callbacks come in the order: modified, original path, write a copy. They capture this,
    // so the fixture must outlive any AutoRecovery built from them. Each write request bumps
    // copiesAsked before writing, so a failed write is still counted.
    AutoRecovery::Work work() {
        return {[this] { return modified; }, [] { return QStringLiteral("/home/me/plan.dw2"); },
                [this](const QString& path) {
                    ++copiesAsked;
                    return WriteText(path, contents);
                }};
    }
    // Two levels below the temporary folder and not created by the fixture, so tests that write
    // into it directly call mkpath first.
    QString folder() const { return dir.path() + QStringLiteral("/state/recovery"); }
    RecoverySlot slot() const {
        return RecoverySlot(folder(), QStringLiteral("calendar"), QStringLiteral("dw2"));
    }

    QTemporaryDir dir;
    // Read by the first callback on every call, so a test can change it between notes and the next
    // check sees the new value.
    bool modified = true;
    // Written into each copy; emptied later in one test, so writes can still succeed while the
    // blocked path makes them fail.
    QByteArray contents = "the calendar";
    int copiesAsked = 0;
};

TEST_F(Recovery, ASlotOffersOnlyAWholeDescribedCopy) {
    const RecoverySlot s = slot();
    // Nothing has been written yet, so both files are absent.
    EXPECT_FALSE(s.pending());
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(WriteText(s.copyPath(), "copy"));
    EXPECT_FALSE(s.pending()) << "a copy without its description";

    const QString description = folder() + "/calendar.recovery";
    struct Case {
        const char* text;
        bool offered;
    };
    // Only the first two are offered: a complete description and one whose original is empty. A
    // time that does not parse, a missing written line, a foreign header or an empty file all hide
    // the copy.
    const Case cases[] = {
        {"Datewright recovery 1\noriginal=/a/b.dw2\nwritten=2026-12-13T10:00:00.000Z\n", true},
        {"Datewright recovery 1\noriginal=\nwritten=2026-12-13T10:00:00.000Z\n", true},
        {"Datewright recovery 1\noriginal=/a/b.dw2\nwritten=yesterday\n", false},
        {"Datewright recovery 1\noriginal=/a/b.dw2\n", false},
        {"something else\nwritten=2026-12-13T10:00:00.000Z\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteText(description, c.text));
        EXPECT_EQ(s.pending().has_value(), c.offered) << c.text;
    }
    // The loop ends on the rejected empty case, so a good description is restored before pending()
    // is dereferenced.
    ASSERT_TRUE(WriteText(description, cases[0].text));
    const RecoveredWork work = *s.pending();
    EXPECT_EQ(work.copy, s.copyPath());
    // The name is the file name of the original path; with no original it becomes "Untitled".
    EXPECT_EQ(work.name(), "b.dw2");
    EXPECT_EQ(work.written.toUTC(), QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC));
    ASSERT_TRUE(WriteText(description, cases[1].text));
    EXPECT_EQ(s.pending()->name(), "Untitled");

    // A description far too long to be ours is not read.
    ASSERT_TRUE(WriteText(description, QByteArray(cases[0].text) + QByteArray(100000, 'x')));
    EXPECT_FALSE(s.pending());

    // Removes both the copy and its description.
    s.clear();
    EXPECT_FALSE(QFile::exists(s.copyPath()));
    EXPECT_FALSE(QFile::exists(description));
}

TEST_F(Recovery, CopiesFollowEditsAndGoWhenTheWorkIsClean) {
    // With an hour's interval and a threshold of 3, only the count can cause a write here: two
    // edits write nothing, and the third writes exactly once.
    AutoRecovery recovery(slot(), work(), 1h, 3);
    recovery.noteEdit();
    recovery.noteEdit();
    EXPECT_FALSE(slot().pending());
    recovery.noteEdit();
    ASSERT_TRUE(slot().pending());
    EXPECT_EQ(slot().pending()->originalPath, "/home/me/plan.dw2");
    EXPECT_EQ(copiesAsked, 1);

    // Undone back to the saved state: the copy goes.
    modified = false;
    // One edit reported while the work reads unmodified removes the files instead of counting
    // towards a write.
    recovery.noteEdit();
    EXPECT_FALSE(slot().pending());
    EXPECT_FALSE(QFile::exists(slot().copyPath()));

    // A failed write describes nothing.
    modified = true;
    contents.clear();
    const QString blocked = folder() + "/calendar.dw2";
    ASSERT_TRUE(QDir().mkpath(blocked));  // a folder where the copy goes
    // writeNow writes at once, whatever the count. It fails because a folder sits on the copy
    // path, and no description is left behind.
    EXPECT_FALSE(recovery.writeNow());
    EXPECT_FALSE(slot().pending());
    ASSERT_TRUE(QDir(blocked).removeRecursively());
}

TEST_F(Recovery, TheTimerWritesAfterTheFirstEdit) {
    // The threshold of 20 edits cannot be reached with one edit, so the copy must come from the 20
    // ms timer.
    AutoRecovery recovery(slot(), work(), 20ms, 20);
    recovery.noteEdit();
    EXPECT_FALSE(slot().pending());
    // The event loop is pumped in 10 ms slices for at most 10 s, so a slow machine does not fail
    // the test; the first copy seen ends the loop.
    const QDeadlineTimer deadline(10s);
    while (!slot().pending() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(slot().pending());
    EXPECT_EQ(copiesAsked, 1);
}

TEST_F(Recovery, ACopyLeftByACrashStaysUntilTakenBack) {
    {
        // With a threshold of 1, the first edit writes. Leaving the scope destroys the object
        // without a clean note, which leaves the files behind as a crash would.
        AutoRecovery crashed(slot(), work(), 1h, 1);
        crashed.noteEdit();
    }
    ASSERT_TRUE(slot().pending());
    // The next program starts clean: its own clean state leaves the copy.
    AutoRecovery next(slot(), work(), 1h, 1);
    next.noteClean();
    ASSERT_TRUE(slot().pending());
    // Taken back and then saved, it goes.
    next.adopt();
    next.noteClean();
    EXPECT_FALSE(slot().pending());

    // Without a folder nothing is kept.
    AutoRecovery none(RecoverySlot({}, "calendar", "dw2"), work(), 1h, 1);
    none.noteEdit();
    EXPECT_FALSE(none.writeNow());
    EXPECT_EQ(none.copiesWritten(), 0);
}

}  // namespace
}  // namespace dw
