/*
 * Decodes a sound file through libsndfile into stereo floats, whatever its own channel count. The
 * file is closed early when a seek reaches the end or fails, and `read` takes a closed file as the
 * end.
 */
#include "platform/audio/SoundStream.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace platform {

void SoundStream::Close::operator()(SNDFILE* file) const {
    sf_close(file);
}

std::unique_ptr<SoundStream> SoundStream::open(const std::string& path) {
    SF_INFO info{};
    auto stream = std::make_unique<SoundStream>();
    stream->file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!stream->file_ || info.channels > kChannels) return nullptr;
    stream->frames_ = info.frames;
    stream->rate_ = info.samplerate;
    stream->channels_ = info.channels;
    return stream;
}

void SoundStream::seek(double ms) {
    if (ms <= 0) return;
    const long long frame = std::llround(std::min(ms, lengthMs()) * rate_ / 1000);
    // 500 ms at 44100 Hz is frame 22050.
    if (frame >= frames_ || sf_seek(file_.get(), frame, SEEK_SET) < 0) file_.reset();
}

std::vector<float> SoundStream::read(double ms) {
    if (!file_) return {};
    const sf_count_t wanted = std::llround(ms * rate_ / 1000);
    std::vector<float> samples(static_cast<std::size_t>(wanted * kChannels));
    const auto frames = static_cast<std::size_t>(sf_readf_float(file_.get(), samples.data(), wanted));
    samples.resize(frames * kChannels);
    if (channels_ == 1) {
        // Mono samples fill the front half of the buffer. Spreading them from the last one back
        // keeps each unread sample from being overwritten: with three, the third goes to places 4
        // and 5 first.
        for (std::size_t i = frames; i-- > 0;) samples[2 * i] = samples[2 * i + 1] = samples[i];
    }
    return samples;
}

}  // namespace platform
