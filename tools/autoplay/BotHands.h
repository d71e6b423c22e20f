#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/math/Vector2.h"

namespace Autoplay {

enum class Gesture { Left, Right, Up, Down };

/*
 * The bot's hands on the game's input devices: what it asks for in a frame is
 * played into that frame and the next few, as a player's finger or key would
 * give it. A swipe by touch goes down in the middle of the screen, moves a
 * quarter of the screen's width the next frame (the game reads it there) and
 * lifts in the one after; a swipe by key is an arrow pressed for one frame
 * (the game reads it in that frame). A tap is a touch down and up again in
 * place; a click is a pointer going down and up at one point; a key press
 * holds a key for one frame.
 *
 * Only one finger touches at a time, and a key pressed again must first have
 * been up for a frame, so `CanSwipeByTouch` and `CanPress` say when a gesture
 * can start. Played gestures are dropped, so the hands keep no history.
 */
class BotHands : public Platform::InputSource {
  public:
    BotHands();

    // The frame being played: gestures asked for now start in it.
    void BeginFrame(std::int64_t frame) { frame_ = frame; }

    bool CanSwipeByTouch() const { return frame_ >= fingerFreeFrom_; }
    bool CanPress(Platform::KeyCode key) const;

    void SwipeByTouch(Gesture gesture);
    void SwipeByKey(Gesture gesture);
    void Tap();
    void PressKey(Platform::KeyCode key);
    void Click(Platform::Vector2 position);

    void Sample(std::int64_t frame, Platform::InputSnapshot& snapshot) override;

    static Platform::KeyCode KeyOf(Gesture gesture);

  private:
    enum class Kind : std::uint8_t { KeyDown, KeyUp, Touch, Pointer };
    struct Event {
        std::int64_t frame = 0;
        Kind kind = Kind::KeyDown;
        Platform::KeyCode key = Platform::KeyCode::None;
        Platform::Touch touch;
        Platform::PointerEvent pointer;
    };

    void Add(const Event& event) { pending_.push_back(event); }

    std::int64_t frame_ = 0;
    std::int64_t fingerFreeFrom_ = 0;
    std::vector<std::int64_t> keyFreeFrom_;  // per key code
    std::bitset<static_cast<std::size_t>(Platform::KeyCode::Count)> held_;
    std::vector<Event> pending_;
};

}  // namespace Autoplay
