/*
 * Runs the work on a thread of its own and spins a local event loop until the thread's finished
 * signal quits it, so the windows keep repainting, while a busy dialog with no cancel button
 * appears only after 400 ms.
 */
#include "ui/common/BackgroundWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

namespace dw {

bool RunInBackground(QWidget* parent, const QString& label, const std::function<bool()>& work) {
    bool result = false;
    std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QProgressDialog progress(label, QString(), 0, 0, parent);
    progress.setObjectName(QStringLiteral("BusyProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(400);
    progress.setCancelButton(nullptr);
    progress.setValue(0);
    thread->start();
    // Work that has already finished needs no loop.
    if (!thread->isFinished()) loop.exec();
    thread->wait();
    return result;
}

}  // namespace dw
