#pragma once

#include <QString>
#include <QStringList>

namespace dw {

// The data folders of a first start: Documents/Datewright/ with Calendars/,
// Events/ and Images/, filled from the bundled examples so that a new user
// finds Welcome.dw2 and the example designs ready to open.
struct FirstStartResult {
    bool created = false;  // the calendar folder was missing and has been made
    QStringList failed;    // files or folders that could not be written
    QStringList skipped;   // one sentence for each file a symbolic link was in the way of
};

// When `documentsFolder` + "Datewright/Calendars/" does not exist: creates
// the three folders and copies the examples from `examplesFolder` (its
// designs with their thumbnails into Calendars/, events/ with its
// subfolders into Events/, images/ into Images/). The designs' names of
// their own files ("events/...", "images/...") become plain names, which the
// program looks up in the default folders. Existing folders and
// files are never touched; without a calendar folder to make nothing
// happens.
FirstStartResult PrepareFirstStart(const QString& documentsFolder, const QString& examplesFolder);

// Where the bundled examples are: beside an installed program
// (../share/datewright/examples), else the build folder's copy of the
// examples, with the thumbnails the build drew; empty when neither exists.
QString BundledExamplesFolder();

}  // namespace dw
