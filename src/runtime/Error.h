#pragma once

#include <stdexcept>

namespace rt {

/// The art is malformed or lacks what the code asks of it. The message names the file and place, or the
/// symbol and child.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
