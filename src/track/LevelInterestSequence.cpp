/*
 * Refuses an empty factor list, because ChunksOfLevel takes the level number modulo the list's
 * size and would divide by zero.
 */
#include "track/LevelInterestSequence.h"

#include "platform/assets/ContentReader.h"

void LevelInterestSequence::Check(const LevelInterestSequence& self,
                                  Platform::ContentCheck& check) {
    if (self.levelInterestFactor.empty())
        check.Refuse("levelInterestFactor",
                     "empty list; every level takes its chunk count from it");
}
