#pragma once

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Vellicor {
class GameManager;
}

namespace Vellicor::Scenes {

// What the rest of the program needs to find in the game scene.
struct GameScene {
    GameManager* gameManager = nullptr;
    Platform::GameObject* player = nullptr;
    Platform::GameObject* boss = nullptr;
    Platform::Button* playButton = nullptr;
};

// Builds the game scene into the current world: every manager, the interface
// panels the managers use, the runner, the boss and the opening scene's door.
GameScene BuildGameScene();

}  // namespace Vellicor::Scenes
