#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentProblem.h"

namespace Platform {

/*
 * A sound, held in memory as 16-bit samples. A clip may hold several takes of
 * the same sound (the coin pick-up, heard many times a minute, is recorded a
 * few times with small differences): each play of the clip uses the next take
 * in turn, so a sound heard often does not repeat itself exactly, and the
 * choice stays repeatable (no random draw).
 *
 * Clips are assets: Load("Audio/coinCollect") reads <assets>/Audio/coinCollect.wav
 * and its further takes "coinCollect 2.wav", "coinCollect 3.wav" ... (up to
 * the first missing number), once, and keeps the clip for the rest of the run.
 * Every take shares the first one's rate and channels; one that does not is
 * reported and left out.
 */
class AudioClip {
  public:
    // `takes` holds at least one list of interleaved samples.
    AudioClip(std::string name, int frequency, int channels,
              std::vector<std::vector<std::int16_t>> takes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::size_t takeCount() const { return takes_.size(); }
    std::span<const std::int16_t> samples(std::size_t take) const { return takes_[take]; }
    // Seconds of the take.
    double length(std::size_t take = 0) const;
    // The take that the next play uses (and moves on to the following one).
    std::size_t NextTake() const;
    // Names the clip to the audio back end, which may keep a copy in its own format.
    std::uint64_t id() const { return id_; }

    // The clip of a load path, loaded on first use; null (with one error in the
    // log) when its file is missing or is not a 16-bit PCM WAV.
    static const AudioClip* Load(std::string_view path);
    // Whether the clip of a load path and all its takes read, as Load reads
    // them; each problem is noted ("Audio/coinCollect 2.wav: ...") and logged.
    static bool Check(std::string_view path, std::vector<ContentProblem>& problems);

  private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<std::vector<std::int16_t>> takes_;
    std::uint64_t id_;
    mutable std::size_t nextTake_ = 0;
};

}  // namespace Platform
