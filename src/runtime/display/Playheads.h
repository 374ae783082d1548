#pragma once

#include <vector>

namespace rt {

class Clip;

/// Every living clip, on the tree or not, in the order of building: a clip comes before the children it
/// places.
class Playheads {
public:
    void add(Clip& clip);
    void remove(Clip& clip);

    void advance();
    /// Runs the scripts of the frames just entered, and of the clips that those scripts build.
    void runScripts();

private:
    std::vector<Clip*> clips_;  ///< Null where a clip has gone since the last advance.
};

}  // namespace rt
