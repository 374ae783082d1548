#pragma once

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Signal.h"
#include "runtime/host/Audio.h"

namespace platform {

class Voice;

/// Sound through OpenAL. There is one at a time, and it outlives its sounds and channels.
///
/// A completion is sent a moment before the last samples are heard. If it plays the same sound again, that
/// follows on the very next sample, so music that the game repeats has no gap.
class OpenAlAudio : public rt::Audio {
public:
    static constexpr int kLoopbackRate = 44100;

    /// On the default sound device; null when there is none.
    static std::unique_ptr<OpenAlAudio> open(std::string soundDir);
    /// On a device that sounds only into `render`.
    static std::unique_ptr<OpenAlAudio> openLoopback(std::string soundDir);
    ~OpenAlAudio() override;

    std::shared_ptr<rt::Sound> load(const std::string& symbol) override;
    void stopAll() override;

    /// Lets that much time pass on a loopback device, with its completions. Gives the stereo samples.
    std::vector<float> render(int ms);

private:
    class Channel;
    class Sound;
    struct Device;

    /// The last moment of a channel that has completed.
    struct Tail {
        std::unique_ptr<Voice> voice;
        std::string path;  ///< Of its sound while its completion runs, then empty.
    };

    OpenAlAudio(std::unique_ptr<Device> device, std::string soundDir);

    std::unique_ptr<Voice> voiceFor(const std::string& path);
    void wake();
    void pump();

    std::unique_ptr<Device> device_;
    std::string soundDir_;
    std::vector<Tail> tails_;
    rt::Signal<> pumping_;
    rt::Signal<> stopping_;
    QTimer pumpTimer_;
    int idlePumps_ = 0;  ///< How many pumps in a row found nothing sounding.
};

}  // namespace platform
