#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "platform/input/InputSource.h"

union SDL_Event;

namespace Platform {

/*
 * The keyboard, the mouse and touch screens of the desktop, from SDL's events.
 * The driver hands over every event as it arrives; Sample reports what came
 * since the last sample:
 * - keys by their place on the keyboard: the arrows and W A S D, Space, Escape
 *   and Backspace (both as Escape), M (Menu), Return, keypad Enter, Tab, F11;
 *   held keys, and every press and release in order (key repeats are not new
 *   presses). A key pressed since the last sample is held in this one even
 *   when it was let go before it: its release is reported at the next sample,
 *   as a key tapped in an input script is, so a tap shorter than a frame still
 *   moves whatever reads held keys. A press that comes before a sample has
 *   seen the key at rest since its last release waits for the next one, so
 *   every tap shows as held and then as let go;
 * - the left mouse button dragged as touch 0, each finger of a touch screen as
 *   a touch of its own (the first finger down gets the lowest free id), in
 *   window pixels from the bottom left. A touch reports one phase per sample:
 *   Began, then Moved or Stationary, then Ended; one that began and ended
 *   between two samples reports Began, then Ended at the next, so no tap is
 *   lost. Pointer events list every press, move and release in order;
 * - the mouse position, the button (held, or pressed since the last sample),
 *   and the wheel.
 */
class DesktopInputSource final : public InputSource {
  public:
    // The window's size in its own units (what mouse events use) and in pixels.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // True when the event was input and has been taken.
    bool HandleEvent(const SDL_Event& event);
    // Lets go of every key and pointer, as the keyboard and mouse do when the
    // window loses focus: releases show as events at the next sample.
    void ReleaseAll();

    void Sample(std::int64_t frame, InputSnapshot& snapshot) override;

  private:
    struct Pointer {
        std::int64_t device = 0;  // -1 for the mouse, else SDL's finger id
        int id = 0;
        Vector2 position;
        Vector2 downPosition;
        bool began = false;  // not yet reported
        bool moved = false;
        bool ended = false;  // lifted; reported at the sample after Began
    };

    void Key(KeyCode key, bool down);
    void PointerDown(std::int64_t device, Vector2 position);
    void PointerMove(std::int64_t device, Vector2 position);
    void PointerUp(std::int64_t device, Vector2 position);
    Pointer* Find(std::int64_t device);
    int FreeId() const;
    Vector2 MousePixels(int x, int y) const;
    Vector2 TouchPixels(float x, float y) const;

    using KeySet = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;
    KeySet held_;
    KeySet pressed_;   // went down since the last sample
    KeySet released_;  // went down and up since the last sample: up at the next
    KeySet upNext_;    // released in the events the next sample reports
    KeySet waiting_;   // has events waiting for the next sample
    std::vector<KeyEvent> waitingEvents_, replaying_;
    std::vector<KeyEvent> keyEvents_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<Pointer> pointers_;
    Vector2 mousePosition_;
    bool mouseHeld_ = false;
    bool mousePressed_ = false;  // since the last sample
    float scroll_ = 0.0f;
    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
};

}  // namespace Platform
