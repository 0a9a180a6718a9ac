#include "platform/BesideEventLoop.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

void runBesideEventLoop(const std::function<void()>& work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    // finished comes from the worker, so it reaches the loop queued: it ends
    // the loop even when the work is done before the loop has started.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
}
