/*
 * Answers each dialog from the front of its queue and logs the file and folder requests in asked;
 * colour requests are not logged.
 */
#include "ScriptedDialogs.h"

namespace dw {

namespace {
// An empty queue returns `none`, which the callers choose as the cancelled answer.
template <typename T>
T Take(std::deque<T>& queue, T none) {
    if (queue.empty()) return none;
    T answer = queue.front();
    queue.pop_front();
    return answer;
}
}  // namespace

QString ScriptedDialogs::openFile(QWidget*, const FileDialogRequest& request) {
    asked.push_back(request);
    return Take(files, QString());
}

QString ScriptedDialogs::saveFile(QWidget*, const FileDialogRequest& request) {
    asked.push_back(request);
    return Take(files, QString());
}

QString ScriptedDialogs::folder(QWidget*, const QString& title, const QString& start) {
    // Folder requests go into the same log as file requests, with the fields they lack left empty.
    asked.push_back({title, start, {}, {}});
    return Take(folders, QString());
}

std::optional<QColor> ScriptedDialogs::color(QWidget*, const QColor&) {
    return Take(colors, std::optional<QColor>());
}

}  // namespace dw
