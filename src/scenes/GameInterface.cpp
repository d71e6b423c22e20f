/*
 * Makes the root objects of the interface: the event system, the focus controller, the manager and
 * the canvases. The manager receives the panels as templates, not as objects, and is left switched
 * off. FittedCanvas makes all the canvases in the same way, and their sorting orders decide what
 * covers what. BuildInGameHeader stands apart and makes a header directly.
 */
#include "scenes/GameInterface.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToastOverlay.h"
#include "platform/ui/UIFactory.h"
#include "scenes/FocusFrameTemplate.h"
#include "scenes/InterfaceLook.h"
#include "ui/shell/CanvasResulationChecker.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

namespace {

// Every panel's template, in the canvases' order.
void SetTemplates(UIManager::Templates& t) {
    t.HomeStuff = HomePanelTemplate();
    t.DailyChallengesPanel = DailyChallengesPanelTemplate();
    t.ShopPanel = ShopPanelTemplate();
    t.GoalsPanel = GoalsPanelTemplate();
    t.SettingsPanel = SettingsPanelTemplate();
    t.LeaderboardPanel = LeaderboardPanelTemplate();
    t.SpinnerPanel = SpinnerPanelTemplate();
    t.CharacterPanel = CharacterPanelTemplate();
    t.MenuHeader = MenuHeaderTemplate();
    t.NavigationButtons = NavigationBarTemplate();
    t.TvRemote = TvRemoteTemplate();
    t.RatePopup = RatePopupTemplate();
    t.VaultPopup = VaultPopupTemplate();
    t.ExitPanel = ExitPanelTemplate();

    t.AbilityHolder = AbilityHolderTemplate();
    t.LevelProgression = LevelProgressionTemplate();
    t.ThrowingButton = ThrowingButtonTemplate();
    t.GameEndPanelHeader = ContinuePanelTemplate();
    // BuildInGameHeader uses this same template, so a change to it shows in both.
    t.InGameMenuHeader = InGameHeaderTemplate();
    t.WordCollectPopup = WordCollectPopupTemplate();
    t.letterSlot = LetterSlotTemplate();
    t.PausePanel = PausePanelTemplate();
    t.LevelStatusUIPanel = LevelStatusPanelTemplate();
    t.HoverboardPopup = HoverboardPopupTemplate();
    t.ToiletpaperPopup = ToiletpaperPopupTemplate();
    t.CoinGemPopup = CoinGemPopupTemplate();
    t.CanvasBlocker = CanvasBlockerTemplate();
    t.giftPopup = GiftPopupTemplate();
}

}  // namespace

InGameHeaderUIController* BuildInGameHeader(Platform::GameObject& canvas) {
    Platform::GameObject* header =
        Platform::Instantiate(InGameHeaderTemplate(), canvas.transform());
    // Switched on explicitly, so the header shows whatever active state its template was stored
    // with.
    header->SetActive(true);
    return header->GetComponent<InGameHeaderUIController>();
}

Platform::Canvas* FittedCanvas(Platform::World& world, const char* name, int sortingOrder) {
    // The 0.5 weighs width and height equally: a 3840 by 1080 window has ratios 2 and 1, which
    // gives a scale of about 1.41.
    Platform::Canvas* canvas =
        Platform::UIFactory::CreateCanvas(world, name, sortingOrder, kReferenceResolution, 0.5f);
    canvas->gameObject()->AddComponent<CanvasResulationChecker>();
    return canvas;
}

// BuildGameScene looks up "Overlay Menu Canvas" by name for the font caching, so that name must
// stay and this must run first.
UIManager* BuildInterface(Platform::World& world) {
    world.CreateGameObject("EventSystem")->AddComponent<Platform::EventSystem>();
    BuildFocusController(world);

    // The start-up switches the manager on in its group.
    Platform::GameObject* root = world.CreateGameObject("UI Manager");
    // Switched off before the manager is added, so its templates and colours are set by the time
    // it wakes.
    root->SetActive(false);
    auto* ui = root->AddComponent<UIManager>();
    SetTemplates(ui->templates);
    ui->letterCollectedColor = Look::kDarkText;
    ui->letterNotCollectedColor = {0.74f, 0.74f, 0.78f, 1.0f};

    // A TV is watched from afar in landscape: its canvases follow the height.
    FittedCanvas(world, "Overlay Menu Canvas", 0);
    FittedCanvas(world, "Overlay In Game Canvas", 1);

    // Blocks the game while a rewarded video plays; the manager hides it.
    Platform::Canvas* blocker = FittedCanvas(world, "Canvas Blocker For Ads", 20000);
    Platform::UIFactory::CreateImage(*blocker->gameObject(), "Blocker", Platform::UIPlace::Fill(),
                                     Look::kDim);

    Platform::Canvas* toasts = FittedCanvas(world, "Toast Canvas", 30000);
    toasts->gameObject()->AddComponent<Platform::ToastOverlay>();
    return ui;
}

}  // namespace Vellicor::Scenes
