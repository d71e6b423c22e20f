#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/TrackReadout.h"
#include "flow/GameStateName.h"
#include "platform/math/Vector3.h"
#include "runner/RunnerEnums.h"
#include "runner/SwipeDirection.h"

namespace Platform {
class World;
}

namespace Vellicor {
class SpawnedLevelData;
}

namespace DevTools {

// The jump the runner would take now: its height and the seconds of its rise,
// its stay at the top and its fall (a super jump's while one is on).
struct JumpReading {
    float height = 0;
    float up = 0;
    float stay = 0;
    float down = 0;
};

// The currency ledger's check after each save (progress/Ledger.h), over the
// whole process.
struct LedgerReading {
    bool checking = false;  // VELLICOR_LEDGER_CHECK set, or switched on
    std::int64_t savesChecked = 0;
    std::int64_t unbalanced = 0;  // saves whose amounts the ledger did not explain
    std::string lastImbalance;    // the last failed check's error line
    // In the order of Vellicor::Currency: coins, gems, hoverboards, rolls, cards.
    std::int64_t saves = 0;           // saves written, checked or not
    std::array<int, 5> lastSaved{};   // the last one's amounts
    std::int64_t opened = 0;          // records read from the save file
    std::array<int, 5> lastOpened{};  // the last one's amounts
    std::array<int, 5> inMemory{};    // the record in play now
    bool holding = false;             // a record is in play (none between two launches)
    int runCoins = 0;                 // picked up in the run, credited at its end
};

// The runner as the last frame left it.
struct RunnerReading {
    bool present = false;  // false before the game scene has a runner
    Platform::Vector3 position;
    float travelled = 0;          // along the track, the floating origin's shifts included
    float repositionLimit = 100;  // how far the floating origin moves it back at a time
    int lane = 1;                 // 0 the left lane, 1 the middle, 2 the right
    Vellicor::PlayerStates state = Vellicor::PlayerStates::Idle;
    Vellicor::StumbleLocation stumbleLocation = Vellicor::StumbleLocation::Unset;
    Vellicor::SwipeDirection expectedInput = Vellicor::SwipeDirection::Unset;  // the tutorial's
    float runningSpeed = 0;
    float laneDistance = 2.5f;
    float bodyRadius = 0.4f;  // the runner's capsule
    JumpReading jump;
    bool grounded = false;
    bool laneSwitching = false;
    bool transitioning = false;  // between floors
    bool endZone = false;        // in a level's end zone, where no move runs into the border
    bool flightMode = false;     // the jetpack flies it: up, along, until its landing begins
    // The jetpack's flight: the seconds of flight mode left (its HUD time),
    // the phase under way (the rise, the landing: their clock, in seconds of
    // their one-second span), the cruise speed, the height the flight goes
    // to, and the height the landing comes down to before the free fall.
    float flightLeft = 0;
    bool flightRising = false;
    bool flightLanding = false;
    float flightPhaseTime = 0;
    float flightUpTime = 1;
    float flightSpeed = 0;
    float flightTopY = 0;
    float landingToY = 0;
    bool superJump = false;
    bool stumbled = false;
    bool hovering = false;   // on a hoverboard
    bool magneting = false;  // the magnet on
    // Which moves the runner takes now.
    bool takesJump = false;
    bool takesSlide = false;
    bool takesLaneSwitch = false;
    bool takesHoverboard = false;  // a double tap would start a ride
    // The up/down queue: its first swipe, how many it holds, and the swipe
    // last started or marked handled (a head marked handled without a move,
    // as a flight leaves the jump or slide it broke, holds the queue).
    Vellicor::SwipeDirection upDownHead = Vellicor::SwipeDirection::Unset;
    int upDownQueued = 0;
    Vellicor::SwipeDirection upDownHandled = Vellicor::SwipeDirection::Unset;
};

/*
 * What a watcher of the game sees of a run: the game state and the states it
 * went through, the level in play and the levels the track began, how far the
 * runner got and over which level, the score, the best score and the coins,
 * the runner and the boss. Read from the game's managers as the last frame
 * left them; before the game scene stands each reads as nothing (Unset, 0,
 * absent). The track's pieces and the screens have read-outs of their own
 * (TrackReadout, ScreenReadout).
 *
 * The history (states passed, levels started, the furthest point and the
 * highest level reached) grows by AfterFrame, called once after each frame:
 * it keeps a few numbers and one entry per change, so it stays flat however
 * long a level runs.
 */
class RunReadout {
  public:
    RunReadout();
    ~RunReadout();

    // Takes the last frame's state, level and runner into the history.
    void AfterFrame();

    // The history.
    const std::vector<std::string>& statesPassed() const { return states_; }
    std::string StatesPassed() const;   // "A > B > C", or "none"
    std::string LevelsStarted() const;  // the levels the track began, in order, or "none"
    float furthest() const { return furthest_; }
    int reachedLevel() const { return reached_; }  // the highest a segment under the runner was in
    // "states: ..., levels started: ..., runner reached Z in level N, score S, best score B"
    std::string Summary() const;

    // The run now.
    static Vellicor::GameStateName State();
    static bool Tutorial();            // the track lays the tutorial
    static bool ContinuePanelShown();  // dying, with the continue panel up
    static bool ContinueOffered();     // that, and the dying state not over yet
    static float SpeedFactor();        // the game's speed over every moving thing
    static int LevelInPlay();          // the saved level: a level's end moves it on
    static std::string_view SavedEnvironment();
    static int Score();                     // the run's score as shown
    static int BestScore();                 // the best one saved
    static int Coins();                     // the coins in the save
    static int Hoverboards();               // the hoverboards in the save
    static LedgerReading Ledger();          // the currency ledger's checks so far
    static std::string_view DeathReason();  // the last death's, as analytics names it
    static RunnerReading Runner();
    static float Travelled();  // Runner().travelled, or 0 without a runner
    // Where the boss is along the track while it is in the scene and switched on.
    static std::optional<float> BossZ();
    // How far behind the runner the boss is while it chases (it has come in
    // and nothing is sending it away).
    static std::optional<float> BossBehind();
    static int PaperRolls();  // the paper rolls in the save
    // Thrown paper rolls on their way to the boss.
    static int RollsInTheAir(Platform::World& world);
    // Coins of another lane than the runner's, ahead of it, on their way in
    // to the magnet.
    static int CoinsPulledIn(Platform::World& world);

  private:
    TrackReadout track_;
    std::vector<std::string> states_;
    const void* lastStateObject_ = nullptr;
    std::shared_ptr<const Vellicor::SpawnedLevelData> lastLevel_;
    std::string levels_;
    float furthest_ = 0;
    int reached_ = 0;
};

}  // namespace DevTools
