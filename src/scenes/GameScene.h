#pragma once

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
