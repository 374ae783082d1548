#pragma once

#include <QProcess>
#include <memory>
#include <string>
#include <vector>

namespace bench {

/// The cores that the process may run on, as it started.
std::vector<int> coresGiven();
/// Has every thread of the process run on these cores alone, and those that it starts later too.
void runOn(const std::vector<int>& cores);

/// Keeps other cores busy, as builds and tests would: a process of its own, so that its time is not the
/// bench's, with a thread on each core that works through a few MB of memory. It touches no network. It
/// stops when this is destroyed, when the bench ends, or after `minutes`, whichever comes first.
class BusyLoad {
public:
    BusyLoad(const std::string& program, const std::vector<int>& cores, int minutes);
    ~BusyLoad();

private:
    QProcess process_;
};

/// The busy process: `cores` as a list such as "3,4,5".
void serveBusy(const std::string& cores, int minutes);

}  // namespace bench
