/*
 * Gives each banner position one fixed object, whose address is used for comparing and whose text
 * is what the plug-in receives.
 */
#pragma once

#include <string>

namespace game {

/// Where a banner goes. There are only the nine constants, and they are compared by identity.
class MaxAdViewPosition {
public:
    // Only declared here, because a class cannot hold complete objects of itself before its
    // closing brace.
    static const MaxAdViewPosition TOP_LEFT, TOP_CENTER, TOP_RIGHT;
    static const MaxAdViewPosition CENTER_LEFT, CENTERED, CENTER_RIGHT;
    static const MaxAdViewPosition BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT;

    // A copy would have an address of its own and so equal none of the constants.
    MaxAdViewPosition(const MaxAdViewPosition&) = delete;
    MaxAdViewPosition& operator=(const MaxAdViewPosition&) = delete;

    std::string getPosition() const { return position; }
    bool operator==(const MaxAdViewPosition& other) const { return this == &other; }

private:
    constexpr explicit MaxAdViewPosition(const char* name) : position(name) {}

    const char* position;
};

// `inline` lets many sources include this header while each constant stays a single object, which
// the comparison by address relies on.
inline const MaxAdViewPosition MaxAdViewPosition::TOP_LEFT{"top_left"};
inline const MaxAdViewPosition MaxAdViewPosition::TOP_CENTER{"top_center"};
inline const MaxAdViewPosition MaxAdViewPosition::TOP_RIGHT{"top_right"};
inline const MaxAdViewPosition MaxAdViewPosition::CENTER_LEFT{"center_left"};
inline const MaxAdViewPosition MaxAdViewPosition::CENTERED{"centered"};
inline const MaxAdViewPosition MaxAdViewPosition::CENTER_RIGHT{"center_right"};
inline const MaxAdViewPosition MaxAdViewPosition::BOTTOM_LEFT{"bottom_left"};
inline const MaxAdViewPosition MaxAdViewPosition::BOTTOM_CENTER{"bottom_center"};
inline const MaxAdViewPosition MaxAdViewPosition::BOTTOM_RIGHT{"bottom_right"};

}  // namespace game
