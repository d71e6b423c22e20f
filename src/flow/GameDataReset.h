#pragma once

#include "platform/core/Component.h"

namespace Vellicor {

/*
 * Starts the game afresh for a player who wants to begin again: the save file
 * goes and the application starts again from its splash, so every manager is
 * built anew and the save's manager, finding no file, gives the first-run
 * record (the tutorial comes first again). A control of the scene calls
 * ResetGameData; nothing else does.
 */
class GameDataReset : public Platform::Component {
  public:
    // Deletes the save file and restarts the application. A file that cannot
    // be deleted ends the reset there (logged), the game as it was. The
    // restart comes at the start of the next frame; until then the old record
    // is no longer written, so no save (a pause on focus loss, say) puts it
    // back. Where the application cannot restart, the game plays on from a
    // first-run record, which the next save writes.
    void ResetGameData();
};

}  // namespace Vellicor
