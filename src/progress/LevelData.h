#pragma once

#include "track/Environment.h"
#include "track/Zones.h"

namespace Vellicor {

class Chunk;

// Saved level progress.
struct LevelData {
    int currentLevel = 0;
    // A placed chunk is a live object; the save never holds one.
    const Chunk* lastChunk = nullptr;
    Environment lastEnvironment = Environment::Tutorial;
    Environment nextEnvironmen = Environment::Brimwold;
    Zones lastZone = Zones::Executive;
    int numberOfChunks = 6;
    bool triggerTutorial = false;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("currentLevel", self.currentLevel);
        visit("lastChunk", self.lastChunk);
        visit("lastEnvironment", self.lastEnvironment);
        visit("nextEnvironmen", self.nextEnvironmen);
        visit("lastZone", self.lastZone);
        visit("numberOfChunks", self.numberOfChunks);
        visit("triggerTutorial", self.triggerTutorial);
    }
};

}  // namespace Vellicor
