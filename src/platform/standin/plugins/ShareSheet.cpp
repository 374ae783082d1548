#include "platform/standin/StandInPlugin.h"
#include "platform/standin/plugins/Plays.h"
#include "runtime/Player.h"
#include "runtime/draw/Picture.h"
#include "runtime/host/Files.h"
#include "runtime/host/Graphics.h"

namespace platform {
namespace {

constexpr int kSaveButton = 1;

Prompt sheetFor(const StandInPlugin::Arguments& arguments) {
    Prompt sheet{"シェア", "", {"とじる", "保存する"}};
    for (const rt::PluginValue& argument : arguments) {
        if (const auto* picture = std::get_if<rt::PicturePtr>(&argument)) sheet.picture = *picture;
        if (const auto* text = std::get_if<std::string>(&argument))
            sheet.message += (sheet.message.empty() ? "" : "\n") + *text;
    }
    return sheet;
}

/// Gives the path, less its extension, of the files written.
std::optional<std::string> save(const Prompt& sheet) {
    rt::Files& files = rt::host().files;
    std::string path;
    for (int number = 1; path.empty() || files.exists(path + ".txt"); ++number)
        path = files.storagePath("shared/" + std::to_string(number));

    if (!files.write(path + ".txt", sheet.message)) return std::nullopt;
    if (!sheet.picture) return path;
    const std::string png = rt::host().graphics.encode(*sheet.picture, rt::ImageFormat::Png);
    return files.write(path + ".png", png) ? std::optional(path) : std::nullopt;
}

void finish(StandInPlugin& plugin, const std::string& outcome, const std::string& data) {
    plugin.send(outcome, data);
    plugin.send("closed", "{}");
}

void saveAndTell(StandInPlugin& plugin, const Prompt& sheet) {
    const auto path = save(sheet);
    const Prompt notice{path ? "保存しました" : "保存できませんでした",
                        path ? *path + (sheet.picture ? ".png" : ".txt") : "保存フォルダに書きこめません。",
                        {"OK"}};
    plugin.prompter().ask(notice, [&plugin, saved = path.has_value()](int) {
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
