/*
 * Steps a clip to its end point, either by shrinking the distance left or by a simulated fall with
 * rebounds along one axis. begin takes the clip and notes both ends, and each play_loop then runs
 * one step of the current mode. A finished move goes through moveAllStop, which sets the exact
 * end, lets go of the clip and returns the mode to IDLE.
 */
#include "game/lib/MyMove.h"

#include <cmath>

#include "game/Main.h"
#include "game/lib/SoundMaster.h"

namespace game {

MyMove::MyMove() : main(*Main::getInstance()) {}

void MyMove::begin(rt::Ref<rt::DisplayObject> clip, rt::Point end, int mode) {
    moveMC = std::move(clip);
    moveStartPos = {moveMC->x(), moveMC->y()};
    moveEndPos = end;
    moveMoveFlg = mode;
}

void MyMove::moveSet(rt::Ref<rt::DisplayObject> clip, double endPosX, double endPosY, double speed) {
    begin(std::move(clip), {endPosX, endPosY}, GLIDE);
    moveMoveSpeed = speed;
    moveDis = moveDisMax = std::hypot(endPosX - moveStartPos.x, endPosY - moveStartPos.y);
}

void MyMove::moveSetGravity(rt::Ref<rt::DisplayObject> clip, double endPosX, double endPosY, std::string se) {
    begin(std::move(clip), {endPosX, endPosY}, BOUNCE);
    if (moveStartPos.y != endPosY) {
        prePos = moveStartPos.y;
        zimenPos = endPosY;
        gravityMuki = prePos > zimenPos ? Direction::Up : Direction::Down;
    } else if (moveStartPos.x != endPosX) {
        prePos = moveStartPos.x;
        zimenPos = endPosX;
        gravityMuki = prePos > zimenPos ? Direction::Left : Direction::Right;
    } else {
        // With no distance on either axis there is nothing to fall along, so the move ends at once
        // and without a sound.
        return _remove();
    }
    seStrTag = std::move(se);
    fallSpeed = FIRST_FALL_SPEED;
    bounceNum = 0;
}

void MyMove::play_loop() {
    if (moveMoveFlg == GLIDE) glide();
    if (moveMoveFlg == BOUNCE) bounce();
}

void MyMove::glide() {
    moveDis *= moveMoveSpeed;
    // At 0.8 a distance of 100 shrinks to 80, then 64, and ends here on step 21. Checking before
    // the division also covers a move of zero length, which would divide 0 by 0.
    if (moveDis < 1) return moveAllStop();
    const double left = moveDis / moveDisMax;
    moveMC->setPosition(std::lerp(moveEndPos.x, moveStartPos.x, left),
                        std::lerp(moveEndPos.y, moveStartPos.y, left));
}

void MyMove::bounce() {
    const bool isVertical = gravityMuki == Direction::Up || gravityMuki == Direction::Down;
    const int sign = gravityMuki == Direction::Down || gravityMuki == Direction::Right ? 1 : -1;

    fallSpeed = fallSpeed * airResistanceValue + gravityValue;
    prePos += sign * fallSpeed;
    // A touch counts only while falling. At a speed of 10 it puts the clip on the ground and turns
    // the speed to -4, which is the rebound.
    if (fallSpeed > 0 && sign * (prePos - zimenPos) > 0) {
        prePos = zimenPos;
        fallSpeed *= -bounceValue;
        main.soundMaster->playSE(seStrTag + "_" + std::to_string(++bounceNum));
    }

    // Two touches in a row leave the coordinate unchanged, which means that the rebound was too
    // weak to lift off. A touch at speed 5 gives -2, and the next step is already falling again at
    // 0.52.
    const bool isAtRest = prePos == (isVertical ? moveMC->y() : moveMC->x());
    if (isAtRest || bounceNum >= BOUNCE_MAX) return moveAllStop();
    isVertical ? moveMC->setY(prePos) : moveMC->setX(prePos);
}

void MyMove::moveAllStop() {
    if (moveMC) moveMC->setPosition(moveEndPos.x, moveEndPos.y);
    _remove();
}

void MyMove::_remove() {
    moveMC = nullptr;
    moveMoveFlg = IDLE;
}

}  // namespace game
