#pragma once

#include <string>

#include "flow/GameStateName.h"

namespace Vellicor {

/*
 * One state of the game's state machine. The machine makes one object per
 * state at start-up and reuses it for every entry, so a state's own fields
 * survive from one entry to the next.
 *
 * The contract every state keeps:
 * - OnStateEnter(from) first runs from->OnStateExit(this), then writes the
 *   debug line, then does its own entry work (EnterFrom does the first two);
 * - OnStateStay ends, when hasCompleted is set, with the switch to the chosen
 *   next state;
 * - OnStateExit clears hasCompleted and undoes what the state bound.
 * States never receive events: they poll flags, and the buttons they bind only
 * choose the next state.
 */
class GameState {
  public:
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    GameStateName stateName;
    bool hasCompleted = false;

    // `from` is null only for the first state.
    virtual void OnStateEnter(GameState* from) = 0;
    virtual void OnStateStay() = 0;
    virtual void OnStateExit(GameState* to) = 0;

    // The class name, as the machine's debug lines show a state.
    virtual const char* className() const = 0;

  protected:
    explicit GameState(GameStateName name) : stateName(name) {}

    // The first two steps of every entry: the old state's exit, the debug line.
    void EnterFrom(GameState* from);
    // The switch that ends OnStateStay when the state has decided to leave.
    void SwitchWhenCompleted();
    // Decides to leave for the pause: the request is consumed, and a pause
    // without a kind of its own is the pause button's.
    void ChoosePause();
};

// Whether a level event is sent for `level`: always up to the limit, then only
// for multiples of the divider.
bool IsLevelEventSent(int level);
// Sends prefix + the four-digit level when the level rule allows it.
void SendLevelEvent(const std::string& prefix, int level);

}  // namespace Vellicor
