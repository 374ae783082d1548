/*
 * Drives the transfer popup by tapping its buttons, against a local TLS server that plays the app
 * server. The sender gets a savekey and a rand_id and uploads its save; the receiver enters both
 * codes, downloads the file, has it checked and reports completion, and the imported save is in
 * use after a restart. The server records the last form of each script, and save_get hands out
 * whatever save_json last received. Tests steer it with misbehave() and hold(), and a mutex guards
 * the state that they share with its handler.
 */
#include "SaveFixture.h"
#include "corvale/utility/ApiUtil.h"
#include "corvale/utility/Base64.h"
#include "corvale/utility/Str.h"
#include "game/system/Screens/DataIkouPop.h"
#include "platform/net/QtHttp.h"
#include "runtime/display/TextField.h"
#include "support/EventLoop.h"
#include "support/LoopbackServer.h"

#include <mutex>

namespace game {
namespace {

using corvale::Base64;
using Form = std::map<std::string, std::string>;

// The reply of each script but save_get, unless overridden. receive() enters these two codes by
// default, and foreignSave() stores the first of them in its file.
constexpr const char* ISSUED = "res_stat=ok&savekey=ABCD1234&rand_id=wxyz";

/// The transfer's side of the app server, over real TLS. It gives back the file that it holds.
class TransferServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
    };

    TransferServer() {
        // With a content reader, because cpp-httplib limits the forms that it parses itself to 8 KB.
        server->Post("/ikou_ver2/(.*)\\.php", [this](const httplib::Request& request,
                                                     httplib::Response& response,
                                                     const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* bytes, std::size_t count) { return !body.append(bytes, count).empty(); });
            // The matched part of the path is the script's name, so "/ikou_ver2/save_get.php" is
            // recorded and overridden as "save_get".
            const Reply reply = answer(request.matches[1], corvale::ApiUtil::dictionaryFromQueryString(body));
            response.status = reply.status;
            response.set_content(reply.body, "text/plain");
        });
    }

    // Base64 may contain + and =, which have a meaning of their own in a query string, so the text
    // is URL-encoded before it joins the reply.
    static Reply offering(const std::string& base64) {
        return {ISSUED + ("&jsonStr=" + corvale::Str::urlEncode(base64))};
    }
    /// Replaces the reply of one script, and puts those of the others back.
    void misbehave(const std::string& script, Reply reply) {
        const std::lock_guard lock(mutex);
        overrides = {{script, std::move(reply)}};
    }
    // Leaves a single override under the empty name, which none of the scripts has, so they all
    // answer normally again. Recorded forms stay.
    void behave() { misbehave("", {}); }
    /// Empty until the script has been called.
    Form lastForm(const std::string& script) {
        // The form is copied while the lock is held, so the caller can read it while the handler
        // goes on recording.
        const std::lock_guard lock(mutex);
        return forms[script];
    }
    // Records the file as if a sender had uploaded it, so that the next save_get offers it.
    void hold(const std::string& file) { answer("save_json", {{"jsonStr", Base64::encode(file)}}); }

    // The options point to this object's client, so the server must outlive the host that uses
    // them.
    platform::HeadlessOptions hostOptions() {
        platform::HeadlessOptions options{.http = &client};
        options.settings.set("domain", server.host());
        return options;
    }

private:
    Reply answer(const std::string& script, Form form) {
        const std::lock_guard lock(mutex);
        // Recorded before overrides are looked at, so a test also sees the form of a call that was
        // refused.
        forms[script] = std::move(form);
        if (overrides.contains(script)) return overrides[script];
        return script == "save_get" ? offering(forms["save_json"]["jsonStr"]) : Reply{ISSUED};
    }

    // Members are destroyed from the last to the first: the client and the server go before the
    // certificate, the maps and the mutex that the handler uses.
    std::mutex mutex;
    std::map<std::string, Form> forms;
    std::map<std::string, Reply> overrides;
    support::ThrowAwayCertificate certificate;
    support::LoopbackServer server{certificate};
    platform::QtHttp client{certificate.pem()};
};

struct WithServer {
    TransferServer server;
};

// WithServer comes first among the bases because the constructor takes the host's options from the
// server; it is also destroyed after the game.
class Transfer : protected WithServer, public SaveFixture {
protected:
    Transfer() : SaveFixture(server.hostOptions()) { openPopup(); }

    // The scene change has to be over first, as the popup is laid over a scene that is in place.
    void openPopup() {
        finishSceneChange();
        DataIkouPop::show();
    }
    rt::Ref<rt::DisplayObject> part(std::string_view path) {
        const auto popup = onScreen("DataIkouPopMc");
        if (!popup) throw std::runtime_error("the transfer popup is not on the screen");
        return popup->child<rt::DisplayObject>(path);
    }
    bool shows(std::string_view path) { return part(path)->isShown(); }
    rt::TextField& field(std::string_view path) { return dynamic_cast<rt::TextField&>(*part(path)); }

    /// Taps the button and waits for the server, letting only immediate timers fire, so nothing times out.
    void press(std::string_view path) {
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(shows(path)) << path;
        tap(*part(path));
        ASSERT_TRUE(support::runEventsUntil([this] {
            // A timer due in the next millisecond counts as immediate. At 5000 ms one set for 5001
            // fires, while a timeout set for 35000 stays put however long the server really takes.
            if (host.player().nextTimerMs() == host.clock.elapsedMs() + 1) host.wait(1);
            // The popup is asked for first, because shows() throws once it has closed.
            return !DataIkouPop::isShown() || !shows("tushinchu");
        }));
    }

    // Works from the top page and also from the receiving page, where a failed attempt leaves the
    // popup, so tests can call it repeatedly.
    void receive(const std::string& savekey = "ABCD1234", const std::string& rand_id = "wxyz") {
        if (shows("top_in")) press("top_in.torikomuBtn");
        // The codes go in through the clipboard and the two paste buttons, one after the other.
        host.system.clipboardText = savekey;
        press("jusin_in.input_mc.haritukeBtn");
        host.system.clipboardText = rand_id;
        press("jusin_in.input_mc.haritukeBtn2");
        press("jusin_in.jusinBtn");
    }

    /// A save that was sent under the issued code, after one more statement.
    std::string foreignSave(const std::string& change = "SELECT 1") {
        const std::string path = files.storagePath("foreign.db");
        // A file left by an earlier call would already have the table, and CREATE TABLE would
        // fail.
        files.remove(path);
        {
            // The scope ends the connection before the file is read as plain bytes.
            SqlConnection file(path, SqlConnection::Mode::Create);
            file.run("CREATE TABLE etc_data_k604 (key TEXT NOT NULL PRIMARY KEY, value TEXT, type TEXT)");
            file.run(
                "INSERT INTO etc_data_k604 VALUES ('savekey', 'ABCD1234', 'P'), ('owner', 'stranger', 'P')");
            file.run(change);
        }
        return files.read(path).value();
    }

    void expectFailedImportAndAWorkingSave(const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(shows("jusin_in.ng_mc"));
        EXPECT_FALSE(files.exists(files.live + "tmp"));
        EXPECT_TRUE(server.lastForm("save_comp").empty());
        // A new value must reach the file, which shows that the game's own store is open and
        // writable after the failed import.
        save("written after", what);
        // Asks for the stranger's key as well. One row means that only the new value is there; a
        // second would have come from the foreign file.
        store().selectAction("SELECT value FROM etc_data_k604 WHERE key IN ('owner', 'written after')");
        ASSERT_EQ(store().getResultLength(), 1);
        EXPECT_EQ(store().fetchRow()->get("value"), what);
    }
};

TEST_F(Transfer, CarriesTheSaveToAnotherDevice) {
    SKIP_WITHOUT_LOOPBACK();
    save("owner", "お嬢様");
    press("top_in.okuruBtn");
    press("sousin_in.sendBtn");
    EXPECT_EQ(server.lastForm("get_savekey")["qm_user_id"].size(), 16U);
    EXPECT_EQ(server.lastForm("save_json")["app_id"], std::to_string(main().appID));
    EXPECT_EQ(field("sousin2_in.send_ok_mc.savekey_txt").text(), "ABCD1234");

    // Without the live file and its backup the next start has no save, like a new device, while
    // the server still holds the upload.
    files.remove(files.live);
    files.remove(files.backup);
    restart();
    openPopup();
    ASSERT_FALSE(store().data.has("owner"));
    // Spaces and line breaks around a pasted code are ignored.
    receive(" ABCD1234 ", "wxyz\n");
    EXPECT_TRUE(shows("jusin2_in"));
    EXPECT_EQ(server.lastForm("save_check")["jsonStr"], server.lastForm("save_json")["jsonStr"]);
    // The completion report may arrive after the popup has already moved on, so it is waited for
    // separately.
    EXPECT_TRUE(
        support::runEventsUntil([this] { return server.lastForm("save_comp")["savekey"] == "ABCD1234"; }));

    // From the import until the restart, the running game still has the old data in memory. A
    // flush would write that over the imported save, so it has to be refused.
    store().data["owner"] = "the old run";
    EXPECT_FALSE(store().flush());
    goTo(SceneClass::TitleScene);
    EXPECT_TRUE(shows("jusin2_in"));

    restart();
    finishSceneChange();
    EXPECT_EQ(saved("owner"), "お嬢様");
    EXPECT_FALSE(DataIkouPop::isShown());
}

TEST_F(Transfer, TheSenderIsHeldUntilTheServerConfirmsACancel) {
    SKIP_WITHOUT_LOOPBACK();
    press("top_in.okuruBtn");
    press("sousin_in.sendBtn");
    // The pending transfer is saved, so the popup returns by itself after a restart, on the page
    // with the codes.
    restart();
    finishSceneChange();
    press("sousin2_in.send_ok_mc.copyBtn2");
    EXPECT_EQ(host.system.clipboardText, "wxyz");
    EXPECT_TRUE(shows("sousin2_in.send_ok_mc.copyMC2"));

    server.misbehave("save_can", {"res_stat=ng"});
    press("sousin2_in.canBtn");
    EXPECT_TRUE(shows("sousin2_in.ng_mc"));
    // A refused cancel keeps the transfer pending: the mark stays at 1 until the server agrees.
    EXPECT_EQ(saved("dataikou").asInt(), 1);

    server.behave();
    press("sousin2_in.canBtn");
    EXPECT_EQ(server.lastForm("save_can")["savekey"], "ABCD1234");
    EXPECT_TRUE(shows("sousin_in"));
    goTo(SceneClass::TitleScene);
    EXPECT_FALSE(DataIkouPop::isShown());
}

TEST_F(Transfer, AFailedSendLeavesNothingPending) {
    SKIP_WITHOUT_LOOPBACK();
    press("top_in.okuruBtn");
    const auto expectSendToFail = [this] {
        press("sousin_in.sendBtn");
        EXPECT_TRUE(shows("sousin_in.ng_mc"));
        EXPECT_EQ(saved("dataikou").asInt(), 0);
    };
    // The backup can then be neither found nor replaced, so the send has to stop before the
    // upload. This runs first because the save_json case below does record a form.
    files.broken = files.backup;
    expectSendToFail();
    EXPECT_TRUE(server.lastForm("save_json").empty()) << "a stale backup was uploaded";
    files.broken = "";

    // In turn: success without codes, a page that is no form and has broken percent signs, and a
    // good body under an error status.
    const std::pair<const char*, TransferServer::Reply> replies[] = {
        {"get_savekey", {"res_stat=ok"}},
        {"get_savekey", {"<html>%zz%"}},
        {"save_json", {ISSUED, 500}},
    };
    for (const auto& [script, reply] : replies) {
        server.misbehave(script, reply);
        expectSendToFail();
    }
}

TEST_F(Transfer, InputOfTheWrongLengthIsMarkedAndNotSent) {
    // The codes must have 8 and 4 characters. "あいうえ" passes as 4 although it takes 12 bytes in
    // UTF-8, so characters are counted. The last two rounds also show that a mark goes away once
    // its field is right.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"", "", true, true}, {"ABCD123", "あいうえ", true, false}, {"ABCD1234", "wxyz5", false, true}};
    for (const auto& [savekey, rand_id, codeMarked, idMarked] : cases) {
        receive(savekey, rand_id);
        EXPECT_EQ(shows("jusin_in.ng_mc2"), codeMarked) << savekey;
        EXPECT_EQ(shows("jusin_in.ng_mc3"), idMarked) << rand_id;
    }
    EXPECT_TRUE(server.lastForm("save_get").empty());
    press("jusin_in.closeBtn");
    EXPECT_FALSE(DataIkouPop::isShown());
}

TEST_F(Transfer, AHostileDownloadNeverTouchesTheSave) {
    SKIP_WITHOUT_LOOPBACK();
    const auto offering = [](const std::string& file) {
        return TransferServer::offering(Base64::encode(file));
    };
    // An acceptable file. The cases that offer a file each spoil it, or a variant of it, in one
    // respect, so the refusal has a single cause.
    const std::string sound = foreignSave();
    const std::pair<const char*, TransferServer::Reply> replies[] = {
        {"refused", {"res_stat=ng"}},
        {"server error", {offering(sound).body, 500}},
        {"no file", {ISSUED}},
        {"not Base64", TransferServer::offering(Base64::encode(sound) + "!*")},
        {"not a database", offering(std::string(8192, 'x'))},
        {"cut short", offering(sound.substr(0, sound.size() - 2))},
        {"no table", offering(foreignSave("ALTER TABLE etc_data_k604 RENAME TO other"))},
        {"another code", offering(foreignSave("UPDATE etc_data_k604 SET value = 'ZZZZ9999'"))},
        {"other columns", offering(foreignSave("ALTER TABLE etc_data_k604 ADD COLUMN extra"))},
        {"a view", offering(foreignSave("CREATE VIEW v AS SELECT 1"))},
        {"a trigger",
         offering(foreignSave("CREATE TRIGGER t AFTER INSERT ON etc_data_k604 BEGIN SELECT 1; END"))},
        {"write-ahead log", offering(foreignSave("PRAGMA journal_mode = WAL"))},
    };
    for (const auto& [what, reply] : replies) {
        server.misbehave("save_get", reply);
        receive();
        expectFailedImportAndAWorkingSave(what);
    }
    // Each of these downloads is turned down on the device, before the server is asked to check
    // it.
    EXPECT_TRUE(server.lastForm("save_check").empty());
}

TEST_F(Transfer, AnImportThatFailsLateCanBeTriedAgain) {
    SKIP_WITHOUT_LOOPBACK();
    server.hold(foreignSave());
    server.misbehave("save_check", {"res_stat=ng"});
    receive();
    expectFailedImportAndAWorkingSave("the server's check");
    // Only the override goes; the held file is still on offer for the next attempts.
    server.behave();

    // First the backup and then the live file cannot be replaced. Both failures come after the
    // server's check has passed, and the old save must survive each.
    for (const std::string& file : {files.backup, files.live}) {
        files.broken = file;
        receive();
        expectFailedImportAndAWorkingSave(file);
    }
    files.broken = "";
    receive();
    restart();
    EXPECT_EQ(saved("owner"), "stranger");
}

}  // namespace
}  // namespace game
