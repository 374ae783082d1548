#include "game/system/Screens/DbErrorScreen.h"

#include <algorithm>
#include "corvale/utility/Str.h"
#include "corvale/utility/Utf8.h"
#include "game/Main.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"
#include "runtime/host/Graphics.h"

namespace game {
namespace {

/// How much larger than its text a block is.
constexpr double TEXT_PADDING = 20;
/// Signs and particles that end a phrase.
constexpr std::u32string_view PHRASE_ENDS = U"、。】　はをが";

/// Breaks a line that is too long for the box after the phrase nearest its middle. Left to the box, it would
/// fill one line and leave a stray syllable or two on the next.
std::string brokenAtPhrases(const std::string& line, const rt::TextBlock& block) {
    using corvale::Utf8;
    if (rt::host().graphics.layoutText(line, block.style, block.box->width).lineCount <= 1) return line;

    const std::u32string text = Utf8::decode(line);
    const auto endsPhrase = [&](std::size_t at) { return PHRASE_ENDS.find(text[at]) != PHRASE_ENDS.npos; };
    const auto offCentre = [&](std::size_t at) { return std::max(at, text.size() - at); };
    std::size_t cut = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (endsPhrase(at - 1) && !endsPhrase(at) && offCentre(at) < offCentre(cut)) cut = at;
    }
    if (cut == 0) return line;
    return brokenAtPhrases(Utf8::encode(text.substr(0, cut)), block) + "\n" +
           brokenAtPhrases(corvale::Str::trim(Utf8::encode(text.substr(cut))), block);
}

}  // namespace

DbErrorScreen::DbErrorScreen(Main& main)
    : Clip("DbErrorScreenMc"), main(main), message(child<rt::TextField>("message")) {
    click = button->clicked.subscribe([this](const auto&) {
        // A copy, because the action shows the next message.
        if (const auto action = buttonAction) action();
    });
    tick = rt::player().ticked.subscribe([this] {
        if (this->main.chudanFlg != 1) coverDisplay();
    });
}

void DbErrorScreen::showMessage(const std::string& markup, const std::string& buttonWord,
                                std::function<void()> action) {
    using corvale::Str;
    std::vector<std::string> lines = Str::split(Str::replaceAll(markup, "\t", ""), "<br>");
    for (std::string& line : lines) line = brokenAtPhrases(line, message->block());
    message->setText(Str::join(lines, "\n"));
    message->block().box->height = message->textHeight() + TEXT_PADDING;
    buttonAction = std::move(action);
    showButton(buttonWord);
    coverDisplay();
}

void DbErrorScreen::dispose() {
    click.reset();
    tick.reset();
    removeFromParent();
}

void DbErrorScreen::showButton(const std::string& word) {
    button->setVisible(!word.empty());
    button->setY(message->y() + message->block().box->height);
    const auto label = button->child<rt::TextField>("label");
    label->setText(word);
    label->block().box =
        rt::Rect{0, 0, label->textWidth() + TEXT_PADDING, label->textHeight() + TEXT_PADDING};
    const auto face = button->child("face");
    face->setWidth(label->block().box->width);
    face->setHeight(label->block().box->height);
}

/// The size of the display is not known yet when the save is opened, so it is taken anew each time.
void DbErrorScreen::coverDisplay() {
    ground->setWidth(main.displayWidth);
    ground->setHeight(main.displayHeight);
    child("footer")->setPosition(main.displayWidth / 2, main.displayHeight);
    setPosition((Main::stageWidth - main.displayWidth) / 2.0, (Main::stageHeight - main.displayHeight) / 2.0);
    if (main.children().empty() || main.children().back().get() != this) main.addChild(shared_from_this());
}

}  // namespace game
