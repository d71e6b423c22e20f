/*
 * Hands the scene manager each scene's name paired with the function that builds it.
 */
#include "scenes/SceneList.h"

#include "platform/app/SceneManager.h"
#include "scenes/GameScene.h"
#include "scenes/SplashScene.h"

namespace Vellicor::Scenes {

void AddScenesToBuild(Platform::SceneManager& scenes) {
    scenes.AddToBuild({kSplashSceneName, &BuildSplashScene});
    // An entry added above this one would shift its index.
    scenes.AddToBuild({kGameSceneName, &BuildGameScene});
}

}  // namespace Vellicor::Scenes
