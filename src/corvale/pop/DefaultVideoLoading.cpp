/*
 * Hands the skin's background and cancel button to the base overlay and turns the button and panel
 * to the frame for the language.
 */
#include "corvale/pop/DefaultVideoLoading.h"

namespace corvale {

DefaultVideoLoading::DefaultVideoLoading(const std::string& lang)
    : BaseVideoLoading(Symbol{"DefaultVideoLoading"}, DEFAULT_X, DEFAULT_Y, lang) {
    const auto cancelButton = child("cancelButton");
    setBackground(child("bg"));
    setCancelButton(*cancelButton);
    cancelButton->gotoAndStop(Lang::frameFor(lang));
    child("popBase")->gotoAndStop(Lang::frameFor(lang));
}

}  // namespace corvale
