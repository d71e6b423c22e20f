/*
 * Holds the steps the states share: the hand-over on entry, the switch on leaving, the choice to
 * pause and the rule for level events. A state only records its decision in hasCompleted and the
 * manager's next state; the change itself happens when SwitchWhenCompleted calls the manager.
 */
#include "flow/GameState.h"

#include "flow/GameManager.h"
#include "flow/RunContext.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/AnalyticTriggerer.h"
#include "services/AnalyticsManager.h"

namespace Vellicor {

void GameState::EnterFrom(GameState* from) {
    if (from != nullptr)
        from->OnStateExit(this);
    GameManager* gm = GameManager::instance;
    if (gm != nullptr && gm->isDebuging) {
        Platform::Log::Info(Platform::ToText(stateName), " has been entered from ",
                            from != nullptr ? Platform::ToText(from->stateName) : std::string());
    }
}

// The flag is not cleared here: the leaving state's OnStateExit does that, called through the next
// state's EnterFrom.
void GameState::SwitchWhenCompleted() {
    if (hasCompleted && GameManager::instance != nullptr)
        GameManager::instance->UpdateToNextState();
}

void GameState::ChoosePause() {
    hasCompleted = true;
    Manager().SetNextState(GameStateName::GamePaused);
    Manager().exitPaused = false;
    // A buy popup's kind, set together with the request, stays.
    if (UIManager::instance != nullptr && UIManager::instance->pauseType == PauseType::Unset) {
        UIManager::instance->pauseType = PauseType::PauseButton;
    }
}

// With a limit of 10 and a divider of 5, for example, levels 1 to 10 are sent, then 15, 20 and so
// on. The divider must not be zero, as the remainder is taken for levels past the limit.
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
