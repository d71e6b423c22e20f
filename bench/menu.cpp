// The menu in the game scene, every panel of both canvases created (all but
// the home panel, its header and its bar hidden), with 2,000 and 20,000
// pieces standing idle beside it: a frame of the home screen, of a menu tab,
// of the daily challenge screen, of a gift popup waiting for Collect, (two
// frames) of a TV's remote moving the focus frame, and of the character panel
// browsed.
#include <benchmark/benchmark.h>

#include "flow/GameManager.h"
#include "platform/app/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/Device.h"
#include "platform/ui/UIModule.h"
#include "progress/GameDataManager.h"
#include "scenes/SceneList.h"
#include "support/FrameAllocations.h"
#include "support/ScratchFolder.h"
#include "track/PoolManager.h"
#include "ui/shell/CharacterUIController.h"
#include "ui/shell/HomeUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/ShowcaseManager.h"
#include "ui/shell/UIManager.h"

namespace {

using Platform::World;
using S = Vellicor::GameStateName;

struct Piece : Platform::Component {
    void Update() override {}
};

bool InTheMenu() {
    const Vellicor::GameManager* gm = Vellicor::GameManager::instance;
    return gm != nullptr && gm->currentState != nullptr &&
           gm->currentState->stateName == S::GamePreparation &&
           Vellicor::UIManager::instance->NavigationButtons->activeSelf();
}

// The game scene in its menu at level 3 (past the tutorial, whose home is Play
// alone), with `pieces` standing idle, the log quiet but for errors.
class MenuScene {
  public:
    explicit MenuScene(int pieces) : level_(Platform::Log::minimumLevel()) {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
        Platform::SceneManager& scenes = Platform::SceneManager::Of(world);
        Vellicor::Scenes::AddScenesToBuild(scenes);
        scenes.Load(Vellicor::Scenes::kGameSceneName);
        world.Step(16);
        Vellicor::LevelData& saved = Vellicor::GameDataManager::instance->gameData.levelData;
        saved.currentLevel = 3;
        saved.triggerTutorial = false;
        for (int i = 0; i < pieces; ++i) {
            Platform::GameObject* piece = world.CreateGameObject("piece");
            piece->SetActive(false);
            piece->AddComponent<Piece>();
        }
        for (int frame = 0; frame < 3000 && !InTheMenu(); ++frame)
            world.Step();
        world.Step(300);  // the track laid, the splash's absence logged, the bar settled
    }
    ~MenuScene() { Platform::Log::SetMinimumLevel(level_); }

    void Report(benchmark::State& state, double allocations) {
        state.counters["allocations_per_frame"] = allocations;
        state.counters["in_menu"] = InTheMenu() ? 1 : 0;
        state.counters["drawn_items"] =
            static_cast<double>(Platform::UIModule::For(world).drawItems().size());
    }

    Bench::ScratchFolder folder;
    World world;

  private:
    Platform::LogLevel level_;
};

void BM_MenuHomeFrame(benchmark::State& state) {
    MenuScene menu(static_cast<int>(state.range(0)));
    // A first launch opens the daily screen for today's reward; home is a press away.
    Vellicor::UIManager::instance->HomeButtonPressed(false);
    menu.world.Step(60);
    menu.Report(state, Bench::AllocationsPerFrame(state, [&] { menu.world.Step(); }));
}
BENCHMARK(BM_MenuHomeFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_MenuTabFrame(benchmark::State& state) {
    MenuScene menu(static_cast<int>(state.range(0)));
    Vellicor::UIManager::instance->ShopButtonPressed(false);
    menu.world.Step(60);
    menu.Report(state, Bench::AllocationsPerFrame(state, [&] { menu.world.Step(); }));
}
BENCHMARK(BM_MenuTabFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The daily challenge screen: the calendar's days, the word's tiles and the
// countdowns running.
void BM_MenuDailyFrame(benchmark::State& state) {
    MenuScene menu(static_cast<int>(state.range(0)));
    Vellicor::UIManager::instance->DailyChallengesButtonPressed(false);
    menu.world.Step(60);
    menu.Report(state, Bench::AllocationsPerFrame(state, [&] { menu.world.Step(); }));
}
BENCHMARK(BM_MenuDailyFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_MenuGiftWaitingFrame(benchmark::State& state) {
    MenuScene menu(static_cast<int>(state.range(0)));
    Vellicor::UIManager::instance->DemoGift(Vellicor::RewardType::CoinPack, "Collect 500 Coins!",
                                            500, true);
    menu.world.Step(60);
    menu.Report(state, Bench::AllocationsPerFrame(state, [&] { menu.world.Step(); }));
    state.counters["gifts"] = static_cast<double>(Vellicor::UIManager::instance->giftItems.size());
}
BENCHMARK(BM_MenuGiftWaitingFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// On a TV: the focus frame on the selected control, the remote's arrow going
// down every other frame (the frame following the focus back and forth).
void BM_MenuTvRemoteFrame(benchmark::State& state) {
    Platform::Device::SetModel("Amazon AFT TV");
    {
        MenuScene menu(static_cast<int>(state.range(0)));
        Platform::ScriptedInputSource remote;
        Platform::Input::Attach(menu.world, &remote);
        bool right = true;
        menu.Report(state, Bench::AllocationsPerFrame(state, [&] {
                        remote.Tap(menu.world.frameCount() + 1,
                                   right ? Platform::KeyCode::RightArrow
                                         : Platform::KeyCode::LeftArrow);
                        right = !right;
                        menu.world.Step(2);
                    }));
        const auto* focus = Vellicor::SelectedUIControlller::instance;
        state.counters["frame_shown"] = focus != nullptr && focus->selectionUIInstance != nullptr &&
                                                focus->selectionUIInstance->activeInHierarchy()
                                            ? 1
                                            : 0;
        Platform::Input::Detach(menu.world);
    }
    Platform::Device::Reset();
}
BENCHMARK(BM_MenuTvRemoteFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The character panel open, its showcase turning its models; each frame
// browses one character on (back to the first at the row's end), the camera
// gliding.
void BM_MenuCharacterPanelFrame(benchmark::State& state) {
    MenuScene menu(static_cast<int>(state.range(0)));
    auto* home =
        Vellicor::UIManager::instance->HomeStuff->GetComponent<Vellicor::HomeUIController>();
    home->CharacterPanelButtonPressed();
    menu.world.Step(60);
    auto* panel = Vellicor::CharacterUIController::instance;
    menu.Report(state, Bench::AllocationsPerFrame(state, [&] {
                    if (Vellicor::ShowcaseManager::instance->isRightAvailable)
                        panel->RightButtonAction();
                    else
                        Vellicor::ShowcaseManager::instance->SnapToHighlighted();
                    menu.world.Step();
                }));
    state.counters["panel_open"] =
        Vellicor::UIManager::instance->CharacterPanel->activeSelf() ? 1 : 0;
}
BENCHMARK(BM_MenuCharacterPanelFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
