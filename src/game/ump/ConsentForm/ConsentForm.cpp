/*
 * Showing the form is passed on to the bridge's one instance.
 */
#include "game/ump/ConsentForm/ConsentForm.h"

#include "game/ump/UMP.h"

namespace game::ump {

void ConsentForm::show() const {
    UMP::service()._show();
}

}  // namespace game::ump
