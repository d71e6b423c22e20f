#pragma once

#include <cstdint>

#include "platform/core/WorldModule.h"
#include "platform/input/InputSource.h"

namespace Platform {

class World;

/*
 * One world's input: the source it samples and what the source reported for
 * this frame and the one before. The world owns it (Input::Attach adopts it) and
 * samples it first thing in every frame, so went-down and went-up answers hold
 * for exactly that frame, whoever asks.
 *
 * After the source has filled the frame, the key-down events add the
 * interface's navigation actions: the arrows and Tab move, Return, the keypad's Enter
 * and the remote's centre submit, Escape cancels. They follow whatever
 * navigation the source reported itself.
 */
class InputModule final : public WorldModule {
  public:
    explicit InputModule(World& world);
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    World& world() const { return world_; }
    InputSource* source() const { return source_; }
    // A null source reports nothing.
    void SetSource(InputSource* source) { source_ = source; }

    // Before every other module, so that all of them see this frame's input.
    int priority() const override { return -100; }
    void BeginFrame() override;
    // Takes this frame's input from the source (BeginFrame does this).
    void Sample(std::int64_t frame);
    // Forgets all input, held keys included.
    void Reset();

    const InputSnapshot& current() const { return current_; }
    const InputSnapshot& previous() const { return previous_; }

    bool GetKey(KeyCode key) const { return Held(current_, key); }
    bool GetKeyDown(KeyCode key) const {
        return (Held(current_, key) && !Held(previous_, key)) || HasEvent(key, true);
    }
    bool GetKeyUp(KeyCode key) const {
        return (!Held(current_, key) && Held(previous_, key)) || HasEvent(key, false);
    }

  private:
    static bool Held(const InputSnapshot& s, KeyCode key) {
        return s.held.test(static_cast<std::size_t>(key));
    }
    bool HasEvent(KeyCode key, bool down) const;
    void AddNavigation();

    World& world_;
    InputSource* source_ = nullptr;
    InputSnapshot current_{};
    InputSnapshot previous_{};
};

}  // namespace Platform
