#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace Platform {

/*
 * A headless run's input, by frame (1 is the first frame), one action a line:
 *
 *     # a comment, to the end of the line
 *     120 press Start Run Button   presses the button of that object name, in
 *                                  the first frame from 120 on in which it is
 *                                  shown and a pointer at its centre reaches it
 *     400 swipe left               a finger across the middle of the window:
 *                                  left, right, up or down
 *     500 key Escape               a key tapped: down in that frame, up in the next
 *     600 hold Space 30            a key held down for 30 frames
 *
 * Frames never go backwards from one line to the next; presses happen in the
 * order they are listed, at most one a frame. The text is read strictly: an
 * unknown verb, key or direction, a bad number, a missing or extra word, or a
 * control character refuses the whole script, with the line named.
 */
struct InputScript {
    enum class Kind { Press, Swipe, Key, Hold };
    enum class Direction { Left, Right, Up, Down };

    struct Action {
        int line = 0;
        std::int64_t frame = 0;
        Kind kind = Kind::Key;
        std::string button;                     // Press
        Direction direction = Direction::Left;  // Swipe
        KeyCode key = KeyCode::None;            // Key, Hold
        std::int64_t frames = 1;                // Hold
    };

    std::vector<Action> actions;

    // A script larger than this is refused unread.
    static constexpr std::size_t kMaxBytes = 1u << 20;
    static constexpr std::int64_t kMaxFrame = 1'000'000'000'000LL;

    // On a mistake returns nothing, with `error` naming the line and the fault.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // Reads the file at `path` as given, and parses it.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    static std::optional<KeyCode> KeyNamed(std::string_view name);
};

}  // namespace Platform
