/*
 * Carries out the shared file commands on an EditedFile: the path or Untitled name, the caption,
 * Save falling back to Save as, and the discard prompt, which saves through save() and then checks
 * modified().
 */
#include "ui/common/FileFlow.h"

#include <QDir>
#include <QFileInfo>

#include "core/MessageSink.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ParamEditing.h"

namespace dw {

QString FileFlow::displayPath() const {
    const QString path = file_.path();
    return path.isEmpty() ? QString::fromLatin1(kUntitled) : path;
}

QString FileFlow::shownPath() const {
    const QString path = file_.path();
    return path.isEmpty() ? QCoreApplication::translate("FileFlow", kUntitled) : path;
}

QString FileFlow::caption(const QString& base) const {
    return base + QStringLiteral(" - ") + QFileInfo(shownPath()).fileName() +
           (file_.modified() ? QStringLiteral(" *") : QString());
}

bool FileFlow::save(QWidget* parent) {
    if (file_.path().isEmpty()) return saveAs(parent);
    return file_.writeTo(file_.path(), sink_);
}

bool FileFlow::saveAs(QWidget* parent) {
    // Proposes the current file name, or the translated Untitled, inside the last folder used.
    const QString start = QDir(lastFolder_).filePath(QFileInfo(shownPath()).fileName());
    const QString chosen =
        dialogs_.saveFile(parent, {texts_.saveTitle, start, texts_.filter, texts_.extension});
    if (chosen.isEmpty()) return false;
    // The settings' folder moves as soon as a file is chosen, even if the write then fails.
    lastFolder_ = FolderOfFile(chosen);
    return file_.writeTo(chosen, sink_);
}

bool FileFlow::confirmDiscard(QWidget* parent) {
    if (!file_.modified()) return true;
    const MsgButton answer =
        sink_.confirm(tr("The contents of %1 have changed.\r\rSave changes?").arg(shownPath()),
                      {MsgButton::Yes, MsgButton::No, MsgButton::Cancel}, MsgButton::Yes);
    if (answer == MsgButton::Yes) {
        save(parent);
        // Success is judged by whether the contents now count as saved, so a cancelled Save as or
        // a failed write keeps the contents.
        return !file_.modified();
    }
    return answer == MsgButton::No;
}

}  // namespace dw
