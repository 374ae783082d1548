#pragma once

#include "runtime/Geometry.h"
#include "runtime/Ref.h"

namespace rt {
class Container;
class Shape;
}  // namespace rt

namespace corvale {

/// How the fixed-size stage sits on the screen. Before setup() the getters warn and answer as if the screen
/// were the stage, with an empty safe area.
class DisplayInfo {
public:
    static constexpr double DEFAULT_ADJUST_LIMIT = 150;

    void setup(rt::Container& stage, double adjustTopLimit = DEFAULT_ADJUST_LIMIT,
               double adjustBottomLimit = DEFAULT_ADJUST_LIMIT);
    bool isInitialized() const { return _isInitialized; }

    /// In stage units.
    rt::Rect safeArea() const;
    /// How far content may reach above the stage; negative where the safe area begins inside it.
    double adjustTop() const;
    /// The same below the stage.
    double adjustBottom() const;
    /// Screen pixels per stage unit.
    double scale() const;
    /// The stage's origin, in screen pixels.
    double offsetX() const;
    double offsetY() const;

    /// Outlines everything shown in yellow, and the size of the safe area in fuchsia.
    void DEBUG_drawSafeArea();
    void DEBUG_reset();

private:
    /// Whether setup() has run; warns when it has not.
    bool setupCheck() const;

    bool _isInitialized = false;
    rt::Container* _stage = nullptr;
    rt::Rect _safeArea;
    rt::Ref<rt::Shape> _debugCanvas;
    double _scale = 1;
    double _limitTop = DEFAULT_ADJUST_LIMIT;
    double _limitBottom = DEFAULT_ADJUST_LIMIT;
    double _offsetX = 0;
    double _offsetY = 0;
};

}  // namespace corvale
