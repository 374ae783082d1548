/*
 * Moves the whole save file to and from the app server by a chain of requests, in which each reply
 * handler starts the next step. Sending gets a code, writes it into the save, backs the save up
 * and uploads the backup; receiving downloads into the temporary file, checks it, has the server
 * confirm it and puts it in place of the live file. Both chains end in one finishing method that
 * hands the outcome to the stored callback. A cancel shares its callback slot with a send.
 */
#include "game/system/SaveData/SaveTransfer.h"

#include "corvale/utility/Base64.h"
#include "corvale/utility/Utf8.h"
#include "game/Main.h"
#include "game/system/SaveData/OneSQL.h"
#include "game/system/SaveData/SaveFile.h"
#include "game/system/SaveData/SaveKeys.h"
#include "game/system/SysUtil.h"
#include "runtime/Player.h"
#include "runtime/host/Files.h"

#include <tuple>

namespace game {
namespace {

constexpr std::size_t SAVEKEY_LENGTH = 8;
constexpr std::size_t RAND_ID_LENGTH = 4;

MyHTTP::Fields fieldsOf(const TransferCode& code) {
    return {{"savekey", code.savekey}, {"rand_id", code.rand_id}};
}

/// Absent also for a code that the other device would not accept.
std::optional<TransferCode> codeIn(const MyHTTP::Result* reply) {
    if (!reply) return std::nullopt;
    TransferCode code{reply->get("savekey").asString(), reply->get("rand_id").asString()};
    if (!code.hasWholeSavekey() || !code.hasWholeRandId()) return std::nullopt;
    return code;
}

}  // namespace

bool TransferCode::hasWholeSavekey() const {
    return corvale::Utf8::length(savekey) == SAVEKEY_LENGTH;
}

bool TransferCode::hasWholeRandId() const {
    return corvale::Utf8::length(rand_id) == RAND_ID_LENGTH;
}

SaveTransfer::SaveTransfer(BaseSharedObject& store, OneSQL& oneSQL)
    : store(store), oneSQL(oneSQL), http(Main::getInstance()->domain) {}

/// A request that is refused leaves the running one to answer the callback that has just been replaced.
void SaveTransfer::post(const std::string& script, MyHTTP::Fields fields, ReplyHandler onReply) {
    fields.emplace_back("app_id", std::to_string(Main::getInstance()->appID));
    http._request("ikou_ver2/" + script, fields,
                  [onReply = std::move(onReply)](const MyHTTP::Result& result) {
                      // The request must have completed and the server must also have answered
                      // "ok"; a failure of either kind reaches the handler as null. The pointer
                      // refers to this call's argument, so a handler has to copy what it needs for
                      // later.
                      const bool ok =
                          result.get("as_stat").asInt() == MyHTTP::COMPLETE && result.get("res_stat") == "ok";
                      onReply(ok ? &result : nullptr);
                  });
}

void SaveTransfer::postFile(const std::string& script, const std::string& path, const TransferCode& code,
                            ReplyHandler onReply) {
    // The lambda runs after this method has returned, so the path, code and handler are captured
    // as copies. An unreadable file is reported like a refused request.
    fileRead = rt::player().after(0, [=, this] {
        const auto bytes = rt::host().files.read(path);
        if (!bytes) return onReply(nullptr);
        MyHTTP::Fields fields = fieldsOf(code);
        fields.emplace_back("jsonStr", corvale::Base64::encode(*bytes));
        post(script, std::move(fields), onReply);
    });
}

// Sending

void SaveTransfer::send(SendCallback callback) {
    onSent = std::move(callback);
    if (store.data.get(SaveKeys::LOCAL_USER_ID).asString().empty())
        store.data[SaveKeys::LOCAL_USER_ID] = SysUtil::makeUserId();
    // Empties the stored code before a new one is asked for, so a send that fails early leaves no
    // earlier code in the save. The flush in storeCode() also covers a user id made just above.
    storeCode({});
    post("get_savekey.php", {{"qm_user_id", store.data.get(SaveKeys::LOCAL_USER_ID).asString()}},
         [this](const auto* reply) {
             const auto code = codeIn(reply);
             code ? upload(*code) : finishSend(std::nullopt);
         });
}

void SaveTransfer::storeCode(const TransferCode& code) {
    store.data[SaveKeys::TRANSFER_SAVEKEY] = code.savekey;
    store.data[SaveKeys::TRANSFER_RAND_ID] = code.rand_id;
    store.flush();
}

void SaveTransfer::upload(const TransferCode& code) {
    // The receiver looks for the code inside the file.
    storeCode(code);
    // The backup has to follow storeCode(), because the backup is what gets uploaded and the
    // receiver's isImportable() compares the savekey.
    if (!oneSQL.forceBackup()) return finishSend(std::nullopt);
    postFile("save_json.php", oneSQL.dbFileBackup, code, [this, code](const auto* reply) {
        if (!reply) return finishSend(std::nullopt);
        // A reply without a whole code still counts as success, and the code that was uploaded is
        // then kept.
        const TransferCode confirmed = codeIn(reply).value_or(code);
        storeCode(confirmed);
        finishSend(confirmed);
    });
}

void SaveTransfer::cancel(const TransferCode& code, DoneCallback callback) {
    // Adapts the plain callback to the one finishSend() calls, dropping the two code strings.
    onSent = [callback = std::move(callback)](bool ok, const auto&, const auto&) { callback(ok); };
    post("save_can.php", fieldsOf(code),
         [this, code](const auto* reply) { finishSend(reply ? std::optional(code) : std::nullopt); });
}

void SaveTransfer::finishSend(const std::optional<TransferCode>& code) {
    const TransferCode told = code.value_or(TransferCode{});
    // The member is emptied before the call, so the callback may start another transfer without
    // its own callback being wiped afterwards, and a second finish calls nothing.
    if (const auto callback = std::exchange(onSent, nullptr))
        callback(code.has_value(), told.savekey, told.rand_id);
}

// Receiving

void SaveTransfer::receive(const TransferCode& code, DoneCallback callback) {
    onReceived = std::move(callback);
    post("save_get.php", fieldsOf(code), [this](const auto* reply) {
        const auto found = codeIn(reply);
        // A found code implies a reply that is not null, so the reply can be read here.
        found ? checkDownload(*found, reply->get("jsonStr").asString()) : finishReceive(false);
    });
}

void SaveTransfer::checkDownload(const TransferCode& code, const std::string& base64) {
    const auto bytes = corvale::Base64::decode(base64);
    // The order matters: the bytes must be on the disk before isImportable() can open them as a
    // database.
    if (!bytes || !rt::host().files.write(oneSQL.dbFileTmp, *bytes) ||
        !SaveFile::isImportable(oneSQL.dbFileTmp, oneSQL.saveTable, code.savekey)) {
        return finishReceive(false);
    }
    postFile("save_check.php", oneSQL.dbFileTmp, code, [this, code](const auto* reply) {
        const bool imported = reply && replaceLiveFile(code);
        // The handler ignores the answer to this notice: the import stands whether or not the
        // server hears of it.
        if (imported) post("save_comp.php", fieldsOf(code), [](const auto*) {});
        finishReceive(imported);
    });
}

bool SaveTransfer::replaceLiveFile(const TransferCode& code) {
    // The backup comes first because it is what the old save is restored from if the replacement
    // fails.
    if (!oneSQL.forceBackup()) return false;
    const rt::Files& files = rt::host().files;
    const auto size = files.size(oneSQL.dbFileTmp);
    // moveOver() allows no open connection on its target. The size was taken before, since the
    // temporary name is gone after a move. On success the connection stays closed; only the
    // failure path opens it again.
    oneSQL._close();
    if (SaveFile::moveOver(oneSQL.dbFileTmp, oneSQL.dbFile) && files.size(oneSQL.dbFile) == size &&
        SaveFile::isImportable(oneSQL.dbFile, oneSQL.saveTable, code.savekey)) {
        store.torikomiSaikidou = true;
        return true;
    }
    // If the old save cannot be put back over a bad file either, opening finds that out and says so.
    std::ignore = SaveFile::copyOver(oneSQL.dbFileBackup, oneSQL.dbFile, oneSQL.saveTable);
    oneSQL._open();
    return false;
}

void SaveTransfer::finishReceive(bool ok) {
    // Runs on success and failure alike, so no download is left over for the next attempt.
    rt::host().files.remove(oneSQL.dbFileTmp);
    if (const auto callback = std::exchange(onReceived, nullptr)) callback(ok);
}

}  // namespace game
