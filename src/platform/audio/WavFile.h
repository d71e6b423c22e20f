#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Uncompressed sound as a WAV file holds it: 16-bit signed samples, frames of
// `channels` interleaved samples.
struct WavData {
    int frequency = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// Reads and writes RIFF WAVE files of 16-bit PCM, mono or stereo. Chunks other
// than "fmt " and "data" are skipped. A file that is not such a WAV (another
// encoding, a chunk running past the end, no format or no data) is refused
// with a reason; nothing here logs.
class WavFile {
  public:
    static std::optional<WavData> Decode(std::string_view bytes, std::string* reason = nullptr);
    static std::string Encode(int frequency, int channels, std::span<const std::int16_t> samples);
};

}  // namespace Platform
