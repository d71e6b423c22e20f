#include "scenes/GameScene.h"

int main() {
    Vellicor::Scenes::BuildGameScene();
    return 0;
}
