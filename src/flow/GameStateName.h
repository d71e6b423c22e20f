/*
 * Numbers the states of the game's state machine and pairs each number with its name in a table.
 */
#pragma once

#include <array>
#include <span>

#include "platform/storage/EnumEntry.h"

namespace Vellicor {

// Apart from Unset, the values rise in tens, which leaves room to insert a state without
// renumbering the others. They cannot serve as array indexes: GameRunning is 50 but sits at index
// 6 of kEntries.
enum class GameStateName : int {
    Unset = -1,
    ApplicationStart = 0,
    GamePreparation = 10,
    GameReset = 20,
    GameBeginning = 30,
    GameTutorial = 40,
    GameRunning = 50,
    GamePaused = 60,
    GameDying = 70,
    GameEnded = 80,
    GameLevelCompleted = 90,
};

// Every value in ascending order.
inline std::span<const Platform::EnumEntry<GameStateName>> EnumEntries(GameStateName) {
    // The size is written out and must grow with each added row; a twelfth row does not compile
    // against 11.
    static constexpr std::array<Platform::EnumEntry<GameStateName>, 11> kEntries{{
        {GameStateName::Unset, "Unset"},
        {GameStateName::ApplicationStart, "ApplicationStart"},
        {GameStateName::GamePreparation, "GamePreparation"},
        {GameStateName::GameReset, "GameReset"},
        {GameStateName::GameBeginning, "GameBeginning"},
        {GameStateName::GameTutorial, "GameTutorial"},
        {GameStateName::GameRunning, "GameRunning"},
        {GameStateName::GamePaused, "GamePaused"},
        {GameStateName::GameDying, "GameDying"},
        {GameStateName::GameEnded, "GameEnded"},
        {GameStateName::GameLevelCompleted, "GameLevelCompleted"},
    }};
    // The span points into the static table, so it stays valid after the call.
    return kEntries;
}

}  // namespace Vellicor
