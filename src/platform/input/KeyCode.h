#pragma once

#include <cstdint>

namespace Platform {

// Keys the game reads. Sources map physical keys onto these (Backspace and the
// Android back key arrive as Escape).
enum class KeyCode : std::uint8_t {
    None = 0,
    Escape,
    Menu,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    D,
    W,
    S,
    F11,
    Return,
    KeypadEnter,
    Tab,
    RemoteCenter,  // the TV remote's centre (select) key
    Count
};

}  // namespace Platform
