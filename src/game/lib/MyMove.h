#pragma once

#include <string>

#include "runtime/Geometry.h"
#include "runtime/Ref.h"

namespace rt {
class DisplayObject;
}

namespace game {

class Main;

/// Moves one clip to an end point, a step for each `play_loop` of its owner. A new move replaces the old one.
class MyMove {
public:
    // Values of getMoveFlg.
    static constexpr int IDLE = 0;
    static constexpr int GLIDE = 1;
    static constexpr int BOUNCE = 2;

    MyMove();

    /// Glides in a straight line; each step leaves the share `speed` of the distance.
    void moveSet(rt::Ref<rt::DisplayObject> clip, double endPosX, double endPosY, double speed = 0.8);
    /// Falls along y, or along x when both ends are level, and bounces. Touch n plays the effect `se`_n.
    void moveSetGravity(rt::Ref<rt::DisplayObject> clip, double endPosX, double endPosY, std::string se);
    void play_loop();
    /// Puts the clip at its end point.
    void moveAllStop();
    /// Lets go of the clip where it is.
    void _remove();

    int getMoveFlg() const { return moveMoveFlg; }
    bool isMoveEnd() const { return moveMoveFlg == IDLE; }
    bool isMoving() const { return !isMoveEnd(); }

private:
    enum class Direction { Up = 1, Down, Left, Right };

    static constexpr double gravityValue = 2.5;
    static constexpr double bounceValue = 0.4;  ///< The share of the speed that a touch keeps.
    static constexpr double airResistanceValue = 0.99;
    static constexpr double FIRST_FALL_SPEED = 5;
    static constexpr int BOUNCE_MAX = 4;

    void begin(rt::Ref<rt::DisplayObject> clip, rt::Point end, int mode);
    void glide();
    void bounce();

    Main& main;
    rt::Ref<rt::DisplayObject> moveMC;
    int moveMoveFlg = IDLE;
    rt::Point moveStartPos;
    rt::Point moveEndPos;

    double moveMoveSpeed = 0.8;
    double moveDis = 0;  ///< What is left of moveDisMax.
    double moveDisMax = 0;

    Direction gravityMuki = Direction::Down;
    std::string seStrTag;
    double prePos = 0;                    ///< The moving coordinate.
    double zimenPos = 0;                  ///< Its end: the ground.
    double fallSpeed = FIRST_FALL_SPEED;  ///< Towards the ground.
    int bounceNum = 0;
};

}  // namespace game
