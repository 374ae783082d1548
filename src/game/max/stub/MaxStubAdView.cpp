/*
 * Sizes a dummy ad and passes its size and ad unit to the artwork as text parameters, for the MRec
 * and for the banner built on it.
 */
#include "game/max/stub/MaxStubAdView.h"

#include "corvale/utility/Str.h"

namespace game {

namespace {

constexpr int MREC_WIDTH = 300;
constexpr int MREC_HEIGHT = 250;

}  // namespace

MaxStubAdView::MaxStubAdView(const std::string& adUnitId, double adScale)
    : MaxStubAdView("MaxStubAdView", MREC_WIDTH, MREC_HEIGHT, adUnitId, adScale) {}

MaxStubAdView::MaxStubAdView(std::string_view symbol, int width, int height, const std::string& adUnitId,
                             double adScale)
    : Clip(symbol),
      _adScale(adScale),
      _adWidth(static_cast<int>(width * adScale)),
      _adHeight(static_cast<int>(height * adScale)) {
    // The name keeps the unscaled size, "Max_300x250" for the MRec, while the parameters get 600
    // and 500 at a scale of 2.
    setName(corvale::Str::format("Max_{0}x{1}", width, height));
    setParam("w", std::to_string(_adWidth));
    setParam("h", std::to_string(_adHeight));
    setParam("unit", adUnitId);
}

}  // namespace game
