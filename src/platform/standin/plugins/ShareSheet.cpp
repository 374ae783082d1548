/*
 * Plays the native share sheet with two prompts: the first shows what the game shares and offers
 * to save it, the second tells how the saving went. The arguments of "share" become a `Prompt`,
 * which travels by copy through the button handlers to `save`. That writes a numbered text file,
 * and a picture beside it if there is one, into the storage folder. Whichever way the player
 * leaves, `finish` sends one outcome and then "closed".
 */
#include "platform/standin/StandInPlugin.h"
#include "platform/standin/plugins/Plays.h"
#include "runtime/Player.h"
#include "runtime/draw/Picture.h"
#include "runtime/host/Files.h"
#include "runtime/host/Graphics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <variant>

namespace platform {
namespace {

// The index of 保存する among the buttons that `sheetFor` lists; the two must change together.
constexpr int kSaveButton = 1;
constexpr const char* kCannotWrite = "保存フォルダに書きこめません。";

Prompt sheetFor(const StandInPlugin::Arguments& arguments) {
    Prompt sheet{"シェア", "", {"とじる", "保存する"}};
    // Arguments are told apart by type, not by position. The last picture wins, while texts are
    // joined by line breaks: "a" and "b" give "a\nb". Other types are passed over.
    for (const rt::PluginValue& argument : arguments) {
        if (const auto* picture = std::get_if<rt::PicturePtr>(&argument)) sheet.picture = *picture;
        if (const auto* text = std::get_if<std::string>(&argument))
            sheet.message += (sheet.message.empty() ? "" : "\n") + *text;
    }
    return sheet;
}

/// How many of the newest are kept.
constexpr int kKeptShares = 10;
/// Twice what the save needs to start: sharing never takes the space that the game itself needs.
constexpr std::uint64_t kSpareBytes = 100'000'000;

/// The path, less the extension, of the next share, as "<storage>/shared/12". Older ones than the newest few
/// are removed.
std::string nextPath(rt::Files& files) {
    const std::string folder = files.storagePath("shared");
    std::vector<int> numbers;
    for (const std::string& path : files.list(folder)) {
        // Just names of one to eight digits count, which keeps `std::stoi` within an `int` and
        // leaves foreign files alone. A share with a picture yields its number twice, from
        // "12.txt" and "12.png", which does no harm below.
        const std::string stem = std::filesystem::path(path).stem();
        if (!stem.empty() && stem.size() < 9 && std::ranges::all_of(stem, ::isdigit))
            numbers.push_back(std::stoi(stem));
    }
    const int next = numbers.empty() ? 1 : std::ranges::max(numbers) + 1;
    for (const int number : numbers) {
        // With 12 as the next number, the limit is 2: shares 1 and 2 go, and 3 to 11 stay, which
        // makes ten with the new one.
        if (number > next - kKeptShares) continue;
        for (const char* extension : {".txt", ".png"})
            files.remove(folder + "/" + std::to_string(number) + extension);
    }
    return folder + "/" + std::to_string(next);
}

/// Gives the path, less its extension, of the files written, or why nothing was.
std::variant<std::string, const char*> save(const Prompt& sheet) {
    rt::Files& files = rt::host().files;
    // Checked before `nextPath`, which deletes old shares, so a share refused for lack of space
    // costs none of them.
    if (files.freeSpace(files.storageDir()) < kSpareBytes) return "空き容量が足りません。";
    const std::string path = nextPath(files);

    // The text file is written even when the message is empty.
    if (!files.write(path + ".txt", sheet.message)) return kCannotWrite;
    if (!sheet.picture) return path;
    const std::string png = rt::host().graphics.encode(*sheet.picture, rt::ImageFormat::Png);
    if (!files.write(path + ".png", png)) return kCannotWrite;
    return path;
}

// The outcome has to come before "closed", which ends the exchange for every branch.
void finish(StandInPlugin& plugin, const std::string& outcome, const std::string& data) {
    plugin.send(outcome, data);
    plugin.send("closed", "{}");
}

void saveAndTell(StandInPlugin& plugin, const Prompt& sheet) {
    // The variant's type carries the result: a `std::string` is the path of a saved share, a
    // `const char*` the reason to show the player.
    const auto outcome = save(sheet);
    const auto* path = std::get_if<std::string>(&outcome);
    const Prompt notice{path ? "保存しました" : "保存できませんでした",
                        path ? *path + (sheet.picture ? ".png" : ".txt") : std::get<const char*>(outcome),
                        {"OK"}};
    // Just a flag is captured, because `path` points into the local `outcome`. The game hears of
    // the result once the player has dismissed the notice.
    plugin.prompter().ask(notice, [&plugin, saved = path != nullptr](int) {
        saved ? finish(plugin, "complete", R"({"activity":"save"})")
              : finish(plugin, "failed", R"({"activity":"save","error":"cannot write"})");
    });
}

}  // namespace

void playShareSheet(StandInPlugin& plugin) {
    plugin.accept({"initialiseCore"});
    plugin.on("share", [&plugin](const StandInPlugin::Arguments& arguments) {
        const Prompt sheet = sheetFor(arguments);
        plugin.prompter().ask(sheet, [&plugin, sheet](int button) {
            button == kSaveButton ? saveAndTell(plugin, sheet) : finish(plugin, "cancelled", "{}");
        });
    });
}

}  // namespace platform
