#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "ui/common/CommonDialogs.h"

namespace dw {

// Answers from prepared queues and records what was asked; an empty queue
// answers "cancelled". The common dialogs of the windows under test.
class ScriptedDialogs : public CommonDialogs {
  public:
    QString openFile(QWidget* parent, const FileDialogRequest& request) override;
    QString saveFile(QWidget* parent, const FileDialogRequest& request) override;
    QString folder(QWidget* parent, const QString& title, const QString& start) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    QStringList customColors() const override { return custom; }
    void setCustomColors(const QStringList& lines) override { custom = lines; }

    std::deque<QString> files;    // answers of openFile and saveFile
    std::deque<QString> folders;  // answers of folder
    std::deque<std::optional<QColor>> colors;
    std::vector<FileDialogRequest> asked;  // every file request, in order
    QStringList custom;
};

}  // namespace dw
