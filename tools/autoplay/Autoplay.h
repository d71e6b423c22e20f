#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/BotHands.h"
#include "autoplay/FocusSteering.h"
#include "autoplay/LedgerJournal.h"
#include "autoplay/Pilot.h"
#include "autoplay/PowerUpTally.h"
#include "autoplay/TrackAhead.h"
#include "devtools/RunReadout.h"
#include "devtools/TrackReadout.h"
#include "platform/render/NullRenderer.h"

namespace Platform {
class Button;
class World;
}  // namespace Platform

namespace Autoplay {

struct AutoplayOptions {
    int levels = 30;             // levels to complete
    std::int32_t seed = 1;       // the game's random generator
    std::vector<int> dieAt;      // levels in which the bot lets the runner die once
    std::vector<int> stumbleAt;  // levels in which it runs into the track's border once
    bool continues = true;       // after a death, take a continue when one is offered
    bool byTouch = false;        // swipe with a finger rather than the arrow keys
    int reportEvery = 0;         // levels per report line; 0: none
    std::int64_t maxFrames = 0;  // 0: no limit (a bot that stands still stops itself)
    bool trace = false;          // each state change and move on stderr, with the rows ahead
    std::string journal;         // the ledger's journal file across restarts; empty: none
    // A kill on purpose (SIGKILL, as a crash or a killed app): killAfterFrames
    // frames after the killAtLevel-th level of this run begins (the previous
    // one's end, or the start), wherever that falls. 0: none.
    int killAtLevel = 0;
    std::int64_t killAfterFrames = 0;
    // Between runs: collects gift popups and reached achievements, visits the
    // menu's screens and skips a mission with coins now and then.
    bool menuPlay = false;
    int daysPerLevel = 0;  // game days the injected clock moves on at each level's end
    // The rewarded videos offered (a continue, coins doubled, a gift, the
    // wheel, the calendar, the shop's) are watched in every this many levels,
    // once an offer a level; 0: none.
    int videoEvery = 0;
    // A TV device: every screen is played with the remote's arrows, Return
    // and back key alone, moving the focus to the button wanted; no clicks.
    bool tv = false;
};

// The menu's panels that the menu play does more on than open and leave.
enum class MenuPanel : std::uint8_t { None, Character, Boosts, Rewards, Calendar, Wheel };

// What the menu play did, for the closing lines and the checks on them.
struct MenuPlayTally {
    std::vector<std::string> screens;  // every screen seen, in the order first seen
    int charactersBought = 0;
    std::string chosen;        // the save's chosen character at the end
    int runsWearingIt = 0;     // runs since the choice whose runner wore the chosen one
    int runsNotWearingIt = 0;  // runs whose runner wore another
    int freeSpins = 0;         // each moved the save's next free spin on
    int calendarDays = 0;
    int wordGifts = 0;
    int videos = 0;  // video buttons pressed
    int boosts = 0;  // boosts bought with coins
    int clicks = 0;        // buttons clicked at their centres (none on a TV)
    int remoteKeys = 0;    // arrows, Return and back keys given on the menus (a TV)
    int unreachable = 0;   // presses given up: no run of arrows reached the button
};

// What a run of the bot came to.
struct AutoplayResult {
    int levelsCompleted = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    int deaths = 0;
    int unplannedDeaths = 0;  // deaths outside the levels the bot was told to die in
    int coins = 0;            // coins in the save at the end
    long long score = 0;      // the runs' scores at their level ends, added up
    std::int64_t frames = 0;
    int laneChanges = 0;  // the moves the bot gave in the runs
    int jumps = 0;
    int slides = 0;
    PowerUps powerUps;      // taken in the runs, the tutorial's included
    int throws = 0;         // paper rolls thrown, the tutorial's included
    int menuPresses = 0;    // buttons the menu play pressed
    MenuPlayTally menu;
    int launches = 0;       // the game's launches, a new one for each game day of menu play
    bool relaunch = false;  // the game quit on the bot's request: start it again
    bool finished = false;  // every level asked for was completed
    std::string stoppedBecause;
};

/*
 * Plays the game headless from its first scene as a player would, through the
 * input facade only, and watches it through the run read-outs (DevTools): in
 * the tutorial it answers the move the tutorial waits
 * for; in a run the pilot reads the track ahead and swipes (keys or a finger);
 * while it owns a hoverboard it rides one each level (a double tap, the Tap
 * key); a jetpack's flight it steers by lane changes alone, the only moves a
 * flight takes, and a jump or slide that the jetpack broke it tidies out of
 * the up/down queue once it runs again; when the boss closes in behind it
 * throws a paper roll while it owns one (the Menu key, or the throw button
 * by a finger); told to, it runs into the track's border once in a level,
 * which brings the boss; on the screens it presses buttons by a pointer
 * click at their centre, once
 * they can be pressed: play, a continue after a death (gems, else an ad), the
 * level status panel's next level or replay, and Home where the panel offers
 * nothing else. The tutorial's catch by the boss is always continued.
 *
 * Each frame the bot acts on what the last frame left, then the world steps
 * one fixed 1/60 s frame; only the step is timed. Nothing depends on the
 * clock, so a seed gives the same run every time.
 */
class Autoplay {
  public:
    explicit Autoplay(AutoplayOptions options, std::FILE* report = nullptr);

    // As the game's own headless run: the world's input from the bot's hands,
    // no renderer, the game's first scene loading. Stop takes the hands away.
    // With menu play and game days passing, the bot quits the game (the back
    // key, then Quit) at the menu once a new day has come since its launch,
    // as the calendar and the wheel look at the day when the game starts:
    // Run then ends with `relaunch` set, and Start on a fresh world goes on.
    void Start(Platform::World& world);
    void Stop(Platform::World& world);

    // Runs the started game until the levels are completed, the frame limit is
    // reached or the bot is stuck.
    AutoplayResult Run(Platform::World& world);

    // One frame of Run, for a caller that steps the world itself: the input
    // for the frame, then the world's step, then what the step took. False
    // once the run is over.
    void BeforeStep(Platform::World& world);
    bool AfterStep(double stepSeconds);

    AutoplayResult result() const;
    const LedgerJournal& journal() const { return journal_; }
    Vellicor::GameStateName state() const { return state_; }
    std::int64_t framesInState() const { return frame_ - enteredState_; }
    // The level being played: the saved one, which a level's end moves on.
    int LevelInPlay() const;

  private:
    // One report line's worth of levels. The frame costs go into a histogram
    // of whole microseconds, so that the bot's own memory stays flat however
    // long the levels grow.
    struct Block {
        int firstLevel = 0;
        int deaths = 0;
        std::int64_t frames = 0;
        double stepSeconds = 0;
        std::vector<std::int64_t> micros;  // frames per whole microsecond, the last bin open
    };

    void Act(Platform::World& world);
    void ActInTutorial(Platform::World& world);
    void ActInRun(Platform::World& world);
    // A double tap for a board, once a level, while one is owned.
    void RideABoard(const DevTools::RunnerReading& runner);
    // A board to take a crash that no move avoids, while one is owned. True
    // when the double tap was given.
    bool RideOutOfTrouble(const DevTools::RunnerReading& runner, const Decision& decision);
    // A roll at the boss once it is close behind, while one is owned.
    void ThrowAtTheBoss(Platform::World& world, const DevTools::RunnerReading& runner);
    // Once in a level it is told to, while it owns a roll: from the left lane
    // into the track's border, with nothing ahead, for a first stumble that
    // brings the boss. True while it steers for it.
    bool StumbleOnPurpose(const DevTools::RunnerReading& runner, const std::vector<Row>& rows);
    // A swipe that a broken jump or slide left at the head of the up/down
    // queue: a swipe that clears it, when one may be given now. True when
    // one was given.
    bool ClearTheHeldSwipe(const DevTools::RunnerReading& runner, const std::vector<Row>& rows,
                           const RunnerNow& now);
    void ActOnScreens(Platform::World& world, Vellicor::GameStateName state);
    // Presses the button of that name as the device's player does: a click at
    // its centre, or on a TV the remote's arrows to it and then Return. True
    // while it acts on the button (on a TV, steering to it for a few looks);
    // pressed_ tells when the press itself went.
    bool Press(Platform::World& world, const char* button);
    // The same for the button of that name inside the object named `within`.
    bool PressIn(Platform::World& world, const char* within, const char* button);
    bool PressFound(Platform::World& world, Platform::Button* found, const char* button);
    bool SteerTo(Platform::World& world, Platform::Button& button, const char* name);
    // The menu play before a level's run; true while it goes on.
    bool PlayTheMenu(Platform::World& world);
    // The back key at the menu, then the exit panel's Quit; true while it goes on.
    bool LeaveTheGame(Platform::World& world);
    // A panel of the tour played beyond its opening; true while it goes on.
    bool PlayThePanel(Platform::World& world);
    bool ShopForACharacter(Platform::World& world);
    bool SpinTheWheel(Platform::World& world);
    bool CollectTheCalendar(Platform::World& world);
    bool BuyABoost(Platform::World& world);
    // The run's offer of a board or a roll (none left): its coin price paid
    // when the save can spare it.
    bool BuyTheOffer(Platform::World& world);
    bool WatchForRewards(Platform::World& world);
    // Whether a video offered now, of that kind, is watched: in the levels of
    // videoEvery, once a kind a level.
    bool WatchAVideo(int kind);
    void Watched(int kind);  // a video of that kind was pressed for
    void TracePassed(Platform::World& world, const char* button);
    // Every screen shown is added to the menu tally.
    void NoteTheScreens(Platform::World& world);
    // At a run's start: whether the runner wears the character chosen.
    void CheckTheCharacterWorn();
    // The jetpack flight's descent ahead, from the runner's reading: fills
    // descent_ and says where the runner will be on the floor again, and how
    // fast it goes forward now.
    float PlanTheDescent(const DevTools::RunnerReading& runner, float& forwardSpeed);
    void Swipe(Gesture gesture);
    void TraceStumble(const DevTools::RunnerReading& runner);
    void TraceMove(const char* move, const RunnerNow& now, const DevTools::RunnerReading& runner,
                   const std::vector<Row>& rows);
    void Observe(Vellicor::GameStateName before, Vellicor::GameStateName now);
    // The runner after each running frame, the last kFramesKept of them, and
    // their print at an unplanned death.
    void NoteTheFrame();
    void PrintTheFramesBefore();
    void ReportBlock(int lastLevel);
    // The injected clock for the level in play (--days-per-level).
    void SetTheClock();
    // Writes the loss window to the journal and kills the process.
    [[noreturn]] void KillOnPurpose();
    bool DyingOnPurpose() const;

    AutoplayOptions options_;
    std::FILE* report_;
    Platform::World* world_ = nullptr;  // the started one
    BotHands hands_;
    Platform::NullRenderer noRenderer_;
    DevTools::TrackReadout trackReadout_;
    TrackAhead track_;
    PowerUpTally tally_;
    Pilot pilot_;
    AutoplayResult result_;
    Block block_;
    LedgerJournal journal_;
    std::int64_t killAt_ = -1;  // the frame of the kill on purpose, once known
    // The menu play's tour of the level in play: its step and when it began.
    int touredLevel_ = -1;
    std::size_t tourStep_ = 0;
    std::int64_t stepSince_ = -1;
    int skippedIn_ = -1;  // the level of the last mission skip
    int menuPresses_ = 0;
    int clockLevel_ = -1;  // the level the clock was last set for
    MenuPlayTally menu_;
    int launches_ = 0;
    int launchLevel_ = -1;  // the level in play when the game was last launched
    std::int64_t backKeyAt_ = -1000;
    bool relaunch_ = false;
    MenuPanel panel_ = MenuPanel::None;  // the tour's panel being played
    std::int64_t panelSince_ = -1;
    int panelMoves_ = 0;       // browsing or presses on the panel so far
    bool panelActed_ = false;  // the panel's own press (a buy, a spin) went
    std::int64_t spinBefore_ = 0;
    int offerBoughtIn_ = -1;  // the level of the last run's offer bought
    std::vector<int> videoIn_;  // per kind of video, the level it was last watched in
    bool pressed_ = false;      // the last Press went (not only steered)
    // On a TV, the button being steered to and the arrows given for it.
    const Platform::Button* steering_ = nullptr;
    int arrowsGiven_ = 0;

    // The pilot's memory of the moves it gave.
    int targetLane_ = 1;
    float lateralFree_ = 0;
    Vertical last_ = Vertical::None;
    float lastStart_ = -kFar;
    float busyUntil_ = -kFar;
    float floorY_ = 0;
    std::vector<AirPoint> descent_;
    float lastZ_ = 0;
    std::int64_t givenAt_ = -1;  // the frame the last jump or slide was given
    bool stumbled_ = false;

    struct FrameNote {
        std::int64_t frame = 0;
        DevTools::RunnerReading runner;
    };
    static constexpr std::size_t kFramesKept = 90;
    std::vector<FrameNote> frames_;  // a ring of kFramesKept
    std::size_t nextFrame_ = 0;

    Vellicor::GameStateName state_ = Vellicor::GameStateName::Unset;
    float travelled_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t stateSince_ = 0;  // the last change of state or move of the runner
    std::int64_t enteredState_ = 0;
    std::int64_t homeShownSince_ = -1;
    int levelDiedIn_ = -1;  // the level the last planned death happened in
    int levelPlaying_ = 0;
    int diedThisLevel_ = 0;
    bool tutorialEnded_ = false;
    int boardRiddenIn_ = -1;  // the level of the last ride
    int stumbledIn_ = -1;     // the level of the last stumble on purpose
    std::int64_t stumbleSwipeAt_ = -1000;
    std::int64_t thrownAt_ = -1;  // the frame of the last throw
    bool flying_ = false;
    std::int64_t stopAt_ = -1;
};

}  // namespace Autoplay
