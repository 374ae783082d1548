#pragma once

#include <cstdint>
#include <deque>
#include <memory>

namespace platform {

class SoundStream;

/// One OpenAL source, fed from a stream.
class Voice {
public:
    /// Null when the device has no source left.
    static std::unique_ptr<Voice> create();
    explicit Voice(unsigned source);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Plays the stream right after what is queued already, which must have the same rate.
    void play(std::unique_ptr<SoundStream> stream);
    void setGain(double gain);
    /// Tops the queue up; must be called a few times a second.
    void feed();

    /// How much of the latest stream has been played.
    double playedMs() const;
    /// Whether the stream is decoded to its end, and at most `ms` of it are left to play.
    bool endsWithin(double ms) const;

private:
    struct Chunk {
        unsigned buffer;
        std::int64_t frames;
    };

    bool isPlaying() const;
    std::int64_t playedFrames() const;
    double toMs(std::int64_t frames) const { return static_cast<double>(frames) * 1000 / rate_; }
    void retireChunk();
    bool queueChunk();

    unsigned source_;
    std::unique_ptr<SoundStream> stream_;  ///< Null once it is decoded to its end.
    std::deque<Chunk> queue_;
    int rate_ = 1;
    // In frames since the voice was made.
    std::int64_t retired_ = 0;
    std::int64_t queued_ = 0;
    std::int64_t streamStart_ = 0;
};

}  // namespace platform
