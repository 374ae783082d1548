#pragma once

#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace platform {

/// A sound file, decoded a piece at a time so that even music never holds up a frame.
class SoundStream {
public:
    static constexpr int kChannels = 2;

    /// Null when the file is missing, broken, or neither mono nor stereo.
    static std::unique_ptr<SoundStream> open(const std::string& path);

    int rate() const { return rate_; }
    double lengthMs() const { return static_cast<double>(frames_) * 1000 / rate_; }

    /// Goes to that time, or to the end when it lies beyond.
    void seek(double ms);
    /// The next `ms` as stereo samples; empty at the end.
    std::vector<float> read(double ms);

private:
    struct Close {
        void operator()(sf_private_tag* file) const;
    };

    std::unique_ptr<sf_private_tag, Close> file_;
    long long frames_ = 0;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace platform
