#include "bench/Meters.h"

#include <unistd.h>

#include <QString>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace bench {

double processMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double residentMb() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void printFigure(const std::string& figure, const std::string& measured, const std::string& target,
                 bool isMet) {
    std::printf("%-4s %-36s %-48s target: %s\n", isMet ? "ok" : "MISS", figure.c_str(), measured.c_str(),
                target.c_str());
    std::fflush(stdout);
}

std::string fixed(double number, int decimals) {
    return QString::number(number, 'f', decimals).toStdString();
}

}  // namespace bench
