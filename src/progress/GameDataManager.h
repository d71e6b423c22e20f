#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/Encryption.h"
#include "progress/GameData.h"
#include "progress/GameDataJson.h"
#include "progress/Ledger.h"
#include "progress/SaveFile.h"

namespace Vellicor {

/*
 * Owns the save record and its file.
 *
 * Creation step: the first manager becomes the singleton (a later copy destroys
 * its own object and does nothing more), then the record is read from the save
 * file, or given its first-run values and written when there is no file; in
 * both cases the application version is stamped and the record written again.
 * From then on every change to saved data is followed by SaveGameData, which
 * writes the whole record at once, synchronously.
 *
 * The file is never lost: it is replaced atomically and durably (a save
 * whose folder cannot be synced is a failed save, logged as an error; the
 * record stays in memory for the next one), and one that cannot be read (not
 * Base64, another key, damaged, not a record) is moved aside as
 * "<file name>.corrupt-<UTC time>" with one error in the log before a new save
 * starts. A readable record with fields it could not use is first copied to
 * "<file name>.damaged-<UTC time>"; a missing or wrong-typed field keeps its
 * construction value, a whole sub-record that is missing or not a record takes
 * its first-run values; the lists that the content sizes are fitted to it, and
 * a save that owns or selects no character gets the first one.
 *
 * The record's currencies change through its ledger only (Ledger::Change): a
 * read record opens it at the amounts read, a new one starts from zero with
 * the first-run grants, and every save is checked against it when the check
 * is on.
 */
class GameDataManager : public Platform::Component {
  public:
    static constexpr int kMissionSlots = 4;

    std::string dataFileName = "vellicor-game-data";
    std::string dataFilePath;
    GameData gameData;
    // Every change of gameData.resource since the record was read or begun.
    Ledger ledger;
    static inline GameDataManager* instance = nullptr;
    JsonWriterSettings Settings;
    bool encrypt = true;
    // From the save cipher settings; never logged.
    const std::string password;
    Encryption encryption;

    GameDataManager();
    ~GameDataManager() override;

    void Awake() override;
    // The singleton goes with its object, so that a manager built after it (a
    // restart of the application) takes the role.
    void OnDestroy() override;

    // Writes the whole record now; returns when the file is written (or the
    // failure logged, the previous file untouched).
    void SaveGameData();
    // The save and load as routines that finish in their first step.
    Platform::Routine WriteSaveFile();
    Platform::Routine ReadSaveFile();

    // The records written to the file since this manager began.
    int recordsWritten() const { return recordsWritten_; }

    void FileDataInitialization();
    void SetDataFilePath();
    // False when another manager is already the singleton (this one's object is then destroyed).
    bool MakeThisSingleton();
    void SetInitialValues();
    void SetInitialLevelData();
    // A first-run record in place of the one in play, whose currencies the
    // ledger records as given up (SaveReset) before the first-run grants.
    void BeginNewRecord();

    // From now on no save reaches the file: it was deleted for a restart, and
    // this record must not be written back before the next manager starts.
    void StopSaving() { writesBlocked_ = true; }

    // Nothing calls these; they are kept for tools and later screens.
    Platform::Routine LoadGameData();
    void DeleteGameData();
    // A second save/load pair over the same file and format. LoadData keeps the
    // current record when the file holds none.
    void SaveData();
    void LoadData();

    // Whether the record in play is the player's progress yet (the start has read or made it).
    bool recordReady() const { return recordReady_; }

  private:
    enum class ReadOutcome {
        Read,       // the record came from the file
        Missing,    // no file; the record is as it was
        Recovered,  // the file was unreadable: kept aside, first-run record written
    };

    bool WriteRecord();
    ReadOutcome ReadRecord();
    void AdoptRecord(SaveFile::LoadResult& read);
    void KeepDamagedCopy();
    void TakeFirstRunSubRecords(const Platform::JsonReadReport& report);
    // What a first run starts with, leaving the record in play as it is.
    GameData FirstRunRecord();
    void RecoverFromUnreadableFile(const std::string& reason);
    // Brings the lists that the content sizes to the content's lengths, and
    // gives an owned and a selected character to a save that lacks them.
    void FitListsToContent();
    // Gives every currency of the record in play its amount of `amounts`.
    void SetCurrencies(const Resource& amounts, LedgerReason reason);

    // Set when an unreadable file could not be moved aside (writing would
    // overwrite it), or when the file was deleted for a restart.
    bool writesBlocked_ = false;
    // Set once the creation step has the record: from then on it is the player's progress.
    bool recordReady_ = false;
    int recordsWritten_ = 0;
};

}  // namespace Vellicor
