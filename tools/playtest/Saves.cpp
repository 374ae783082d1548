/*
 * Puts a save into a wanted state, by one of two ways. Finishing the tutorial and entering a stage
 * go through the running game's progress object and its own methods. The other changes to a game
 * go through editStore(), which writes to the stored data directly. Agreeing to the terms needs no
 * game, only the files.
 */
#include "playtest/Saves.h"

#include <functional>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/system/SaveData/BaseSharedObject.h"
#include "game/system/Scene/SceneController.h"
#include "playtest/Script.h"
#include "runtime/host/Files.h"

namespace playtest::saves {
namespace {

using game::Tables;

void editStore(game::Main& main, const std::function<void(game::SaveData&)>& edit) {
    // The progress is written out first, so that the edit lies on top of what has been reached so
    // far.
    main.pro->save();
    edit(main.so->data);
    if (!main.so->flush()) throw Failure("the save cannot be written");
}

// Stage numbers run from 1 up to and including getStageNum().
int stageNoOf(Tables& tables, const std::string& tag) {
    for (int stageNo = 1; stageNo <= tables.getStageNum(); ++stageNo) {
        if (tables.getStageTag(stageNo) == tag) return stageNo;
    }
    throw Failure("no stage has the tag " + tag);
}

}  // namespace

void agreeToTerms(rt::Files& files) {
    const std::string path = files.storagePath("295ff4d3dc7e71b95ce57b105274f0ec");
    const char* record =
        R"({"latestTermsVer":"202601.1","terms":{"agreedAt":1743476400000,"agreedVer":"202601.1"}})";
    if (!files.exists(path) && !files.write(path, record)) throw Failure("cannot write " + path);
}

void finishTutorial(game::Main& main) {
    game::Pro& pro = *main.pro;
    // The flag is set as long as the tutorial is still to be played.
    if (!pro.getTutorialFlg()) return;
    pro.setStageSelectNo(1);
    pro.tutorialEnd();
    pro.changeStageStat(1, Tables::STEP_CLEAR);
    pro.save();
}

void enterStage(game::Main& main, const std::string& tag) {
    game::Pro& pro = *main.pro;
    const int stageNo = stageNoOf(*main.tables, tag);
    pro.playMainBgm();
    pro.setRetryFlg(0);
    pro.GameStepFlg = 0;
    // The state has to be read before the next call, which may change it.
    if (pro.checkStageStat(stageNo) == Tables::STEP_NEW) pro.setNewStageFlg(1);
    pro.changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);  // Moves only a locked stage.
    pro.setStageSelectNo(stageNo);
    main.sceneController->toScene(game::SceneClass::GameScene);
}

void setStageStates(game::Main& main, int firstStageNo, int lastStageNo, int state) {
    // Both ends belong to the range, so 3 to 3 is one stage. It is checked before the store is
    // touched, so a bad range changes nothing.
    if (firstStageNo < 1 || firstStageNo > lastStageNo || lastStageNo > main.tables->getStageNum()) {
        throw Failure("there are no such stages");
    }
    editStore(main, [&](game::SaveData& data) {
        for (int stageNo = firstStageNo; stageNo <= lastStageNo; ++stageNo) {
            // The array goes by save number, which the tables give for a stage number.
            data["stageStatArr"][main.tables->getSaveNo(stageNo)] = state;
        }
    });
}

void holdStickers(game::Main& main, int count) {
    Tables& tables = *main.tables;
    if (count > tables.getStickerMax())
        throw Failure("there are only " + std::to_string(tables.getStickerMax()) + " stickers");
    editStore(main, [&](game::SaveData& data) {
        // Each sticker is written, not just the first ones, so that those held before are taken
        // away: a count of 2 locks sticker 3 and all after it, and 0 locks them all.
        for (int stickerNo = 1; stickerNo <= tables.getStickerMax(); ++stickerNo) {
            // The array is nested, first by the save number of the sticker's stage and then by the
            // sticker's local number.
            const int slot = tables.getSaveNo(tables.getStickerStageNo(stickerNo));
            data["stickerKaihoArr"][slot][main.pro->getStickerLocal(stickerNo)] =
                stickerNo <= count ? Tables::STICKER_STEP_KAIHO : Tables::STICKER_STEP_MIKAIHO;
        }
    });
}

void setValue(game::Main& main, const std::string& key, double value) {
    editStore(main, [&](game::SaveData& data) { data[key] = value; });
}

}  // namespace playtest::saves
