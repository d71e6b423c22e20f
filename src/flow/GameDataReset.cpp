/*
 * Works in a strict order: find the save's manager, delete its file, then relaunch, or else begin
 * a new record in place. A failure in the first two steps returns with the record in memory
 * untouched.
 */
#include "flow/GameDataReset.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/services/AndroidBridge.h"
#include "platform/storage/File.h"
#include "progress/GameDataManager.h"

namespace Vellicor {

void GameDataReset::ResetGameData() {
    GameDataManager* data = GameDataManager::instance;
    if (data == nullptr) {
        Platform::Log::Error("Save reset: the save is not loaded yet; nothing was reset");
        return;
    }
    std::string reason;
    if (!Platform::File::Delete(data->dataFilePath, &reason)) {
        Platform::Log::Error("Save reset: ", reason, "; the save stays as it was");
        return;
    }
    // Saving stops only after a relaunch was accepted; in the fallback below the game plays on and
    // still has to save.
    if (Platform::AndroidBridge::RelaunchApplication()) {
        data->StopSaving();
        return;
    }
    Platform::Log::Warning("Save reset: the game cannot restart; it plays on from a new save");
    data->BeginNewRecord();
}

}  // namespace Vellicor
