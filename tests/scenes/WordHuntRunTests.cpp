// The word hunt over the real scene and the game's "Daily Words" (the first
// word is DASH, 300 coins), its clock at fixed UTC times: the word kept or
// moved on at start, the letter pick-ups on the track and the run's word
// popup, the gift paid once at the run's end or by the panel's button.
#include <gtest/gtest.h>

#include <string>

#include "flow/FlowScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Alphabet.h"
#include "progress/WordManager.h"
#include "scenes/RunningOnTrack.h"
#include "scenes/TrackAssets.h"
#include "track/Segment.h"
#include "support/LogRecorder.h"
#include "ui/screens/DailyChallengesUIController.h"
#include "ui/screens/PopupGiftUIController.h"
#include "ui/screens/WordhuntUIController.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIAnimator.h"

namespace Vellicor {
namespace {

using Platform::Clock;
using Platform::DateTime;
using Platform::GameObject;
using Platform::TimeSpan;
using Platform::Vector3;
using S = GameStateName;
using Testing::FlowScene;

// Every fixed time below is an offset from this moment: hour 24 is 8:00 on 5 May. The UTC kind
// keeps the expected times independent of the machine's time zone.
const DateTime kStart = DateTime::FromCivil(2026, 5, 4, 8, 0, 0, Platform::DateTimeKind::Utc);

// The fixed clock is process-wide, so the destructor gives the system clock back; that also
// happens when a failed ASSERT leaves the test early. Without it later tests would run at a frozen
// time.
struct FixedClock {
    FixedClock() { Clock::SetFixed(kStart); }
    ~FixedClock() { Clock::UseSystemClock(); }
};

// The instance is dereferenced unchecked, so call this only once a FlowScene has been built.
WordManager& Words() {
    return *WordManager::instance;
}

class WordHunt : public ::testing::Test {
  protected:
    WordHunt() {
        // A hunt that has never started.
        saved().firstDailyWordTime = DateTime::MinValue();
        // Each field is reset by hand because the scene was already built, and may have touched
        // the save, before this body runs.
        saved().lastDailyWord = 0;
        saved().wordCountIndex = 0;
        saved().wordGiftCollected = false;
        // Has to come after the resets: the start reads them, finds no first time, and stamps
        // kStart as the beginning of the hunt.
        StartAt(0);
    }
    GameData& saved() { return f.saved(); }
    // A start of the game `hours` after the first word came.
    void StartAt(double hours) {
        // The clock moves first because InitializeWordDate compares it with the saved deadline.
        // Hours count from kStart and not from the previous call, so StartAt(25) after StartAt(23)
        // is two hours later.
        Clock::SetFixed(kStart + TimeSpan::FromHours(hours));
        Words().InitializeWordDate();
    }

    // Declared before the scene, so the time is already fixed while the scene is built and stays
    // fixed until it is gone.
    FixedClock clock;
    FlowScene f;
};

TEST_F(WordHunt, AFirstStartHuntsTheFirstWordForADay) {
    EXPECT_EQ(saved().lastDailyWord, 0);
    EXPECT_EQ(saved().wordCountIndex, 0);
    EXPECT_EQ(saved().firstDailyWordTime, kStart);
    EXPECT_EQ(saved().nextWordDayTime, kStart + TimeSpan::FromHours(24));
    EXPECT_FLOAT_EQ(Words().dailyWordTimer, 24 * 3600.0f);
    EXPECT_EQ(Words().TodaysWord()->words, "DASH");
}

TEST_F(WordHunt, TheWordStaysADayAndMovesOnByOneHoweverLongThePlayerWasAway) {
    // Values a new word would not have, so a kept word (4 and true) can be told from a reset one
    // (0 and false).
    saved().wordCountIndex = 4;
    saved().wordGiftCollected = true;
    // One hour short of the deadline at 24, so nothing changes and 3600 seconds remain.
    StartAt(23);
    EXPECT_EQ(saved().lastDailyWord, 0);
    EXPECT_EQ(saved().wordCountIndex, 4);
    EXPECT_FLOAT_EQ(Words().dailyWordTimer, 3600.0f) << "to the next whole day";

    // Past the deadline at 24. The next one is counted from this start, 25 + 24 = 49, and not from
    // the missed deadline, which would give 48.
    StartAt(25);
    EXPECT_EQ(saved().lastDailyWord, 1);
    EXPECT_EQ(saved().wordCountIndex, 0);
    EXPECT_FALSE(saved().wordGiftCollected) << "the new word's gift can be earned";
    EXPECT_EQ(saved().nextWordDayTime, kStart + TimeSpan::FromHours(49));

    // Hour 97 is two whole days past the deadline at 49, yet the index goes up by one only, from 1
    // to 2; the new deadline is hour 121.
    StartAt(25 + 72);  // three days away
    EXPECT_EQ(saved().lastDailyWord, 2);
    EXPECT_EQ(saved().nextWordDayTime, kStart + TimeSpan::FromHours(25 + 72 + 24));
}

TEST_F(WordHunt, TheLastWordStaysForGoodAndAnIndexPastTheListReadsIt) {
    const int last = static_cast<int>(Words().scriptableDailyWords->dailyWords.size()) - 1;
    saved().lastDailyWord = last;
    // Hour 30 is past the first deadline, so any word but the last would have moved on here.
    StartAt(30);
    EXPECT_EQ(saved().lastDailyWord, last);
    saved().lastDailyWord = last + 30;  // a save from a longer list
    // Compares addresses: the out-of-range index must give the list's own last element.
    EXPECT_EQ(Words().TodaysWord(), &Words().scriptableDailyWords->dailyWords.back());
}

TEST_F(WordHunt, TheCountdownEndedOutsideARunChecksTheWordAgain) {
    StartAt(10);
    f.world.Step();
    // Fourteen hours are left at hour 10; the frame just stepped takes the timer slightly below
    // that, so the whole hours read 13.
    EXPECT_FLOAT_EQ(Words().hours, 13.0f);
    // The countdown is emptied by hand instead of stepping through fourteen hours of frames. The
    // clock must pass hour 24 as well, since the check goes by the saved deadline and not by the
    // timer.
    Words().dailyWordTimer = 0.0f;
    Clock::SetFixed(kStart + TimeSpan::FromHours(24.5));
    f.world.Step();
    EXPECT_EQ(saved().lastDailyWord, 1);
    EXPECT_FALSE(Words().wordTimerCompleted);
    EXPECT_GT(Words().dailyWordTimer, 0.0f);
}

TEST(AlphabetKey, UpperCaseStandsLowerCaseIsRaisedAnythingElseIsRefused) {
    FixedClock clock;
    FlowScene f;
    Testing::LogRecorder log;
    GameObject* carrier = f.world.Instantiate(*Scenes::TrackAssets::Game().templates.Find("Alphabet"));
    Alphabet& letter = *carrier->GetComponentInChildren<Alphabet>(true);
    letter.AssignAlphabet("q");
    EXPECT_EQ(letter.alphabetKey, "Q");
    letter.AssignAlphabet("Z");
    EXPECT_EQ(letter.alphabetKey, "Z");
    // A refused key leaves the previous one in place, which is why "Z" is expected again.
    letter.AssignAlphabet("7");
    EXPECT_EQ(letter.alphabetKey, "Z");
    EXPECT_TRUE(log.Contains("Unknown Key"));
}

// --- On the track --------------------------------------------------------------------------

// Level 3 from its opening, on a floor without blockers.
void IntoTheRun(FlowScene& f) {
    Testing::StartOn(f, f.folder.path(), [&] {
        LevelData& level = f.saved().levelData;
        level.currentLevel = 3;
        level.lastEnvironment = Environment::Brimwold;
        level.triggerTutorial = false;
        level.numberOfChunks = 0;
    });
    ASSERT_LT(f.StepUntil(S::GamePreparation), 600);
    // Play can be pressed only with the starting area laid out. The limit of 600 frames turns a
    // scene that never gets there into a failed assertion further down instead of a hang.
    for (int i = 0; i < 600 && !f.spawn().isStartingAreaSet; ++i)
        f.world.Step();
    f.PressPlay();
    f.world.Step(2);
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_EQ(f.current(), S::GameBeginning);
    f.EndOpeningSweep();
    f.world.Step();
    ASSERT_EQ(f.current(), S::GameRunning);
}

// Puts a pick-up `ahead` units in front of the runner along z and one unit above, centred on the
// current segment, or at x = 0 when there is none. Its letter is settled by the time this returns,
// without a step, and with a complete word it comes back already inactive.
GameObject* LetterAhead(FlowScene& f, float ahead) {
    GameObject* carrier = f.world.Instantiate(*Scenes::TrackAssets::Game().templates.Find("Alphabet"));
    const Vector3 at = f.stats().thisTransform->position();
    const float x =
        f.stats().currSegment != nullptr ? f.stats().currSegment->transform()->position().x : 0.0f;
    carrier->transform()->SetPosition(Vector3(x, at.y + 1.0f, at.z + ahead));
    carrier->SetActive(true);
    return carrier;
}

// A touched pick-up switches itself off, and that is the sign waited for. Gives false when 300
// frames pass without a touch; one that is already inactive counts as taken at once.
bool RunInto(FlowScene& f, const GameObject* carrier) {
    for (int i = 0; i < 300 && carrier->activeSelf(); ++i)
        f.world.Step();
    return !carrier->activeSelf();
}

const Alphabet& PickUp(const GameObject* carrier) {
    return *carrier->GetComponentInChildren<Alphabet>(true);
}

// The index is not checked against the popup's slots; for DASH it runs from 0 to 3.
std::string Slot(FlowScene& f, int i) {
    return f.ui().WordCharItem[static_cast<std::size_t>(i)]->GetComponentInChildren<Platform::Text>()->text;
}

Platform::Color SlotColor(FlowScene& f, int i) {
    return f.ui().WordCharItem[static_cast<std::size_t>(i)]->GetComponentInChildren<Platform::Text>()->color;
}

TEST(WordHuntRun, ARunSpellsTheWordAndItsLastLetterPaysAtTheRunsEndBeforeTheLevelPanel) {
    FixedClock clock;
    FlowScene f(FlowScene::From::GameScene);
    // Stops the test here if the run never began, as everything below needs a moving runner.
    ASSERT_NO_FATAL_FAILURE(IntoTheRun(f));
    GameData& saved = f.saved();
    saved.lastDailyWord = 0;
    saved.wordCountIndex = 0;
    saved.wordGiftCollected = false;

    // Both show the first missing letter until one is touched.
    GameObject* first = LetterAhead(f, 10.0f);
    // Made before the first is touched, so it shows D too; touching it still raises the count from
    // 1 to 2, as if it were the A.
    GameObject* second = LetterAhead(f, 16.0f);
    EXPECT_EQ(PickUp(first).alphabetKey, "D");
    EXPECT_EQ(PickUp(second).alphabetKey, "D");
    EXPECT_EQ(PickUp(first).alphabetSpriteRenderer->sprite, "Letters/Alphabet#6");
    ASSERT_TRUE(RunInto(f, first));
    ASSERT_TRUE(RunInto(f, second));
    EXPECT_EQ(saved.wordCountIndex, 2) << "touching both counts two";
    f.world.Step(5);
    ASSERT_TRUE(f.ui().WordCollectPopup->activeSelf());
    EXPECT_EQ(Slot(f, 0) + Slot(f, 1) + Slot(f, 2) + Slot(f, 3), "DASH");
    // With a count of 2, slots 0 and 1 are found and slot 2 is the first still missing.
    EXPECT_EQ(SlotColor(f, 1), f.ui().letterCollectedColor);
    EXPECT_EQ(SlotColor(f, 2), f.ui().letterNotCollectedColor);

    GameObject* third = LetterAhead(f, 10.0f);
    EXPECT_EQ(PickUp(third).alphabetKey, "S");
    ASSERT_TRUE(RunInto(f, third));
    // Made only after the third was taken, so that it stands for the last letter, H.
    GameObject* fourth = LetterAhead(f, 10.0f);
    ASSERT_TRUE(RunInto(f, fourth));
    EXPECT_EQ(saved.wordCountIndex, 4);
    GameObject* spare = LetterAhead(f, 10.0f);
    EXPECT_FALSE(spare->activeSelf()) << "a complete word hides the pick-ups";

    const int coins = saved.resource.totalCoins;
    f.Enter(S::GameEnded);
    f.world.Step();
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    PopupGiftUIController& gift = *f.ui().giftItems.front();
    EXPECT_EQ(gift.giftText->text, "Collect 300 CoinPack For Word Hunt Reward!");
    // The gift is marked as collected once its popup is up, before the button is pressed.
    EXPECT_TRUE(saved.wordGiftCollected);
    EXPECT_FALSE(f.ui().LevelStatusUIPanel->activeSelf()) << "the panel waits for the gift";
    f.Press(gift.collectButton);
    f.world.Step(64);
    EXPECT_TRUE(f.ui().LevelStatusUIPanel->activeSelf());
    // A lower bound, so other coins paid at the run's end do not break the check.
    EXPECT_GE(f.saved().resource.totalCoins, coins + 300);
    EXPECT_FALSE(Words().WordCollectAvailable()) << "the next run's end pays nothing more";
}

TEST(WordHuntPanel, ItsButtonPaysACompleteWordOnceAndItsTilesShowTheFoundLetters) {
    FixedClock clock;
    FlowScene f;
    f.IntoTheMenu();
    GameData& saved = f.saved();
    saved.lastDailyWord = 0;
    saved.wordCountIndex = 2;
    saved.wordGiftCollected = false;
    f.ui().DailyChallengesButtonPressed(false);
    f.world.Step();
    WordhuntUIController& hunt = *f.ui().DailyChallengesPanel->GetComponentInChildren<WordhuntUIController>();
    // The parent of the tiles, not a tile, so the pointer can still be used after the panel has
    // rebuilt them.
    Platform::Transform* tiles = hunt.letterSpawnTransform->transform();
    ASSERT_EQ(tiles->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        auto* tile = tiles->GetChild(i)->gameObject()->GetComponent<Platform::Image>();
        EXPECT_EQ(tile->sprite, i < 2 ? hunt.foundLetter : hunt.notFoundLetter) << i;
    }
    EXPECT_EQ(hunt.giftText->text, "300");
    EXPECT_FALSE(hunt.collectButton->interactable);
    // The seconds lose their fraction and no part is padded with a zero, giving 5:3:9. The 0.9
    // leaves room for the two frames stepped before the text is read.
    Words().dailyWordTimer = 5 * 3600 + 3 * 60 + 9.9f;  // 5:03:09 and a bit
    f.world.Step(2);
    EXPECT_EQ(hunt.timerText->text, "Time Left\n5:3:9");

    // The panel is left and opened again so that its tiles and button are set up from the new
    // count.
    saved.wordCountIndex = 4;
    f.ui().HomeButtonPressed(false);
    f.ui().DailyChallengesButtonPressed(false);
    f.world.Step();
    EXPECT_EQ(tiles->childCount(), 4) << "the tiles are made again, not added";
    ASSERT_TRUE(hunt.collectButton->IsInteractable());
    EXPECT_EQ(hunt.wordGiftCollectAnim->currentState(), "wordGiftCollectAnim");
    // Taken just before the press, so the comparison below shows that paying the gift also wrote
    // the save.
    const int writes = GameDataManager::instance->recordsWritten();
    f.Press(hunt.collectButton);
    f.world.Step(2);
    ASSERT_EQ(f.ui().giftItems.size(), 1u);
    EXPECT_EQ(f.ui().giftItems.front()->giftText->text, "You've Got 300 CoinPack!");
    EXPECT_TRUE(saved.wordGiftCollected);
    EXPECT_GE(GameDataManager::instance->recordsWritten(), writes + 1);
    EXPECT_FALSE(hunt.collectButton->interactable);
    f.Press(hunt.collectButton);
    f.world.Step(2);
    EXPECT_EQ(f.ui().giftItems.size(), 1u) << "a second press pays nothing";
}

}  // namespace
}  // namespace Vellicor
