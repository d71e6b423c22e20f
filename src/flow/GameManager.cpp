/*
 * Drives the run as a state machine. A coroutine builds one object per state, after which each
 * Update calls the current state's OnStateStay, and a state leaves by recording a target in
 * SetNextState and swapping through UpdateToNextState. Loss of focus, a platform pause and the
 * back key do not switch states themselves: they raise exitPaused and leave the decision to the
 * state. The speed ramps are coroutines that write globalSpeedFactor over several frames and share
 * the one handle speedRoutine, while hasStopped tells the running state that the celebration is
 * over.
 */
#include "flow/GameManager.h"

#include <utility>

#include "flow/ApplicationStartState.h"
#include "flow/GameBeginningState.h"
#include "flow/GameConfiguration.h"
#include "flow/GameDyingState.h"
#include "flow/GameEndedState.h"
#include "flow/GameLevelCompleteState.h"
#include "flow/GamePausedState.h"
#include "flow/GamePreparationState.h"
#include "flow/GameResetState.h"
#include "flow/GameRunningState.h"
#include "flow/GameSession.h"
#include "flow/GameTutorialState.h"
#include "flow/InitializationManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/math/Mathf.h"
#include "platform/services/Device.h"
#include "progress/GameDataManager.h"
#include "progress/LevelProgressionStatus.h"
#include "progress/WordManager.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "services/RaterController.h"
#include "track/SpawnManager_V2.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// Accepts null because the log calls below can run before the machine has been built, when there
// is no current state.
std::string NameOf(const GameState* state) {
    return state != nullptr ? Platform::ToText(state->stateName) : std::string("None");
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    // TV boxes on the oldest graphics interface cannot hold 60 frames per second.
    if (SelectedUIControlller::AmazonTvChecker() &&
        Platform::Device::graphicsDeviceType() == Platform::GraphicsDeviceType::OpenGLES2) {
        configurationData.fps = TargetFPS::FPS_30;
        configurationData.vSync = VSync::DontSync;
    } else {
        configurationData.fps = TargetFPS::FPS_60;
        configurationData.vSync = VSync::Sync;
    }
}

// The settings chosen in Awake are applied before the first state exists. The machine is then
// built over several frames, and currentState stays null until that is done, which is why Update
// and GlobalPause test for it.
void GameManager::Start() {
    GameConfiguration::SetGameConfiguration(configurationData);
    StartCoroutine(InitiateStateMachine());
}

void GameManager::OnDestroy() {
    // If a second manager has taken over the pointer in its Awake, destroying the older one must
    // not clear it.
    if (instance == this)
        instance = nullptr;
}

void GameManager::Update() {
    // The state runs before the key is read and may swap during this call, so the name logged
    // below can already be that of the new state.
    if (currentState != nullptr)
        currentState->OnStateStay();

    if (!Platform::Input::GetKeyDown(Platform::KeyCode::Escape))
        return;
    Platform::Log::Info(NameOf(currentState));
    const GameSessionState session = GameSession::instance != nullptr
                                         ? GameSession::instance->gsData.gameSessionState
                                         : GameSessionState::Unset;
    // A missing session counts as Unset, so the exit panel can be offered before one exists. In a
    // session that is neither Running nor Beginning, such as Paused, the key does nothing here.
    if (session != GameSessionState::Unset || RaterController::RateShowing()) {
        // Acted on by the running or beginning state in the next frame.
        if (session == GameSessionState::Running || session == GameSessionState::Beginning) {
            exitPaused = true;
        }
    } else if (InputManager::BackEvent.empty() && !UIManager::GiftPopupShowing()) {
        // A screen that took the back key handles it itself.
        if (UIManager::instance != nullptr && UIManager::instance->ExitPanel != nullptr) {
            UIManager::instance->ExitPanel->SetActive(true);
        }
    }
}

// The flag is stored before the pause is requested, since GamePausedState reads it to tell a
// platform pause from the player's own. Regaining focus only updates the flag; it does not resume
// the run.
void GameManager::OnApplicationFocus(bool hasFocus) {
    focusStatusGlobal = hasFocus;
    if (!hasFocus)
        GlobalPause();
}

void GameManager::OnApplicationPause(bool paused) {
    pauseStatusGlobal = paused;
    if (paused)
        GlobalPause();
}

// Each name except Unset needs a case here. A name without one yields null, which
// InitiateStateMachine would store, and SetNextState would then record a null target that
// UpdateToNextState ignores.
std::unique_ptr<GameState> GameManager::GetGameStates(GameStateName name) {
    switch (name) {
        case GameStateName::ApplicationStart:
            return std::make_unique<ApplicationStartState>();
        case GameStateName::GamePreparation:
            return std::make_unique<GamePreparationState>();
        case GameStateName::GameReset:
            return std::make_unique<GameResetState>();
        case GameStateName::GameBeginning:
            return std::make_unique<GameBeginningState>();
        case GameStateName::GameTutorial:
            return std::make_unique<GameTutorialState>();
        case GameStateName::GameRunning:
            return std::make_unique<GameRunningState>();
        case GameStateName::GamePaused:
            return std::make_unique<GamePausedState>();
        case GameStateName::GameDying:
            return std::make_unique<GameDyingState>();
        case GameStateName::GameEnded:
            return std::make_unique<GameEndedState>();
        case GameStateName::GameLevelCompleted:
            return std::make_unique<GameLevelCompleteState>();
        case GameStateName::Unset:
            break;
    }
    return nullptr;
}

// One state per frame, so that building the machine never stalls a frame.
Platform::Routine GameManager::InitiateStateMachine() {
    gameStates.clear();
    for (const auto& entry : EnumEntries(GameStateName{})) {
        if (entry.value == GameStateName::Unset)
            continue;
        auto state = GetGameStates(entry.value);
        if (isDebuging) {
            Platform::Log::Info(Platform::Format("{0} key and {1} value pair added to dictionary.",
                                                 entry.value, state->className()));
        }
        gameStates[entry.value] = std::move(state);
        co_await Platform::NextFrame();
    }
    previousState = nullptr;
    currentState = nullptr;
    // No state is current yet to make the swap, so it is made directly, and ApplicationStart is
    // entered with a null previous state.
    SetNextState(GameStateName::ApplicationStart);
    UpdateToNextState();
}

// Only records the target, so a later call before the swap replaces an earlier one. The pointer is
// borrowed from gameStates, which owns the object. An unknown name clears the target, so a stale
// one is not entered by mistake.
void GameManager::SetNextState(GameStateName name) {
    const auto it = gameStates.find(name);
    if (it == gameStates.end()) {
        nextState = nullptr;
        if (isDebuging) {
            Platform::Log::Error(Platform::ToText(name),
                                 " is missing in Game Manager Game states Dictionary");
        }
        return;
    }
    nextState = it->second.get();
}

void GameManager::UpdateToNextState() {
    if (nextState == nullptr)
        return;
    previousState = currentState;
    currentState = nextState;
    // Cleared before OnStateEnter, so that a target chosen while entering survives until the next
    // swap. OnStateExit is not called from here.
    nextState = nullptr;
    currentState->OnStateEnter(previousState);
}

void GameManager::GlobalPause() {
    Platform::Log::Info(NameOf(currentState));
    if (currentState == nullptr)
        return;
    const GameStateName s = currentState->stateName;
    // In other states, such as the menu or an open pause panel, losing focus requests nothing. The
    // running state still checks isPausable before it acts on the request.
    if (s == GameStateName::GameBeginning || s == GameStateName::GameTutorial ||
        s == GameStateName::GameRunning) {
        exitPaused = true;
    }
}

// The focus and pause status flags are left alone because they mirror the platform and not the
// run.
void GameManager::ResetRunFlags() {
    isSkipingTapInput = false;
    isPausable = false;
    isSlowing = false;
    exitPaused = false;
    isPaused = false;
    hasStopped = false;
    ResetGlobalSpeed();
}

// Each part is checked on its own, so a missing one does not keep the others from being reset. The
// states that call this follow it with StartPlaybackAnimation and ActivateSpawn to get the world
// ready for a run.
void GameManager::ResetGame() {
    ResetRunFlags();
    if (PlayerMovementController::instance != nullptr)
        PlayerMovementController::instance->ResetPlayer();
    if (CameraController::instance != nullptr)
        CameraController::instance->ResetCamera();
    if (AIMovementController::instance != nullptr)
        AIMovementController::instance->ResetAI();
    if (SpawnManager_V2::instance != nullptr)
        SpawnManager_V2::instance->Reset();
    if (GameSession::instance != nullptr)
        GameSession::instance->ResetGameSession();
    if (LevelProgressionStatus::instance != nullptr && GameDataManager::instance != nullptr)
        LevelProgressionStatus::instance->AssignLevelUIData(
            GameDataManager::instance->gameData.levelData.currentLevel);
    if (WordManager::instance != nullptr)
        WordManager::instance->ResetWordAfterTimeCompleted();
}

void GameManager::RepositionGlobal() {
    if (SpawnManager_V2::instance != nullptr)
        SpawnManager_V2::instance->ReositionSpawn();
    if (CameraController::instance != nullptr)
        CameraController::instance->RepositionCamera();
    if (AIMovementController::instance != nullptr)
        AIMovementController::instance->RepositionAI();
    if (PlayerMovementController::instance != nullptr) {
        PlayerMovementController::instance->RepositionPlayer();
    }
    // Everything has moved back together: the engine's modules (physics) move
    // what they keep of the world along instead of reading it all again.
    if (PlayerStatsManager::instance != nullptr) {
        // With a limit of 100, for example, the reported shift is 100 units against the forward
        // direction.
        const float limit = PlayerStatsManager::instance->repositionLimit;
        gameObject()->world()->NotifyWorldShifted(Platform::Vector3::forward * -limit);
    }
}

// Nothing starts this routine: the start step builds the machine itself.
Platform::Routine GameManager::WaitForInitializeManager() {
    InitializationManager* initializer = Platform::FindObjectOfType<InitializationManager>();
    if (initializer == nullptr) {
        Platform::Log::Error("No start-up activator to wait for");
        co_return;
    }
    // The initializer is looked up once and then polled every frame; the machine is started only
    // after isDone turns true.
    while (!initializer->isDone)
        co_await Platform::NextFrame();
    StartCoroutine(InitiateStateMachine());
}

// Adds the action to the button's handlers without removing earlier ones. A missing panel,
// controller or button drops the action without a message.
void GameManager::StartStatePlay(std::function<void()> action) {
    const UIManager* ui = UIManager::instance;
    if (ui == nullptr || ui->HomeStuff == nullptr)
        return;
    if (auto* home = ui->HomeStuff->GetComponent<HomeUIController>();
        home != nullptr && home->startGameButton != nullptr)
        home->startGameButton->onClick.Add(std::move(action));
}

// --- Speed ramps and the level-end celebration ---------------------------------

void GameManager::SetCharacterAnimationSpeeds(float speed) {
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->SetAnimationSpeed(speed);
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->SetAnimationSpeed(speed);
}

void GameManager::ResetCharacterAnimationSpeeds() {
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->ResetAnimationSpeed();
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->ResetAnimationSpeed();
}

// The handle is kept so that a later ramp or reset can stop this one.
void GameManager::TriggerSlowStop() {
    speedRoutine = StartCoroutine(SlowStop());
}

void GameManager::TriggerSlowFast() {
    if (isSlowing)
        StopCoroutine(speedRoutine);
    // A finished celebration leaves this true. Without clearing it, the next level's first
    // OnStateStay would take it for a new level end and go straight to the level complete state.
    hasStopped = false;
    speedRoutine = StartCoroutine(SlowFast());
}

void GameManager::TriggerLevelCelebration() {
    // Tests the handle and not isSlowing, because a speed-up by SlowFast must be stopped too and
    // does not set that flag. Two ramps running together would both write globalSpeedFactor.
    if (speedRoutine)
        StopCoroutine(speedRoutine);
    speedRoutine = StartCoroutine(LevelCelebration());
}

// Jumps to the given speed without a ramp, for the world and both characters alike.
void GameManager::SetGlobalAnimationSpeed(float speed) {
    if (isSlowing)
        StopCoroutine(speedRoutine);
    globalSpeedFactor = speed;
    SetCharacterAnimationSpeeds(speed);
    hasStopped = false;
}

void GameManager::ResetGlobalSpeed() {
    if (isSlowing)
        StopCoroutine(speedRoutine);
    globalSpeedFactor = 1.0f;
    // The characters go back through their own reset calls, not by being set to 1.
    ResetCharacterAnimationSpeeds();
    hasStopped = false;
}

Platform::Routine GameManager::SlowStop() {
    float elapsed = 0.0f;
    const float total = 0.25f;
    isSlowing = true;
    for (;;) {
        // Tested before the step, so the last value is shown for a frame before isSlowing drops.
        // With frames of 0.1 seconds the factor goes to 0.6, then 0.2; the third step takes
        // elapsed to 0.3, past the total, and the routine ends on the following frame.
        if (elapsed > total) {
            isSlowing = false;
            co_return;
        }
        elapsed += Platform::Time::deltaTime();
        globalSpeedFactor = Platform::Mathf::Lerp(1.0f, 0.0f, elapsed / total);
        SetCharacterAnimationSpeeds(globalSpeedFactor);
        co_await Platform::NextFrame();
    }
}

Platform::Routine GameManager::SlowFast() {
    float elapsed = 0.0f;
    const float total = 1.5f;
    while (elapsed <= total) {
        elapsed += Platform::Time::deltaTime();
        globalSpeedFactor = Platform::Mathf::Lerp(0.0f, 1.0f, elapsed / total);
        SetCharacterAnimationSpeeds(globalSpeedFactor);
        co_await Platform::NextFrame();
    }
}

Platform::Routine GameManager::LevelCelebration() {
    // Waits for the whole slow-down, so the celebration starts only once the world has come to
    // rest.
    co_await SlowStop();
    // Only the characters get their speed back; the world factor is held at 0, so the runner can
    // celebrate on a track that stands still.
    SetCharacterAnimationSpeeds(1.0f);
    float elapsed = 0.0f;
    const float total = 2.5f;
    globalSpeedFactor = 0.0f;
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->TriggerCelebration();
    // The runner turns to face the camera while the world stands still.
    if (PlayerStatsManager::instance != nullptr &&
        PlayerStatsManager::instance->playerModelTransform != nullptr) {
        PlayerStatsManager::instance->playerModelTransform->SetRotation(
            Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    // The factor is 0 by now, so this freezes the boss again and leaves only the runner moving.
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->SetAnimationSpeed(globalSpeedFactor);
    while (elapsed <= total) {
        elapsed += Platform::Time::deltaTime();
        co_await Platform::NextFrame();
    }
    // Set about 2.75 seconds after the trigger: 0.25 for the slow-down and 2.5 for the
    // celebration. GameRunningState polls this flag and only then moves on to the level complete
    // state.
    hasStopped = true;
}

}  // namespace Vellicor
