/*
 * Runs the save transfer popup: one clip whose panels are swapped as the player sends, cancels or
 * receives a save. show() creates the popup in Main on first use, and open() picks the first panel
 * from the store. Button presses start requests on main.so, whose answers come back to send_res(),
 * cancelled() and send_get_res(), which choose the next panel. The TRANSFER_PENDING flag in the
 * store is what brings a sending device back to its codes after the popup is closed, so it changes
 * together with the panels.
 */
#include "game/system/Screens/DataIkouPop.h"

#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "game/system/Input/MyClickManager.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/SaveData/SaveTransfer.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"
#include "runtime/host/System.h"

#include <array>
#include <cmath>

namespace game {
namespace {

constexpr std::string_view CONNECTING = "tushinchu";
constexpr std::string_view TOP = "top_in";
constexpr std::string_view SEND = "sousin_in";
constexpr std::string_view PENDING = "sousin2_in";
constexpr std::string_view RECEIVE = "jusin_in";
constexpr std::string_view IMPORTED = "jusin2_in";
// showPanel() hides only what is listed here, so a panel left out would stay visible under the
// others. CONNECTING is absent because it lies over the current panel instead of replacing it.
constexpr std::array PANELS{TOP, SEND, PENDING, RECEIVE, IMPORTED};

constexpr std::string_view SAVEKEY_INPUT = "jusin_in.input_mc.savekey_txt";
constexpr std::string_view RAND_ID_INPUT = "jusin_in.input_mc.rand_id_txt";
/// The "copied" label hides on its first frame.
constexpr int COPIED_LABEL_START = 2;

// The result is dereferenced unchecked, so the path must name a text field that exists in the
// clip.
rt::TextField& field(const rt::Clip& clip, std::string_view path) {
    return *clip.child<rt::TextField>(path);
}

}  // namespace

void DataIkouPop::show() {
    Main& main = *Main::getInstance();
    if (!main.dataIkouPop) main.dataIkouPop = rt::make<DataIkouPop>(main);
    main.dataIkouPop->open();
}

// Static, so the button table can use it as a plain function. The isShown() test also guards the
// dereferences below it, which makes a call without a popup, or a second call, do nothing.
void DataIkouPop::close() {
    if (!isShown()) return;
    DataIkouPop& pop = *Main::getInstance()->dataIkouPop;
    pop.mc->removeFromParent();
    pop.shown = false;
    // Pairs with registerButtons(): open() registers again once the clip has no parent, so
    // listeners kept here would fire twice per press.
    pop.main.myClickManager->removeEventListenerAll(*pop.mc);
}

bool DataIkouPop::isShown() {
    const Main* main = Main::getInstance();
    return main && main->dataIkouPop && main->dataIkouPop->shown;
}

DataIkouPop::DataIkouPop(Main& main) : BaseClipClass("DataIkouPop"), main(main) {
    // Panels are laid out on the display, which on a tall screen begins above the stage.
    mc->setPosition((Main::stageWidth - main.displayWidth) / 2, (Main::stageHeight - main.displayHeight) / 2);
    // Children are placed in display coordinates, as the clip's origin is the display's top left
    // corner. With a stage height of 960 and a display height of 1136 the clip sits at y = -88,
    // and half the display height is the middle of the screen.
    mc->child(CONNECTING)->setPosition(main.displayWidth / 2, main.displayHeight / 2);
    setShown("embeddedFonts", false);
    field(*mc, SAVEKEY_INPUT).setEditable(true);
    field(*mc, RAND_ID_INPUT).setEditable(true);
    // Stays only if an import is over already; otherwise opening picks the panel.
    showPanel(IMPORTED);
}

// The order matters: close() finds the popup through main.dataIkouPop, so that reference goes
// last. Dropping it may destroy this object, so no member may be touched afterwards.
void DataIkouPop::dispose() {
    close();
    lifetime.revoke();
    main.dataIkouPop.reset();
}

void DataIkouPop::open() {
    // Must be tested before addChild() gives the clip a parent. Calling show() on an open popup
    // therefore adds no second set of listeners.
    if (!mc->parent()) registerButtons();
    shown = true;
    main.addChild(mc);
    // Leaves the current panel as it is, which on a new popup is the IMPORTED one set by the
    // constructor. That panel has no button in registerButtons().
    if (main.so->torikomiSaikidou) return;
    if (main.so->data.get(SaveKeys::TRANSFER_PENDING).asInt() == 1) {
        showPending(stored(SaveKeys::TRANSFER_SAVEKEY), stored(SaveKeys::TRANSFER_RAND_ID));
    } else {
        showPanel(TOP);
    }
}

void DataIkouPop::registerButtons() {
    const auto paste = [this](std::string_view input) {
        field(*mc, input).setText(rt::host().system.clipboard());
    };
    const std::pair<std::string_view, std::function<void()>> buttons[] = {
        {"top_in.closeBtn", close},
        {"top_in.okuruBtn", [this] { showSend(); }},
        {"top_in.torikomuBtn", [this] { showReceive(); }},
        {"sousin_in.closeBtn", close},
        {"sousin_in.sendBtn", [this] { send(); }},
        {"sousin2_in.send_ok_mc.copyBtn",
         [this] { copy(SaveKeys::TRANSFER_SAVEKEY, "sousin2_in.send_ok_mc.copyMC"); }},
        {"sousin2_in.send_ok_mc.copyBtn2",
         [this] { copy(SaveKeys::TRANSFER_RAND_ID, "sousin2_in.send_ok_mc.copyMC2"); }},
        {"sousin2_in.canBtn", [this] { cancel(); }},
        {"sousin2_in.contactButton", SysUtil::openContact},
        {"jusin_in.closeBtn", close},
        {"jusin_in.input_mc.haritukeBtn", [paste] { paste(SAVEKEY_INPUT); }},
        {"jusin_in.input_mc.haritukeBtn2", [paste] { paste(RAND_ID_INPUT); }},
        {"jusin_in.jusinBtn", [this] { receive(); }},
    };
    for (const auto& button : buttons) {
        // The table is local to this method, so each listener captures its own copy of the action.
        // The guard ties it to lifetime, which dispose() revokes.
        main.myClickManager->addEventListener(
            *mc->child(button.first), lifetime.guard([action = button.second](const auto&) { action(); }));
    }
}

// Panels

void DataIkouPop::showPanel(std::string_view name) {
    for (const std::string_view panel : PANELS) setShown(panel, panel == name);
    setShown(CONNECTING, false);

    rt::Clip& panel = *mc->child(name);
    const rt::Rect bounds = panel.localBounds();
    // Subtracting the bounds' origin centres the artwork wherever its registration point is. For a
    // display width of 640 and bounds with x = -100 and width 200, x becomes 220 + 100 = 320, and
    // the left edge lands on 220.
    panel.setPosition(std::trunc((main.displayWidth - bounds.width) / 2) - bounds.x,
                      std::trunc((main.displayHeight - bounds.height) / 2) - bounds.y);
}

void DataIkouPop::showPending(const std::string& savekey, const std::string& rand_id) {
    logInfo("showPending() @ A transfer is pending.");
    showPanel(PENDING);
    field(*mc, "sousin2_in.send_ok_mc.savekey_txt").setText(savekey);
    field(*mc, "sousin2_in.send_ok_mc.rand_id_txt").setText(rand_id);
    setShown("sousin2_in.ng_mc", false);
}

void DataIkouPop::showSend() {
    showPanel(SEND);
    setShown("sousin_in.ng_mc", false);
}

void DataIkouPop::showReceive() {
    showPanel(RECEIVE);
    setShown("jusin_in.ng_mc", false);
    markInput(true, true);
    field(*mc, SAVEKEY_INPUT).setText("");
    field(*mc, RAND_ID_INPUT).setText("");
}

void DataIkouPop::setShown(std::string_view path, bool visible) {
    mc->child<rt::DisplayObject>(path)->setVisible(visible);
}

std::string DataIkouPop::stored(std::string_view key) const {
    return main.so->data.get(key).asString();
}

// Sending

void DataIkouPop::copy(std::string_view key, std::string_view copiedLabel) {
    rt::host().system.setClipboard(stored(key));
    // Jumping to a fixed frame restarts the label on each press, even while it is still playing.
    mc->child(copiedLabel)->gotoAndPlay(COPIED_LABEL_START);
}

void DataIkouPop::send() {
    logInfo("send() @ Sending the save.");
    setShown(CONNECTING, true);
    setShown("sousin_in.ng_mc", false);
    // The store empties the code and flushes.
    main.so->data[SaveKeys::TRANSFER_PENDING] = 0;
    main.so->sendSaveData(lifetime.guard(std::bind_front(&DataIkouPop::send_res, this)));
}

void DataIkouPop::send_res(bool ok, const std::string& savekey, const std::string& rand_id) {
    logInfo(ok ? "send_res() @ The save was sent." : "send_res() @ Sending failed.");
    setShown(CONNECTING, false);
    if (!ok) return setShown("sousin_in.ng_mc", true);
    showPending(savekey, rand_id);
    // Set only after a successful send, and flushed so that the pending panel also returns after a
    // restart. The codes are not written here, though copy() and cancel() read them from the store
    // and not from the text fields.
    main.so->data[SaveKeys::TRANSFER_PENDING] = 1;
    main.so->flush();
}

void DataIkouPop::cancel() {
    logInfo("cancel() @ Cancelling the transfer.");
    setShown(CONNECTING, true);
    main.so->sendSaveCan(stored(SaveKeys::TRANSFER_SAVEKEY), stored(SaveKeys::TRANSFER_RAND_ID),
                         lifetime.guard([this](bool ok) { cancelled(ok); }));
}

void DataIkouPop::cancelled(bool ok) {
    setShown(CONNECTING, false);
    // A refused or failed cancel changes nothing in the store, so the popup stays on the pending
    // panel and the player can try again.
    if (!ok) return setShown("sousin2_in.ng_mc", true);
    main.so->data[SaveKeys::TRANSFER_PENDING] = 0;
    main.so->data[SaveKeys::TRANSFER_SAVEKEY] = "";
    main.so->flush();
    showSend();
}

// Receiving

void DataIkouPop::receive() {
    const std::string& savekey = field(*mc, SAVEKEY_INPUT).text();
    const std::string& rand_id = field(*mc, RAND_ID_INPUT).text();
    // Emptiness is judged on the raw text first. With a savekey but no rand_id, only ng_mc3
    // appears and no request is made.
    if (!markInput(!savekey.empty(), !rand_id.empty())) return;
    // Trimming drops blanks picked up when pasting. The second check then judges the trimmed
    // codes, which are also the ones sent, and sets both marks afresh.
    const TransferCode code{corvale::Str::trim(savekey), corvale::Str::trim(rand_id)};
    if (!markInput(code.hasWholeSavekey(), code.hasWholeRandId())) return;

    setShown("jusin_in.ng_mc", false);
    setShown(CONNECTING, true);
    main.so->getSaveData(code.savekey, code.rand_id, lifetime.guard([this](bool ok) { send_get_res(ok); }));
}

/// Marks the fields that do not fit; true when both do.
bool DataIkouPop::markInput(bool savekeyFits, bool randIdFits) {
    setShown("jusin_in.ng_mc2", !savekeyFits);
    setShown("jusin_in.ng_mc3", !randIdFits);
    return savekeyFits && randIdFits;
}

void DataIkouPop::send_get_res(bool ok) {
    setShown(CONNECTING, false);
    // On failure the receive panel stays with its input, so a code can be corrected without typing
    // both again.
    ok ? showPanel(IMPORTED) : setShown("jusin_in.ng_mc", true);
}

}  // namespace game
