#include "scenes/GameScene.h"

namespace Vellicor::Scenes {

void BuildGameScene() {}

}  // namespace Vellicor::Scenes
