/*
 * Turns the two choices of a record into platform calls, each setter working on its own. A value
 * without a branch, such as Unset, makes no call, so that setter leaves the platform's setting
 * alone.
 */
#include "flow/GameConfiguration.h"

#include "platform/app/Application.h"

namespace Vellicor {

void GameConfiguration::SetGameConfiguration(const GameConfigurationData& data) {
    SetFPS(data.fps);
    SetVSync(data.vSync);
}

void GameConfiguration::SetFPS(TargetFPS fps) {
    if (fps == TargetFPS::FPS_60) {
        Platform::Application::SetTargetFrameRate(60);
    } else if (fps == TargetFPS::FPS_30) {
        Platform::Application::SetTargetFrameRate(30);
    }
}

void GameConfiguration::SetVSync(VSync vSync) {
    if (vSync == VSync::DontSync) {
        Platform::Application::SetVSyncCount(0);
    } else if (vSync == VSync::Sync) {
        Platform::Application::SetVSyncCount(1);
    }
}

}  // namespace Vellicor
