#pragma once

#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/ServerAccess/MyHTTP.h"

namespace game {

class OneSQL;

/// What the server issues for an uploaded save, and the player carries to the other device.
struct TransferCode {
    std::string savekey;
    std::string rand_id;

    bool hasWholeSavekey() const;
    bool hasWholeRandId() const;
};

/// The save store's client for moving the whole save file to another device through the app server.
/// A received file replaces the live one only after every check; any failure leaves the store working.
class SaveTransfer {
public:
    using SendCallback = BaseSharedObject::SendCallback;
    using DoneCallback = BaseSharedObject::DoneCallback;

    SaveTransfer(BaseSharedObject& store, OneSQL& oneSQL);

    void send(SendCallback callback);
    void cancel(const TransferCode& code, DoneCallback callback);
    void receive(const TransferCode& code, DoneCallback callback);

private:
    /// Gets the reply when the server said "ok", and otherwise null.
    using ReplyHandler = std::function<void(const MyHTTP::Result* reply)>;

    void post(const std::string& script, MyHTTP::Fields fields, ReplyHandler onReply);
    /// Posts a whole file with the code, from the next turn of the event loop.
    void postFile(const std::string& script, const std::string& path, const TransferCode& code,
                  ReplyHandler onReply);

    void storeCode(const TransferCode& code);
    void upload(const TransferCode& code);
    void finishSend(const std::optional<TransferCode>& code);

    void checkDownload(const TransferCode& code, const std::string& base64);
    bool replaceLiveFile(const TransferCode& code);
    void finishReceive(bool ok);

    BaseSharedObject& store;
    OneSQL& oneSQL;
    MyHTTP http;
    /// Of the running send or cancel.
    SendCallback onSent;
    DoneCallback onReceived;
    rt::Subscription fileRead;
};

}  // namespace game
