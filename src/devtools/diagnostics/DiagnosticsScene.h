#pragma once

namespace Platform {
class World;
}

namespace DevTools {

inline constexpr const char* kDiagnosticsSceneName = "Diagnostics";

// A scene for developers that carries each diagnostic component once, each on
// its own object (the two that read a collider's box with a rotated, offset
// box collider), so that their log lines can be read. Nothing of the game
// loads it.
void BuildDiagnosticsScene(Platform::World& world);

}  // namespace DevTools
