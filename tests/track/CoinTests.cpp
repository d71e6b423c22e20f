// Coins from the game's templates: the pick-up by the runner and nothing
// else, the magnet's pull, and coin groups that restore their coins and start
// their spin one after another.
#include <gtest/gtest.h>

#include <vector>

#include "TrackPieceRig.h"
#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "track/Coin.h"
#include "track/CoinResetter.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;
using Testing::TrackPieceRig;

// Beside the runner's capsule, at the height coins stand.
constexpr Vector3 kTouching(0.0f, 0.5f, 0.3f);

TEST(Coin, TheRunnerPicksItUpPulseFirstThenSoundThenCountersAndItGoesOff) {
    TrackPieceRig rig;
    // A step is a sixtieth of a second, so 40 steps are about 0.67 s. The glow has to be off here,
    // or finding it on after the pick-up would prove nothing.
    rig.world.Step(40);  // the glow's half-second burst, started with the runner, is over
    ASSERT_FALSE(rig.glow->isPlaying());
    GameObject* coin = rig.Place("Coin", kTouching);
    ASSERT_NE(coin, nullptr);
    // Shows that the callback ran at all; without it the checks inside could be skipped unnoticed.
    bool checkedAtSound = false;
    // The callback runs in the middle of the pick-up, while the sound is being started, so it sees
    // the state between the pulse and the counters.
    rig.sound->onStart = [&](const Platform::AudioClip& clip) {
        checkedAtSound = true;
        EXPECT_EQ(clip.name(), "coinCollect");
        EXPECT_EQ(rig.pulses(), 1u) << "the pulse comes before the sound";
        EXPECT_EQ(rig.score->currenCoin, 0) << "the counters come after the sound";
        EXPECT_EQ(rig.saved().achievementResource.CoinCollection, 0);
    };
    rig.FixedStep();

    EXPECT_TRUE(checkedAtSound);
    EXPECT_EQ(rig.score->currenCoin, 1);
    EXPECT_EQ(rig.saved().achievementResource.CoinCollection, 1);
    EXPECT_EQ(rig.saved().missionResource.CoinCollection, 1);
    EXPECT_TRUE(rig.glow->isPlaying()) << "the runner's glow starts over";
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->transform()->position(), kTouching) << "it stays where it was";
    const auto pulse = Platform::AndroidBridge::vibrator().Records().at(0);
    EXPECT_EQ(pulse.milliseconds, 20) << "the coin pattern on a phone that is no Pixel";
    EXPECT_EQ(pulse.amplitude, 60);

    // The runner still stands at the coin's place, but a coin that is off must not be picked up
    // again.
    rig.FixedStep();
    EXPECT_EQ(rig.saved().missionResource.CoinCollection, 1);
    EXPECT_EQ(rig.sound->Started().size(), 1u);
}

// Both coins reach the runner's capsule at different heights in the same step, so neither pick-up
// may swallow or repeat the other's count, pulse or sound.
TEST(Coin, TwoCoinsTouchedInOneStepEachCountOnce) {
    TrackPieceRig rig;
    rig.Place("Coin", kTouching);
    rig.Place("Coin", Vector3(0.0f, 1.2f, 0.3f));
    rig.FixedStep();
    EXPECT_EQ(rig.score->currenCoin, 2);
    EXPECT_EQ(rig.saved().achievementResource.CoinCollection, 2);
    EXPECT_EQ(rig.saved().missionResource.CoinCollection, 2);
    EXPECT_EQ(rig.pulses(), 2u);
    EXPECT_EQ(rig.sound->Started().size(), 2u);
}

TEST(Coin, ATouchByAnythingButTheRunnerChangesNothing) {
    struct Toucher {
        const char* what;
        const char* tag;
        bool underTheRunner;  // a trigger on a child of the runner, like its magnet volume
    };
    const Toucher touchers[] = {
        {"the boss", "AI", false},
        {"another coin with a body", "Coin", false},
        {"an untagged body", "Untagged", false},
        {"the runner's magnet volume", "Untagged", true},
    };
    for (const Toucher& t : touchers) {
        // A new rig for each toucher, so its counters, pulses and sounds start from zero.
        TrackPieceRig rig;
        // At this distance the runner itself cannot collect the coin, so any change comes from the
        // toucher.
        const Vector3 away(0.0f, 0.5f, 20.0f);  // far from the runner's capsule
        GameObject* coin = rig.Place("Coin", away);
        GameObject* other = rig.world.CreateGameObject(t.what);
        if (t.underTheRunner) {
            // This volume gets no Rigidbody of its own and stays untagged: being beneath the
            // runner must not be enough for a pick-up.
            other->transform()->SetParent(rig.runner->transform());
        } else {
            other->AddComponent<Platform::Rigidbody>();
        }
        other->SetTag(t.tag);
        // Set after the parenting, so the volume ends up at the coin wherever the runner stands.
        other->transform()->SetPosition(away);
        auto* box = other->AddComponent<Platform::BoxCollider>();
        box->SetSize(Vector3(2.0f, 2.0f, 2.0f));
        box->isTrigger = true;
        // Two steps, so that an effect of the continued overlap would show as well as one of the
        // first touch.
        rig.FixedStep();
        rig.FixedStep();
        EXPECT_TRUE(coin->activeSelf()) << t.what;
        EXPECT_EQ(rig.score->currenCoin, 0) << t.what;
        EXPECT_EQ(rig.saved().achievementResource.CoinCollection, 0) << t.what;
        EXPECT_EQ(rig.saved().missionResource.CoinCollection, 0) << t.what;
        EXPECT_EQ(rig.pulses(), 0u) << t.what;
        EXPECT_TRUE(rig.sound->Started().empty()) << t.what;
    }
}

// The coin flies at a stand-in for the runner's position that has no
// collider, so the run of its flight can be watched to the end.
TEST(Coin, TheMagnetPullsItAtRunningSpeedPlus12PerSecondOfFrameTimeNeverPast) {
    // The paused and the half-speed case expect the same path as the first one: the pull follows
    // frame time and ignores both the pause flag and the global speed factor.
    struct Case {
        float runningSpeed;
        bool paused;
        float worldSpeed;
    };
    const Case cases[] = {
        {10.0f, false, 1.0f}, {0.0f, false, 1.0f}, {10.0f, true, 0.0f}, {10.0f, false, 0.5f}};
    for (const Case& c : cases) {
        TrackPieceRig rig;
        GameObject* flags = rig.world.CreateGameObject("Game Manager");
        auto* gm = flags->AddComponent<GameManager>();
        // Switched off so that its own updates do not run and change the flags set below.
        gm->SetEnabled(false);  // its flags only
        gm->isPaused = c.paused;
        gm->globalSpeedFactor = c.worldSpeed;
        rig.stats->runningSpeed = c.runningSpeed;
        GameObject* target = rig.world.CreateGameObject("Runner's Place");
        target->transform()->SetPosition(Vector3(0.0f, 0.5f, 40.0f));
        auto* coin = rig.Place("Coin", Vector3(0.0f, 0.5f, 60.0f))->GetComponent<Coin>();
        rig.world.Step();
        coin->playerPos = target->transform();
        coin->magnetTrigger = true;

        // Thirty frames are half a second. At 10 + 12 = 22 per second the coin goes from 60 to 49,
        // at 0 + 12 from 60 to 54, both still short of the target at 40.
        rig.world.Step(30);
        const float speed = c.runningSpeed + 12.0f;
        EXPECT_NEAR(coin->transform()->position().z, 60.0f - speed * 0.5f, 1e-3f)
            << c.runningSpeed << " " << c.paused << " " << c.worldSpeed;
        EXPECT_FLOAT_EQ(coin->coinMagnetspeed, speed);
        // Three more seconds. The slowest coin has 14 units left and needs about 1.2 s, so each
        // one has arrived long before the end and must rest exactly on the target, not swing past
        // it.
        rig.world.Step(180);
        EXPECT_EQ(coin->transform()->position(), target->transform()->position());
    }
}

TEST(Coin, SwitchingItOffEndsThePull) {
    TrackPieceRig rig;
    auto* coin = rig.Place("Coin", Vector3(0.0f, 0.5f, 20.0f))->GetComponent<Coin>();
    rig.world.Step();
    coin->magnetTrigger = true;
    // Switching off has to clear the trigger, or a coin that is used again would fly off as soon
    // as it comes on.
    coin->gameObject()->SetActive(false);
    EXPECT_FALSE(coin->magnetTrigger);
    coin->gameObject()->SetActive(true);
    // At the fixed 12 per second alone, ten frames would move the coin 2 units, enough to show a
    // pull that had survived.
    rig.world.Step(10);
    EXPECT_EQ(coin->transform()->position(), Vector3(0.0f, 0.5f, 20.0f));
}

// --- Coin groups ---------------------------------------------------------------------------

TEST(CoinGroup, ComingOnAgainPutsEveryCoinBackInItsPlaceSwitchedOn) {
    TrackPieceRig rig;
    GameObject* group = rig.Place("StraightCoin", Vector3(0.0f, 0.5f, 50.0f));
    ASSERT_NE(group, nullptr);
    // The argument takes in objects that are switched off too. The list is read once, before the
    // changes, and its order is the order of the coins along the group.
    const std::vector<Coin*> coins = group->GetComponentsInChildren<Coin>(true);
    ASSERT_EQ(coins.size(), 5u);
    rig.world.Step();
    // Two different changes on two different coins, so that restoring only the active state or
    // only the positions would fail.
    coins[1]->gameObject()->SetActive(false);                        // collected
    coins[3]->transform()->SetPosition(Vector3(1.0f, 0.5f, 45.0f));  // pulled by the magnet

    // The restoring has to happen in the enabling itself, since no frame is stepped before the
    // checks.
    group->SetActive(false);
    group->SetActive(true);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_TRUE(coins[i]->gameObject()->activeSelf()) << i;
        // Coins stand 3 apart from the group's origin, at 0, 3, 6, 9 and 12. The moved coin 3 is
        // therefore back at 9, which is 59 in the world.
        EXPECT_EQ(coins[i]->transform()->localPosition(),
                  Vector3(0.0f, 0.0f, 3.0f * static_cast<float>(i)))
            << i;
    }
}

// After the group is switched off and on nothing is asserted: the test passes by coming through
// the restore and one frame with empty lists.
TEST(CoinGroup, AGroupWithoutCoinsRestoresNothing) {
    Platform::World world;
    GameObject* group = world.CreateGameObject("Empty Group");
    auto* resetter = group->AddComponent<CoinResetter>();
    EXPECT_TRUE(resetter->coins.empty());
    EXPECT_TRUE(resetter->originalPositions.empty());
    group->SetActive(false);
    group->SetActive(true);
    world.Step();
}

// In frames of 1 ms, so the times can be read to the millisecond.
TEST(CoinGroup, ItsCoinsStartSpinningOneAfterAnotherAtEveryEnable) {
    TrackPieceRig rig;
    GameObject* group = rig.Place("StraightCoin", Vector3(0.0f, 0.5f, 50.0f));
    const std::vector<Platform::Animator*> spins =
        group->GetComponentsInChildren<Platform::Animator>(true);
    ASSERT_EQ(spins.size(), 5u);
    constexpr std::int64_t kMillisecond = Platform::Time::kTicksPerSecond / 1000;
    // First spin after 0.01 + 0.04 s, then gaps of 0.065, 0.09, 0.115, 0.14 s.
    const double expected[] = {0.05, 0.115, 0.205, 0.32, 0.46};

    // The second pass shows that switching the group off and on stops the spins and starts the
    // whole sequence again with the same times.
    for (int enable = 0; enable < 2; ++enable) {
        const double start = Platform::Time::timeAsDouble();
        for (const Platform::Animator* spin : spins)
            EXPECT_FALSE(spin->GetBool("go")) << "enable " << enable;
        // A coin that never starts keeps -1 and so fails the comparison below.
        std::vector<double> started(spins.size(), -1.0);
        // The last coin is due at 0.46 s, so 600 frames of 1 ms leave room to see a late one.
        for (int ms = 0; ms < 600; ++ms) {
            rig.world.StepTicks(kMillisecond);
            for (std::size_t i = 0; i < spins.size(); ++i) {
                // Only the first frame in which the flag is seen counts; later frames leave the
                // time alone.
                if (started[i] < 0 && spins[i]->GetBool("go"))
                    started[i] = Platform::Time::timeAsDouble() - start;
            }
        }
        // Each wait can end up to a frame late, and the delays add up along the chain, hence a
        // tolerance of several milliseconds.
        for (std::size_t i = 0; i < spins.size(); ++i)
            EXPECT_NEAR(started[i], expected[i], 0.006) << "coin " << i << ", enable " << enable;
        group->SetActive(false);
        group->SetActive(true);
    }
}

}  // namespace
}  // namespace Vellicor
