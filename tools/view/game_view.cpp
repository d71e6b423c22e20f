// The game in a window, started at a chosen level and environment, stepped
// with the fixed frame time until a sight is in view, then pictured and, when
// asked, measured in real-time frames:
//   game_view [--level N] [--environment NAME]
//             [--sight run|stairway|car|continue|hoverboard|magnet|2x|jetpack|flight|throw|
//                      banner|interstitial|video|purchase|consent]
//             [--after FRAMES] [--screenshot FILE] [--measure FRAMES]
//             [--extra-pieces N] [--size WxH] [--data-dir DIR] [--character NAME]
// The save starts fresh (level 1, the tutorial) unless a level is given; a
// level with an environment plans that environment's floor from the first
// plan on, behind the opening stage and, from another floor, a stairway. The
// run is started by pressing play and runs untouched: a death is continued
// by the continue panel's buttons once it shows. Sights: "run" (the run
// `--after` frames in), "stairway" (a stairway's ramp in view), "car" (a
// garage car on its way toward the runner), the last two once the boss has
// dropped back out of the view, and "continue" (the continue panel half a
// second after it shows, the first death left standing), and three power-ups, each switched on
// `--after` frames into the run as its pick-up would: "hoverboard" (the ride by a double tap,
// once the board is mounted, with the HUD's item row), "magnet" (once it pulls in three coins or
// more of another lane at once; switched on again whenever it ends), "2x" (the header's doubled
// multiplier mid-pulse), "jetpack" (four seconds into the flight, the pack on the runner's back)
// and "flight" (half a second into the flight's cruise at its height, the track below); and
// "throw" (the boss brought in `--after` frames into the run as a first stumble brings it, the
// throw button pressed once it chases, and the roll three frames on its way back to it).
// The outside services' stand-ins as a player sees them: "banner" (from level 4 on, the bottom
// banner with the HUD's item row lifted over it, a magnet switched on `--after` frames in to fill
// the row), "interstitial" (the level ended `--after` frames in, the full-screen ad its completion
// asks for), "video" (the continue panel's video, its countdown half run) and "purchase" (the
// store's confirm panel for a coin pack, asked for from the menu before play). "consent" is the
// splash of a first launch with its consent notice, `--after` frames in (a save that has
// accepted it shows none, and that is said). Any other sight accepts the notice when it shows,
// as a player would. In the window an ad
// stays until its close is pressed, so the pictured ones stay; any other ad is closed once it is
// done, as a player would.
// --measure then runs that many frames on the wall clock at the game's 60 fps with vertical sync
// and prints frames per second, the main thread's CPU time per frame (the game's own: its logic,
// the render lists and the GL calls), the whole process's (Mesa's rasteriser threads included) and
// the draw calls per frame. --extra-pieces parks that many more idle pieces in the pool first, for
// a pool of a given size.
// --character NAME (a uniqueId or an in-game name of the catalogue) plays as that character: owned
// and chosen once the save is read, as its panel's Select would.
// --panel NAME opens a panel of the interface instead, pressing its way there as a player
// would (from the menu at level 3 unless a level is given), and pictures it once it has
// settled; --panel list prints the panels' names and the way to each.

#include <SDL.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/RunReadout.h"
#include "devtools/RunSetup.h"
#include "devtools/ScreenReadout.h"
#include "devtools/TrackReadout.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopDriver.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderScene.h"
#include "platform/services/AdMediationService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "platform/ui/Button.h"
#include "probe/FrameCost.h"

namespace {

using DevTools::RunReadout;
using Vellicor::GameStateName;

bool Number(std::string_view text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && out >= 0;
}

struct Options {
    int level = 0;  // 0: the fresh save's
    std::string environment;
    std::string sight = "run";
    int after = 90;
    std::string screenshot;
    int measure = 0;
    int extraPieces = 0;
    int width = 1280, height = 720;
    std::string dataDir;
    std::string panel;
    std::string character;
};

const char* kUsage =
    "usage: game_view [--level N] [--environment NAME] "
    "[--sight run|stairway|car|continue|hoverboard|magnet|2x|jetpack|flight|throw|banner|"
    "interstitial|video|purchase|consent] "
    "[--after FRAMES] [--screenshot FILE] [--measure FRAMES] [--extra-pieces N] [--size WxH] "
    "[--data-dir DIR] [--panel NAME|list] [--character NAME]\n";

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!hasValue)
            return false;
        const std::string_view value = argv[++i];
        if (arg == "--level") {
            if (!Number(value, o.level))
                return false;
        } else if (arg == "--environment") {
            o.environment = value;
        } else if (arg == "--sight") {
            o.sight = value;
            if (o.sight != "run" && o.sight != "stairway" && o.sight != "car" &&
                o.sight != "continue" && o.sight != "hoverboard" && o.sight != "magnet" &&
                o.sight != "2x" && o.sight != "jetpack" && o.sight != "flight" &&
                o.sight != "throw" && o.sight != "banner" && o.sight != "interstitial" &&
                o.sight != "video" && o.sight != "purchase" && o.sight != "consent")
                return false;
        } else if (arg == "--after") {
            if (!Number(value, o.after))
                return false;
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--measure") {
            if (!Number(value, o.measure))
                return false;
        } else if (arg == "--extra-pieces") {
            if (!Number(value, o.extraPieces))
                return false;
        } else if (arg == "--data-dir") {
            if (value.empty())
                return false;
            o.dataDir = value;
        } else if (arg == "--panel") {
            o.panel = value;
        } else if (arg == "--character") {
            o.character = value;
        } else if (arg == "--size") {
            const std::size_t x = value.find('x');
            if (x == std::string_view::npos || !Number(value.substr(0, x), o.width) ||
                !Number(value.substr(x + 1), o.height) || o.width == 0 || o.height == 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool Running() {
    const GameStateName s = RunReadout::State();
    return s == GameStateName::GameRunning || s == GameStateName::GameTutorial;
}

// The throw's picture: this many frames after the roll left the runner's
// hand, on its way back past the boss's shoulder.
constexpr std::int64_t kRollAge = 3;

// Set while the continue panel itself is the sight.
bool gLeaveDeaths = false;
// Set while an ad is the sight.
bool gLeaveAds = false;

// A death goes on once the continue panel shows: its gems button is pressed,
// or the video one once the gems are spent, as a player would; an ad is
// closed once it is done.
void ContinueAfterDeath(Platform::World& world) {
    using Platform::AdMediationService;
    const bool adDone = AdMediationService::interstitialShowing() ||
                        (AdMediationService::rewardedVideoShowing() &&
                         AdMediationService::rewardedSecondsLeft() <= 0);
    if (!gLeaveAds && adDone)
        DevTools::ScreenReadout(world).Click("Close Ad");
    if (gLeaveDeaths || !RunReadout::ContinueOffered())
        return;
    DevTools::ScreenReadout screens(world);
    if (!screens.Click("Continue With Gems"))
        screens.Click("Continue With Ad");
}

float RunnerZ() {
    return RunReadout::Runner().position.z;
}

// A stairway in view: a ramp up a little ahead of the runner, or the runner
// partway down one, with the floor below in sight.
bool StairwayInView(DevTools::TrackReadout& track) {
    const float z = RunnerZ();
    for (const DevTools::SegmentReading& segment : track.Segments()) {
        const float ahead = segment.z - z;
        if (segment.name.starts_with("Ascending") && ahead > 6.0f && ahead < 14.0f)
            return true;
        if (segment.name.starts_with("Descending") && ahead > -16.0f && ahead < -10.0f)
            return true;
    }
    return false;
}

// A garage car on its way toward the runner, well in front of it.
bool CarInView(Platform::World& world) {
    const float z = RunnerZ();
    for (const DevTools::MoverReading& car : DevTools::TrackReadout::Movers(world)) {
        const float ahead = car.z - z;
        if (car.moving && ahead > 8.0f && ahead < 22.0f)
            return true;
    }
    return false;
}

// The boss, when it chases close behind, stands between the camera and the
// runner; a picture waits until it has dropped back or gone.
bool ViewIsClear() {
    const std::optional<float> boss = RunReadout::BossZ();
    return !boss || *boss < RunnerZ() - 6.0f;
}

// Steps fixed frames until `done`, at most `limit`; false when it never held.
bool StepUntil(Platform::World& world, Platform::DesktopDriver& driver,
               const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) {
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        ContinueAfterDeath(world);
    }
    return done();
}

// --- --panel: the interface's panels, reached as a player reaches them --------------------

void StepFrames(Platform::DesktopDriver& driver, int frames) {
    for (int i = 0; i < frames; ++i)
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
}

// How a panel is reached from the menu: the buttons pressed in turn (each once
// it can be pressed), then what stands in for a press where no button leads.
struct PanelWay {
    const char* name;
    std::vector<const char*> presses;
    enum class Then {
        Nothing, BackKey, Gift, Pause, HoverboardOffer, CoinPopup, Direct, LevelEnd, DailySample,
        Letters, PlayShown
    } then = Then::Nothing;
    const char* how;
};

const std::vector<PanelWay>& PanelWays() {
    using Then = PanelWay::Then;
    static const std::vector<PanelWay> ways{
        {"home",
         {"Home Button"},
         Then::PlayShown,
         "the navigation bar's Home Button, once the runner's opening has shown Play"},
        {"daily",
         {"Daily Challenge Button"},
         Then::Nothing,
         "the navigation bar's Daily Challenge Button"},
        {"daily-days",
         {},
         Then::DailySample,
         "the daily screen over a calendar with a day in each state, two letters found"},
        {"word",
         {"Home Button", "Start Run Button"},
         Then::Letters,
         "Play, then two letters of today's word picked up: the run's word popup"},
        {"shop", {"Shop Button"}, Then::Nothing, "the navigation bar's Shop Button"},
        {"store",
         {"Coin Gem Shop Button"},
         Then::Nothing,
         "the header's coin and gem shortcut: the shop's store tab"},
        {"boosts",
         {"Hoverboard Toilet Paper Shop Button"},
         Then::Nothing,
         "the header's hoverboard and roll shortcut: the shop's boosts tab"},
        {"rewards",
         {"Shop Button", "Rewards Button"},
         Then::Nothing,
         "the Shop Button, then the shop's Rewards Button"},
        {"goals", {"Missions Button"}, Then::Nothing, "the navigation bar's Missions Button"},
        {"awards",
         {"Missions Button", "Awards Button"},
         Then::Nothing,
         "the navigation bar's Missions Button, then the goals screen's Awards Button"},
        {"settings", {"Settings Button"}, Then::Nothing, "the navigation bar's Settings Button"},
        {"spinner",
         {"Home Button", "Spinner Button"},
         Then::Nothing,
         "the home panel's Spinner Button"},
        {"spin",
         {"Home Button", "Spinner Button", "Spin Button"},
         Then::Nothing,
         "the home panel's Spinner Button, then the wheel's Spin Button"},
        {"characters",
         {"Home Button", "Character Button"},
         Then::Nothing,
         "the home panel's Character Button"},
        {"leaderboard",
         {},
         Then::Direct,
         "opened by its button's action (the home panel keeps that button hidden)"},
        {"exit", {}, Then::BackKey, "the back key (Escape) in the menu"},
        {"gift", {}, Then::Gift, "a gift of 500 coins queued over the home panel"},
        {"pause",
         {"Home Button", "Start Run Button"},
         Then::Pause,
         "Play, then the run's Pause Button"},
        {"hoverboard-offer",
         {"Home Button", "Start Run Button"},
         Then::HoverboardOffer,
         "Play, then a double tap (Space) with no hoverboard left"},
        {"coin-popup",
         {"Home Button", "Start Run Button"},
         Then::CoinPopup,
         "Play with no gems, a crash, then the continue panel's gem continue"},
        {"level-end",
         {"Home Button", "Start Run Button"},
         Then::LevelEnd,
         "Play, five jumps, then the level's end: the missions moving on the level status panel"},
        {"vault",
         {"Home Button", "Premium Vault Button"},
         Then::Nothing,
         "the home panel's Premium Vault Button while the vault is locked"},
        {"vault-pay",
         {"Home Button", "Level Vault Button"},
         Then::Nothing,
         "the home panel's Level Vault Button once full (--level 6 or more): its first gift"},
        {"rate", {}, Then::Direct, "shown directly: no button leads there yet"},
        {"tv-remote", {}, Then::Direct, "shown directly: nothing in play shows it"},
    };
    return ways;
}

const PanelWay* FindPanelWay(const std::string& name) {
    for (const PanelWay& way : PanelWays()) {
        if (name == way.name)
            return &way;
    }
    return nullptr;
}

// The key as the window's keyboard gives it: down in one frame, up in the next.
void TapKey(Platform::DesktopDriver& driver, SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
        StepFrames(driver, 1);
    }
}

// The menu's Play is shown and can be clicked (the first intro hides it while
// the runner's opening plays).
bool PlayShown(Platform::World& world) {
    for (const Platform::Button* button : world.FindObjectsOfType<Platform::Button>()) {
        if (button->gameObject()->name() == "Start Run Button" && button->IsInteractable())
            return true;
    }
    return false;
}

// Presses the named button once it is shown, can be pressed and lies under
// nothing else, as a player's press would; false when it never could be.
bool PressWhenPressable(Platform::World& world, Platform::DesktopDriver& driver,
                        const char* button) {
    DevTools::ScreenReadout screens(world);
    const bool pressable = StepUntil(
        world, driver, [&] { return screens.Pressable(button) != nullptr; }, 600);
    if (pressable)
        screens.Press(button);
    StepFrames(driver, 1);
    return pressable;
}

bool ButtonShown(DevTools::ScreenReadout& screens, std::string_view button) {
    for (const DevTools::ScreenReading& screen : screens.Read()) {
        for (const DevTools::ButtonReading& shown : screen.buttons) {
            if (shown.name == button)
                return true;
        }
    }
    return false;
}

// Play pressed as a player reaches it from the menu: once the splash has gone,
// past a panel the menu opens by itself (the character panel on the first
// return at level 2, closed; the daily panel while today's reward waits, left
// by the Home Button); false when Play never could be pressed.
bool PressPlay(Platform::World& world, Platform::DesktopDriver& driver) {
    DevTools::ScreenReadout screens(world);
    for (int i = 0; i < 1200; ++i) {
        if (Platform::Button* play = screens.Pressable("Start Run Button"))
            return play->Click();
        if (screens.Shows("Character Panel")) {
            if (Platform::Button* close = screens.Pressable("Close Button"))
                close->Click();
        } else if (!ButtonShown(screens, "Start Run Button")) {
            if (Platform::Button* home = screens.Pressable("Home Button"))
                home->Click();
        }
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        ContinueAfterDeath(world);
    }
    return false;
}

// From the menu, the panel's way there, then a second for it to settle.
bool OpenPanel(Platform::World& world, Platform::DesktopDriver& driver, const PanelWay& way) {
    for (const char* button : way.presses) {
        if (!PressWhenPressable(world, driver, button)) {
            std::fprintf(stderr, "game_view: no %s to press\n", button);
            return false;
        }
    }
    bool done = true;
    switch (way.then) {
        case PanelWay::Then::Nothing:
            break;
        case PanelWay::Then::BackKey:
            TapKey(driver, SDLK_ESCAPE);
            break;
        case PanelWay::Then::Gift:
            done = DevTools::RunSetup::QueueGift(Vellicor::RewardType::CoinPack,
                                                 "Collect 500 Coins!", 500, true);
            break;
        case PanelWay::Then::Pause:
            done = StepUntil(world, driver, Running, 900) &&
                   PressWhenPressable(world, driver, "Pause Button");
            break;
        case PanelWay::Then::HoverboardOffer:
            done = StepUntil(world, driver, Running, 900) &&
                   DevTools::RunSetup::SetWallet(-1, -1, 0, -1);
            StepFrames(driver, 30);
            if (done)
                TapKey(driver, SDLK_SPACE);
            break;
        case PanelWay::Then::CoinPopup:
            gLeaveDeaths = true;
            done = StepUntil(world, driver, Running, 900) &&
                   DevTools::RunSetup::SetWallet(-1, 0, 0, -1);
            StepFrames(driver, 60);
            done = done && DevTools::RunSetup::Crash() &&
                   StepUntil(world, driver, RunReadout::ContinueOffered, 600) &&
                   PressWhenPressable(world, driver, "Continue With Gems");
            break;
        case PanelWay::Then::PlayShown:
            done = StepUntil(
                world, driver, [&] { return PlayShown(world); }, 600);
            break;
        case PanelWay::Then::Direct:
            done = DevTools::RunSetup::OpenPanelDirectly(way.name);
            break;
        case PanelWay::Then::DailySample:
            done = DevTools::RunSetup::ShowDailySample();
            break;
        case PanelWay::Then::Letters:
            done = StepUntil(world, driver, Running, 900) && DevTools::RunSetup::PickUpLetter();
            StepFrames(driver, 30);
            done = done && DevTools::RunSetup::PickUpLetter();
            break;
        case PanelWay::Then::LevelEnd:
            // Jumps that count for the jump mission, then the finish; the
            // picture comes as the rows move from the run's start to now.
            done = StepUntil(world, driver, Running, 900);
            StepFrames(driver, 60);  // the runner takes moves once the intro has let it go
            for (int jump = 0; done && jump < 5; ++jump) {
                TapKey(driver, SDLK_UP);
                StepFrames(driver, 50);
            }
            done = done && DevTools::RunSetup::EndTheLevel() &&
                   StepUntil(
                       world, driver,
                       [] { return RunReadout::State() == GameStateName::GameLevelCompleted; },
                       900);
            StepFrames(driver, 40);
            break;
    }
    if (!done) {
        std::fprintf(stderr, "game_view: the %s panel could not be opened\n", way.name);
        return false;
    }
    StepFrames(driver, 60);
    // The wheel's light ring starts a second and a half after it opens.
    if (std::string(way.name) == "spin")
        StepFrames(driver, 60);
    return true;
}

int PrintPanelList() {
    for (const PanelWay& way : PanelWays())
        std::printf("%-12s %s\n", way.name, way.how);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::File::IgnoreFileSizeSignal();
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (o.panel == "list")
        return PrintPanelList();
    const PanelWay* panelWay = o.panel.empty() ? nullptr : FindPanelWay(o.panel);
    if (!o.panel.empty()) {
        if (panelWay == nullptr) {
            std::fprintf(stderr, "game_view: no panel \"%s\" (--panel list names them)\n",
                         o.panel.c_str());
            return 2;
        }
        if (o.level == 0)
            o.level = 3;  // past the tutorial, whose home is Play alone
    }
    std::optional<Vellicor::Environment> environment;
    if (!o.environment.empty()) {
        environment = Platform::ValueOf<Vellicor::Environment>(o.environment);
        if (!environment) {
            std::fprintf(stderr, "game_view: no environment \"%s\"\n", o.environment.c_str());
            return 2;
        }
    }
    const std::string problem = Platform::DesktopDriver::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "game_view: %s (run it under xvfb-run)\n", problem.c_str());
        return 1;
    }
    // A fresh save of its own unless told where one is.
    if (o.dataDir.empty()) {
        char folder[] = "/tmp/vellicor-view-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            std::perror("game_view: mkdtemp");
            return 1;
        }
        o.dataDir = folder;
    }
    Platform::DataFolder::SetPath(o.dataDir);
    std::string busy;
    if (!Platform::DataFolder::EnsureExists())
        return 1;
    if (!Platform::DataFolder::Lock(&busy)) {
        std::fprintf(stderr, "game_view: %s\n", busy.c_str());
        return 1;
    }
    // The track's reseeds follow the clock: a fixed one lays the same track, so
    // that a picture can be taken again.
    Platform::Clock::SetFixed(
        Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));

    Platform::World world;
    Platform::DesktopDriver driver;
    Platform::DesktopDriver::Options window;
    window.width = o.width;
    window.height = o.height;
    window.title = "Vellicor view";
    std::string error;
    if (!driver.Open(world, window, error)) {
        std::fprintf(stderr, "game_view: %s\n", error.c_str());
        return 1;
    }
    // A window's ads wait for the player's close.
    Platform::AdMediationService::SetPlayerCloses(true);
    DevTools::RunSetup::LoadTheGame(world);  // the splash, as the game starts

    // A fresh save's first launch asks for consent: pictured when asked for,
    // accepted as a player would otherwise.
    driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    if (o.sight == "consent") {
        if (!DevTools::RunSetup::ConsentNoticeShown(world)) {
            std::fprintf(stderr, "game_view: this save has accepted the consent notice\n");
            return 1;
        }
        for (int i = 0; i < o.after; ++i)
            driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        if (!o.screenshot.empty()) {
            driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
            driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        }
        std::printf("game_view: the splash's consent notice, frame %lld\n",
                    static_cast<long long>(world.frameCount()));
        driver.Close();
        return 0;
    }
    if (DevTools::RunSetup::ConsentNoticeShown(world) &&
        !DevTools::ScreenReadout(world).Press("Accept Button")) {
        std::fprintf(stderr, "game_view: the consent notice's Accept button could not be pressed\n");
        return 1;
    }

    // The save is read once the managers are on; the first plan reads it once
    // the pool is filled.
    if (!StepUntil(
            world, driver, [] { return RunReadout::State() == GameStateName::ApplicationStart; },
            900) ||
        !DevTools::RunSetup::MoveSaveTo(o.level, environment)) {
        std::fprintf(stderr, "game_view: the game never started\n");
        return 1;
    }
    if (!o.character.empty() && !DevTools::RunSetup::PlayAs(o.character)) {
        std::fprintf(stderr, "game_view: no character \"%s\" in the catalogue\n",
                     o.character.c_str());
        return 2;
    }
    if (!StepUntil(
            world, driver, [] { return RunReadout::State() == GameStateName::GamePreparation; },
            1500)) {
        std::fprintf(stderr, "game_view: the track never stood\n");
        return 1;
    }
    if (o.extraPieces > 0)
        DevTools::RunSetup::GrowPool(o.extraPieces);
    gLeaveAds = o.sight == "banner" || o.sight == "interstitial" || o.sight == "video";
    if (panelWay != nullptr) {
        StepUntil(
            world, driver, [&] { return !DevTools::ScreenReadout(world).Shows("Splash"); }, 900);
        if (!OpenPanel(world, driver, *panelWay))
            return 1;
        if (!o.screenshot.empty()) {
            driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
            driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        }
        std::printf("game_view: panel %s (%s), level %d, frame %lld, %s\n", panelWay->name,
                    panelWay->how, o.level, static_cast<long long>(world.frameCount()),
                    std::string(Platform::NameOf(RunReadout::State())).c_str());
        driver.Close();
        return 0;
    }
    if (o.sight == "purchase") {
        // Asked for from the menu, as a store button would; the panel waits for the player.
        int shown = 0;
        StepUntil(
            world, driver, [&] { return !DevTools::ScreenReadout(world).Shows("Splash"); }, 900);
        if (!DevTools::RunSetup::Buy("coin_pack_002") ||
            !StepUntil(
                world, driver,
                [&] {
                    shown =
                        DevTools::ScreenReadout(world).Shows("Purchase Confirm") ? shown + 1 : 0;
                    return shown > 20;
                },
                600)) {
            std::fprintf(stderr, "game_view: no purchase confirm panel came\n");
            return 1;
        }
        if (!o.screenshot.empty()) {
            driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
            driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
        }
        std::printf("game_view: the store's confirm panel over the menu, frame %lld\n",
                    static_cast<long long>(world.frameCount()));
        driver.Close();
        return 0;
    }
    if (!PressPlay(world, driver)) {
        DevTools::ScreenReadout screens(world);
        std::fprintf(stderr, "game_view: no play button could be pressed (shown: %s)\n",
                     DevTools::ScreenReadout::Describe(screens.Read()).c_str());
        return 1;
    }
    if (!StepUntil(world, driver, Running, 900)) {
        std::fprintf(stderr, "game_view: the run never began\n");
        return 1;
    }

    const std::int64_t begun = world.frameCount();
    std::function<bool()> sight = [&] { return world.frameCount() - begun >= o.after; };
    const bool waitForClear =
        o.sight == "stairway" || o.sight == "car" || o.sight == "hoverboard" || o.sight == "magnet";
    DevTools::TrackReadout track;
    if (o.sight == "hoverboard" || o.sight == "magnet" || o.sight == "2x" || o.sight == "jetpack" ||
        o.sight == "flight") {
        std::int64_t on = -1;
        sight = [&, on]() mutable {
            const std::int64_t now = world.frameCount() - begun;
            if (on < 0 && now >= o.after) {
                DevTools::RunSetup::SwitchOn(o.sight == "flight" ? "jetpack" : o.sight);
                on = now;
            }
            if (on < 0)
                return false;
            if (o.sight == "hoverboard")  // the mount is over
                return RunReadout::Runner().hovering && now - on >= 40;
            if (o.sight == "jetpack")  // well into the flight
                return RunReadout::Runner().flightMode && now - on >= 240;
            if (o.sight == "magnet") {
                // Another magnet, as a run meets them, until a coin line comes.
                if (!RunReadout::Runner().magneting)
                    DevTools::RunSetup::SwitchOn(o.sight);
                return RunReadout::CoinsPulledIn(world) >= 3;
            }
            if (o.sight == "flight")  // a second's rise, then half a second along
                return RunReadout::Runner().flightMode && now - on >= 90;
            return now - on >= 18;  // the label at its largest
        };
    } else if (o.sight == "stairway")
        sight = [&] { return StairwayInView(track); };
    else if (o.sight == "car")
        sight = [&] { return CarInView(world); };
    else if (o.sight == "throw") {
        std::int64_t called = -1, thrown = -1, left = -1;
        sight = [&, called, thrown, left]() mutable {
            const std::int64_t now = world.frameCount() - begun;
            if (called < 0 && now >= o.after && DevTools::RunSetup::BringTheBoss())
                called = now;
            if (called < 0)
                return false;
            if (thrown < 0 && RunReadout::BossBehind() &&
                DevTools::ScreenReadout(world).Click("Throwing Button"))
                thrown = now;
            if (left < 0 && thrown >= 0 && RunReadout::RollsInTheAir(world) > 0)
                left = now;
            return left >= 0 && now - left >= kRollAge;
        };
    }
    if (o.sight == "banner" || o.sight == "interstitial") {
        std::int64_t on = -1;
        sight = [&, on]() mutable {
            const std::int64_t now = world.frameCount() - begun;
            if (on < 0 && now >= o.after) {
                if (o.sight == "banner")
                    DevTools::RunSetup::SwitchOn("magnet");
                else
                    DevTools::RunSetup::EndTheLevel();
                on = now;
            }
            if (on < 0)
                return false;
            if (o.sight == "banner")
                return Platform::AdMediationService::bannerShowing() && now - on >= 30;
            return Platform::AdMediationService::interstitialShowing() && now - on >= 10;
        };
    }
    int panelFrames = 0;
    int videoFrames = 0;
    if (o.sight == "video") {
        gLeaveDeaths = true;
        sight = [&] {
            panelFrames = RunReadout::ContinuePanelShown() ? panelFrames + 1 : panelFrames;
            if (panelFrames == 30)
                DevTools::ScreenReadout(world).Click("Continue With Ad");
            videoFrames =
                Platform::AdMediationService::rewardedVideoStarted() ? videoFrames + 1 : 0;
            return videoFrames > 150;
        };
    }
    if (o.sight == "continue") {
        gLeaveDeaths = true;
        sight = [&] {
            panelFrames = RunReadout::ContinuePanelShown() ? panelFrames + 1 : 0;
            return panelFrames > 30;
        };
    }
    if (!StepUntil(
            world, driver, [&] { return sight() && (!waitForClear || ViewIsClear()); }, 60 * 120)) {
        std::fprintf(stderr, "game_view: no %s came into view in two minutes of the run\n",
                     o.sight.c_str());
        return 1;
    }
    if (!o.screenshot.empty()) {
        driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    }
    std::printf("game_view: level %d, %s, runner at %.1f, frame %lld, %s\n",
                track.LevelPlacedLast(), std::string(RunReadout::SavedEnvironment()).c_str(),
                static_cast<double>(RunnerZ()), static_cast<long long>(world.frameCount()),
                std::string(Platform::NameOf(RunReadout::State())).c_str());

    if (o.measure > 0) {
        const std::size_t pieces = DevTools::TrackReadout::PiecesMade(world);
        Platform::RenderScene& render = Platform::RenderScene::Of(world);
        Platform::Application::SetTargetFrameRate(60);
        Platform::Application::SetVSyncCount(1);
        driver.Run(30, [&] { ContinueAfterDeath(world); });  // into the wall clock's rhythm first
        double drawn = 0, joined = 0;
        const Probe::FrameCost cost = Probe::MeasureFrames(driver, render, o.measure, [&] {
            ContinueAfterDeath(world);
            drawn += render.frame().visibleRenderers;
            joined += static_cast<double>(render.rendererCount());
        });
        std::printf(
            "game_view: %dx%d, 60 fps with vertical sync, %zu pieces made (pool and track), "
            "%.0f renderers on (%.0f drawn), %lld frames in %.2f s\n",
            o.width, o.height, pieces, cost.perFrame(joined), cost.perFrame(drawn),
            static_cast<long long>(cost.frames), cost.wallSeconds);
        Probe::PrintFrameCost(cost);
    }
    driver.Close();
    return 0;
}
