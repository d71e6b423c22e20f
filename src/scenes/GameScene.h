#pragma once

#include <array>

#include "platform/core/Template.h"

namespace Platform {
class Button;
class GameObject;
class World;
}  // namespace Platform

namespace Vellicor {
class GameManager;
}

namespace Vellicor::Scenes {

// Builds the game scene into the world: the loader first, then every manager
// object and the interface panels, switched off until the start-up's
// activator switches them on in its order, and the camera and the confetti.
// The loader creates the runner, the boss, the opening stage and the
// activator in the frames that follow.
void BuildGameScene(Platform::World& world);

// The sound clips the game scene's sound manager plays, by load path.
struct SoundClips {
    static constexpr const char* kMenuMusic = "Audio/bgMainMenuMusic";
    static constexpr const char* kGamePlayMusic = "Audio/bgGamePlayMusic";
    static constexpr const char* kButtonClick = "Audio/buttonClick";
    static constexpr const char* kCoinCollect = "Audio/coinCollect";
    static constexpr const char* kLevelFailed = "Audio/levelFailed";
    static constexpr const char* kLevelSuccessful = "Audio/levelSuccessful";
    static constexpr const char* kRewardCollection = "Audio/rewardCollection";
    static constexpr std::array<const char*, 7> kAll{
        kMenuMusic,   kGamePlayMusic,   kButtonClick,     kCoinCollect,
        kLevelFailed, kLevelSuccessful, kRewardCollection};
};

// The opening stage, where the menu's drama plays, with the glass door that
// the runner's drama opens for the boss's walk-in.
Platform::Template InitialStageTemplate();

// What the rest of the program needs to find in the game scene, once the
// start-up has made it; members are null until then.
struct GameScene {
    GameManager* gameManager = nullptr;
    Platform::GameObject* player = nullptr;
    Platform::GameObject* boss = nullptr;
    Platform::Button* playButton = nullptr;
};

GameScene FindGameScene();

}  // namespace Vellicor::Scenes
