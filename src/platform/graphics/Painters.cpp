/*
 * Chooses how many threads paint a frame and spreads a callback over Qt's global pool. The count
 * comes from the process's CPU affinity unless one was pinned. A run queues numbered tasks that
 * share one heap record of mutex, counters and first exception; the caller sleeps on it until the
 * work is done, then closes it to tasks still queued.
 */
#include "platform/graphics/Painters.h"

#include <sched.h>

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace platform::painters {

namespace {

std::atomic<int> pinned{0};

int coresOfTheProcess() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

}  // namespace

int count() {
    // A pinned count is returned as it is, even above `kMost`; the relaxed order is enough, as no
    // other data hangs on this number.
    if (const int count = pinned.load(std::memory_order_relaxed); count > 0) return count;
    static const int cores = coresOfTheProcess();
    return std::min(cores, kMost);
}

void pin(int count) {
    pinned.store(std::max(count, 0), std::memory_order_relaxed);
}

void run(int threads, const std::function<void(int)>& work) {
    threads = std::max(threads, 1);
    QThreadPool* pool = QThreadPool::globalInstance();
    // A pool thread that waited for other tasks of its pool could hold the very thread they need,
    // so the calls are made here in turn.
    if (!pool || pool->contains(QThread::currentThread())) {
        for (int thread = 0; thread < threads; ++thread) work(thread);
        return;
    }
    if (pool->maxThreadCount() < threads) pool->setMaxThreadCount(threads);
    // A thread that starts once the others have done all the work does nothing: the caller waits for none
    // that has not started, such as one whose core is busy with another program, or one queued behind other
    // work of the pool.
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        const std::function<void(int)>* work;
        int running = 0, finished = 0;
        bool isClosed = false;
        std::exception_ptr failure;
    };
    const auto shared = std::make_shared<Shared>();
    // `work` belongs to the caller, so a task may follow this pointer only after it has counted
    // itself as running, which keeps the caller waiting.
    shared->work = &work;
    for (int thread = 0; thread < threads; ++thread) {
        pool->start([shared, thread] {
            {
                const std::scoped_lock lock(shared->mutex);
                if (shared->isClosed) return;
                ++shared->running;
            }
            std::exception_ptr failure;
            try {
                (*shared->work)(thread);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::scoped_lock lock(shared->mutex);
            if (failure && !shared->failure) shared->failure = failure;
            --shared->running;
            ++shared->finished;
            shared->done.notify_one();
        });
    }
    std::unique_lock lock(shared->mutex);
    shared->done.wait(lock, [&] { return shared->finished > 0 && shared->running == 0; });
    shared->isClosed = true;
    if (shared->failure) std::rethrow_exception(shared->failure);
}

}  // namespace platform::painters
