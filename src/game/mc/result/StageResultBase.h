#pragma once

#include <initializer_list>

#include "runtime/display/Clip.h"

namespace game {

/// What the two ending cards of the result screen share.
class StageResultBase : public rt::Clip {
public:
    /// Both are shown as 9999 at most.
    void dispScore(int currentscore, int bestScore);
    /// Makes the picture the only content of the holder.
    void setIllustration(const rt::Ref<rt::Clip>& picture);
    void startTitleLogoAnim(std::string_view stageTag);
    void startShAnim();
    virtual bool isTitleAtRest() const = 0;
    virtual void btnVisible() = 0;
    virtual void soundLabelCheck() {}
    virtual void sinsaMode() {}
    virtual void _remove();

    rt::Ref<rt::Clip> titleMC;
    rt::Ref<rt::Clip> score;

protected:
    explicit StageResultBase(std::string_view symbol);

    void setTitle(rt::Ref<rt::Clip> clip);
    void setSh(rt::Ref<rt::Clip> clip);
    void setAdWaku(rt::Ref<rt::Clip> clip);
    void setEffect(rt::Ref<rt::Clip> clip);
    void setScore(rt::Ref<rt::Clip> clip);
    void popIn(std::initializer_list<const char*> buttonNames);

    rt::Ref<rt::Clip> shMC;  ///< Holds the ending's illustration.
    rt::Ref<rt::Clip> adWakuMC;
    rt::Ref<rt::Clip> effectMC;
};

}  // namespace game
