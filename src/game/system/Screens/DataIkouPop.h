#pragma once

#include "corvale/core/BaseClipClass.h"
#include "corvale/core/IFDisposable.h"

#include <string>
#include <string_view>

namespace game {

class Main;

/// The screens of the save transfer. A device that has sent its save is held on the pending panel until
/// the server confirms a cancel. There is one popup, kept by `Main`.
class DataIkouPop : public corvale::BaseClipClass, public corvale::IFDisposable {
public:
    /// Puts the popup above everything, on the pending panel or the top one.
    static void show();
    static void close();
    static bool isShown();

    explicit DataIkouPop(Main& main);

    /// The next `show` makes a new popup.
    void dispose() override;
    void send_res(bool ok, const std::string& savekey, const std::string& rand_id);

private:
    void open();
    void registerButtons();
    void showPanel(std::string_view name);
    void showPending(const std::string& savekey, const std::string& rand_id);
    void showSend();
    void showReceive();
    void setShown(std::string_view path, bool visible);
    std::string stored(std::string_view key) const;

    void copy(std::string_view key, std::string_view copiedLabel);
    void send();
    void cancel();
    void cancelled(bool ok);
    void receive();
    bool markInput(bool savekeyFits, bool randIdFits);
    void send_get_res(bool ok);

    Main& main;
    rt::Ref<rt::Clip> mc = rt::make<rt::Clip>("DataIkouPopMc");
    bool shown = false;
    rt::Lifetime lifetime;
};

}  // namespace game
