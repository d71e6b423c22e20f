#pragma once

namespace Platform {
class SceneManager;
}

namespace Vellicor::Scenes {

inline constexpr const char* kSplashSceneName = "Splash";
inline constexpr const char* kGameSceneName = "Game";

// The game's build list: the splash scene first, which starts the game and
// loads the game scene by its build index, 1.
void AddScenesToBuild(Platform::SceneManager& scenes);

}  // namespace Vellicor::Scenes
