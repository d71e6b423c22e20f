/*
 * Owns the one live save record and moves it between memory and the file. Awake claims the
 * singleton, builds the path and then loads a record or begins one; later saves all end in
 * WriteRecord. A loaded record is repaired in a fixed order: keep a copy if fields were unusable,
 * take the data, open the ledger on its amounts, fill lost sub-records, then fit the lists to the
 * content. When an unusable file can be neither copied nor moved aside, writesBlocked_ stops
 * further writing so that the file survives.
 */
#include "progress/GameDataManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/File.h"
#include "progress/Achievements.h"
#include "progress/CharacterIdentifier.h"
#include "progress/DailyRewards.h"
#include "progress/SaveCipherSettings.h"
#include "progress/SaveFile.h"
#include "services/Vibration.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Vellicor {

namespace {

constexpr const char* kDefaultDataFileName = "vellicor-game-data";
// Enough to see what is wrong with a damaged save without a flood at start.
constexpr std::size_t kMaxReportedProblems = 20;

// The file name stays a plain name inside the data folder.
bool IsPlainFileName(const std::string& name) {
    // A separator would lead into another folder, "." and ".." are folders themselves, and a null
    // character would cut the path short: "save" passes, "../save" does not.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Copies each sub-record named in `names` from `from` into the record visited;
// the currencies are the ledger's, so it leaves them to the caller.
struct SubRecordTaker {
    // Both are references, so the source record and the list of names must outlive the walk.
    const GameData& from;
    const std::vector<std::string_view>& names;
    // Names of the sub-records really copied, in field order, for the caller's log line.
    std::vector<std::string_view> taken;

    // Second visitor, run over the source record to find the one field with the wanted name.
    template <class T>
    struct Source {
        std::string_view name;
        T& target;
        template <class U>
        void operator()(std::string_view field, const U& value) {
            // The visitor is compiled for every field type, so the assignment exists only where
            // the types match; the name then picks between fields of the same type.
            if constexpr (std::is_same_v<T, U>) {
                if (field == name)
                    target = value;
            }
        }
    };

    // Plain values and lists are passed over even when named: "score" is copied, "lastDailyReward"
    // is not.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if constexpr (Platform::JsonRecord<T, SubRecordTaker> && !std::is_same_v<T, Resource>) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                return;
            Source<T> source{name, field};
            GameData::Fields(from, source);
            taken.push_back(name);
        }
    }
};

// Returns true only when the length changed. With a wanted length of 3, two entries gain one fill
// value; five are cut to three if shortening is allowed and otherwise left alone.
template <class T>
bool FitList(std::vector<T>& list, std::size_t length, bool mayShorten, const T& fill) {
    if (list.size() == length || (list.size() > length && !mayShorten))
        return false;
    list.resize(length, fill);
    return true;
}

}  // namespace

// The cipher is built from the password member, so that member must be declared before the cipher
// in the class.
GameDataManager::GameDataManager()
    : password(SaveCipherSettings::Current().password), encryption(password) {}

// Clears the pointer only if it is this object's own, so the end of a duplicate does not unseat
// the live manager. OnDestroy does the same, and whichever runs second finds nothing to do.
GameDataManager::~GameDataManager() {
    if (instance == this)
        instance = nullptr;
}

// A duplicate stops before it touches the file. The path must be set before loading, since
// loading, cleaning up and saving all use it.
void GameDataManager::Awake() {
    if (!MakeThisSingleton())
        return;
    SetDataFilePath();
    FileDataInitialization();
}

void GameDataManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// The first manager wins: a later one destroys its own game object and returns false. Calling this
// again on the current instance is harmless.
bool GameDataManager::MakeThisSingleton() {
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return false;
    }
    instance = this;
    return true;
}

void GameDataManager::SetDataFilePath() {
    if (!IsPlainFileName(dataFileName)) {
        Platform::Log::Error("Save file name \"", dataFileName,
                             "\" is not a plain file name; using \"", kDefaultDataFileName, "\"");
        dataFileName = kDefaultDataFileName;
    }
    // The ending follows the encrypt switch, for example "vellicor-game-data.encrypted" or
    // "vellicor-game-data.json". Changing the switch therefore points at a different file, and
    // progress in the other one is not picked up.
    dataFilePath = Platform::DataFolder::Path().string() + "/" + dataFileName +
                   (encrypt ? ".encrypted" : ".json");
}

void GameDataManager::FileDataInitialization() {
    Platform::DataFolder::EnsureExists();
    Platform::File::RemoveStaleTemporaries(dataFilePath);
    // Only a missing file leaves the first record to be made here; recovery from an unreadable one
    // has already begun and stored its own.
    if (ReadRecord() == ReadOutcome::Missing) {
        SetInitialValues();
        WriteRecord();
    }
    // Stamped after loading, because the loaded record carries the version of the build that last
    // wrote it.
    gameData.buildVersion = Platform::Application::version();
    WriteRecord();
    // Set only once a usable record is in memory: from here on, an unreadable file no longer leads
    // to a new record but to saving the current one.
    recordReady_ = true;
    // The saved haptic switch holds from the start, not only once the
    // settings panel has been opened.
    Vibration::hasHaptic = gameData.settings.isHapticOn;
}

void GameDataManager::SaveGameData() {
    WriteRecord();
}

// Nothing suspends inside, so the write is finished within a single step of the routine.
Platform::Routine GameDataManager::WriteSaveFile() {
    WriteRecord();
    co_return;
}

// A missing file leaves the current record as it is. An unreadable one goes through recovery,
// which may rename the file and write a replacement; LoadData does neither.
Platform::Routine GameDataManager::ReadSaveFile() {
    if (ReadRecord() == ReadOutcome::Missing) {
        Platform::Log::Warning("No save file at ", dataFilePath, " to read");
    }
    co_return;
}

Platform::Routine GameDataManager::LoadGameData() {
    return ReadSaveFile();
}

// Removes only the file. The record in memory stays, so the next save creates the file again with
// the current progress.
void GameDataManager::DeleteGameData() {
    std::string reason;
    if (!Platform::File::Delete(dataFilePath, &reason)) {
        Platform::Log::Error("Could not delete the save file: ", reason);
    }
}

void GameDataManager::SaveData() {
    WriteRecord();
}

// The gentle form of loading: when the file is missing or unreadable, both the file and the record
// in play are left as they are.
void GameDataManager::LoadData() {
    SaveFile::LoadResult read = SaveFile::Load(dataFilePath, encryption, encrypt);
    if (read.outcome != SaveFile::Outcome::Loaded) {
        Platform::Log::Warning("Save file ", dataFilePath, " holds no record (",
                               read.outcome == SaveFile::Outcome::Missing ? "missing" : read.reason,
                               "); keeping the current one");
        return;
    }
    AdoptRecord(read);
}

// Returns false when writing is blocked or the store fails. The record in memory is kept either
// way, so a later save can still carry it.
bool GameDataManager::WriteRecord() {
    if (writesBlocked_)
        return false;  // said once, when writing stopped
    gameData.gameSaveTime = Platform::Clock::UtcNow();
    std::string reason;
    if (!SaveFile::Store(dataFilePath, gameData, encryption, encrypt, &reason)) {
        Platform::Log::Error("Could not save the game (the progress stays for the next save): ",
                             reason);
        return false;
    }
    ++recordsWritten_;
    // Runs only after a successful store, so the ledger is checked against the amounts that
    // reached the file.
    ledger.CheckSaved(gameData.resource);
    return true;
}

// A missing file is only reported, since callers differ: startup makes a first record, a later
// read just warns.
GameDataManager::ReadOutcome GameDataManager::ReadRecord() {
    SaveFile::LoadResult read = SaveFile::Load(dataFilePath, encryption, encrypt);
    switch (read.outcome) {
        case SaveFile::Outcome::Missing:
            return ReadOutcome::Missing;
        case SaveFile::Outcome::Unreadable:
            RecoverFromUnreadableFile(read.reason);
            return ReadOutcome::Recovered;
        case SaveFile::Outcome::Loaded:
            break;
    }
    AdoptRecord(read);
    return ReadOutcome::Read;
}

// Changes its argument: it drops the known later fields from the report and moves the data out.
// The report stays usable and drives the steps below.
void GameDataManager::AdoptRecord(SaveFile::LoadResult& read) {
    // An older save lacks the fields added since: it is whole as it stands.
    std::erase_if(read.report.missing, [](const std::string& field) {
        return std::find(GameData::kAddedFields.begin(), GameData::kAddedFields.end(), field) !=
               GameData::kAddedFields.end();
    });
    // Must come before anything can write, because the copy is taken from the file on disk. A save
    // that lacks only pendingGifts has an empty missing list by now and makes no copy.
    if (!read.report.complete())
        KeepDamagedCopy();
    gameData = std::move(read.data);
    // The ledger counts from what the file holds: changes of this process only.
    ledger.Open(gameData.resource);
    const auto& problems = read.report.problems;
    // With 25 problems, the first 20 get a line each and the summary below counts the other 5.
    for (std::size_t i = 0; i < problems.size() && i < kMaxReportedProblems; ++i) {
        Platform::Log::Warning("Save file: field ", Platform::JsonReadReport::Describe(problems[i]),
                               "; it keeps its starting value");
    }
    if (problems.size() > kMaxReportedProblems) {
        Platform::Log::Warning("Save file: ", problems.size() - kMaxReportedProblems,
                               " more fields keep their starting values");
    }
    if (!read.report.missing.empty()) {
        Platform::Log::Info("Save file: ", read.report.missing.size(),
                            " fields were absent and keep their starting values");
    }
    // Needs the loaded record in place and the ledger open on it, since lost currencies are
    // refilled as a ledger change. The lists are fitted last because a sub-record replaced here
    // may contain some of them.
    TakeFirstRunSubRecords(read.report);
    FitListsToContent();
}

// Only the readable file itself holds what the load could not use: it is copied
// before anything is written over it, or, when that fails, nothing is written.
void GameDataManager::KeepDamagedCopy() {
    std::string reason;
    const auto copy = SaveFile::KeepCopy(dataFilePath, Platform::Clock::UtcNow(), &reason);
    if (copy) {
        Platform::Log::Warning("Save file ", dataFilePath,
                               " has fields that could not be used; kept a copy as ",
                               copy->filename().string());
        return;
    }
    // No method here clears this again, so later saves return early and the only version of the
    // damaged data is not overwritten.
    writesBlocked_ = true;
    Platform::Log::Error("Save file ", dataFilePath,
                         " has fields that could not be used and cannot be copied (", reason,
                         "); playing on without saving, so the file stays");
}

// A sub-record that is absent, or not a record at all, would otherwise hold
// its construction values (level 0, items priced at 0 coins); it takes what a
// first run gives. A single field missing inside a present sub-record keeps
// its construction value: a first-run value there (the tutorial trigger, say)
// would contradict the rest of the save.
void GameDataManager::TakeFirstRunSubRecords(const Platform::JsonReadReport& report) {
    // These views point into the report's strings, which outlive this call.
    std::vector<std::string_view> unusable;
    // A dot or bracket marks a path into something larger: "score" is whole, "score.highestScore"
    // and "unlockedCharacterIDs[2]" are not.
    auto isWhole = [](const std::string& field) {
        return !field.empty() && field.find_first_of(".[") == std::string::npos;
    };
    for (const std::string& field : report.missing) {
        if (isWhole(field))
            unusable.push_back(field);
    }
    for (const Platform::JsonReadReport::Problem& problem : report.problems) {
        if (isWhole(problem.field))
            unusable.push_back(problem.field);
    }
    if (unusable.empty())
        return;
    // Built only when something whole was lost, because it swaps out the live record and loads
    // content.
    const GameData firstRun = FirstRunRecord();
    SubRecordTaker taker{firstRun, unusable, {}};
    GameData::Fields(gameData, taker);
    // The taker skips this sub-record, so its amounts are set here, where the ledger sees the
    // change and its reason.
    if (std::find(unusable.begin(), unusable.end(), "resource") != unusable.end()) {
        SetCurrencies(firstRun.resource, LedgerReason::FirstRunGrant);
        taker.taken.push_back("resource");
    }
    // Reached when only plain values or lists were lost; they keep their construction values, and
    // FitListsToContent extends the lists that follow the content.
    if (taker.taken.empty())
        return;
    std::string names;
    for (std::string_view name : taker.taken) {
        names += names.empty() ? "" : ", ";
        names += name;
    }
    Platform::Log::Warning("Save file: ", names, " could not be read; given first-run values");
}

GameData GameDataManager::FirstRunRecord() {
    // SetInitialValues fills the manager's own record, its currencies through
    // the ledger, so it runs on a fresh record and ledger standing in for the
    // loaded ones.
    GameData loaded = std::exchange(gameData, GameData{});
    Ledger loadedLedger = std::exchange(ledger, Ledger{});
    SetInitialValues();
    // After the swap the names trade meaning: gameData is the loaded record again, and the local
    // holds the first-run one to return.
    std::swap(gameData, loaded);
    ledger = std::move(loadedLedger);
    return loaded;
}

// Never overwrites the unreadable file: it is renamed first, or, when that
// fails, nothing is written for the rest of the session. A record already in
// play is the player's progress and stays; only at start is a new one begun.
void GameDataManager::RecoverFromUnreadableFile(const std::string& reason) {
    std::string asideReason;
    const auto aside = SaveFile::KeepAside(dataFilePath, Platform::Clock::UtcNow(), &asideReason);
    const char* next = recordReady_ ? "the current progress" : "a new save";
    if (aside) {
        Platform::Log::Error("Save file ", dataFilePath, " cannot be read (", reason,
                             "); kept it as ", aside->filename().string(), " and saved ", next,
                             " in its place");
    } else {
        // Set before the WriteRecord calls below, which then return at once and leave the
        // unreadable file in place.
        writesBlocked_ = true;
        Platform::Log::Error("Save file ", dataFilePath, " cannot be read (", reason,
                             ") nor moved aside (", asideReason, "); playing on ", next,
                             " that is not written, so the file stays");
    }
    if (recordReady_) {
        WriteRecord();
        return;
    }
    BeginNewRecord();
    WriteRecord();
}

// The currencies go back to their construction values through the ledger first, so replacing the
// record does not alter amounts behind its back. The first-run grant then counts from there.
void GameDataManager::BeginNewRecord() {
    SetCurrencies(Resource{}, LedgerReason::SaveReset);
    gameData = GameData{};
    SetInitialValues();
}

// Sets chosen fields only; others, such as pendingGifts, keep what they hold. It therefore expects
// a freshly constructed record, which FirstRunRecord and BeginNewRecord put in place first.
void GameDataManager::SetInitialValues() {
    gameData.buildVersion = Platform::Application::version();
    gameData.freeAdSpinAmount = 2;

    gameData.settings.isSoundOn = true;
    gameData.settings.isMusicOn = true;
    gameData.settings.isHapticOn = false;
    gameData.settings.isGDPR_On = false;
    gameData.settings.hasConsent = false;

    const bool tv = SelectedUIControlller::AmazonTvChecker();
    const Resource firstRun{.totalCoins = tv ? 2500 : 1000,
                            .totalGems = tv ? 25 : 5,
                            .totalHoverboards = tv ? 6 : 3,
                            .totalToiletPaperRolls = tv ? 6 : 3};
    // These are target amounts, not additions: from 0 coins a target of 1000 is a change of 1000,
    // and from 1000 it is a change of 0.
    SetCurrencies(firstRun, LedgerReason::FirstRunGrant);

    gameData.fixedPriceAmount.hoverboardValue = 500;
    gameData.fixedPriceAmount.toiletPaperValue = 500;
    gameData.score.highestScore = 0;

    gameData.rater.initialLaunchCount = 5;
    gameData.rater.remindLaterLaunchCount = 6;
    gameData.rater.rateCounter = 0;
    gameData.rater.firstTime = false;
    gameData.rater.rated = false;

    gameData.abilityStatus.magnetLevel = 0;
    gameData.abilityStatus.jetpackLevel = 0;
    gameData.abilityStatus.multiplier_2X_Level = 0;
    gameData.abilityStatus.superJumpLevel = 0;

    gameData.missionProgress.currenMissionSet = 0;
    // Both lists get a value for each mission slot, so they have the same length that
    // FitListsToContent enforces on loaded saves.
    gameData.missionProgress.missionsCompleted.assign(kMissionSlots, false);
    gameData.missionProgress.currentMissionProgressCount.assign(kMissionSlots, 0);

    gameData.giftStatus.levelVaultReward_Int = 0;
    gameData.giftStatus.retentionVaultReward_Int = 0;
    gameData.giftStatus.nextLevelCompleteLevel = 5;
    gameData.giftStatus.startingLevelCompleteLevel = 0;
    gameData.giftStatus.nextRetentionVaultLevel = 15;
    gameData.giftStatus.lastRetentionVaultLevel = 0;
    gameData.giftStatus.levelCompleteVaultCollect = VaultGiftAvailableType::Locked;
    gameData.giftStatus.retentionVaultCollect = VaultGiftAvailableType::Locked;

    // If the content does not load, the lists stay as they are; a later load with the content
    // present sizes them.
    if (const auto rewards = Platform::Resources::Load<DailyRewards>(DailyRewards::kPath)) {
        gameData.rewardDayProgress.assign(rewards->dailyRewards.size(), RewardDayType::Locked);
        gameData.rewardDaySubscriptionProgress.assign(rewards->dailySubscriptionRewards.size(),
                                                      RewardDayType::Locked);
    }
    if (const auto achievements = Platform::Resources::Load<Achievements>(Achievements::kPath)) {
        gameData.achievementProgress.assign(achievements->achievement.size(), AchievementData{});
    }
    const auto characters =
        Platform::Resources::Load<CharacterIdentifier>(CharacterIdentifier::kPath);
    // The asset is refused without a character (its rules), so one that
    // loaded has a first.
    if (characters) {
        const std::string& first = characters->characters.front().uniqueId;
        gameData.unlockedCharacterIDs = {first};
        gameData.selectedCharacterID = first;
    }

    gameData.isRemoveAds = false;
    SetInitialLevelData();
}

// Reaches the given amounts by applying the difference for each currency. The loop casts its
// index, so the Currency values must run from 0 without gaps.
void GameDataManager::SetCurrencies(const Resource& amounts, LedgerReason reason) {
    for (int i = 0; i < Ledger::kCurrencies; ++i) {
        const auto currency = static_cast<Currency>(i);
        // Computed in 64 bits because the difference of two int amounts may not fit an int: from
        // -2147483648 to 1000 is 2147484648, above the limit of 2147483647.
        const std::int64_t change = std::int64_t{Ledger::Amount(amounts, currency)} -
                                    Ledger::Amount(gameData.resource, currency);
        // A change that cannot be passed on as an int is skipped: that currency keeps its amount,
        // and the loop goes on with the rest.
        if (change < std::numeric_limits<int>::min() || change > std::numeric_limits<int>::max()) {
            Platform::Log::Error("Save file: ", Platform::NameOf(currency), " ",
                                 Ledger::Amount(gameData.resource, currency), " cannot be set to ",
                                 Ledger::Amount(amounts, currency));
            continue;
        }
        ledger.Apply(gameData.resource, currency, static_cast<int>(change), reason);
    }
}

void GameDataManager::SetInitialLevelData() {
    LevelData& level = gameData.levelData;
    level.currentLevel = 1;
    level.lastEnvironment = Environment::Tutorial;
    level.nextEnvironmen = Environment::Brimwold;
    level.lastZone = Zones::Executive;
    level.numberOfChunks = 1;
    level.triggerTutorial = true;
}

// Brings the saved lists to the lengths that the mission slots and the loaded content call for,
// keeping existing entries from the front. An asset that does not load leaves its lists untouched.
void GameDataManager::FitListsToContent() {
    std::vector<const char*> fitted;
    MissionProgress& missions = gameData.missionProgress;
    if (FitList(missions.missionsCompleted, kMissionSlots, true, false)) {
        fitted.push_back("missionsCompleted");
    }
    if (FitList(missions.currentMissionProgressCount, kMissionSlots, true, 0)) {
        fitted.push_back("currentMissionProgressCount");
    }
    // The calendar treats the saved list's end as its last day, so it follows
    // the content both ways.
    if (const auto rewards = Platform::Resources::Load<DailyRewards>(DailyRewards::kPath)) {
        // With content of 7 days, a saved list of 5 gains two Locked days; with content of 4 it
        // loses its last one.
        if (FitList(gameData.rewardDayProgress, rewards->dailyRewards.size(), true,
                    RewardDayType::Locked)) {
            fitted.push_back("rewardDayProgress");
        }
        if (FitList(gameData.rewardDaySubscriptionProgress,
                    rewards->dailySubscriptionRewards.size(), true, RewardDayType::Locked)) {
            fitted.push_back("rewardDaySubscriptionProgress");
        }
    }
    // Progress of achievements beyond the content is never read; it is kept.
    if (const auto achievements = Platform::Resources::Load<Achievements>(Achievements::kPath)) {
        if (FitList(gameData.achievementProgress, achievements->achievement.size(), false,
                    AchievementData{})) {
            fitted.push_back("achievementProgress");
        }
    }
    // Without an owned and a selected character there is nobody to run with.
    const bool noneSelected =
        !gameData.selectedCharacterID || gameData.selectedCharacterID->empty();
    // The character asset is loaded only when ownership or selection is lacking.
    if (gameData.unlockedCharacterIDs.empty() || noneSelected) {
        const auto characters =
            Platform::Resources::Load<CharacterIdentifier>(CharacterIdentifier::kPath);
        // Ownership is repaired before selection, so a save with neither first receives the
        // content's first character and then has it selected.
        if (gameData.unlockedCharacterIDs.empty() && characters &&
            !characters->characters.empty()) {
            gameData.unlockedCharacterIDs = {characters->characters.front().uniqueId};
            fitted.push_back("unlockedCharacterIDs");
        }
        // Picks the first character the player owns, which need not be the first in the content.
        if (noneSelected && !gameData.unlockedCharacterIDs.empty()) {
            gameData.selectedCharacterID = gameData.unlockedCharacterIDs.front();
            Platform::Log::Warning(
                "Save file: no character was selected; selected the first owned");
        }
    }
    for (const char* list : fitted) {
        Platform::Log::Warning("Save file: the list ", list,
                               " did not match the content; fitted it");
    }
}

}  // namespace Vellicor
