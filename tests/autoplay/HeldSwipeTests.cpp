// The bot over the real game after a jetpack broke a jump or a slide: the
// broken move's swipe stays at the head of the up/down queue, marked handled,
// and the bot clears it once the runner runs again, so that its next jump or
// slide is taken when it is given.
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "devtools/RunReadout.h"
#include "devtools/RunSetup.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "progress/GameDataManager.h"
#include "progress/UpgradeManager.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/TrackAssets.h"
#include "support/LedgerCheck.h"
#include "support/TemporaryFolder.h"

namespace Autoplay {
namespace {

using DevTools::RunReadout;
using Vellicor::GameStateName;
using Vellicor::PlayerStates;
using Vellicor::SwipeDirection;

// The bot in level 3 of the offices with no main chunks (nothing stands in
// the way), no hoverboard to ride, and a jetpack whose item has no time: its
// flight lands as soon as it has begun.
class HeldSwipe : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::DataFolder::SetPath(folder.path());
        Platform::HeadlessDriver::SeedRandom(1);
        AutoplayOptions options;
        options.levels = 3;
        bot = std::make_unique<Autoplay>(options);
        bot->Start(world);
        ASSERT_TRUE(Until([] { return RunReadout::State() == GameStateName::ApplicationStart; }));
        ASSERT_TRUE(DevTools::RunSetup::MoveSaveTo(3, Vellicor::Environment::Brimwold));
        Vellicor::GameData& saved = Vellicor::GameDataManager::instance->gameData;
        saved.levelData.numberOfChunks = 0;
        Testing::SetAmount(Vellicor::Currency::Hoverboards, 0);
        ASSERT_TRUE(Until([] {
            const DevTools::RunnerReading r = RunReadout::Runner();
            return RunReadout::State() == GameStateName::GameRunning && r.grounded &&
                   r.position.z > 22.0f;
        }));
        Vellicor::UpgradeManager::instance->currentJetpackTime = 0;
    }
    void TearDown() override {
        bot->Stop(world);
        Platform::DataFolder::ResetPath();
    }

    // Frames of the bot's play until the test holds, at most `limit`.
    template <class Test>
    bool Until(Test test, int limit = 1500) {
        for (int i = 0; i < limit && !test(); ++i) {
            bot->BeforeStep(world);
            world.Step();
            bot->AfterStep(0.0);
        }
        return test();
    }

    // A jetpack at the runner, taken in the next physics step.
    void JetpackAtTheRunner() {
        const Platform::Template* recipe =
            Vellicor::Scenes::TrackAssets::Game().templates.Find("Jetpack");
        ASSERT_NE(recipe, nullptr);
        Platform::GameObject* jetpack = world.Instantiate(*recipe);
        const Platform::Vector3 at = Stats().thisTransform->position();
        jetpack->transform()->SetPosition(at + Platform::Vector3(0.0f, 0.6f, 0.5f));
        jetpack->SetActive(true);
        ASSERT_TRUE(Until([&] { return !jetpack->activeSelf(); }, 10));
        ASSERT_EQ(Stats().currentPlayerState, PlayerStates::Flying);
    }

    static Vellicor::PlayerStatsManager& Stats() { return *Vellicor::PlayerStatsManager::instance; }
    static Vellicor::PlayerMovementController& Mover() {
        return *Vellicor::PlayerMovementController::instance;
    }

    Testing::TemporaryFolder folder;
    Platform::World world;
    std::unique_ptr<Autoplay> bot;
};

TEST_F(HeldSwipe, AfterAJumpTheJetpackBrokeTheBotGivesTheUpSwipeThatLetsTheNextOneJump) {
    // A swipe up as the input manager raises it: the runner jumps.
    Mover().OnSwipeUp();
    ASSERT_TRUE(Until([] { return Stats().currentPlayerState == PlayerStates::Jumping; }, 5));
    ASSERT_TRUE(Until([] { return Stats().thisTransform->position().y > 0.5f; }, 30));
    ASSERT_NO_FATAL_FAILURE(JetpackAtTheRunner());
    EXPECT_EQ(Mover().processedUDInput, SwipeDirection::SwipeUp);
    ASSERT_EQ(Mover().udInputQueue.size(), 1u);

    // No swipe up or down while the flight lasts.
    ASSERT_TRUE(Until(
        [] {
            EXPECT_EQ(Mover().udInputQueue.size(), 1u);
            return Stats().currentPlayerState != PlayerStates::Flying;
        },
        60 * 3));
    ASSERT_EQ(Stats().currentPlayerState, PlayerStates::Running);
    // On the floor again, the bot's up swipe joins the held one; it jumps no one.
    EXPECT_TRUE(Until([] { return Mover().udInputQueue.size() == 2u; }, 10));
    EXPECT_EQ(Stats().currentPlayerState, PlayerStates::Running);
    // So the next up swipe jumps at once.
    Until([] { return Stats().canTakeJumpInput; }, 5);
    Mover().OnSwipeUp();
    EXPECT_TRUE(Until([] { return Stats().currentPlayerState == PlayerStates::Jumping; }, 2));
}

TEST_F(HeldSwipe, AfterASlideTheJetpackBrokeTheBotClearsTheDownSwipeWithAJumpOnAClearStretch) {
    Mover().OnSwipeDown();
    ASSERT_TRUE(Until([] { return Stats().currentPlayerState == PlayerStates::Sliding; }, 5));
    ASSERT_NO_FATAL_FAILURE(JetpackAtTheRunner());
    EXPECT_EQ(Mover().processedUDInput, SwipeDirection::SwipeDown);

    ASSERT_TRUE(Until([] { return Stats().currentPlayerState != PlayerStates::Flying; }, 60 * 3));
    ASSERT_EQ(Stats().currentPlayerState, PlayerStates::Running);
    // Nothing stands ahead: the bot's up swipe empties the queue with a jump.
    EXPECT_TRUE(Until([] { return Stats().currentPlayerState == PlayerStates::Jumping; }, 10));
    EXPECT_EQ(Mover().processedUDInput, SwipeDirection::SwipeUp);
    ASSERT_TRUE(Until([] { return Stats().currentPlayerState == PlayerStates::Running; }, 90));
    // From then on a swipe down slides.
    Mover().OnSwipeDown();
    EXPECT_TRUE(Until([] { return Stats().currentPlayerState == PlayerStates::Sliding; }, 2));
}

}  // namespace
}  // namespace Autoplay
