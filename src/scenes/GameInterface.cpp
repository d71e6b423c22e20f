#include "scenes/GameInterface.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToastOverlay.h"
#include "platform/ui/UIAnimator.h"
#include "platform/ui/UIFactory.h"
#include "scenes/PowerUpInterface.h"
#include "ui/screens/GameOverUIWaitTimer.h"
#include "ui/screens/HoverboardPopupUI.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/ToiletpaperPopupUI.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/PauseUIController.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::TextAnchor;
using Platform::UIFactory;
using Platform::UIPlace;
using Platform::Vector2;

// The placeholder look: dark rounded panels over a dimmed view, one accent
// colour for the action that goes on with the game.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kPanel{0.09f, 0.11f, 0.17f, 0.94f};
constexpr Color kAccent{1.0f, 0.58f, 0.12f, 1.0f};
constexpr Color kSecondary{0.27f, 0.36f, 0.52f, 1.0f};
constexpr Color kDarkText{0.10f, 0.07f, 0.03f, 1.0f};
constexpr Color kTrack{0.20f, 0.22f, 0.30f, 1.0f};
constexpr Color kFill{0.35f, 0.85f, 0.45f, 1.0f};
constexpr Color kCoin{1.0f, 0.82f, 0.20f, 1.0f};
constexpr Color kXp{0.55f, 0.95f, 0.55f, 1.0f};
constexpr const char* kBold = "DejaVuSans-Bold";

UIPlace At(float ax, float ay, float x, float y, float w, float h) {
    return UIPlace::At({ax, ay}, {x, y}, {w, h});
}
// Centred on the parent's centre, at an offset.
UIPlace Centred(float x, float y, float w, float h) {
    return UIPlace::At({0.5f, 0.5f}, {x, y}, {w, h});
}

// A full-size panel, switched off before anything is put in it when it starts
// hidden, so that its components first wake when it is shown.
GameObject* Panel(GameObject& parent, const char* name, bool shown) {
    GameObject* panel = UIFactory::CreateRect(parent, name, UIPlace::Fill())->gameObject();
    panel->SetActive(shown);
    return panel;
}

// A modal panel's backdrop: dims the view and takes every press meant for
// what lies under it.
void Dim(GameObject& panel) {
    UIFactory::CreateImage(panel, "Dim", UIPlace::Fill(), kDim);
}

GameObject* Box(GameObject& panel, float width, float height) {
    return UIFactory::CreateImage(panel, "Box", Centred(0, 0, width, height), kPanel, 40.0f)
        ->gameObject();
}

Platform::Text* Title(GameObject& box, const char* text, int size, float top) {
    Platform::Text* title =
        UIFactory::CreateText(box, "Title", At(0.5f, 1, 0, -top, 800, 120), text, size);
    title->font = kBold;
    return title;
}

// A horizontal bar: a track with a filled image inside it.
Platform::Image* Bar(GameObject& parent, const char* name, const UIPlace& place, float fill) {
    Platform::Image* track = UIFactory::CreateImage(parent, name, place, kTrack, place.size.y / 2);
    Platform::Image* bar = UIFactory::CreateImage(*track->gameObject(), "Fill", UIPlace::Fill(),
                                                  kFill, place.size.y / 2);
    bar->type = Platform::Image::Type::Filled;
    bar->SetFillAmount(fill);
    return bar;
}

void BuildMenu(GameObject& canvas, UIManager& ui) {
    GameObject* home = Panel(canvas, "Home Stuff", true);
    // Its HomeUIController, once the home panel is built, starts the world behind
    // the menu when switched on, and stops it when switched off (each 1 below a 0):
    // GameManager::instance->globalSpeedFactor = 1.0f;
    // PlayerAnimationController::instance->SetAnimationSpeed(1.0f);
    // AIAnimationController::instance->SetAnimationSpeed(1.0f);
    // A missing animator is caught and logged.
    ui.HomeStuff = home;
    GameObject* popup = Panel(*home, "Home Stuff Popup", true);
    Platform::Text* title =
        UIFactory::CreateText(*popup, "Title", At(0.5f, 0.78f, 0, 0, 1000, 200), "VELLICOR", 120);
    title->font = kBold;
    ui.playButton = UIFactory::CreateButton(
        *popup, "Start Run Button", At(0.5f, 0.2f, 0, 0, 560, 180), "PLAY", 80, kAccent, kDarkText);
    // The exit confirmation's content comes with its screen.
    ui.ExitPanel = Panel(canvas, "Exit Panel", false);
}

void BuildContinuePanel(GameObject& canvas, UIManager& ui) {
    GameObject* panel = Panel(canvas, "Game End Panel Header", false);
    ui.GameEndPanelHeader = panel;
    auto* timer = panel->AddComponent<GameOverUIWaitTimer>();
    ui.gameOverUIWaitTimer = timer;
    Dim(*panel);
    GameObject* box = Box(*panel, 820, 980);
    Title(*box, "CONTINUE?", 76, 50);
    timer->tipsText = UIFactory::CreateText(*box, "Tips", At(0.5f, 1, 0, -180, 720, 110), "", 40);
    timer->timerBar = Bar(*box, "Timer Track", Centred(0, 150, 640, 44), 1.0f);
    timer->timerText = UIFactory::CreateText(*box, "Timer", Centred(0, 40, 300, 130), "5", 110);
    timer->gemCount = UIFactory::CreateText(*box, "Gems", Centred(0, -60, 640, 60), "Gems: 0", 40);
    timer->continueWithGemButton =
        UIFactory::CreateButton(*box, "Continue With Gems", At(0.5f, 0, 0, 250, 600, 150),
                                "CONTINUE", 56, kAccent, kDarkText);
    timer->gemCostCountText = UIFactory::CreateText(*timer->continueWithGemButton->gameObject(),
                                                    "Cost", At(1, 0.5f, -30, 0, 120, 80), "1", 48,
                                                    TextAnchor::MiddleRight, kDarkText);
    timer->continueWithAdButton = UIFactory::CreateButton(
        *box, "Continue With Ad", At(0.5f, 0, 0, 80, 600, 140), "WATCH AD", 48, kSecondary);
}

void BuildPausePanel(GameObject& canvas, UIManager& ui) {
    GameObject* panel = Panel(canvas, "Pause Panel", false);
    ui.PausePanel = panel;
    auto* pause = panel->AddComponent<PauseUIController>();
    // Once the pause panel's controller is built, it binds its resume button to
    // PauseUIController::ResumeGame(), which resumes and hides the panel:
    // GameManager::instance->isPaused = false;
    // UIManager::instance->PausePanel->SetActive(false);
    Dim(*panel);
    GameObject* box = Box(*panel, 760, 720);
    Title(*box, "PAUSED", 84, 60);
    pause->resumeButton = UIFactory::CreateButton(*box, "Resume Button", Centred(0, 20, 540, 160),
                                                  "RESUME", 60, kAccent, kDarkText);
    pause->backToHomeButton = UIFactory::CreateButton(
        *box, "Home Button", Centred(0, -200, 540, 150), "HOME", 56, kSecondary);
}

// A buy offer during a run, opened as the pause interface; its offers come
// with its screen.
template <class Popup>
GameObject* BuildBuyPopup(GameObject& canvas, const char* name, const char* title) {
    GameObject* panel = Panel(canvas, name, false);
    auto* popup = panel->AddComponent<Popup>();
    Dim(*panel);
    GameObject* box = Box(*panel, 760, 640);
    Title(*box, title, 64, 60);
    popup->closeButton = UIFactory::CreateButton(*box, "Close Button", Centred(0, -140, 480, 150),
                                                 "CLOSE", 56, kSecondary);
    return panel;
}

void BuildLevelStatusPanel(GameObject& canvas, UIManager& ui) {
    GameObject* panel = Panel(canvas, "Level Status Panel", false);
    ui.LevelStatusUIPanel = panel;
    auto* status = panel->AddComponent<LevelStatusUIController>();
    // The dim is the panel's own, so that its first child, the box, pops in.
    auto* dim = panel->AddComponent<Platform::Image>();
    dim->color = kDim;
    GameObject* box = Box(*panel, 880, 1000);
    status->status = Title(*box, "", 72, 50);
    status->currentLevel =
        UIFactory::CreateText(*box, "Current Level", Centred(-340, 260, 130, 80), "1", 52);
    status->levelFiller = Bar(*box, "Level Track", Centred(0, 260, 520, 44), 0.0f);
    status->nextLevel =
        UIFactory::CreateText(*box, "Next Level", Centred(340, 260, 130, 80), "2", 52);
    status->levelFillerPercent =
        UIFactory::CreateText(*box, "Level Percent", Centred(0, 190, 300, 60), "0%", 40);
    UIFactory::CreateText(*box, "Score Caption", Centred(0, 120, 400, 50), "SCORE", 40);
    status->score = UIFactory::CreateText(*box, "Score", Centred(0, 45, 700, 90), "0", 72);
    UIFactory::CreateImage(*box, "Coin Icon", Centred(-110, -70, 64, 64), kCoin, 32);
    status->coin = UIFactory::CreateText(*box, "Coins", Centred(60, -70, 240, 90), "0", 60,
                                         TextAnchor::MiddleLeft);
    status->highestScore = UIFactory::CreateText(*box, "Highest Score", Centred(0, -160, 760, 60),
                                                 "Highest Score: 0", 40);
    status->gameOverHomeButton = UIFactory::CreateButton(
        *box, "Home Button", At(0.5f, 0, -200, 150, 340, 150), "HOME", 52, kSecondary);
    status->gameOverReplyButton = UIFactory::CreateButton(
        *box, "Replay Button", At(0.5f, 0, 200, 150, 340, 150), "", 52, kAccent);
    // The two views name the second button: they lie over it and take no press.
    const UIPlace caption = At(0.5f, 0, 200, 150, 340, 150);
    GameObject* failed = Panel(*box, "Level Failed Panel", true);
    UIFactory::CreateText(*failed, "Replay Caption", caption, "REPLAY", 52,
                          TextAnchor::MiddleCenter, kDarkText);
    GameObject* complete = Panel(*box, "Level Complete Panel", true);
    UIFactory::CreateText(*complete, "Continue Caption", caption, "CONTINUE", 52,
                          TextAnchor::MiddleCenter, kDarkText);
    status->levelFailed_Panel = failed;
    status->levelComplete_Panel = complete;
}

}  // namespace

InGameHeaderUIController* BuildInGameHeader(GameObject& canvas) {
    Platform::RectTransform* rect = UIFactory::CreateRect(
        canvas, "In Game Menu Header", {{0, 1}, {1, 1}, {0.5f, 1}, Vector2::zero, {0, 190}});
    GameObject* header = rect->gameObject();
    auto* strip = header->AddComponent<Platform::Image>();
    strip->color = {0.0f, 0.0f, 0.0f, 0.35f};
    strip->raycastTarget = false;
    auto* c = header->AddComponent<InGameHeaderUIController>();
    // Two rows: pause at the left, level and multiplier in the middle, score
    // and coins at the right; they fit a window held upright as well.
    c->pauseButton = UIFactory::CreateButton(*header, "Pause Button", At(0, 1, 30, -30, 120, 120),
                                             "II", 60, kSecondary);
    c->currentLevel =
        UIFactory::CreateText(*header, "Level", At(0.5f, 1, 0, -30, 300, 80), "Lvl 1", 52);
    c->currentXp = UIFactory::CreateText(*header, "Xp", At(0.5f, 1, 0, -112, 200, 60), "x1", 40,
                                         TextAnchor::MiddleCenter, kXp);
    c->currentScore = UIFactory::CreateText(*header, "Score", At(1, 1, -40, -25, 320, 80), "0", 64,
                                            TextAnchor::MiddleRight);
    c->currentScore->font = kBold;
    UIFactory::CreateImage(*header, "Coin Icon", At(1, 1, -300, -114, 56, 56), kCoin, 28);
    c->currentCoins = UIFactory::CreateText(*header, "Coins", At(1, 1, -40, -110, 240, 64), "0", 52,
                                            TextAnchor::MiddleRight);
    c->pauseButton->gameObject()->SetActive(false);

    // The multiplier label pulses while the score doubles.
    auto* anim = c->currentXp->gameObject()->AddComponent<Platform::UIAnimator>();
    anim->AddState("Idle", 0.0f);
    const int pulse = anim->AddState("XpDoubleAnim", 0.6f, true);
    anim->AddTrack(pulse, c->currentXp->rectTransform(), Platform::UIAnimatedProperty::Scale,
                   {{0.0f, 1.0f}, {0.3f, 1.35f}, {0.6f, 1.0f}});
    c->xpAnim = anim;
    return c;
}

LevelProgressBar BuildLevelProgressBar(GameObject& header) {
    LevelProgressBar bar;
    bar.root = UIFactory::CreateRect(header, "Level Progression", At(0.5f, 1, 0, -186, 640, 30))
                   ->gameObject();
    bar.filler = Bar(*bar.root, "Level Progress Track", At(0, 0.5f, 0, 0, 520, 22), 0.0f);
    // Neither part takes a press meant for the run.
    bar.filler->raycastTarget = false;
    bar.filler->transform()
        ->parent()
        ->gameObject()
        ->GetComponent<Platform::Image>()
        ->raycastTarget = false;
    bar.nextLevel = UIFactory::CreateText(*bar.root, "Next Level", At(1, 0.5f, 0, 0, 100, 48), "2",
                                          40, TextAnchor::MiddleCenter, kFill);
    bar.nextLevel->raycastTarget = false;
    return bar;
}

UIManager* BuildInterface(Platform::World& world) {
    world.CreateGameObject("EventSystem")->AddComponent<Platform::EventSystem>();

    // The start-up switches the manager on in its group, its references set.
    GameObject* root = world.CreateGameObject("UI Manager");
    root->SetActive(false);
    auto* ui = root->AddComponent<UIManager>();

    // A TV is watched from afar in landscape: its canvases follow the height.
    const float match = SelectedUIControlller::AmazonTvChecker() ? 1.0f : 0.5f;
    Platform::Canvas* menu =
        UIFactory::CreateCanvas(world, "Overlay Menu Canvas", 0, kReferenceResolution, match);
    Platform::Canvas* inGame =
        UIFactory::CreateCanvas(world, "Overlay In Game Canvas", 1, kReferenceResolution, match);
    ui->menuCanvas = menu->transform();
    ui->inGameCanvas = inGame->transform();

    BuildMenu(*menu->gameObject(), *ui);
    BuildShopStandIn(*menu->gameObject());

    GameObject& run = *inGame->gameObject();
    BuildAbilityRow(run, *ui);
    ui->ThrowingButton =
        UIFactory::CreateButton(run, "Throwing Button", At(1, 0, -50, 260, 220, 220), "THROW", 44,
                                kSecondary)
            ->gameObject();
    ui->ThrowingButton->SetActive(false);
    // The header first: the panels draw over it.
    ui->InGameMenuHeader = BuildInGameHeader(run)->gameObject();
    BuildContinuePanel(run, *ui);
    BuildPausePanel(run, *ui);
    BuildLevelStatusPanel(run, *ui);
    ui->HoverboardPopup = BuildBuyPopup<HoverboardPopupUI>(run, "Hoverboard Popup", "HOVERBOARD");
    ui->ToiletpaperPopup =
        BuildBuyPopup<ToiletpaperPopupUI>(run, "Toiletpaper Popup", "PAPER ROLL");

    // Blocks the game while a rewarded video plays; the manager hides it.
    Platform::Canvas* blocker = UIFactory::CreateCanvas(world, "Canvas Blocker For Ads", 20000,
                                                        kReferenceResolution, match);
    UIFactory::CreateImage(*blocker->gameObject(), "Blocker", UIPlace::Fill(), kDim);

    Platform::Canvas* toasts =
        UIFactory::CreateCanvas(world, "Toast Canvas", 30000, kReferenceResolution, match);
    toasts->gameObject()->AddComponent<Platform::ToastOverlay>();
    return ui;
}

}  // namespace Vellicor::Scenes
