#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>

#include "platform/graphics/FrameRenderer.h"
#include "playtest/Playthrough.h"

namespace playtest {

/// Watches random play for states that must not arise, and counts where it gets.
class Lookout {
public:
    explicit Lookout(Playthrough& playthrough) : playthrough_(playthrough) {}

    /// Looks after every tick, for as long as the handle is kept. What is wrong is thrown as a Failure.
    [[nodiscard]] rt::Subscription watch();
    /// Draws the screen, small, over the frame drawn before.
    void draw();
    void note(const std::string& sighting) { ++counts_[sighting]; }

    /// One line for each scene, stage, ending, popup and page, with how often it came up.
    void print(std::ostream& out) const;

private:
    void checkPause() const;
    std::set<std::string> inSight() const;

    Playthrough& playthrough_;
    platform::FrameRenderer renderer_;
    std::set<std::string> lastInSight_;
    std::map<std::string, long> counts_;
};

}  // namespace playtest
