/*
 * Plays sound files through one OpenAL context, driven by a regular pump. A sound opens a stream
 * and gets a voice for it, and the channel made from the two feeds that voice whenever `pumping_`
 * fires. Near the end the channel hands its voice to `tails_` and runs its completion, during
 * which a replay of the same file picks that voice up again. A timer drives the pump on a real
 * device and stops after a spell of silence; on a loopback device `render` drives it.
 */
#include "platform/audio/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/audio/SoundFiles.h"
#include "platform/audio/SoundStream.h"
#include "platform/audio/Voice.h"

namespace platform {
namespace {

constexpr int kPumpMs = 10;
constexpr double kCompletionLeadMs = 50;  ///< A pump's interval, and what the mixer takes at one go.
// At 10 ms a pump, this is half a second.
constexpr int kPumpsBeforeSleep = 50;

/// Discards standard error while it lives.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    // Member initialisers run before the constructor's body, so this copies the real standard
    // error before `dup2` replaces it.
    int original_ = dup(STDERR_FILENO);
};

}  // namespace

struct OpenAlAudio::Device {
    /// Takes `handle` over. Null when it is null or gives no context.
    static std::unique_ptr<Device> open(ALCdevice* handle, bool loopback) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        // The handle is owned from here on, so each later return of null also closes the device.
        device->handle.reset(handle);
        device->loopback = loopback;

        std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
        if (loopback) {
            attributes.insert(attributes.end(), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        }
        // The list is made of pairs of name and value, and a single 0 ends it.
        attributes.push_back(0);
        device->context.reset(alcCreateContext(handle, attributes.data()));
        if (!device->context || !alcMakeContextCurrent(device->context.get())) return nullptr;
        return device;
    }

    static void destroyContext(ALCcontext* context) {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> handle{nullptr, alcCloseDevice};
    // Declared after `handle` and so destroyed before it: the context has to go before its device
    // is closed.
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, destroyContext};
    bool loopback = false;
};

class OpenAlAudio::Channel : public rt::SoundChannel {
public:
    Channel(OpenAlAudio& audio, std::string path, std::unique_ptr<Voice> voice,
            std::unique_ptr<SoundStream> stream, double offsetMs, double gain,
            std::function<void()> onComplete)
        : audio_(audio),
          path_(std::move(path)),
          voice_(std::move(voice)),
          onComplete_(std::move(onComplete)),
          lengthMs_(stream->lengthMs()),
          baseMs_(std::clamp(offsetMs, 0.0, lengthMs_)) {
        // Set before playing, since a voice taken over from a tail still has the gain of its last
        // channel.
        Channel::setGain(gain);
        stream->seek(baseMs_);
        voice_->play(std::move(stream));
    }

    double positionMs() const override { return baseMs_ + (voice_ ? voice_->playedMs() : 0); }
    double gain() const override { return gain_; }

    void setGain(double gain) override {
        gain_ = gain;
        if (voice_) voice_->setGain(gain);
    }

    void stop() override {
        // The position is read while the voice still exists; from then on `positionMs` gives this
        // fixed value. No completion is sent.
        baseMs_ = positionMs();
        voice_.reset();
    }

private:
    void pump() {
        if (!voice_) return;
        audio_.idlePumps_ = 0;
        voice_->feed();
        if (!voice_->endsWithin(kCompletionLeadMs)) return;

        OpenAlAudio& audio = audio_;  // The completion may destroy this channel.
        baseMs_ = lengthMs_;
        // The voice moves on to play its last samples without the channel. Its path lets
        // `voiceFor` find it while the completion runs.
        audio.tails_.push_back({std::move(voice_), path_});
        // Moved to a local first, so that the function outlives a channel destroyed by its own
        // completion. Past this call only `audio` may be used, not the members.
        if (const auto onComplete = std::move(onComplete_)) onComplete();
        // Once the completion is over, a new play of the same sound must not queue behind an old
        // tail. An empty path matches no sound.
        for (Tail& tail : audio.tails_) tail.path.clear();
    }

    OpenAlAudio& audio_;
    std::string path_;
    std::unique_ptr<Voice> voice_;  ///< Null once stopped or complete.
    std::function<void()> onComplete_;
    double lengthMs_;
    double baseMs_;  ///< The position, less what the voice has played.
    double gain_ = 1;
    rt::Subscription pumping_ = audio_.pumping_.subscribe([this] { pump(); });
    rt::Subscription stopping_ = audio_.stopping_.subscribe([this] { stop(); });
};

class OpenAlAudio::Sound : public rt::Sound {
public:
    Sound(OpenAlAudio& audio, std::string path, std::unique_ptr<SoundStream> stream)
        : audio_(audio),
          path_(std::move(path)),
          lengthMs_(stream->lengthMs()),
          unplayed_(std::move(stream)) {}

    double lengthMs() const override { return lengthMs_; }

    std::unique_ptr<rt::SoundChannel> play(double offsetMs, double gain,
                                           std::function<void()> onComplete) override {
        // The first play uses up the stream opened by `load`. Later ones open the file anew, so
        // plays that overlap each have a reading position of their own.
        auto stream = unplayed_ ? std::move(unplayed_) : SoundStream::open(path_);
        auto voice = stream ? audio_.voiceFor(path_) : nullptr;
        if (!voice) return nullptr;
        audio_.wake();
        return std::make_unique<Channel>(audio_, path_, std::move(voice), std::move(stream), offsetMs, gain,
                                         std::move(onComplete));
    }

private:
    OpenAlAudio& audio_;
    std::string path_;
    double lengthMs_;
    std::unique_ptr<SoundStream> unplayed_;  ///< Opened to learn the length, and kept for the first play.
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(std::string soundDir) {
    // Without a sound card ALSA prints a page about it; the caller says it in a line.
    const MutedErrors muted;
    auto device = Device::open(alcOpenDevice(nullptr), false);
    if (!device) return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(device), std::move(soundDir)));
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback(std::string soundDir) {
    auto device = Device::open(alcLoopbackOpenDeviceSOFT(nullptr), true);
    if (!device) return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(std::move(device), std::move(soundDir)));
}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Device> device, std::string soundDir)
    : device_(std::move(device)), soundDir_(std::move(soundDir)) {
    pumpTimer_.setTimerType(Qt::PreciseTimer);
    pumpTimer_.callOnTimeout([this] { pump(); });
    wake();
}

// Defined here, where `Device` and `Voice` are complete types. `device_` is the first member and
// so goes last, after the voices in `tails_`.
OpenAlAudio::~OpenAlAudio() = default;

std::shared_ptr<rt::Sound> OpenAlAudio::load(const std::string& symbol) {
    const std::string path = findSoundFile(soundDir_, symbol);
    auto stream = SoundStream::open(path);
    return stream ? std::make_shared<Sound>(*this, path, std::move(stream)) : nullptr;
}

void OpenAlAudio::stopAll() {
    // Channels stop first and the tails are dropped after them, so nothing is left sounding.
    stopping_.notify();
    tails_.clear();
}

std::vector<float> OpenAlAudio::render(int ms) {
    // 44100 * 10 / 1000 = 441 frames, which is 882 floats of stereo.
    constexpr int kStepFrames = kLoopbackRate * kPumpMs / 1000;
    std::vector<float> samples;
    // Time passes in whole pumps, so 25 ms gives three steps, or 30 ms of samples.
    for (int done = 0; done < ms; done += kPumpMs) {
        const std::size_t start = samples.size();
        samples.resize(start + kStepFrames * SoundStream::kChannels);
        alcRenderSamplesSOFT(device_->handle.get(), &samples[start], kStepFrames);
        pump();
    }
    return samples;
}

std::unique_ptr<Voice> OpenAlAudio::voiceFor(const std::string& path) {
    const auto tail = std::ranges::find(tails_, path, &Tail::path);
    if (tail == tails_.end()) return Voice::create();
    // The tail is erased along with its voice, because `pump` expects a voice in each tail that is
    // left.
    auto voice = std::move(tail->voice);
    tails_.erase(tail);
    return voice;
}

void OpenAlAudio::wake() {
    idlePumps_ = 0;
    // A loopback device has no timer. Otherwise a running timer means that the device is not
    // paused, as the two are stopped and started together.
    if (device_->loopback || pumpTimer_.isActive()) return;
    alcDeviceResumeSOFT(device_->handle.get());
    pumpTimer_.start(kPumpMs);
}

void OpenAlAudio::pump() {
    // Counted up before the channels are told: one that still has a voice sets the count back to
    // 0. Tails do not, but they have at most 50 ms left, far less than the time before sleep.
    ++idlePumps_;
    pumping_.notify();
    std::erase_if(tails_, [](const Tail& tail) { return tail.voice->endsWithin(0); });

    // Mixing silence would keep the processor busy while the game is minimised.
    if (idlePumps_ >= kPumpsBeforeSleep && pumpTimer_.isActive()) {
        pumpTimer_.stop();
        alcDevicePauseSOFT(device_->handle.get());
    }
}

}  // namespace platform
