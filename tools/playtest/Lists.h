#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/Signal.h"
#include "runtime/draw/DisplayList.h"

namespace playtest {

class Playthrough;
class ContentHashes;

/// A hash of what a display list shows: its ops, and the content of their drawings and pictures, so that two
/// builds that record the same lists give the same hashes.
std::uint64_t hashOf(const rt::DisplayList& list);

/// Writes a line for every tick of the playthroughs it follows: the case, the tick and the hash of the list
/// that the tick records.
class ListLog {
public:
    explicit ListLog(std::ostream& out);
    ~ListLog();

    void follow(Playthrough& playthrough, std::string caseName);

private:
    std::ostream& out_;
    std::unique_ptr<ContentHashes> hashes_;
    rt::Subscription ticked_;
};

}  // namespace playtest
