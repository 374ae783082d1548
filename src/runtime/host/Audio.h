#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {

/// One playback of a sound. Destroying it stops the sound; that is allowed inside its own completion.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// From the start of the sound, not from the offset it was started at.
    virtual double positionMs() const = 0;
    virtual double gain() const = 0;
    /// Gains above 1 amplify.
    virtual void setGain(double gain) = 0;
    /// The position stays where it was, and the completion is not called.
    virtual void stop() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;

    virtual double lengthMs() const = 0;
    /// Plays once. `onComplete` runs between ticks when the end is reached. Null when no channel is free.
    /// The channel may outlive the sound.
    virtual std::unique_ptr<SoundChannel> play(double offsetMs, double gain,
                                               std::function<void()> onComplete) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// The sound `sound/<symbol>.*` of the assets; null when its file is missing or broken.
    virtual std::shared_ptr<Sound> load(const std::string& symbol) = 0;
    /// Stops every channel, without completions.
    virtual void stopAll() = 0;
};

}  // namespace rt
