#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// Lets GoogleTest print QStrings in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& s, std::ostream* os);
QT_END_NAMESPACE

namespace dw::test {

// Path of a file under tests/data.
QString dataPath(const QString& name);
// Path of a file under examples.
QString examplePath(const QString& name);
QByteArray readBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);
// Puts a new file with `bytes` in the place of `path` the way programs save:
// written beside it and renamed over it, so it is a new file on disk.
bool replaceFile(const QString& path, const QByteArray& bytes);

// What a program run said and answered.
struct ProgramRun {
    int status = -1;  // the exit status; -1 when it crashed or did not finish
    QString out;
    QString err;
};
// Runs `program` with `args`, in `workingDir` when one is given, and waits
// up to two minutes for it; with `environment` instead of the test's own.
ProgramRun RunProgram(
    const QString& program, const QStringList& args, const QString& workingDir = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// True on a CI run (the environment variable CI is "true"), where
// scripts/setup.sh and scripts/cups-setup.sh have set up everything the tests
// use.
bool InCi();

// Makes `folder` the working folder for its lifetime and puts the previous
// one back when it goes, also when an assertion ends the test early.
class WorkingFolder {
  public:
    explicit WorkingFolder(const QString& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    QString previous_;
};

}  // namespace dw::test

// Ends a test whose outside tool or service (a CUPS queue, poppler-utils, a
// locale) is missing: skipped with `message` on a developer's machine, failed
// on a CI run, where a missing piece means the set-up went wrong.
#define DW_SKIP_OR_FAIL_IN_CI(message) \
    do {                               \
        if (::dw::test::InCi()) {      \
            FAIL() << message;         \
        } else {                       \
            GTEST_SKIP() << message;   \
        }                              \
    } while (false)
