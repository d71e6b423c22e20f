#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/WorldModule.h"

namespace Platform {

class AudioSource;
class World;

/*
 * A world's sound: its mixers and the sources that play. At the end of every
 * frame it moves each playing source on by the frame time (not the sources
 * that started in this frame), ends the clips that have run out and wraps the
 * ones that loop. The cost per frame follows the number of sounds playing,
 * nothing else. The world owns it (Of makes it on first use).
 */
class AudioSystem final : public WorldModule {
  public:
    explicit AudioSystem(World& world) : world_(world) { playing_.reserve(64); }
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(World& world);

    World& world() const { return world_; }
    // A mixer that lives as long as the world.
    AudioMixer& CreateMixer(std::string name);

    void EndFrame() override;
    // Moves the playing sources on by `seconds`.
    void Advance(double seconds);
    std::size_t playingCount() const { return playing_.size(); }

  private:
    friend class AudioMixer;
    friend class AudioSource;

    void Begin(AudioSource& source);
    void End(AudioSource& source);
    // Sends each playing sound its gain again, where it changed.
    void RefreshGains();

    World& world_;
    std::vector<AudioSource*> playing_;
    std::vector<std::unique_ptr<AudioMixer>> mixers_;
};

}  // namespace Platform
