#include "game/system/SaveData/DbErrorScreen.h"

#include "corvale/utility/Str.h"
#include "game/Main.h"
#include "runtime/Player.h"
#include "runtime/display/TextField.h"

namespace game {
namespace {

/// How much larger than its text a block is.
constexpr double TEXT_PADDING = 20;

} // namespace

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
    message->setText(Str::replaceAll(Str::replaceAll(markup, "<br>", "\n"), "\t", ""));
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
    label->block().box = rt::Rect{0, 0, label->textWidth() + TEXT_PADDING, label->textHeight() + TEXT_PADDING};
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

} // namespace game
