#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Signal.h"
#include "runtime/host/Audio.h"

namespace platform {

/// Plays nothing, but keeps time on the player's clock: every sound lasts as long as its file.
class SilentAudio : public rt::Audio {
public:
    struct Playback {
        std::string symbol;
        double offsetMs;
        double gain;
    };

    explicit SilentAudio(std::string soundDir) : soundDir_(std::move(soundDir)) {}

    std::shared_ptr<rt::Sound> load(const std::string& symbol) override;
    void stopAll() override { stopping_.notify(); }

    /// Lets a test have a sound without a file.
    void define(const std::string& symbol, double lengthMs) { lengthsMs_[symbol] = lengthMs; }
    /// The channels that sound now, oldest first, with their present gain.
    std::vector<Playback> playing() const;

    rt::Signal<const Playback&> started;
    /// A symbol whose file is missing or broken was asked for.
    rt::Signal<const std::string&> missed;

private:
    class Channel;
    class Sound;

    std::string soundDir_;
    std::map<std::string, double> lengthsMs_;
    rt::Signal<> stopping_;
    rt::Signal<std::vector<Playback>&> rollCall_;
};

}  // namespace platform
