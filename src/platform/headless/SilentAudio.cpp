/*
 * Replaces audible playback with timers: load() takes a sound's length from define() or from its
 * file, and play() makes a channel that works out its position from the clock. A channel ends by
 * its own timer, by stop() or by stopAll(), which reaches it through a signal. No list of channels
 * is kept: playing() sends a vector round by signal, and those not yet stopped add themselves.
 */
#include "platform/headless/SilentAudio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/SoundFiles.h"
#include "platform/audio/SoundStream.h"
#include "runtime/Player.h"
#include "runtime/host/Clock.h"

namespace platform {

class SilentAudio::Channel : public rt::SoundChannel {
public:
    Channel(SilentAudio& audio, Playback playback, double lengthMs, std::function<void()> onComplete)
        : playback_(std::move(playback)),
          lengthMs_(lengthMs),
          clock_(rt::host().clock),
          startMs_(clock_.elapsedMs()) {
        // Rounded up, so that the timer does not cut off the last fraction: a length of 1500.4
        // from offset 1000 leaves 500.4, which becomes 501.
        const auto remainingMs = static_cast<std::int64_t>(std::ceil(lengthMs - playback_.offsetMs));
        completion_ = rt::player().after(remainingMs, [this, onComplete = std::move(onComplete)] {
            // Stopped first, so that onComplete finds the position frozen and the channel gone
            // from playing().
            stop();
            if (onComplete) onComplete();
        });
        stopping_ = audio.stopping_.subscribe([this] { stop(); });
        rollCall_ =
            audio.rollCall_.subscribe([this](std::vector<Playback>& all) { all.push_back(playback_); });
    }

    double positionMs() const override {
        const std::int64_t playedMs = stopMs_.value_or(clock_.elapsedMs()) - startMs_;
        // The cap hides the rounding of the timer: 1000 + 501 would be 1501, but the length of
        // 1500.4 is reported.
        return std::min(playback_.offsetMs + static_cast<double>(playedMs), lengthMs_);
    }
    double gain() const override { return playback_.gain; }
    void setGain(double gain) override { playback_.gain = gain; }
    void stop() override {
        // A second stop keeps the first time, or the position would jump forward.
        if (!stopMs_) stopMs_ = clock_.elapsedMs();
        completion_.reset();
        rollCall_.reset();
    }

private:
    Playback playback_;
    double lengthMs_;
    const rt::Clock& clock_;
    // Initialized from clock_, which therefore has to be declared above it.
    std::int64_t startMs_;
    std::optional<std::int64_t> stopMs_;
    rt::Subscription completion_;
    rt::Subscription stopping_;
    rt::Subscription rollCall_;
};

class SilentAudio::Sound : public rt::Sound {
public:
    Sound(SilentAudio& audio, std::string symbol, double lengthMs)
        : audio_(audio), symbol_(std::move(symbol)), lengthMs_(lengthMs) {}

    double lengthMs() const override { return lengthMs_; }
    std::unique_ptr<rt::SoundChannel> play(double offsetMs, double gain,
                                           std::function<void()> onComplete) override {
        const Playback playback{symbol_, offsetMs, gain};
        // Told before the channel exists, so a listener that calls playing() does not find this
        // one yet.
        audio_.started.notify(playback);
        return std::make_unique<Channel>(audio_, playback, lengthMs_, std::move(onComplete));
    }

private:
    SilentAudio& audio_;
    std::string symbol_;
    double lengthMs_;
};

std::shared_ptr<rt::Sound> SilentAudio::load(const std::string& symbol) {
    if (!lengthsMs_.contains(symbol)) {
        const auto file = SoundStream::open(findSoundFile(soundDir_, symbol));
        if (!file) {
            // No length is stored here, so the next load looks for the file again and reports it
            // again.
            missed.notify(symbol);
            return nullptr;
        }
        define(symbol, file->lengthMs());
    }
    return std::make_shared<Sound>(*this, symbol, lengthsMs_[symbol]);
}

std::vector<SilentAudio::Playback> SilentAudio::playing() const {
    std::vector<Playback> all;
    rollCall_.notify(all);
    return all;
}

}  // namespace platform
