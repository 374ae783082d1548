#include "platform/graphics/Painters.h"

#include <sched.h>

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <latch>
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
    if (!pool || pool->contains(QThread::currentThread())) {
        for (int thread = 0; thread < threads; ++thread) work(thread);
        return;
    }
    if (pool->maxThreadCount() < threads) pool->setMaxThreadCount(threads);
    std::latch done(threads);
    std::mutex failing;
    std::exception_ptr failure;
    for (int thread = 0; thread < threads; ++thread) {
        pool->start([&, thread] {
            try {
                work(thread);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
            done.count_down();
        });
    }
    done.wait();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace platform::painters
