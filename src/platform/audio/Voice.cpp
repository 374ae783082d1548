/*
 * Streams decoded sound through an OpenAL source as a queue of short buffers. Three running frame
 * counts tie it together: `retired_` for buffers taken off the queue, `queued_` for all ever put
 * on it, and `streamStart_` for where the latest stream begins. Positions and ends are worked out
 * from these and the source's own offset.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/SoundStream.h"

namespace platform {
namespace {

constexpr double kChunkMs = 200;
constexpr double kQueuedMs = 800;  ///< The longest stall of the game thread that goes unheard.
constexpr float kMaxGain = 16;

int sourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

std::unique_ptr<Voice> Voice::create() {
    ALuint source = 0;
    // Clears any earlier error, so that the check below is about `alGenSources` alone.
    alGetError();
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? std::make_unique<Voice>(source) : nullptr;
}

Voice::Voice(unsigned source) : source_(source) {
    alSourcef(source_, AL_MAX_GAIN, kMaxGain);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    // The source goes first, as a buffer still queued on a source cannot be deleted.
    alDeleteSources(1, &source_);
    for (const Chunk& chunk : queue_) alDeleteBuffers(1, &chunk.buffer);
}

void Voice::play(std::unique_ptr<SoundStream> stream) {
    stream_ = std::move(stream);
    rate_ = stream_->rate();
    // Frames of an earlier stream may still be queued. Until they have played, `playedMs` stays at
    // 0.
    streamStart_ = queued_;
    feed();
}

void Voice::setGain(double gain) {
    alSourcef(source_, AL_GAIN, gain > 0 ? static_cast<float>(gain) : 0);
}

void Voice::feed() {
    // A source that ran dry would start again from the head of its queue, so that is emptied first.
    const bool dry = !isPlaying();
    auto done = dry ? queue_.size() : static_cast<std::size_t>(sourceValue(source_, AL_BUFFERS_PROCESSED));
    for (; done > 0; --done) retireChunk();
    // A new voice gets four chunks of 200 ms. With 700 ms left one more is added, which makes 900.
    while (stream_ && toMs(queued_ - retired_) < kQueuedMs) {
        if (!queueChunk()) stream_.reset();
    }
    if (dry && !queue_.empty()) alSourcePlay(source_);
}

double Voice::playedMs() const {
    return toMs(std::max<std::int64_t>(playedFrames() - streamStart_, 0));
}

bool Voice::endsWithin(double ms) const {
    return !stream_ && toMs(queued_ - playedFrames()) <= ms;
}

bool Voice::isPlaying() const {
    return sourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
}

std::int64_t Voice::playedFrames() const {
    // The offset is read first: it falls back to 0 the moment the source stops.
    const int offset = sourceValue(source_, AL_SAMPLE_OFFSET);
    // The offset counts from the head of the queue, hence the retired frames are added. A source
    // that has stopped has played all it was given.
    return isPlaying() ? retired_ + offset : queued_;
}

void Voice::retireChunk() {
    Chunk chunk = queue_.front();
    queue_.pop_front();
    alSourceUnqueueBuffers(source_, 1, &chunk.buffer);
    alDeleteBuffers(1, &chunk.buffer);
    retired_ += chunk.frames;
}

bool Voice::queueChunk() {
    const std::vector<float> samples = stream_->read(kChunkMs);
    if (samples.empty()) return false;
    Chunk chunk{0, std::ssize(samples) / SoundStream::kChannels};
    alGenBuffers(1, &chunk.buffer);
    alBufferData(chunk.buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), rate_);
    alSourceQueueBuffers(source_, 1, &chunk.buffer);
    queue_.push_back(chunk);
    queued_ += chunk.frames;
    return true;
}

}  // namespace platform
