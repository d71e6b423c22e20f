#include "autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define VELLICOR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLICOR_ASAN 1
#endif
#endif
#if VELLICOR_ASAN
// The sanitizer runtime's own count (GCC ships the runtime but not its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "devtools/MenuReadout.h"
#include "devtools/RunSetup.h"
#include "devtools/ScreenReadout.h"
#include "platform/app/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Autoplay {

namespace {

using DevTools::RunnerReading;
using DevTools::RunReadout;
using Vellicor::GameStateName;
using Vellicor::PlayerStates;
using Vellicor::SwipeDirection;

// A screen that offers nothing but Home is left by Home after this long.
constexpr std::int64_t kHomeAfterFrames = 90;
// Screens are looked at every few frames: a player takes that long too.
constexpr std::int64_t kScreenLookEvery = 6;
// Nothing happens for this long only when the bot is stuck (a frame is 1/60 s).
constexpr std::int64_t kStuckFrames = 60 * 60 * 2;
// Frame costs are counted to this many microseconds; slower frames share the last bin.
constexpr std::size_t kHistogramMicros = 100000;
// A move given shows in the runner's state within this many frames.
constexpr std::int64_t kTakenWithin = 3;
// Frames after the last level end, for its save and its panel.
constexpr std::int64_t kAfterLastLevel = 60;
// The boss comes in 3 behind the runner and gains a fifth of a unit a second:
// a roll goes once it is this close, seconds short of the catch.
constexpr float kThrowWithin = 2.6f;
// A roll reaches the boss a quarter of a second after it leaves: no second
// one goes sooner than this.
constexpr std::int64_t kThrowEvery = 45;
// A stumble on purpose is taken where nothing stands this far ahead, one
// lane change at a time.
constexpr float kStumbleRoom = 30.0f;
constexpr std::int64_t kStumbleSwipeEvery = 12;
// A jetpack flight's landing: a second down to the height the flight began
// at, the flight's own speed falling to this while the runner's run goes on
// beside it, then a free fall; and a lane change in a flight crosses a lane
// at this many units a second, whatever the speed.
constexpr float kLandingSpeed = 10.0f;
constexpr float kLandingSeconds = 1.0f;
constexpr float kFlightLaneSpeed = 15.0f;
constexpr float kGravity = 9.81f;
constexpr float kDescentStep = 0.02f;
// A row with no way through this close (in seconds of running) calls for a board.
constexpr float kTroubleSeconds = 0.75f;
// A mission is skipped with coins at the end of every this many levels.
constexpr int kSkipEvery = 7;
// The resident set's peak and present size, in kB, from the kernel's own count.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return 0;
}

// The bytes the program holds from the heap now: what the game itself keeps,
// apart from what the allocator keeps mapped for reuse.
double HeapInUseMb() {
#if VELLICOR_ASAN
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#endif
}

}  // namespace

Autoplay::Autoplay(AutoplayOptions options, std::FILE* report)
    : options_(std::move(options)), report_(report) {
    block_.micros.assign(kHistogramMicros, 0);
    frames_.resize(kFramesKept);
}

// The saved level is the one in play: a level's end saves the next one.
int Autoplay::LevelInPlay() const {
    return RunReadout::LevelInPlay();
}

bool Autoplay::DyingOnPurpose() const {
    const int level = LevelInPlay();
    return levelDiedIn_ != level &&
           std::find(options_.dieAt.begin(), options_.dieAt.end(), level) != options_.dieAt.end();
}

void Autoplay::Start(Platform::World& world) {
    world_ = &world;
    tally_.Attach();
    if (launches_++ > 0) {
        // A new launch: the screens and hands start again; the counts go on.
        hands_ = BotHands();
        trackReadout_ = DevTools::TrackReadout();  // it knows the old world's pieces
        track_ = TrackAhead();
        state_ = GameStateName::Unset;
        stateSince_ = enteredState_ = frame_;
        touredLevel_ = -1;
        panel_ = MenuPanel::None;
        steering_ = nullptr;
        homeShownSince_ = -1;
        relaunch_ = false;
    }
    launchLevel_ = -1;
    Platform::Input::Attach(world, &hands_);
    Platform::RenderScene::Of(world).SetRenderer(&noRenderer_);
    if (launches_ == 1) {
        if (!options_.journal.empty())
            journal_.Begin(options_.journal);
        if (options_.killAtLevel == 1)
            killAt_ = options_.killAfterFrames;
    }
    DevTools::RunSetup::LoadTheGame(world);
}

void Autoplay::Stop(Platform::World& world) {
    Platform::Input::Detach(world);
    world_ = nullptr;
    tally_.Detach();
}

namespace {

// The CPU time this thread has spent: a frame's cost without the time the
// system gave other programs while it ran, so a busy machine moves it less.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

AutoplayResult Autoplay::Run(Platform::World& world) {
    bool more = true;
    while (more) {
        BeforeStep(world);
        const double begin = ThreadSeconds();
        world.Step();
        more = AfterStep(ThreadSeconds() - begin);
    }
    return result();
}

void Autoplay::BeforeStep(Platform::World& world) {
    hands_.BeginFrame(world.frameCount() + 1);
    Act(world);
}

bool Autoplay::AfterStep(double stepSeconds) {
    ++frame_;
    // The frame cost is the running frames' own: no loading, menus or panels.
    if (state_ == GameStateName::GameRunning) {
        ++block_.frames;
        block_.stepSeconds += stepSeconds;
        const auto bin = static_cast<std::size_t>(stepSeconds * 1e6);
        ++block_.micros[std::min(bin, block_.micros.size() - 1)];
    }
    const GameStateName now = RunReadout::State();
    if (now == GameStateName::GameRunning || now == GameStateName::GameDying)
        NoteTheFrame();
    if (now != state_) {
        Observe(state_, now);
        state_ = now;
        stateSince_ = enteredState_ = frame_;
        // A run from Home measures its way from its own start, not the last run's.
        travelled_ = RunReadout::Travelled();
    } else if (const float t = RunReadout::Travelled(); t > travelled_ + 1.0f) {
        // A level can run for many minutes; only a runner that stands still is stuck.
        travelled_ = t;
        stateSince_ = frame_;
    } else if (frame_ - stateSince_ > kStuckFrames) {
        result_.stoppedBecause = "stuck in " + std::string(Platform::NameOf(state_));
        return false;
    }
    journal_.Watch(LevelInPlay());
    if (launchLevel_ < 0 && state_ != GameStateName::Unset)
        launchLevel_ = LevelInPlay();
    if (Platform::Application::isQuitRequested()) {
        relaunch_ = true;
        return false;
    }
    SetTheClock();
    if (killAt_ >= 0 && frame_ >= killAt_)
        KillOnPurpose();
    if (stopAt_ >= 0 && frame_ >= stopAt_)
        return false;
    if (options_.maxFrames > 0 && frame_ >= options_.maxFrames) {
        result_.stoppedBecause = "frame limit reached";
        return false;
    }
    return true;
}

AutoplayResult Autoplay::result() const {
    AutoplayResult r = result_;
    r.frames = frame_;
    r.finished = r.levelsCompleted >= options_.levels && !relaunch_;
    r.coins = RunReadout::Coins();
    r.powerUps = tally_.taken();
    r.throws = tally_.throws();
    r.menuPresses = menuPresses_;
    r.launches = launches_;
    r.relaunch = relaunch_;
    r.menu = menu_;
    r.menu.chosen = DevTools::MenuReadout::ChosenCharacter();
    return r;
}

void Autoplay::Observe(GameStateName before, GameStateName now) {
    const RunnerReading runner = RunReadout::Runner();
    if (options_.trace) {
        std::fprintf(stderr, "TRACE frame %lld: %s -> %s level %d tut %d z %.1f\n",
                     static_cast<long long>(frame_), Platform::NameOf(before).data(),
                     Platform::NameOf(now).data(), LevelInPlay(), RunReadout::Tutorial(),
                     runner.present ? static_cast<double>(runner.position.z) : 0.0);
        if (world_ != nullptr)
            std::fprintf(
                stderr, "  screens: %s\n",
                DevTools::ScreenReadout::Describe(DevTools::ScreenReadout(*world_).Read()).c_str());
    }
    if (now == GameStateName::GameDying) {
        ++result_.deaths;
        ++block_.deaths;
        const int level = LevelInPlay();
        if (DyingOnPurpose()) {
            levelDiedIn_ = level;
        } else if (level > 1) {  // the tutorial's boss catches the runner by design
            ++result_.unplannedDeaths;
            if (report_ != nullptr) {
                std::fprintf(report_,
                             "autoplay: died in level %d (%s, %s) at z %.1f, lane %d, frame %lld\n",
                             level, RunReadout::DeathReason().data(),
                             runner.stumbled ? "after a stumble" : "",
                             runner.present ? static_cast<double>(runner.position.z) : 0.0,
                             runner.present ? runner.lane : -1, static_cast<long long>(frame_));
                PrintTheFramesBefore();
            }
        }
    }
    if (now == GameStateName::GameLevelCompleted) {
        const int level = LevelInPlay() - 1;
        tutorialEnded_ = RunReadout::Tutorial();
        if (result_.levelsCompleted == 0)
            result_.firstLevel = level;
        result_.lastLevel = level;
        ++result_.levelsCompleted;
        result_.score += RunReadout::Score();
        // By the level's own number, so that runs restarted on one save report alike.
        if (options_.reportEvery > 0 && level % options_.reportEvery == 0)
            ReportBlock(level);
        if (options_.killAtLevel > 1 && result_.levelsCompleted == options_.killAtLevel - 1)
            killAt_ = frame_ + options_.killAfterFrames;
        if (result_.levelsCompleted >= options_.levels)
            stopAt_ = frame_ + kAfterLastLevel;
    }
    if (before == GameStateName::GameBeginning && now == GameStateName::GameRunning)
        CheckTheCharacterWorn();
    if (before == GameStateName::GameBeginning || now == GameStateName::GameRunning) {
        // A run (re)starts from the middle lane with nothing under way.
        targetLane_ = 1;
        last_ = Vertical::None;
        lastStart_ = busyUntil_ = -kFar;
        lateralFree_ = 0;
    }
}

void Autoplay::NoteTheFrame() {
    FrameNote& note = frames_[nextFrame_ % kFramesKept];
    note.frame = frame_;
    note.runner = RunReadout::Runner();
    ++nextFrame_;
}

// What the runner did in the last second and a half before a death, for
// finding out why the way the pilot took did not hold.
void Autoplay::PrintTheFramesBefore() {
    const std::size_t kept = std::min(nextFrame_, kFramesKept);
    std::fprintf(stderr, "autoplay: the last %zu frames:\n", kept);
    for (std::size_t i = nextFrame_ - kept; i < nextFrame_; ++i) {
        const FrameNote& n = frames_[i % kFramesKept];
        const RunnerReading& r = n.runner;
        std::fprintf(stderr,
                     "  frame %lld z %.2f x %.2f y %.2f lane %d speed %.1f state %s%s%s%s%s%s%s\n",
                     static_cast<long long>(n.frame), static_cast<double>(r.position.z),
                     static_cast<double>(r.position.x), static_cast<double>(r.position.y), r.lane,
                     static_cast<double>(r.runningSpeed), Platform::NameOf(r.state).data(),
                     r.grounded ? " grounded" : "", r.laneSwitching ? " switching" : "",
                     r.flightMode ? " flight" : "", r.hovering ? " board" : "",
                     r.superJump ? " boots" : "", r.stumbled ? " stumbled" : "");
    }
    if (kept > 0 && frames_[(nextFrame_ - 1) % kFramesKept].runner.present)
        TraceStumble(frames_[(nextFrame_ - 1) % kFramesKept].runner);
}

// The game's clock stands at a fixed morning plus the days of the levels
// played: a restart on the same save finds the day it left.
void Autoplay::SetTheClock() {
    // Never back: a new launch reads no save for its first frames, and the
    // day it starts on must be the one it left.
    if (options_.daysPerLevel <= 0 || clockLevel_ >= LevelInPlay())
        return;
    clockLevel_ = LevelInPlay();
    const Platform::DateTime base =
        Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc);
    Platform::Clock::SetFixed(
        base.AddDays(static_cast<double>(options_.daysPerLevel) * std::max(0, clockLevel_ - 1)));
}

void Autoplay::KillOnPurpose() {
    journal_.Killed(LevelInPlay(), frame_, Platform::NameOf(state_).data());
    if (report_ != nullptr) {
        std::fprintf(report_, "autoplay: killed on purpose in level %d at frame %lld (%s)\n",
                     LevelInPlay(), static_cast<long long>(frame_),
                     Platform::NameOf(state_).data());
        std::fflush(report_);
    }
    std::fflush(nullptr);
    std::raise(SIGKILL);
    std::_Exit(128 + SIGKILL);  // not reached
}

void Autoplay::ReportBlock(int lastLevel) {
    // A percentile, to the microsecond: the first bin by which that share of
    // the frames is counted.
    const auto percentile = [this](std::int64_t percent) {
        std::int64_t below = 0;
        std::size_t bin = 0;
        while (bin + 1 < block_.micros.size() &&
               (below += block_.micros[bin]) * 100 < block_.frames * percent)
            ++bin;
        return static_cast<double>(bin);
    };
    const double mean = block_.frames > 0 ? block_.stepSeconds * 1e6 / block_.frames : 0.0;
    const int coins = RunReadout::Coins();
    std::fprintf(report_,
                 "levels %4d-%-4d  deaths %3d  coins %7d  score %9lld  peak RSS %7.1f MB  "
                 "RSS %7.1f MB  heap %7.1f MB  frame %7.1f us mean %5.0f us median %5.0f us p99  "
                 "frames %lld\n",
                 block_.firstLevel > 0 ? block_.firstLevel : result_.firstLevel, lastLevel,
                 block_.deaths, coins, result_.score, StatusKb("VmHWM") / 1024.0,
                 StatusKb("VmRSS") / 1024.0, HeapInUseMb(), mean, percentile(50), percentile(99),
                 static_cast<long long>(block_.frames));
    std::fflush(report_);
    block_.firstLevel = lastLevel + 1;
    block_.deaths = 0;
    block_.frames = 0;
    block_.stepSeconds = 0;
    std::fill(block_.micros.begin(), block_.micros.end(), 0);
}

void Autoplay::Swipe(Gesture gesture) {
    if (options_.byTouch)
        hands_.SwipeByTouch(gesture);
    else
        hands_.SwipeByKey(gesture);
}

void Autoplay::Act(Platform::World& world) {
    const GameStateName state = RunReadout::State();
    switch (state) {
        case GameStateName::GameTutorial:
            ActInTutorial(world);
            break;
        case GameStateName::GameRunning:
            // After the boss's catch the tutorial goes on in the running state.
            if (RunReadout::Tutorial())
                ActInTutorial(world);
            else
                ActInRun(world);
            break;
        case GameStateName::Unset:
            // The splash's consent notice, on a first launch: accepted as soon
            // as it shows, as a player taps it.
            Press(world, "Accept Button");
            break;
        case GameStateName::GameBeginning:
        case GameStateName::GameReset:
            break;
        default:
            ActOnScreens(world, state);
            break;
    }
}

// The tutorial waits at each sign for one move, and takes no other.
void Autoplay::ActInTutorial(Platform::World& world) {
    const RunnerReading runner = RunReadout::Runner();
    if (!runner.present)
        return;
    const auto gesture = [&](Gesture g) {
        if (hands_.CanPress(BotHands::KeyOf(g)) && hands_.CanSwipeByTouch())
            Swipe(g);
    };
    if (options_.trace && frame_ % 300 == 0)
        std::fprintf(stderr, "TRACE frame %lld: the tutorial waits for %d\n",
                     static_cast<long long>(frame_), static_cast<int>(runner.expectedInput));
    switch (runner.expectedInput) {
        case SwipeDirection::SwipeLeft:
            gesture(Gesture::Left);
            break;
        case SwipeDirection::SwipeRight:
            gesture(Gesture::Right);
            break;
        case SwipeDirection::SwipeUp:
            gesture(Gesture::Up);
            break;
        case SwipeDirection::SwipeDown:
            gesture(Gesture::Down);
            break;
        case SwipeDirection::Tap:
            // The "Tap" button is a double tap: the hoverboard.
            if (hands_.CanPress(Platform::KeyCode::Space))
                hands_.PressKey(Platform::KeyCode::Space);
            break;
        case SwipeDirection::Throw:
            // On a TV the remote's menu key throws; no button is pressed.
            if (options_.tv && hands_.CanPress(Platform::KeyCode::Menu))
                hands_.PressKey(Platform::KeyCode::Menu);
            else if (!options_.tv && frame_ % kScreenLookEvery == 0)
                Press(world, "Throwing Button");
            break;
        default:
            break;
    }
}

void Autoplay::ActInRun(Platform::World& world) {
    const RunnerReading runner = RunReadout::Runner();
    if (!runner.present || !trackReadout_.present())
        return;
    if (runner.state == PlayerStates::Dying || DyingOnPurpose())
        return;
    ThrowAtTheBoss(world, runner);
    // The jetpack's flight, its landing included, takes lane changes only:
    // the bot keeps to a lane that stays clear, so that the flight's end
    // finds the way free.
    const bool flying = runner.flightMode || runner.state == PlayerStates::Flying;
    if (options_.trace && flying != flying_)
        std::fprintf(stderr, "TRACE frame %lld: flight %s, up/down queue %d head %d handled %d\n",
                     static_cast<long long>(frame_), flying ? "begins" : "over",
                     runner.upDownQueued, static_cast<int>(runner.upDownHead),
                     static_cast<int>(runner.upDownHandled));
    flying_ = flying;
    if (!flying)
        RideABoard(runner);
    const Platform::Vector3 at = runner.position;
    if (options_.trace && runner.stumbled && !stumbled_)
        TraceStumble(runner);
    stumbled_ = runner.stumbled;
    // The floating origin moves the runner back: so do the remembered places.
    const float shift = at.z < lastZ_ - 10.0f ? lastZ_ - at.z : 0.0f;
    if (shift > 0) {
        const float back = std::round(shift / runner.repositionLimit) * runner.repositionLimit;
        lateralFree_ -= back;
        lastStart_ -= back;
        busyUntil_ -= back;
    }
    lastZ_ = at.z;
    if (runner.grounded && runner.state == PlayerStates::Running)
        floorY_ = at.y;

    RunnerNow now;
    now.z = at.z;
    now.speed = runner.runningSpeed;
    now.frameTravel = runner.runningSpeed * RunReadout::SpeedFactor() / 60.0f;
    if (!runner.laneSwitching && at.z > lateralFree_)
        targetLane_ = runner.lane;
    now.lane = targetLane_;
    now.lateralFree =
        std::max(lateralFree_, runner.laneSwitching ? at.z + runner.laneDistance * 0.5f : -kFar);
    // A move the runner did not take (its gate was shut) is forgotten.
    if (last_ != Vertical::None && frame_ == givenAt_ + kTakenWithin &&
        runner.state != (last_ == Vertical::Jump ? PlayerStates::Jumping : PlayerStates::Sliding)) {
        last_ = Vertical::None;
        lastStart_ = busyUntil_ = -kFar;
    }
    now.last = last_;
    now.lastStart = lastStart_;
    now.busyUntil = busyUntil_;
    now.jump = {runner.jump.height, runner.jump.up, runner.jump.stay, runner.jump.down};
    now.laneTravel = runner.laneDistance;

    // Off the floor of its own accord (falling after a stairway): no jump or
    // slide for a few frames yet; the plan looks again each frame.
    const float airborne = runner.runningSpeed * (now.jump.up + now.jump.stay + now.jump.down);
    const bool ownJump = last_ == Vertical::Jump && at.z < lastStart_ + airborne;
    const bool jumpGate = runner.takesJump && !runner.transitioning;
    const bool slideGate = runner.takesSlide && !runner.transitioning;
    if (!ownJump && (!jumpGate || !runner.grounded))
        now.busyUntil = std::max(now.busyUntil, at.z + kTakenWithin * now.frameTravel);
    ReadingPoint reading;
    if (flying) {
        // The flight passes over what its descent clears; what lies beyond
        // the landing is met on foot, with no jump or slide before it (the
        // first frame off the flight gives them).
        float forward = 0;
        const float touchdown = PlanTheDescent(runner, forward);
        if (options_.trace && frame_ % 10 == 0)
            std::fprintf(stderr,
                         "TRACE frame %lld z %.2f y %.2f: flying at %.1f, %.2f s left, lands at "
                         "%.2f\n",
                         static_cast<long long>(frame_), static_cast<double>(at.z),
                         static_cast<double>(at.y), static_cast<double>(forward),
                         static_cast<double>(runner.flightLeft), static_cast<double>(touchdown));
        now.descent = descent_;
        now.stepTravel = forward * RunReadout::SpeedFactor() / 60.0f;
        now.laneTravel = runner.laneDistance / kFlightLaneSpeed * forward;
        now.lateralFree =
            std::max(lateralFree_, runner.laneSwitching ? at.z + now.laneTravel * 0.5f : -kFar);
        now.last = Vertical::None;
        now.lastStart = -kFar;
        now.busyUntil = touchdown + now.frameTravel;
        reading.ahead = std::max(reading.ahead, touchdown - at.z + reading.ahead * 0.5f);
    }
    reading.z = at.z;
    reading.floorY = floorY_;
    reading.laneDistance = runner.laneDistance;
    reading.bodyRadius = runner.bodyRadius;
    const std::vector<Row>& rows = track_.Read(trackReadout_, reading, runner.runningSpeed);
    if (!flying && StumbleOnPurpose(runner, rows))
        return;
    if (!flying && ClearTheHeldSwipe(runner, rows, now))
        return;
    const Decision decision = pilot_.Decide(rows, now);
    if (!flying && RideOutOfTrouble(runner, decision))
        return;

    if (decision.lateral != 0 && runner.takesLaneSwitch) {
        const Gesture g = decision.lateral < 0 ? Gesture::Left : Gesture::Right;
        if (hands_.CanPress(BotHands::KeyOf(g)) && hands_.CanSwipeByTouch()) {
            Swipe(g);
            ++result_.laneChanges;
            if (options_.trace)
                TraceMove(decision.lateral < 0 ? "left" : "right", now, runner, rows);
            targetLane_ = std::clamp(targetLane_ + decision.lateral, 0, kLanes - 1);
            lateralFree_ = now.z + std::max(now.frameTravel, now.stepTravel) + now.laneTravel;
        }
    }
    const bool gateOpen =
        !flying && (decision.vertical == Vertical::Jump ? jumpGate || ownJump : slideGate);
    if (decision.vertical != Vertical::None && gateOpen) {
        const Gesture g = decision.vertical == Vertical::Jump ? Gesture::Up : Gesture::Down;
        if (hands_.CanPress(BotHands::KeyOf(g)) && hands_.CanSwipeByTouch()) {
            givenAt_ = frame_;
            Swipe(g);
            ++(decision.vertical == Vertical::Jump ? result_.jumps : result_.slides);
            if (options_.trace)
                TraceMove(decision.vertical == Vertical::Jump ? "jump" : "slide", now, runner,
                          rows);
            last_ = decision.vertical;
            lastStart_ = now.z + now.frameTravel;
            busyUntil_ = decision.busyUntil;
        }
    }
}

float Autoplay::PlanTheDescent(const RunnerReading& runner, float& forwardSpeed) {
    descent_.clear();
    const float run = runner.runningSpeed;
    const float fly = runner.flightSpeed;
    const float landTo = std::max(0.0f, runner.landingToY - floorY_);
    float z = runner.position.z;
    float height = runner.position.y - floorY_;
    float landingTime = 0;
    if (runner.flightMode) {
        // The rise and the cruise, over everything, until flight mode ends.
        float left = std::max(0.0f, runner.flightLeft);
        float rise = runner.flightRising ? runner.flightPhaseTime : runner.flightUpTime;
        forwardSpeed = runner.flightRising
                           ? run + (fly - run) * std::min(1.0f, rise / runner.flightUpTime)
                           : fly;
        for (; left > 0; left -= kDescentStep) {
            const float share = std::min(1.0f, rise / runner.flightUpTime);
            z += (run + (fly - run) * share) * kDescentStep;
            rise += kDescentStep;
        }
        if (runner.flightRising)
            height = std::max(height, runner.flightTopY - floorY_);
    } else if (runner.flightLanding) {
        landingTime = runner.flightPhaseTime;
        forwardSpeed = fly + (kLandingSpeed - fly) * landingTime + run;
    } else {
        landingTime = kLandingSeconds;
        forwardSpeed = run;
    }
    // The landing: straight down in time to the height the flight began at,
    // each step's speed taken after its clock moves on.
    const float from = height;
    const auto steps =
        static_cast<int>(std::lround((kLandingSeconds - landingTime) / kDescentStep));
    const float fall = steps > 0 ? (landTo - from) / static_cast<float>(steps) : 0.0f;
    descent_.push_back({z, height});
    for (int step = 1; step <= steps; ++step) {
        landingTime += kDescentStep;
        z += (fly + (kLandingSpeed - fly) * std::min(kLandingSeconds, landingTime) + run) *
             kDescentStep;
        height = from + fall * static_cast<float>(step);
        descent_.push_back({z, height});
    }
    // The free fall to the floor, the run going on.
    float velocity = steps > 0 ? fall / kDescentStep : -kGravity;
    while (height > 0.01f) {
        velocity -= kGravity * kDescentStep;
        height += velocity * kDescentStep;
        z += run * kDescentStep;
        descent_.push_back({z, std::max(0.0f, height)});
    }
    // The step whose ground check ends the flight runs on as well.
    z += run * kDescentStep;
    descent_.push_back({z, 0.0f});
    return z;
}

// A row with no way through close ahead (a jetpack's landing can leave the
// runner too close to a row blocked in every lane to jump or slide): a board
// takes the crash, where one is owned.
bool Autoplay::RideOutOfTrouble(const RunnerReading& runner, const Decision& decision) {
    if (decision.foundWay ||
        decision.stuckAt > runner.position.z + runner.runningSpeed * kTroubleSeconds ||
        runner.hovering || RunReadout::Hoverboards() <= 0 || !runner.takesHoverboard ||
        runner.state != PlayerStates::Running || runner.transitioning ||
        !hands_.CanPress(Platform::KeyCode::Space))
        return false;
    hands_.PressKey(Platform::KeyCode::Space);
    if (options_.trace)
        std::fprintf(stderr, "TRACE frame %lld z %.2f: no way past %.2f, a board for the crash\n",
                     static_cast<long long>(frame_), static_cast<double>(runner.position.z),
                     static_cast<double>(decision.stuckAt));
    return true;
}

// The Menu key throws while the boss chases; by a finger, the throw button.
// A throw with no roll left would open the roll offer, so none goes then.
void Autoplay::ThrowAtTheBoss(Platform::World& world, const RunnerReading& runner) {
    const std::optional<float> behind = RunReadout::BossBehind();
    if (!behind || *behind > kThrowWithin || RunReadout::PaperRolls() <= 0 ||
        frame_ < thrownAt_ + kThrowEvery || runner.state == PlayerStates::Dying)
        return;
    bool thrown = false;
    if (options_.byTouch) {
        thrown = hands_.CanSwipeByTouch() && Press(world, "Throwing Button");
    } else if (hands_.CanPress(Platform::KeyCode::Menu)) {
        hands_.PressKey(Platform::KeyCode::Menu);
        thrown = true;
    }
    if (!thrown)
        return;
    thrownAt_ = frame_;
    if (options_.trace)
        std::fprintf(stderr, "TRACE frame %lld: a roll at the boss %.2f behind\n",
                     static_cast<long long>(frame_), static_cast<double>(*behind));
}

bool Autoplay::StumbleOnPurpose(const RunnerReading& runner, const std::vector<Row>& rows) {
    const int level = LevelInPlay();
    if (stumbledIn_ == level || std::find(options_.stumbleAt.begin(), options_.stumbleAt.end(),
                                          level) == options_.stumbleAt.end())
        return false;
    if (runner.stumbled) {
        stumbledIn_ = level;
        return false;
    }
    // With a roll to send the boss away, on the floor, nothing under way, no
    // boss about, and nothing ahead for a while.
    if (RunReadout::PaperRolls() <= 0)
        return false;
    const float z = runner.position.z;
    const bool clear = std::none_of(rows.begin(), rows.end(), [&](const Row& row) {
        return row.to > z - 2.0f && row.from < z + kStumbleRoom;
    });
    if (!clear || runner.state != PlayerStates::Running || !runner.grounded ||
        runner.transitioning || runner.endZone || runner.laneSwitching || !runner.takesLaneSwitch ||
        RunReadout::BossZ().value_or(-kFar) > z - 10.0f)
        return false;
    // One lane change at a time, each seen under way before the next.
    if (frame_ < stumbleSwipeAt_ + kStumbleSwipeEvery ||
        !hands_.CanPress(BotHands::KeyOf(Gesture::Left)) || !hands_.CanSwipeByTouch())
        return true;
    // To the left lane first, then on into the border.
    Swipe(Gesture::Left);
    stumbleSwipeAt_ = frame_;
    if (options_.trace)
        std::fprintf(stderr, "TRACE frame %lld z %.2f lane %d: left, to stumble\n",
                     static_cast<long long>(frame_), static_cast<double>(z), runner.lane);
    if (runner.lane > 0) {
        targetLane_ = runner.lane - 1;
        lateralFree_ = z + runner.laneDistance;
    }
    return true;
}

// A jump or slide that the jetpack broke leaves its swipe at the head of the
// up/down queue, marked handled. Held up swipe: the next up swipe only joins
// it, so one is given at once, on the floor, where it does nothing else.
// Held down swipe: down swipes only lengthen the queue until an up swipe
// clears it with a jump, so one is given where the lane ahead stays free for
// the whole jump.
bool Autoplay::ClearTheHeldSwipe(const RunnerReading& runner, const std::vector<Row>& rows,
                                 const RunnerNow& now) {
    if (runner.state != PlayerStates::Running || !runner.grounded || runner.transitioning ||
        !runner.takesJump || runner.upDownHandled != runner.upDownHead)
        return false;
    const bool heldUp = runner.upDownHead == SwipeDirection::SwipeUp && runner.upDownQueued == 1;
    const bool heldDown = runner.upDownHead == SwipeDirection::SwipeDown;
    if (!heldUp && !heldDown)
        return false;
    if (heldDown) {
        const float reach = now.speed * (now.jump.up + now.jump.stay + now.jump.down) +
                            pilot_.reach().bodyRadius * 2.0f + pilot_.reach().margin + 1.0f;
        const auto lane = static_cast<std::size_t>(runner.lane);
        for (const Row& row : rows) {
            if (row.cells[lane].blocked && row.cells[lane].to > now.z - 1.0f &&
                row.cells[lane].from < now.z + reach)
                return false;
        }
    }
    if (!hands_.CanPress(BotHands::KeyOf(Gesture::Up)) || !hands_.CanSwipeByTouch())
        return false;
    Swipe(Gesture::Up);
    if (options_.trace)
        std::fprintf(stderr, "TRACE frame %lld z %.2f: up, to clear a held %s swipe\n",
                     static_cast<long long>(frame_), static_cast<double>(now.z),
                     heldUp ? "up" : "down");
    if (heldDown) {
        ++result_.jumps;
        givenAt_ = frame_;
        last_ = Vertical::Jump;
        lastStart_ = now.z + now.frameTravel;
        busyUntil_ = lastStart_;
    }
    return true;
}

// The Tap key is a double tap. The first input after a resume may be
// swallowed, so the tap is given again until the ride starts.
void Autoplay::RideABoard(const RunnerReading& runner) {
    if (runner.hovering) {
        boardRiddenIn_ = LevelInPlay();
        return;
    }
    if (boardRiddenIn_ == LevelInPlay() || RunReadout::Hoverboards() <= 0 ||
        !runner.takesHoverboard || runner.state != PlayerStates::Running || runner.transitioning)
        return;
    if (hands_.CanPress(Platform::KeyCode::Space)) {
        hands_.PressKey(Platform::KeyCode::Space);
        if (options_.trace)
            std::fprintf(stderr, "TRACE frame %lld: double tap for a board\n",
                         static_cast<long long>(frame_));
    }
}

void Autoplay::TraceMove(const char* move, const RunnerNow& now, const RunnerReading& runner,
                         const std::vector<Row>& rows) {
    std::fprintf(
        stderr,
        "TRACE frame %lld z %.2f y %.2f lane %d speed %.1f state %d grounded %d jump gate %d: "
        "%s\n",
        static_cast<long long>(frame_), static_cast<double>(now.z),
        static_cast<double>(runner.position.y), now.lane, static_cast<double>(now.speed),
        static_cast<int>(runner.state), runner.grounded, runner.takesJump, move);
    int shown = 0;
    for (const Row& row : rows) {
        if (row.to < now.z - 1.0f || shown++ == 3)
            continue;
        std::fprintf(stderr, "  row %.2f..%.2f:", static_cast<double>(row.from),
                     static_cast<double>(row.to));
        for (const Cell& c : row.cells) {
            if (c.blocked)
                std::fprintf(stderr, " [%.2f..%.2f y %.2f..%.2f]", static_cast<double>(c.from),
                             static_cast<double>(c.to), static_cast<double>(c.bottom),
                             static_cast<double>(c.top));
            else
                std::fprintf(stderr, " [free]");
        }
        std::fprintf(stderr, "\n");
    }
}

// Every box near the runner when it stumbles: what the reading may have missed.
void Autoplay::TraceStumble(const RunnerReading& runner) {
    const Platform::Vector3 at = runner.position;
    std::fprintf(stderr, "TRACE frame %lld z %.2f x %.2f y %.2f: stumbled at %d, state %d\n",
                 static_cast<long long>(frame_), static_cast<double>(at.z),
                 static_cast<double>(at.x), static_cast<double>(at.y),
                 static_cast<int>(runner.stumbleLocation), static_cast<int>(runner.state));
    for (const Platform::BoxCollider* box :
         Platform::World::Current().FindObjectsOfType<Platform::BoxCollider>()) {
        const Platform::Vector3 min = box->bounds().min();
        const Platform::Vector3 max = box->bounds().max();
        if (min.z > at.z + 3 || max.z < at.z - 3 || min.x > at.x + 3 || max.x < at.x - 3)
            continue;
        std::fprintf(
            stderr, "  near: %s tag %s trigger %d z %.2f..%.2f x %.2f..%.2f y %.2f..%.2f\n",
            box->gameObject()->name().c_str(), box->gameObject()->tag().c_str(), box->isTrigger,
            static_cast<double>(min.z), static_cast<double>(max.z), static_cast<double>(min.x),
            static_cast<double>(max.x), static_cast<double>(min.y), static_cast<double>(max.y));
    }
}

void Autoplay::ActOnScreens(Platform::World& world, GameStateName state) {
    if (frame_ % kScreenLookEvery != 0)
        return;
    if (options_.menuPlay)
        NoteTheScreens(world);
    // The videos offered, each its own kind (once a level, in the levels of
    // --videos-every); the menu's panels have theirs.
    constexpr int kContinueVideo = 3;
    constexpr int kGiftVideo = 4;
    constexpr int kLevelEndVideo = 5;
    const auto watch = [&](int kind, const char* button) {
        if (!WatchAVideo(kind) || !Press(world, button))
            return false;
        if (pressed_) {
            Watched(kind);
            ++menuPresses_;
        }
        return true;
    };
    if (state == GameStateName::GameDying) {
        const bool tutorial = LevelInPlay() <= 1;
        if (options_.continues || tutorial) {
            if (!tutorial && watch(kContinueVideo, "Continue With Ad"))
                return;
            if (!Press(world, "Continue With Gems"))
                Press(world, "Continue With Ad");
        }
        return;
    }
    // A gift popup: a finished word of the day pays one before the level's end
    // screen shows; the menu's gifts (a vault, the wheel, the calendar) too.
    if (options_.menuPlay && watch(kGiftVideo, "Collect 2X Button"))
        return;
    if (Press(world, "Collect Button")) {
        if (options_.menuPlay && pressed_)
            ++menuPresses_;
        return;
    }
    // The mission tutorial at a level's end points at the first mission's
    // skip, and only a press of it lets the player on.
    if (DevTools::ScreenReadout(world).Shows("Canvas Blocker")) {
        Press(world, "Mission Skip Button 1");
        return;
    }
    // A panel the tour plays (the characters', the wheel) has a close button
    // of its own, which the tour presses when it is done there.
    if (options_.menuPlay && panel_ != MenuPanel::None && PlayTheMenu(world))
        return;
    // The run's offer of a board or a roll, when none is left: bought for
    // coins the save can spare, or now and then for a video.
    constexpr int kOfferVideo = 6;
    if (options_.menuPlay && watch(kOfferVideo, "Video Ad Button"))
        return;
    if (options_.menuPlay && BuyTheOffer(world))
        return;
    // A buy offer that a double tap without hoverboards opens (or the coin
    // and gem popup of a skip short of money), and the rate prompt, which a
    // player puts off.
    if (Press(world, "Close Button") || Press(world, "Rate Later Button"))
        return;
    // The tutorial's end leads Home, and play starts the first level.
    if (state == GameStateName::GameLevelCompleted && tutorialEnded_) {
        if (Press(world, "Home Button") && pressed_)
            tutorialEnded_ = false;
        return;
    }
    if (options_.menuPlay && state == GameStateName::GameLevelCompleted && !tutorialEnded_ &&
        skippedIn_ != LevelInPlay() && LevelInPlay() % kSkipEvery == 0 &&
        RunReadout::Coins() >= 1000) {
        // The first mission still open shows its skip.
        for (const char* skip : {"Mission Skip Button 1", "Mission Skip Button 2",
                                 "Mission Skip Button 3", "Mission Skip Button 4"}) {
            if (Press(world, skip)) {
                if (pressed_) {
                    skippedIn_ = LevelInPlay();
                    ++menuPresses_;
                    if (options_.trace)
                        std::fprintf(stderr, "TRACE frame %lld: menu play presses %s\n",
                                     static_cast<long long>(frame_), skip);
                }
                return;
            }
        }
        // Under the level end's ad the skips wait a while; with none shown
        // the level has none.
        constexpr std::int64_t kSkipWaitFrames = 60 * 10;
        for (const DevTools::ScreenReading& screen : DevTools::ScreenReadout(world).Read()) {
            if (frame_ - enteredState_ > kSkipWaitFrames)
                break;
            for (const DevTools::ButtonReading& b : screen.buttons) {
                if (b.name.rfind("Mission Skip Button", 0) == 0)
                    return;
            }
        }
        skippedIn_ = LevelInPlay();
    }
    if (options_.menuPlay && state == GameStateName::GameLevelCompleted && !tutorialEnded_ &&
        touredLevel_ != LevelInPlay() && watch(kLevelEndVideo, "Double Coin Button"))
        return;
    // The menu is played from Home, before each level's run.
    if (options_.menuPlay && state == GameStateName::GameLevelCompleted &&
        touredLevel_ != LevelInPlay() && Press(world, "Home Button"))
        return;
    if (options_.menuPlay && PlayTheMenu(world))
        return;
    if (Press(world, "Replay Button") || Press(world, "Start Run Button")) {
        if (pressed_)
            homeShownSince_ = -1;
        return;
    }
    if (state == GameStateName::GamePaused) {
        Press(world, "Resume Button");
        return;
    }
    if (DevTools::ScreenReadout(world).Pressable("Home Button") != nullptr) {
        if (homeShownSince_ < 0)
            homeShownSince_ = frame_;
        if (frame_ - homeShownSince_ >= kHomeAfterFrames && Press(world, "Home Button") &&
            pressed_)
            homeShownSince_ = -1;
    }
}

}  // namespace Autoplay
