#pragma once

#include <unistd.h>

#include <string>

namespace platform {

/// The file of a sound symbol, which may not exist. Effects are WAV files and music is Ogg Vorbis.
inline std::string findSoundFile(const std::string& soundDir, const std::string& symbol) {
    const std::string base = soundDir + "/" + symbol;
    return base + (access((base + ".wav").c_str(), F_OK) == 0 ? ".wav" : ".ogg");
}

}  // namespace platform
