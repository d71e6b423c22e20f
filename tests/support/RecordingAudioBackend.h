#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace Testing {

// A silent back end that writes down what the engine asks of it.
class RecordingAudioBackend final : public Platform::AudioBackend {
  public:
    struct Call {
        enum Kind { Start, Stop, SetGain } kind;
        Platform::AudioVoice voice;
        std::string clip;  // Start only
        std::size_t take = 0;
        bool loop = false;
        float gain = 0.0f;  // Start and SetGain
    };

    std::vector<Call> calls;
    // Runs inside Start, before it returns.
    std::function<void(const Platform::AudioClip&)> onStart;

    const char* name() const override { return "recording"; }
    Platform::AudioVoice Start(const Platform::AudioClip& clip, std::size_t take, bool loop,
                               float gain) override {
        if (onStart)
            onStart(clip);
        calls.push_back({Call::Start, ++lastVoice_, clip.name(), take, loop, gain});
        return lastVoice_;
    }
    void Stop(Platform::AudioVoice voice) override {
        calls.push_back({Call::Stop, voice, {}, 0, false, 0.0f});
    }
    void SetGain(Platform::AudioVoice voice, float gain) override {
        calls.push_back({Call::SetGain, voice, {}, 0, false, gain});
    }

    // The clip names of the Start calls, in order.
    std::vector<std::string> Started() const {
        std::vector<std::string> out;
        for (const Call& c : calls) {
            if (c.kind == Call::Start)
                out.push_back(c.clip);
        }
        return out;
    }

  private:
    Platform::AudioVoice lastVoice_ = Platform::kNoVoice;
};

// Installs a recording back end for one test and the silent one afterwards.
class ScopedRecordingAudio {
  public:
    ScopedRecordingAudio() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        recorder_ = backend.get();
        Platform::Audio::SetBackend(std::move(backend));
    }
    ~ScopedRecordingAudio() { Platform::Audio::UseSilent(); }
    ScopedRecordingAudio(const ScopedRecordingAudio&) = delete;
    ScopedRecordingAudio& operator=(const ScopedRecordingAudio&) = delete;

    RecordingAudioBackend& operator*() const { return *recorder_; }
    RecordingAudioBackend* operator->() const { return recorder_; }

  private:
    RecordingAudioBackend* recorder_;
};

}  // namespace Testing
