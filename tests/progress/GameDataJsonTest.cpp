/*
 * Checks the JSON form of GameData: which keys are written and in what order, how unset values are
 * encoded, and what reading gives back for whole, partial and unusable text. The key lists and
 * exact numbers fix the file format, which a round trip alone could not do, since a key renamed on
 * both sides would still survive it. The fixture holds the shared clock at one instant, because
 * the written save time comes from it. EveryFieldChanged builds the record that the round-trip
 * test compares field by field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/storage/JsonText.h"
#include "progress/GameDataJson.h"

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Json;
using namespace Vellicor;

// The result has the order in which the object hands out its items, so the order checks below work
// only while Platform::Json keeps insertion order. A map sorted by key would put abilityStatus
// before gameDataStuctureVersion and fail the first comparison.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Dates lie in March 2026, so day must be 1 to 31 and hour 0 to 23: Utc(2, 1) is 2 March, 01:00.
DateTime Utc(int day, int hour) {
    return DateTime::FromCivil(2026, 3, day, hour, 0, 0, DateTimeKind::Utc);
}

class GameDataJsonTest : public ::testing::Test {
  protected:
    // gameSaveTime is compared with exactly Utc(1, 9) below, which needs a clock that stands
    // still.
    void SetUp() override { Platform::Clock::SetFixed(Utc(1, 9)); }
    // The clock is shared by the whole test program, so a fixed time left behind would reach later
    // tests.
    void TearDown() override { Platform::Clock::UseSystemClock(); }
};

TEST_F(GameDataJsonTest, WritesEveryFieldInDeclaredOrder) {
    GameData data;
    // The list needs one entry, or there would be no achievement record whose keys could be
    // checked at the end of this test.
    data.achievementProgress.resize(1);
    const Json json = Json::parse(GameDataJson::Write(data));

    // These keys are the saved format and have to match letter for letter, odd spellings included.
    // Changing a spelling in the code would make the value in an existing save look absent.
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"gameDataStuctureVersion",
                                                    "buildVersion",
                                                    "gameSaveTime",
                                                    "firstDailyGiftTime",
                                                    "firstDailySubscriptionGiftTime",
                                                    "lastDailyReward",
                                                    "lastDailySubscriptionReward",
                                                    "firstDailyWordTime",
                                                    "lastDailyWordTime",
                                                    "nextWordDayTime",
                                                    "lastDailyWord",
                                                    "wordCountIndex",
                                                    "wordGiftCollected",
                                                    "nextDailySpinTime",
                                                    "freeAdSpinAmount",
                                                    "unUsedAdSpinAmount",
                                                    "progress",
                                                    "settings",
                                                    "resource",
                                                    "fixedPriceAmount",
                                                    "social",
                                                    "shopDailyTimer",
                                                    "score",
                                                    "rater",
                                                    "achievementResource",
                                                    "missionResource",
                                                    "abilityStatus",
                                                    "missionProgress",
                                                    "giftStatus",
                                                    "uiTutorial",
                                                    "rewardDayProgress",
                                                    "rewardDaySubscriptionProgress",
                                                    "achievementProgress",
                                                    "keyValuePairs",
                                                    "levelData",
                                                    "unlockedCharacterIDs",
                                                    "selectedCharacterID",
                                                    "highlightedCharacterID",
                                                    "isRemoveAds",
                                                    "androidPromoAdSerial",
                                                    "pendingGifts"}));

    // Keys gives the names of one level and does not descend, so nested records are listed here.
    // Two of them look alike but differ: missionResource has UseCoin, UseGem, TargetScore and
    // BeatSelfScore, while achievementResource has TotalScore instead.
    const std::pair<const char*, std::vector<std::string>> records[] = {
        {"progress", {"levelPlayed", "playerXPLevel"}},
        {"settings", {"isSoundOn", "isMusicOn", "isHapticOn", "isGDPR_On", "hasConsent"}},
        {"resource",
         {"totalCoins", "totalGems", "totalHoverboards", "totalToiletPaperRolls", "totalCards"}},
        {"fixedPriceAmount", {"hoverboardValue", "toiletPaperValue"}},
        {"social", {"facebookLiked", "twitterFollowed", "instagramFollowed", "youtubeSubscribed"}},
        {"shopDailyTimer",
         {"nextDailyCoinTime", "nextDailyGemTime", "nextDailyHoverboardTime",
          "nextDailyToiletpaperTime"}},
        {"score", {"highestScore", "lastScore"}},
        {"rater",
         {"initialLaunchCount", "remindLaterLaunchCount", "rateCounter", "firstTime", "rated"}},
        {"achievementResource",
         {"CoinCollection", "MagnetCollection", "JetpackCollection", "MultiplierCollection",
          "SuperJumpCollection", "LaneSwitchInteraction", "JumpInteraction", "SlideInteraction",
          "UseHoverboard", "UseToiletPaperRoll", "TotalScore"}},
        {"missionResource",
         {"CoinCollection", "MagnetCollection", "JetpackCollection", "MultiplierCollection",
          "SuperJumpCollection", "LaneSwitchInteraction", "JumpInteraction", "SlideInteraction",
          "UseCoin", "UseGem", "UseHoverboard", "UseToiletPaperRoll", "TargetScore",
          "BeatSelfScore"}},
        {"abilityStatus",
         {"magnetLevel", "jetpackLevel", "multiplier_2X_Level", "superJumpLevel",
          "hoverboardLevel"}},
        {"missionProgress",
         {"currenMissionSet", "missionsCompleted", "currentMissionProgressCount"}},
        {"giftStatus",
         {"levelVaultReward_Int", "retentionVaultReward_Int", "nextLevelCompleteLevel",
          "startingLevelCompleteLevel", "nextRetentionVaultLevel", "lastRetentionVaultLevel",
          "levelCompleteVaultCollect", "retentionVaultCollect"}},
        {"uiTutorial", {"missionAfterFirstLevel"}},
        {"levelData",
         {"currentLevel", "lastChunk", "lastEnvironment", "nextEnvironmen", "lastZone",
          "numberOfChunks", "triggerTutorial"}},
    };
    for (const auto& [name, keys] : records)
        EXPECT_EQ(Keys(json[name]), keys) << name;
    EXPECT_EQ(Keys(json["achievementProgress"][0]),
              (std::vector<std::string>{"isCompleted", "isCollected", "currentAchievementCount"}));
}

TEST_F(GameDataJsonTest, WritesTheExactEncodingsOfUnsetValues) {
    GameData data;
    data.rewardDayProgress = {RewardDayType::Unset, RewardDayType::Collected};
    const Json json = Json::parse(GameDataJson::Write(data));

    // Enumerations are unsigned 64-bit numbers, so Unset is 2^64 - 1.
    EXPECT_TRUE(json["giftStatus"]["levelCompleteVaultCollect"].is_number_unsigned());
    // The literal is the largest std::uint64_t, the same 64 bits as a signed -1. Going through a
    // signed type would write -1 instead, which is why the number's type is checked first.
    EXPECT_EQ(json["giftStatus"]["levelCompleteVaultCollect"].get<std::uint64_t>(),
              18446744073709551615u);
    // Both kinds of value in one list: Unset gives the extreme number, Collected an ordinary 3.
    EXPECT_EQ(json["rewardDayProgress"].dump(), "[18446744073709551615,3]");
    // A new GameData holds Zones::Executive here, so that zone is 10 in the file; renumbering the
    // enumeration would change the meaning of existing saves.
    EXPECT_EQ(json["levelData"]["lastZone"].get<std::uint64_t>(), 10u);
    // Times are ticks with the UTC kind in bit 62; unset is 0.
    EXPECT_EQ(json["firstDailyGiftTime"].get<std::int64_t>(), 0);
    // The ticks lie below bit 62, so the OR adds the UTC mark without disturbing them, and the
    // result equals ticks + 2^62. Bit 63 stays clear, so the number is positive as a signed 64-bit
    // integer.
    EXPECT_EQ(json["gameSaveTime"].get<std::int64_t>(),
              static_cast<std::int64_t>(0x4000000000000000ULL) | Utc(1, 9).ticks);
    // A text without a value is written as null and keeps its key, while lists with nothing in
    // them are [] and not null.
    EXPECT_TRUE(json["buildVersion"].is_null());
    EXPECT_EQ(json["gameDataStuctureVersion"], "1.0");
    EXPECT_TRUE(json["levelData"]["lastChunk"].is_null());
    EXPECT_EQ(json["keyValuePairs"].dump(), "[]");
    EXPECT_EQ(json["unlockedCharacterIDs"].dump(), "[]");
}

// Every field set away from its construction value, each to a value of its own.
GameData EveryFieldChanged() {
    // The plain counters run from 11 to 75 without a repeat, so two fields swapped by the writer
    // or the reader give a visible mismatch. Two members keep their construction values: lastChunk
    // is null and keyValuePairs is empty. A field added to GameData needs a value here and a check
    // in the round-trip test.
    GameData d;
    d.gameDataStuctureVersion = "2.5";
    d.buildVersion = "9.8.7";
    // Day and hour both move on from one time to the next, from Utc(2, 1) to Utc(12, 11), so no
    // two of the eleven times are equal.
    d.gameSaveTime = Utc(2, 1);
    d.firstDailyGiftTime = Utc(3, 2);
    d.firstDailySubscriptionGiftTime = Utc(4, 3);
    d.lastDailyReward = 11;
    d.lastDailySubscriptionReward = 12;
    d.firstDailyWordTime = Utc(5, 4);
    d.lastDailyWordTime = Utc(6, 5);
    d.nextWordDayTime = Utc(7, 6);
    d.lastDailyWord = 13;
    d.wordCountIndex = 14;
    d.wordGiftCollected = true;
    d.nextDailySpinTime = Utc(8, 7);
    d.freeAdSpinAmount = 15;
    d.unUsedAdSpinAmount = 16;
    // The braces fill members by position: 17 goes to levelPlayed and 18 to playerXPLevel.
    // Reordering members of the same type moves these values without a compile error.
    d.progress = {17, 18};
    d.settings = {true, true, true, true, true};
    // The coins are close to the largest 32-bit int, 2,147,483,647, and -22 checks that a sign
    // survives.
    d.resource = {2'000'000'000, 19, 20, 21, -22};
    d.fixedPriceAmount = {23, 24};
    d.social = {true, true, true, true};
    d.shopDailyTimer = {Utc(9, 8), Utc(10, 9), Utc(11, 10), Utc(12, 11)};
    d.score = {25, 26};
    d.rater = {27, 28, 29, true, true};
    d.achievementResource = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    d.missionResource = {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    d.abilityStatus = {55, 56, 57, 58, 59};
    d.missionProgress = {60, {true, false, true, true}, {61, 62, 63, 64}};
    // The two vault states differ, so an exchange of them would show.
    d.giftStatus = {
        65, 66, 67, 68, 69, 70, VaultGiftAvailableType::Unlocked, VaultGiftAvailableType::Locked};
    d.uiTutorial = {true};
    // Lengths of four and one need not match a reward table: reading JSON keeps the length it
    // finds. Fitting the lists to the assets is GameDataManager's work and is checked in its
    // tests.
    d.rewardDayProgress = {RewardDayType::Collected, RewardDayType::Missed,
                           RewardDayType::ContinueWithAd, RewardDayType::Unset};
    d.rewardDaySubscriptionProgress = {RewardDayType::Unlocked};
    // The flags of the two entries are opposites, so isCompleted and isCollected cannot be mixed
    // up unnoticed.
    d.achievementProgress = {{true, false, 71}, {false, true, 72}};
    d.levelData = {
        73, nullptr, Environment::Cafeteria, Environment::Warehouse, Zones::WarehouseEndingChunk,
        74, true};
    d.unlockedCharacterIDs = {"runner_a", "runner_b"};
    d.selectedCharacterID = "runner_b";
    d.highlightedCharacterID = "runner_c";
    d.isRemoveAds = true;
    d.androidPromoAdSerial = 75;
    d.pendingGifts = {{3, RewardType::GemPack, "Collect 25 Gems!", 25, true},
                      {4, RewardType::CardPack, "Collect 1 Card!", 1, false}};
    return d;
}

TEST_F(GameDataJsonTest, EveryFieldSurvivesWritingAndReading) {
    const GameData d = EveryFieldChanged();
    const GameDataJson::ReadResult read = GameDataJson::Read(GameDataJson::Write(d));
    // A fatal check: without a record, the field checks below would only bury the cause under many
    // failures.
    ASSERT_EQ(read.status, GameDataJson::Status::Record);
    EXPECT_TRUE(read.report.complete());
    const GameData& r = read.data;

    EXPECT_EQ(r.gameDataStuctureVersion, "2.5");
    EXPECT_EQ(r.buildVersion, "9.8.7");
    // The first entry spells out std::pair, and the braced entries after it take its type. A new
    // time field can be added as one more pair.
    for (const auto& [back, original] :
         {std::pair{r.gameSaveTime, d.gameSaveTime},
          {r.firstDailyGiftTime, d.firstDailyGiftTime},
          {r.firstDailySubscriptionGiftTime, d.firstDailySubscriptionGiftTime},
          {r.firstDailyWordTime, d.firstDailyWordTime},
          {r.lastDailyWordTime, d.lastDailyWordTime},
          {r.nextWordDayTime, d.nextWordDayTime},
          {r.nextDailySpinTime, d.nextDailySpinTime},
          {r.shopDailyTimer.nextDailyCoinTime, d.shopDailyTimer.nextDailyCoinTime},
          {r.shopDailyTimer.nextDailyGemTime, d.shopDailyTimer.nextDailyGemTime},
          {r.shopDailyTimer.nextDailyHoverboardTime, d.shopDailyTimer.nextDailyHoverboardTime},
          {r.shopDailyTimer.nextDailyToiletpaperTime, d.shopDailyTimer.nextDailyToiletpaperTime}}) {
        // Ticks and kind are compared apart because the file holds both in one number. A reader
        // that left the kind in place would give ticks too large by 2^62.
        EXPECT_EQ(back.ticks, original.ticks);
        EXPECT_EQ(back.kind, DateTimeKind::Utc);
    }
    EXPECT_EQ(r.lastDailyReward, 11);
    EXPECT_EQ(r.lastDailySubscriptionReward, 12);
    EXPECT_EQ(r.lastDailyWord, 13);
    EXPECT_EQ(r.wordCountIndex, 14);
    EXPECT_TRUE(r.wordGiftCollected);
    EXPECT_EQ(r.freeAdSpinAmount, 15);
    EXPECT_EQ(r.unUsedAdSpinAmount, 16);
    EXPECT_EQ(r.progress.levelPlayed, 17);
    EXPECT_EQ(r.progress.playerXPLevel, 18);
    // One lost flag makes the whole expression false, and the failure does not say which.
    EXPECT_TRUE(r.settings.isSoundOn && r.settings.isMusicOn && r.settings.isHapticOn &&
                r.settings.isGDPR_On && r.settings.hasConsent);
    EXPECT_EQ(r.resource.totalCoins, 2'000'000'000);
    EXPECT_EQ(r.resource.totalGems, 19);
    EXPECT_EQ(r.resource.totalHoverboards, 20);
    EXPECT_EQ(r.resource.totalToiletPaperRolls, 21);
    EXPECT_EQ(r.resource.totalCards, -22);
    EXPECT_EQ(r.fixedPriceAmount.hoverboardValue, 23);
    EXPECT_EQ(r.fixedPriceAmount.toiletPaperValue, 24);
    EXPECT_TRUE(r.social.facebookLiked && r.social.twitterFollowed && r.social.instagramFollowed &&
                r.social.youtubeSubscribed);
    EXPECT_EQ(r.score.highestScore, 25);
    EXPECT_EQ(r.score.lastScore, 26);
    EXPECT_EQ(r.rater.initialLaunchCount, 27);
    EXPECT_EQ(r.rater.remindLaterLaunchCount, 28);
    EXPECT_EQ(r.rater.rateCounter, 29);
    EXPECT_TRUE(r.rater.firstTime && r.rater.rated);
    const AchievementResource& a = r.achievementResource;
    // Naming each member checks eleven values in one comparison and prints both lists on failure.
    // If 34 and 35 were exchanged, the fifth and sixth entries would differ.
    EXPECT_EQ((std::vector<int>{a.CoinCollection, a.MagnetCollection, a.JetpackCollection,
                                a.MultiplierCollection, a.SuperJumpCollection,
                                a.LaneSwitchInteraction, a.JumpInteraction, a.SlideInteraction,
                                a.UseHoverboard, a.UseToiletPaperRoll, a.TotalScore}),
              (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    const MissionResource& m = r.missionResource;
    EXPECT_EQ(
        (std::vector<int>{m.CoinCollection, m.MagnetCollection, m.JetpackCollection,
                          m.MultiplierCollection, m.SuperJumpCollection, m.LaneSwitchInteraction,
                          m.JumpInteraction, m.SlideInteraction, m.UseCoin, m.UseGem,
                          m.UseHoverboard, m.UseToiletPaperRoll, m.TargetScore, m.BeatSelfScore}),
        (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}));
    const AbilityStatus& s = r.abilityStatus;
    EXPECT_EQ((std::vector<int>{s.magnetLevel, s.jetpackLevel, s.multiplier_2X_Level,
                                s.superJumpLevel, s.hoverboardLevel}),
              (std::vector<int>{55, 56, 57, 58, 59}));
    EXPECT_EQ(r.missionProgress.currenMissionSet, 60);
    EXPECT_EQ(r.missionProgress.missionsCompleted, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(r.missionProgress.currentMissionProgressCount, (std::vector<int>{61, 62, 63, 64}));
    const GiftStatus& g = r.giftStatus;
    EXPECT_EQ((std::vector<int>{g.levelVaultReward_Int, g.retentionVaultReward_Int,
                                g.nextLevelCompleteLevel, g.startingLevelCompleteLevel,
                                g.nextRetentionVaultLevel, g.lastRetentionVaultLevel}),
              (std::vector<int>{65, 66, 67, 68, 69, 70}));
    EXPECT_EQ(g.levelCompleteVaultCollect, VaultGiftAvailableType::Unlocked);
    EXPECT_EQ(g.retentionVaultCollect, VaultGiftAvailableType::Locked);
    EXPECT_TRUE(r.uiTutorial.missionAfterFirstLevel);
    // The list includes Unset, so this also proves that 18446744073709551615 is turned back into
    // that enumerator.
    EXPECT_EQ(r.rewardDayProgress, d.rewardDayProgress);
    EXPECT_EQ(r.rewardDaySubscriptionProgress, d.rewardDaySubscriptionProgress);
    // The size is checked fatally before the entries are indexed.
    ASSERT_EQ(r.achievementProgress.size(), 2u);
    EXPECT_TRUE(r.achievementProgress[0].isCompleted);
    EXPECT_FALSE(r.achievementProgress[0].isCollected);
    EXPECT_EQ(r.achievementProgress[0].currentAchievementCount, 71);
    EXPECT_FALSE(r.achievementProgress[1].isCompleted);
    EXPECT_TRUE(r.achievementProgress[1].isCollected);
    EXPECT_EQ(r.achievementProgress[1].currentAchievementCount, 72);
    EXPECT_TRUE(r.keyValuePairs.empty());
    EXPECT_EQ(r.levelData.currentLevel, 73);
    // Null comes back as null without being counted as a gap, as complete() above requires.
    EXPECT_EQ(r.levelData.lastChunk, nullptr);
    EXPECT_EQ(r.levelData.lastEnvironment, Environment::Cafeteria);
    EXPECT_EQ(r.levelData.nextEnvironmen, Environment::Warehouse);
    EXPECT_EQ(r.levelData.lastZone, Zones::WarehouseEndingChunk);
    EXPECT_EQ(r.levelData.numberOfChunks, 74);
    EXPECT_TRUE(r.levelData.triggerTutorial);
    EXPECT_EQ(r.unlockedCharacterIDs, (std::vector<std::string>{"runner_a", "runner_b"}));
    EXPECT_EQ(r.selectedCharacterID, "runner_b");
    EXPECT_EQ(r.highlightedCharacterID, "runner_c");
    EXPECT_TRUE(r.isRemoveAds);
    EXPECT_EQ(r.androidPromoAdSerial, 75);
    ASSERT_EQ(r.pendingGifts.size(), 2u);
    EXPECT_EQ(r.pendingGifts[0].id, 3);
    EXPECT_EQ(r.pendingGifts[0].rewardType, RewardType::GemPack);
    EXPECT_EQ(r.pendingGifts[0].giftText, "Collect 25 Gems!");
    EXPECT_EQ(r.pendingGifts[0].giftAmount, 25);
    EXPECT_TRUE(r.pendingGifts[0].doubleOption);
    EXPECT_EQ(r.pendingGifts[1].rewardType, RewardType::CardPack);
    EXPECT_FALSE(r.pendingGifts[1].doubleOption);
}

TEST_F(GameDataJsonTest, ReadingKeepsConstructionValuesForWhatIsMissingOrWrong) {
    // The entries are off in different ways: a text for a number, a number for a record, a number
    // that is no zone, a null, a wrong list element and an unknown key. The good values beside
    // them, 4321 and 8, must still be taken.
    const GameDataJson::ReadResult read = GameDataJson::Read(R"({
        "resource": {"totalCoins": 4321, "totalGems": "many"},
        "score": 12,
        "levelData": {"lastZone": 99, "currentLevel": 8},
        "selectedCharacterID": null,
        "unlockedCharacterIDs": ["runner_001", 7],
        "somethingNew": {"nested": [1, 2]}
    })");
    ASSERT_EQ(read.status, GameDataJson::Status::Record);
    const GameData& r = read.data;
    EXPECT_EQ(r.resource.totalCoins, 4321);
    EXPECT_EQ(r.resource.totalGems, 0);
    // score is not an object, so the whole record keeps its construction values, in which
    // lastScore is 1 and not 0.
    EXPECT_EQ(r.score.lastScore, 1);
    EXPECT_EQ(r.levelData.currentLevel, 8);
    // 99 is dropped and the zone stays as constructed, while currentLevel in the same record is
    // read as 8.
    EXPECT_EQ(r.levelData.lastZone, Zones::Executive);
    // This is the construction value. GameDataManager gives a first run 1 instead, and likewise
    // Locked where retentionVaultCollect is Unset here.
    EXPECT_EQ(r.levelData.numberOfChunks, 6);
    EXPECT_EQ(r.gameDataStuctureVersion, "1.0");
    EXPECT_EQ(r.progress.levelPlayed, 1);
    EXPECT_EQ(r.giftStatus.retentionVaultCollect, VaultGiftAvailableType::Unset);

    std::vector<std::string> problems;
    for (const auto& problem : read.report.problems)
        problems.push_back(problem.field);
    // The list is exact, so neither the null selectedCharacterID nor the unknown somethingNew
    // counts as a problem. List elements are named by zero-based index: the 7 after "runner_001"
    // is [1].
    EXPECT_EQ(problems,
              (std::vector<std::string>{"resource.totalGems", "score", "levelData.lastZone",
                                        "unlockedCharacterIDs[1]"}));
    // Absent fields go to a list of their own; giftStatus, for example, is not in the text and
    // must not appear among the problems.
    EXPECT_FALSE(read.report.missing.empty());
}

TEST_F(GameDataJsonTest, TellsWhatIsNotARecord) {
    // The first text is neither UTF-8 nor JSON and has to be reported for its encoding. An object
    // counts as a record once it has a key that GameData knows, so isRemoveAds alone is enough,
    // while {} and an object with only foreign keys are refused.
    const std::pair<std::string, GameDataJson::Status> cases[] = {
        {"\xff\xfe{}", GameDataJson::Status::NotUtf8},
        {"{\"resource\": {\"totalCoins\": 5}", GameDataJson::Status::NotJson},
        {"", GameDataJson::Status::NotJson},
        {"[1, 2, 3]", GameDataJson::Status::NotRecord},
        {"\"a text\"", GameDataJson::Status::NotRecord},
        {"{}", GameDataJson::Status::NotRecord},
        {"{\"other\": 1}", GameDataJson::Status::NotRecord},
        {"{\"isRemoveAds\": true}", GameDataJson::Status::Record},
    };
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(GameDataJson::Read(text).status, status) << text;
    }
}

}  // namespace
