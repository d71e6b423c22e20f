#include "flow/GameState.h"

#include "flow/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/AnalyticTriggerer.h"
#include "services/AnalyticsManager.h"

namespace Vellicor {

void GameState::EnterFrom(GameState* from) {
    if (from != nullptr) from->OnStateExit(this);
    GameManager* gm = GameManager::instance;
    if (gm != nullptr && gm->isDebuging) {
        Platform::Log::Info(Platform::ToText(stateName), " has been entered from ",
                            from != nullptr ? Platform::ToText(from->stateName) : std::string());
    }
}

void GameState::SwitchWhenCompleted() {
    if (hasCompleted && GameManager::instance != nullptr) GameManager::instance->UpdateToNextState();
}

bool IsLevelEventSent(int level) {
    return level <= AnalyticTriggerer::levelAnalyticLimit ||
           level % AnalyticTriggerer::levelAnalyticDivider == 0;
}

void SendLevelEvent(const std::string& prefix, int level) {
    if (IsLevelEventSent(level)) {
        AnalyticsManager::LogEvent(prefix + AnalyticTriggerer::GetSortedString(level));
    }
}

}  // namespace Vellicor
