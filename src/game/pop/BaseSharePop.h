#pragma once

#include <string>

#include "game/pop/BasePop.h"
#include "runtime/draw/Picture.h"

namespace game {

/// A popup whose share button hands a text and a picture to the system's share sheet, and stays open.
class BaseSharePop : public BasePop {
public:
    /// True while the popup is open.
    bool _loop();
    /// The picture to share, as it is now.
    virtual rt::PicturePtr getShareBitmapData() const = 0;

    std::string shareStr;  ///< The text to share.

protected:
    enum Button { CLOSE = 1, SHARE, FIRST_OWN_BUTTON };

    /// `controls` is the path of the clip that holds `_shareBtn` and `_closeBtn`.
    explicit BaseSharePop(std::string_view symbol, const std::string& controls = "_dialogMC");

    virtual void onButton(int code);
    /// Sets the share text, which carries the store links.
    void setShareLine(const std::string& line);
    /// The same, and writes the shorter preview, with the landing page's link, into that text field.
    void setShareLine(const std::string& line, std::string_view previewField);
    std::string selectedStageLine() const;

    /// The photo set is art that is never on screen, laid out around its origin to be shared as a picture.
    rt::Ref<rt::Clip> hidePhotoSet();
    static void updateHaikei(const rt::Clip& photoSet);
    /// A picture of 796 × 646.
    static rt::PicturePtr photograph(const rt::Clip& photoSet);

private:
    std::string shareUrl;
};

}  // namespace game
