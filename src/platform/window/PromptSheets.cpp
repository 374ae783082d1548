/*
 * Builds cards as child widgets that cover the game window. A sheet is filled from top to bottom
 * by the `add` calls and shown by `open`; a click on one of its buttons hides it, schedules its
 * deletion and reports the button's index. `PromptSheets` counts the prompts that are open and
 * announces changes from the event loop. Pages from `showPage` are not counted, so they do not
 * make `isAsking` true.
 */
#include "platform/window/PromptSheets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/web/PageWidget.h"
#include "platform/window/GameWindow.h"
#include "runtime/draw/Picture.h"

namespace platform {
namespace {

// In stage units.
constexpr int kCardWidth = 560;
constexpr QSize kPictureRoom(500, 520);
constexpr int kPageHeight = 820;
constexpr int kPadding = 24;
constexpr int kFontSize = 24;

constexpr const char* kStyle = R"(
    * { font-family: "M PLUS 1"; font-size: %1px; color: #26262b; }
    #veil { background: rgba(0, 0, 0, 130); }
    #card { background: #f4f4f7; border-radius: %1px; }
    #title { font-weight: bold; }
    QPushButton { background: #e0e4ee; color: #1f5fd0; font-weight: bold; border: none; border-radius: %2px;
                  padding: %2px; }
    QPushButton:pressed { background: #c5ccdd; })";

/// A card on a veil that takes every click. The window owns it until a button is pressed.
class Sheet : public QFrame {
public:
    // Sizes are converted at the scale the window has now. A later resize stretches the veil and
    // centres the card again, but the card keeps its width and font.
    explicit Sheet(GameWindow& window)
        : QFrame(&window), window_(window), resized_(window.resized.subscribe([this] { cover(); })) {
        setObjectName("veil");
        setAttribute(Qt::WA_NoMousePropagation);
        // At a scale of 0.5, `%1` becomes 12 and `%2` becomes 8.
        setStyleSheet(QString(kStyle).arg(pixels(kFontSize)).arg(pixels(kFontSize * 2 / 3)));
        auto* card = new QFrame(this);
        card->setObjectName("card");
        card->setFixedWidth(pixels(kCardWidth));
        (new QVBoxLayout(this))->addWidget(card, 0, Qt::AlignCenter);
        column_ = new QVBoxLayout(card);
        column_->setSpacing(pixels(kPadding));
        column_->setContentsMargins(QMargins() + pixels(kPadding));
    }

    void addText(const std::string& text, const char* role) {
        auto* label = new QLabel(QString::fromStdString(text));
        label->setObjectName(role);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        column_->addWidget(label);
        // The style sheet's font must be in force before the text is measured, and it reaches the
        // label through its parent, hence after `addWidget`. The width is the card's less both
        // margins: 280 - 2 * 12 = 256 at a scale of 0.5.
        label->ensurePolished();
        label->setFixedHeight(label->heightForWidth(pixels(kCardWidth) - 2 * pixels(kPadding)));
    }

    void addPicture(const rt::Picture& picture) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(),
                           picture.height(), QImage::Format_ARGB32);
        // `image` borrows the picture's memory; the copy lets `fitted` own its pixels even where
        // `scaled` has nothing to change.
        QImage fitted = image.copy().scaled(kPictureRoom * window_.stageScale() * devicePixelRatio(),
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The picture was fitted in display pixels. At a scale of 0.5 and a ratio of 2 it may fill
        // 500 x 520 of them, and this makes it take up 250 x 260 in the layout.
        fitted.setDevicePixelRatio(devicePixelRatio());
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(fitted));
        column_->addWidget(label, 0, Qt::AlignCenter);
    }

    void addPage(const std::string& html) {
        auto* page = new PageWidget;
        page->setFixedHeight(pixels(kPageHeight));
        page->setScale(window_.stageScale());
        page->setHtml(html);
        column_->addWidget(page);
    }

    /// Adds the buttons, and shows the sheet.
    void open(const std::vector<std::string>& captions, const Prompter::Answer& onAnswer) {
        auto* row = new QHBoxLayout;
        column_->addLayout(row);
        for (int i = 0; i < std::ssize(captions); ++i) {
            auto* button = new QPushButton(QString::fromStdString(captions[i]));
            button->setFocusPolicy(Qt::NoFocus);
            row->addWidget(button);
            connect(button, &QPushButton::clicked, [this, i, onAnswer] {
                // Qt is still inside the button's click, so the sheet cannot be deleted at once.
                // It is hidden first, so that it is out of sight whatever the answer does.
                hide();
                deleteLater();
                onAnswer(i);
            });
        }
        cover();
        show();
    }

private:
    int pixels(int units) const { return qRound(units * window_.stageScale()); }
    void cover() { setGeometry(window_.rect()); }

    GameWindow& window_;
    rt::Subscription resized_;
    QVBoxLayout* column_;
};

}  // namespace

void PromptSheets::ask(const Prompt& prompt, Answer onAnswer) {
    auto* sheet = new Sheet(window_);
    sheet->addText(prompt.title, "title");
    if (prompt.picture) sheet->addPicture(*prompt.picture);
    if (!prompt.message.empty()) sheet->addText(prompt.message, "message");
    sheet->open(prompt.buttons, [this, onAnswer](int button) {
        countPrompt(-1);
        onAnswer(button);
    });
    countPrompt(1);
}

void PromptSheets::countPrompt(int change) {
    // An answer that asks again at once takes the count from 1 to 0 and back before the timers
    // fire, so a listener that reads `isAsking` sees no gap.
    openPrompts_ += change;
    QTimer::singleShot(0, lifetime_.guard([this] { askingChanged.notify(); }));
}

void PromptSheets::showPage(const std::string& html) {
    auto* sheet = new Sheet(window_);
    sheet->addPage(html);
    sheet->open({"とじる"}, [](int) {});
}

}  // namespace platform
