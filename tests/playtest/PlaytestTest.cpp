// The walkthroughs show that the commands pass when they should; these, that they fail when they should.
#include <gmock/gmock.h>

#include <QImage>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "platform/app/StorageLock.h"
#include "platform/system/TempDir.h"
#include "playtest/Interpreter.h"
#include "playtest/Lists.h"
#include "playtest/Playthrough.h"
#include "playtest/Runner.h"
#include "runtime/art/Library.h"

namespace playtest {
namespace {

using testing::HasSubstr;

// The name given here is the one that starts the messages, as in "t.play:2:".
std::vector<Case> parse(const std::string& text) {
    std::istringstream stream(text);
    return parseScript(stream, "t.play");
}

std::string run(const std::string& commands, const RunOptions& options = {}) {
    std::ostringstream out;
    return runCase(parse("case one\n" + commands).front(), options, out).value_or("ok");
}

/// Calls `act` after every tick.
RunOptions afterEachTick(rt::Subscription& hook, std::function<void(Playthrough&)> act) {
    // The subscription can be made only once the playthrough exists, which is why it is made in
    // `observe`. It lives in the caller's `hook`, which must outlast the run; `act` is copied.
    return {.observe = [&hook, act](Playthrough& playthrough) {
        hook = playthrough.ticked.subscribe([&playthrough, act] { act(playthrough); });
    }};
}

TEST(Playtest, RefusesAMalformedFile) {
    const std::pair<const char*, const char*> files[] = {
        {"# nothing\n", "t.play: holds no case"},
        {"\ntick 1\ncase a", "t.play:2: a command before"},
        {"case # nameless", "t.play:1: a case needs a name"},
        {"case a\r\ncase a\r\n", "t.play:2: a second case a"},
    };
    for (const auto& [text, message] : files) {
        const char* script = text;
        EXPECT_THAT([=] { parse(script); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Playtest, RefusesAStorageFolderThatIsInUse) {
    const platform::TempDir folder;
    const std::string storage = folder.path() + "/storage";
    std::ofstream(folder.path() + "/t.play") << "case a\ntick 1\n";
    // Held until the test ends, so the program started below finds the folder taken for as long as
    // it runs.
    const platform::StorageLock held(storage);
    // popen() passes on standard output alone, so the error stream is joined to it.
    const std::string command =
        std::string(PLAYTEST_PROGRAM) + " --storage " + storage + " " + folder.path() + "/t.play 2>&1";
    FILE* const pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    // Reading to the end before pclose() keeps the program from blocking on a full pipe. The
    // character is an int, so that the byte 0xff is not taken for EOF.
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_THAT(output, HasSubstr("already running on the save in " + storage));
}

TEST(Playtest, FailsAtTheLineThatIsWrongOrUntrue) {
    const std::pair<const char*, const char*> scripts[] = {
        {"tick 1 # fine\n\njump", "t.play:4: unknown command 'jump'"},
        {"tick! 1", "unknown command"},
        {"tick -1", "expected a number of ticks"},
        {"settle now", "unexpected 'now'"},
        {"tap 700 10", "off screen"},
        {"stage NOWHERE", "no stage has the tag NOWHERE"},
        {"expect scene GameScene", "the scene is 'TitleScene'"},
        {"expect state 2 5", "the state is '2'"},
        {"expect stickers 0", "is '1'"},
        {"expect sound SE_BUTTON", "was not started"},
        {"expect playing", "no stage is running"},
        {"expect hidden @NoSuchPop", "no class NoSuchPop"},
        {"expect shown @Loading", "@Loading is hidden"},
        {"until @Loading shown", "waited 5000 ticks for @Loading"},
    };
    for (const auto& [commands, message] : scripts)
        EXPECT_THAT(run(commands), HasSubstr(message)) << commands;
}

TEST(Playtest, FailsOnWhatAPlayerCouldNotDoInAStage) {
    // Each script runs after "stage CHIKOKU". A tap is refused when its target is hidden, has its
    // taps turned off or lies under something else. "expect items" with no numbers stands for an
    // empty bar, so it fails while item 1 is held. An ending is compared by name, by pattern and
    // by its distance in ticks from a label.
    const std::pair<const char*, const char*> scripts[] = {
        {"expect hidden hitArea_typo", "there is no hitArea_typo"},
        {"tap clearAnim", "clearAnim is hidden"},
        {"tap swipeHitArea_blue", "has its taps turned off"},
        {"tap @GameScene._menuBtn\ntap hitArea_cat", "is covered by @MenuPop"},
        {"press left", "leftBtn is hidden"},
        {"drop 1 swipeHitArea_blue", "item 1 is not in the bar"},
        {"tap hitArea_nekojarashi\nexpect items", "the bar is '1'"},
        {"tap hitArea_nekojarashi\ntap 5 500\nexpect sound SE_ITEM_GET", "was not started"},
        {"tap! hitArea_cat\nuntil bad2Anim last\ntick 2\nexpect playing", "an ending has begun"},
        {"tap hitArea_cat\nexpect ending BAD1", "the ending is 'BAD2'"},
        {"tap hitArea_cat\nexpect ending BAD2 1", "the pattern is '0'"},
        {"tap hitArea_cat\nexpect ending BAD2 at SE_POKAPOKA+0", "ticks after SE_POKAPOKA, not 0"},
        {"tap hitArea_cat\nexpect ending BAD2 at GOTO_RESULT", "no clip came to the label GOTO_RESULT"},
        {"tap hitArea_cat\nexpect ending BAD2 at SE_POKAPOKA+x",
         "expected a number of ticks after the label"},
        {"tap hitArea_cat\nexpect cue SE_CAR_CLOSE", "no label SE_CAR_CLOSE sounded, only SE_CAT_IKAKU"},
        {"tap hitArea_cat\nexpect cue SE_CHAR_TAP", "no label SE_CHAR_TAP sounded"},  // played by name
        {"expect arrow left shown", "the left arrow is hidden"},
        {"expect arrow up shown", "expected left or right"},
    };
    for (const auto& [commands, message] : scripts) {
        EXPECT_THAT(run(std::string("stage CHIKOKU\n") + commands), HasSubstr(message)) << commands;
    }
}

TEST(Playtest, HearsTheCuesOfAGameStartedWhereTheLastOneStood) {
    // The heap may give the sound master of a new start the place of the last one's; here it always does.
    Playthrough playthrough({});
    // The interpreter is built by hand instead of through run(), because the same one has to carry
    // on across the restart.
    std::ostringstream out;
    Interpreter interpreter(playthrough, nullptr, 1, out);
    const auto failureOf = [&](const std::string& command) -> std::string {
        try {
            interpreter.execute(command);
            return "ok";
        } catch (const std::exception& error) {
            return error.what();
        }
    };
    ASSERT_EQ(failureOf("case one"), "ok");
    // The first game ends on another master, and the place of the one that was heard stays empty till then.
    game::SoundMaster* place = playthrough.main().soundMaster.release();
    std::destroy_at(place);
    playthrough.main().soundMaster = std::make_unique<game::SoundMaster>(playthrough.main());
    playthrough.restart();
    // Fetched after the restart, so that it refers to the game now running.
    game::Main& main = playthrough.main();
    // Builds the new game's master at the old address and hands that memory back to a unique_ptr,
    // which will free it as usual. The master made by the restart is destroyed in the exchange.
    main.soundMaster.reset(std::construct_at(place, main));
    main.soundMaster->muteSet();
    // If masters were told apart by address alone, this one would pass for the one already heard,
    // and the last command would find no cue.
    for (const char* command : {"settle", "stage CHIKOKU", "tap hitArea_cat", "expect cue SE_CAT_IKAKU"})
        EXPECT_EQ(failureOf(command), "ok") << command;
}

TEST(Playtest, AClickBetweenTwoTicksActsAsATapDoes) {
    // The stage select takes one click to choose a stage and another to enter it.
    EXPECT_EQ(run("click @TitleScene.startBtn\n"
                  "click @PageMC.wakuAtari2\nexpect shown @PageMC._stageMC2.titleOn\n"
                  "click @PageMC.wakuAtari2\nexpect scene GameScene"),
              "ok");
}

TEST(Playtest, ADragCanPictureTheItemBeforeItIsLetGo) {
    const platform::TempDir folder;
    const std::string held = folder.path() + "/held.png", after = folder.path() + "/after.png";
    // The first book goes back to the bar when let go over the floor.
    EXPECT_EQ(run("stage OMAMAGOTO\ndrag 85 1040 320 600 shot " + held + "\nshot " + after), "ok");
    const QImage heldShot(QString::fromStdString(held)), afterShot(QString::fromStdString(after));
    ASSERT_FALSE(heldShot.isNull());
    // The icon floats above the finger, where the wall shows once it has gone back; the header is as it was.
    const auto at = [&](const QImage& image, int x, int y) {
        // Points are given on a 640 by 1120 screen and scaled to the picture's size: in a picture
        // 320 wide, x 320 is read at 320 * 320 / 640 = 160.
        return image.pixel(x * image.width() / 640, y * image.height() / 1120);
    };
    // The drag ends at (320, 600), so this point lies 100 above the finger.
    EXPECT_NE(at(heldShot, 320, 500), at(afterShot, 320, 500));
    EXPECT_EQ(at(heldShot, 100, 60), at(afterShot, 100, 60));
}

TEST(Playtest, FailsOnAnErrorAndOnWhatIsMissing) {
    rt::Subscription hook;
    const auto failureOf = [&](std::function<void(Playthrough&)> act) {
        // The case holds no commands; the ticks that come with running it are enough to call
        // `act`.
        return run("", afterEachTick(hook, act));
    };
    // The line break in the error becomes a space, so the failure stays on one line.
    EXPECT_THAT(failureOf([](Playthrough&) { throw std::logic_error("two\nlines"); }),
                HasSubstr("two lines"));
    // Nothing is thrown to the test or looked at in the result: asking for a missing picture is
    // enough to fail the case, and so is a missing sound below.
    EXPECT_THAT(failureOf([](Playthrough& s) { s.player().library().findPicture("NO_BMP"); }),
                HasSubstr("NO_BMP"));
    EXPECT_THAT(failureOf([](Playthrough& s) { s.host().audio.load("SE_NONE"); }), HasSubstr("SE_NONE"));
}

TEST(Playtest, TheSameSeedGivesTheSameMonkey) {
    const auto touchesOf = [](std::uint64_t seed) {
        std::vector<rt::Point> touches;
        rt::Subscription hook;
        const auto observe = [&](Playthrough& playthrough) {
            hook = playthrough.touched.subscribe([&](rt::Point point) { touches.push_back(point); });
        };
        EXPECT_EQ(run("monkey 300", {.host = {.seed = seed}, .observe = observe}), "ok");
        return touches;
    };
    // Touches are compared by position and order. The second comparison is needed because a monkey
    // that ignored its seed would pass the first.
    EXPECT_EQ(touchesOf(7), touchesOf(7));
    EXPECT_NE(touchesOf(7), touchesOf(8));
}

TEST(Playtest, FilmsAFailedCaseToo) {
    const platform::TempDir folder;
    // The last command fails after the 60 ticks, and the film must be written all the same, named
    // after the script and the case: t-one.png.
    EXPECT_NE(run("stage! CHIKOKU\ntick 60\nexpect stickers 9", {.filmDir = folder.path()}), "ok");
    const QImage sheet(QString::fromStdString(folder.path() + "/t-one.png"));
    // A single upright frame is narrower than it is high. With frames shaped 640 by 1120, four in
    // a row are needed to pass: 4 * 640 = 2560 against 2 * 1120 = 2240.
    EXPECT_GT(sheet.width(), 2 * sheet.height()) << "there should be a row of frames";
}

TEST(Playtest, ListHashesFollowWhatIsDrawnAndNothingElse) {
    const auto logOf = [](const std::string& commands) {
        std::ostringstream lines;
        ListLog log(lines);
        EXPECT_EQ(run(commands, {.observe = [&](Playthrough& playthrough) { log.follow(playthrough, "one"); }}),
                  "ok");
        return lines.str();
    };
    const std::string played = logOf("stage CHIKOKU\ntick 30");
    // A second run must give the same text, so nothing that varies between runs, such as an
    // address in memory, may enter a hash.
    EXPECT_EQ(played, logOf("stage CHIKOKU\ntick 30"));
    EXPECT_NE(played, logOf("stage ROSE\ntick 30"));

    rt::DisplayList list;
    rt::Subscription hook;
    EXPECT_EQ(run("stage CHIKOKU", afterEachTick(hook, [&](Playthrough& playthrough) {
                      // Overwritten on every tick, so what remains after the run is the list of
                      // the last tick.
                      list = playthrough.player().record();
                  })),
              "ok");
    ASSERT_FALSE(list.empty());
    const std::uint64_t before = hashOf(list);
    // A change to one value of one entry must show. The entry needs an alpha other than 0, as half
    // of 0 would change nothing.
    list.back().alpha /= 2;
    EXPECT_NE(hashOf(list), before);
}

}  // namespace
}  // namespace playtest
