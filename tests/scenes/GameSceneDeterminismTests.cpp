// The game scene run headless for a few thousand frames from a seed and an
// input script: two runs give the same hash of every pose and of the game's
// state, frame by frame, and a run whose sound the device plays gives it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/audio/Audio.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Button.h"
#include "runner/AIMovementController.h"
#include "track/ChunkSpawnManager_V4.h"
#include "track/ChunkSpawnProgressTracker.h"
#include "track/PoolManager.h"
#include "ui/screens/LevelStatusUIController.h"

using Platform::GameObject;
using Platform::KeyCode;
using Platform::Vector3;
using Testing::FlowScene;
using Vellicor::GameStateName;

namespace {

// FNV-1a over the values the run produces.
class Hash {
  public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (v >> (i * 8)) & 0xFF;
            value_ *= 0x100000001b3ULL;
        }
    }
    void Add(float f) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
    void Add(bool b) { Add(static_cast<std::uint64_t>(b)); }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Platform::Transform& t) {
        Add(t.position());
        const Platform::Quaternion q = t.rotation();
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
        for (const Platform::Transform* child : t.children())
            Add(*child);
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// Stands in for the track under the runner (the spawner's own is moved aside),
// so that the run meets the same floor and nothing else whatever the content:
// a long floor on "Ground" that moves back with the world at every
// floating-origin shift.
struct FloorStandIn : Platform::Component {
    int shifts = 0;
    void FixedUpdate() override {
        const auto& stats = *Vellicor::PlayerStatsManager::instance;
        for (; shifts < stats.repositionCount; ++shifts)
            transform()->Translate(Vector3(0, 0, -stats.repositionLimit), Platform::Space::World);
    }
};

struct RunRecord {
    std::uint64_t hash = 0;
    std::vector<std::string> states;
    int repositions = 0;
    float widestLane = 0.0f, highestJump = 0.0f, lowest = 0.0f;
};

// What the missing parts of the game would do before Play: the starting area
// placed (past the tutorial).
void BeforePlay(FlowScene& f, std::int64_t frame) {
    // Once the pool stands the track has started, and the run is past the
    // tutorial; the pool fills a name a frame, so when depends on the content.
    if (frame >= 50 && Vellicor::PoolManager::instance != nullptr &&
        Vellicor::PoolManager::instance->isPoolReady && f.spawn().isTutorial) {
        f.spawn().isTutorial = false;
        // The track aside is not the runner's: its tracker would publish
        // its segments and their level end.
        Vellicor::ChunkSpawnManager_V4::instance->progressTracker->ResetSpawnProgressTracker();
    }
    if (frame == 30)
        f.spawn().isStartingAreaSet = true;
}

// And after it, at fixed frames from the press: the camera's opening sweep
// done, the level's end reached, the next level chosen, a fatal hit; and the
// player's answer to the boss.
void AfterPlay(FlowScene& f, std::int64_t sincePlay) {
    // The paper roll the player throws once the boss is behind after a bump
    // into the border, so that the boss never catches the runner.
    if (Vellicor::AIMovementController* boss = Vellicor::AIMovementController::instance;
        boss != nullptr && boss->hasEntered && !boss->isBanishing) {
        boss->BanishAI();
    }
    switch (sincePlay) {
        case 60:
            f.camera().hasBeginningTransitionCompleted = true;
            f.stats().hasTransitionedToTrack = true;
            break;
        case 1440:
            f.spawn().levelEndReached = true;
            break;
        case 1740:
            Vellicor::LevelStatusUIController::instance->gameOverReplyButton->Click();
            break;
        case 2840:
            f.stats().isRunOver = true;
            break;
        default:
            break;
    }
}

RunRecord PlayHeadless(int seed) {
    Platform::HeadlessDriver::SeedRandom(seed);
    FlowScene f;
    f.MoveTrackAside();
    GameObject* floor = f.world.CreateGameObject("Floor Stand-in");
    floor->SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    floor->transform()->SetPosition(Vector3(0, -0.5f, 400));
    floor->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(7.5f, 1, 2000));
    floor->AddComponent<FloorStandIn>();

    RunRecord record;
    Hash hash;
    const Vellicor::GameState* last = nullptr;
    // Play is pressed once the runner's opening shows it, no earlier than frame 60.
    std::int64_t played = -1;
    std::int64_t end = 3000;
    while (f.world.frameCount() < end) {
        const std::int64_t frame = f.world.frameCount() + 1;
        if (played < 0 && frame >= 60 && f.PlayPressable()) {
            f.ui().playButton->Click();
            played = frame;
            end = played + 2940;
            // Lanes, jumps, slides and taps, with a key now and then pressed
            // and let go within one frame.
            const KeyCode keys[] = {KeyCode::LeftArrow, KeyCode::UpArrow,   KeyCode::RightArrow,
                                    KeyCode::Space,     KeyCode::DownArrow, KeyCode::RightArrow,
                                    KeyCode::A,         KeyCode::W,         KeyCode::D};
            for (std::int64_t at = played + 80, i = 0; at < end; at += 23, ++i) {
                const KeyCode key = keys[i % 9];
                if (i % 7 == 3) {
                    f.input.Press(at, key);
                    f.input.Release(at, key);
                } else {
                    f.input.Tap(at, key, 2 + i % 3);
                }
            }
        }
        if (played < 0)
            BeforePlay(f, frame);
        else
            AfterPlay(f, frame - played);
        f.world.Step();
        const Vellicor::GameState* now = f.gm->currentState;
        if (now != last && now != nullptr) {
            record.states.emplace_back(Platform::NameOf(now->stateName));
            hash.Add(static_cast<std::uint64_t>(now->stateName));
            last = now;
        }
        hash.Add(static_cast<std::uint64_t>(f.world.frameCount()));
        hash.Add(*f.scene.player->transform());
        hash.Add(*floor->transform());
        hash.Add(f.gm->isPaused);
        hash.Add(f.gm->isPausable);
        hash.Add(f.gm->hasStopped);
        hash.Add(f.gm->isSkipingTapInput);
        hash.Add(f.gm->globalSpeedFactor);
        hash.Add(static_cast<std::uint64_t>(f.stats().currentPlayerState));
        hash.Add(static_cast<std::uint64_t>(f.stats().currentLane));
        hash.Add(f.stats().isGrounded);
        hash.Add(f.stats().runningSpeed);
        hash.Add(static_cast<std::uint64_t>(f.stats().repositionCount));
        const Vector3 p = f.scene.player->transform()->position();
        record.widestLane = std::max(record.widestLane, std::abs(p.x));
        record.highestJump = std::max(record.highestJump, p.y);
        record.lowest = std::min(record.lowest, p.y);
    }
    record.hash = hash.value();
    record.repositions = f.stats().repositionCount;
    Platform::Random::UseClockForReseeds();
    return record;
}

}  // namespace

TEST(GameScene, TwoRunsFromOneSeedAndScriptHashTheSame) {
    const RunRecord first = PlayHeadless(7);
    const RunRecord second = PlayHeadless(7);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.states, second.states);

    // The run went through the game rather than standing still.
    EXPECT_EQ(first.states, (std::vector<std::string>{
                                "ApplicationStart", "GamePreparation", "GameBeginning",
                                "GameRunning", "GameLevelCompleted", "GameRunning", "GameDying"}));
    EXPECT_GE(first.repositions, 3);
    EXPECT_GE(first.widestLane, 2.4f) << "lane changes";
    EXPECT_GE(first.highestJump, 1.0f) << "jumps";
    EXPECT_GE(first.lowest, -1.0f) << "on the floor throughout, shifts included";
}

// The sound only listens: a run that the device plays sounds for is the run
// the silent back end leaves, frame for frame.
TEST(GameScene, ARunWithSoundOnTheDeviceHashesAsTheSilentOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's driver that drops what it takes
    if (!Platform::Audio::UseSdlMixer())
        GTEST_SKIP() << "no SDL audio here";
    const RunRecord sounding = PlayHeadless(7);
    Platform::Audio::UseSilent();
    const RunRecord silent = PlayHeadless(7);
    EXPECT_EQ(sounding.hash, silent.hash);
    EXPECT_EQ(sounding.states, silent.states);
}
