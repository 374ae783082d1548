/*
 * Runs painting as one task of Qt's global pool and blocks until it ends, or directly when already
 * on a pool thread, where waiting could deadlock.
 */
#include "platform/graphics/OneCore.h"

#include <QThreadPool>
#include <future>

namespace platform {

void paintOnOneCore(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool || pool->contains(QThread::currentThread())) return paint();
    const auto task = std::make_shared<std::packaged_task<void()>>(paint);
    std::future<void> done = task->get_future();
    pool->start([task] { (*task)(); });
    done.get();
}

}  // namespace platform
