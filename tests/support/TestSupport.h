#pragma once

#include <QByteArray>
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

// What a program run said and answered.
struct ProgramRun {
    int status = -1;  // the exit status; -1 when it crashed or did not finish
    QString out;
    QString err;
};
// Runs `program` with `args`, in `workingDir` when one is given, and waits
// up to two minutes for it.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QString& workingDir = {});

}  // namespace dw::test
