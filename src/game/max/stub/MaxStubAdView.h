#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace game {

/// The dummy MRec, and the base of the dummy banner. Its origin is its top left corner.
class MaxStubAdView : public rt::Clip {
public:
    MaxStubAdView(const std::string& adUnitId, double adScale);

    double adScale() const { return _adScale; }
    int adWidth() const { return _adWidth; }
    int adHeight() const { return _adHeight; }

protected:
    /// The size is the unscaled one.
    MaxStubAdView(std::string_view symbol, int width, int height, const std::string& adUnitId,
                  double adScale);

private:
    double _adScale;
    int _adWidth;
    int _adHeight;
};

}  // namespace game
