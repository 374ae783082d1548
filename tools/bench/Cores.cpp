#include "bench/Cores.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDir>
#include <QStringList>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {

namespace {

cpu_set_t setOf(const std::vector<int>& cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int core : cores) CPU_SET(core, &set);
    return set;
}

/// Streams through its own memory and works on what it reads, as a compiler does, more or less.
void keepBusy(int core, std::chrono::steady_clock::time_point until) {
    const cpu_set_t set = setOf({core});
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
    constexpr std::size_t kWords = (4 << 20) / sizeof(std::uint64_t);
    std::vector<std::uint64_t> memory(kWords, 1);
    std::uint64_t sum = 0;
    while (std::chrono::steady_clock::now() < until) {
        for (std::size_t i = 0; i < kWords; i += 8) {
            sum = sum * 6364136223846793005u + memory[i];
            memory[i] = sum >> 7;
        }
    }
    if (sum == 42) std::printf(" ");  // So that the work is not optimised away.
}

}  // namespace

std::vector<int> coresGiven() {
    static const std::vector<int> given = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        std::vector<int> cores;
        if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &set)) cores.push_back(core);
        }
        return cores;
    }();
    return given;
}

void runOn(const std::vector<int>& cores) {
    const cpu_set_t set = setOf(cores);
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (sched_setaffinity(thread.toInt(), sizeof set, &set) != 0)
            throw std::runtime_error("cannot run on the cores asked for");
    }
}

BusyLoad::BusyLoad(const std::string& program, const std::vector<int>& cores, int minutes) {
    if (cores.empty()) return;
    QStringList list;
    for (const int core : cores) list << QString::number(core);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QString::fromStdString(program),
                   {"--serve-busy", list.join(','), "--busy", QString::number(minutes)});
    if (!process_.waitForStarted()) throw std::runtime_error("the busy load did not start");
    // Until each of its threads is at work.
    process_.waitForReadyRead();
}

BusyLoad::~BusyLoad() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
}

void serveBusy(const std::string& cores, int minutes) {
    // It must not outlive the bench.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(minutes);
    std::vector<std::thread> threads;
    for (const QString& core : QString::fromStdString(cores).split(',', Qt::SkipEmptyParts))
        threads.emplace_back(keepBusy, core.toInt(), until);
    std::printf("busy\n");
    std::fflush(stdout);
    for (std::thread& thread : threads) thread.join();
}

}  // namespace bench
