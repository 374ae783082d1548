#pragma once

#include "corvale/utility/Random.h"

#include <string_view>
#include <utility>

namespace corvale {

/// Copying and shuffling of lists.
class ArrayUtil {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    /// Plain data is held by value, so a copy is a deep copy.
    template <class Value>
    static Value clone(const Value& value) {
        return value;
    }

    /// Shuffles the list in place, or with `clone` leaves it alone. Returns the shuffled entries.
    template <class List>
    static List shuffle(List& list, bool clone = false) {
        if (clone) {
            List copy = list;
            return shuffle(copy);
        }
        for (auto i = list.size(); i-- > 1;) {
            std::swap(list[i], list[Random::rangeUint(0, static_cast<std::uint32_t>(i))]);
        }
        return list;
    }
};

}  // namespace corvale
