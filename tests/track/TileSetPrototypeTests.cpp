// The tile-set prototype started by the test in a scene of its own templates:
// the phases of one jump and where its obstacle stands, the padded turn and
// its tile, alternating turns, the difficulty layout and its range, and the
// parts a tile shows by its type.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "flow/ReferenceManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "runner/PlayerStatsManager.h"
#include "scenes/TileTemplates.h"
#include "scenes/TrackAssets.h"
#include "support/LogRecorder.h"
#include "track/Obstacle.h"
#include "track/SpawnManager.h"
#include "track/Tile.h"

namespace Vellicor {

void PrintTo(TileSetPhaseType phase, std::ostream* out) {
    *out << Platform::NameOf(phase);
}

namespace {

using P = TileSetPhaseType;

// The prototype with the runner's record at speed 20 and the tile, obstacle
// and coin templates on the reference holder. The generator's object stays
// dormant until Begin, so that its start routine runs on the input sets the
// test gives.
class TileRig {
  public:
    TileRig() {
        Platform::Clock::SetFixed(
            Platform::DateTime::FromCivil(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
        stats = world.CreateGameObject("Player")->AddComponent<PlayerStatsManager>();
        stats->runningSpeed = 20;
        auto* references = world.CreateGameObject("References")->AddComponent<ReferenceManager>();
        references->tile = &tile;
        references->obstacleTable = &table;
        references->coin = Scenes::TrackAssets::Game().templates.Find("Coin");
        object = world.CreateGameObject("Spawn Manager");
        object->SetActive(false);
        generator = object->AddComponent<SpawnManager>();
        Platform::Random::InitState(5);
    }
    ~TileRig() { Platform::Clock::UseSystemClock(); }

    // Builds the given input sets through the start routine.
    void Begin(std::vector<std::vector<InputManipulator>> sets) {
        generator->inputSetOfSetsGlobal = std::move(sets);
        object->SetActive(true);
        const int target = generator->currentTileSetCount +
                           static_cast<int>(generator->inputSetOfSetsGlobal.size());
        for (int i = 0; i < 200 && generator->currentTileSetCount < target; ++i)
            world.Step();
        world.Step(2);
    }
    // The obstacles of a kind on a tile, in the order they were placed.
    std::vector<Obstacle*> ObstaclesOn(const Platform::Transform* tileTransform,
                                       ObstacleType kind) const {
        std::vector<Obstacle*> found;
        for (Obstacle* o : tileTransform->gameObject()->GetComponentsInChildren<Obstacle>()) {
            if (o->thisObstacleType == kind)
                found.push_back(o);
        }
        return found;
    }
    TileType TypeOf(std::size_t tile) const {
        return generator->tileDatasGlobal[tile]
            .tileTransform->gameObject()
            ->GetComponent<Tile>()
            ->thisTileType;
    }

    Testing::LogRecorder log;
    Platform::World world;
    const Platform::Template tile = Scenes::TileTemplate();
    const Platform::Template table = Scenes::ObstacleTableTemplate();
    PlayerStatsManager* stats = nullptr;
    Platform::GameObject* object = nullptr;
    SpawnManager* generator = nullptr;
};

std::vector<std::pair<P, int>> Units(const std::vector<TileSetPhase>& phases) {
    std::vector<std::pair<P, int>> out;
    for (const TileSetPhase& phase : phases)
        out.emplace_back(phase.tileSetPhase, phase.units);
    return out;
}

TEST(TileSetPrototype, OneJumpAtSpeedTwentyInTheFirstSet) {
    TileRig rig;
    const std::vector<InputManipulator> jump = {InputManipulator::Jump};
    EXPECT_FLOAT_EQ(rig.generator->MinimumRequiredGamePlayTime({}), 1.0f);
    const std::vector<std::pair<P, int>> expected = {
        {P::InitialPhase, 60},    {P::CriticalPhaseStart, 5}, {P::JumpPhase, 15},
        {P::CriticalPhaseEnd, 5}, {P::FreePhase, 0},          {P::EndPhase, 0}};
    EXPECT_EQ(Units(rig.generator->TimeToDividePhases(jump, 10, 1)), expected);

    rig.Begin({jump});
    const std::vector<TileData>& tiles = rig.generator->tileDatasGlobal;
    ASSERT_EQ(tiles.size(), 5u) << "85 units in tiles of 20";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].tileNo, static_cast<int>(i));
        EXPECT_NEAR(tiles[i].tileTransform->position().z, 20.0f * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(rig.TypeOf(i), TileType::Straight);
    }
    // Units 0 to 59 are the first three tiles' and free; the jump phase's
    // unit 8 is unit 73, 3 past the middle of the fourth tile.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(
            tiles[i].tileTransform->gameObject()->GetComponentsInChildren<Obstacle>().empty())
            << i;
    const std::vector<Obstacle*> jumps =
        rig.ObstaclesOn(tiles[3].tileTransform, ObstacleType::JumpObstacle);
    ASSERT_EQ(jumps.size(), 1u);
    const Platform::Vector3 at = jumps[0]->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    const Lanes lane = rig.generator->preferredLane;
    ASSERT_TRUE(lane == Lanes::LeftLane || lane == Lanes::RightLane)
        << "left the middle at the critical start";
    EXPECT_FLOAT_EQ(at.x, lane == Lanes::LeftLane ? -2.5f : 2.5f);
    EXPECT_TRUE(jumps[0]->JumpObstacle->activeSelf()) << "its jump variant shows";
    // The other two lanes are blocked all along the jump phase.
    int blockers = 0;
    for (std::size_t i = 3; i < tiles.size(); ++i) {
        for (const Obstacle* o :
             rig.ObstaclesOn(tiles[i].tileTransform, ObstacleType::LaneObstacle)) {
            EXPECT_NE(o->transform()->localPosition().x, at.x);
            ++blockers;
        }
    }
    EXPECT_EQ(blockers, 2 * 15);
    EXPECT_FALSE(rig.generator->incomplete);
}

TEST(TileSetPrototype, ATurnIsPaddedToTheNextTileAndTurnsThatTileAlone) {
    TileRig rig;
    rig.stats->laneSwitchTime = 0.85f;       // 5 + 17 + 5 units before the turn
    rig.generator->currentTileSetCount = 1;  // not the first set: no initial phase
    const std::vector<InputManipulator> set = {InputManipulator::LaneSwitch,
                                               InputManipulator::Turn};
    const std::vector<std::pair<P, int>> expected = {
        {P::CriticalPhaseStart, 5}, {P::LaneSwitchPhase, 17},    {P::CriticalPhaseEnd, 5},
        {P::FreePhase, 0},          {P::CriticalPhaseStart, 13}, {P::TurnPhase, 20},
        {P::CriticalPhaseEnd, 5},   {P::FreePhase, 0},           {P::EndPhase, 0}};
    EXPECT_EQ(Units(rig.generator->TimeToDividePhases(set, 10, 1)), expected);

    rig.Begin({set});
    const std::vector<TileData>& tiles = rig.generator->tileDatasGlobal;
    ASSERT_EQ(tiles.size(), 4u);
    const TileType turn = rig.TypeOf(2);
    ASSERT_TRUE(turn == TileType::TurnDirection_Left || turn == TileType::TurnDirection_Right);
    EXPECT_EQ(rig.TypeOf(0), TileType::Straight);
    EXPECT_EQ(rig.TypeOf(1), TileType::Straight);
    EXPECT_TRUE(tiles[2].tileTransform->gameObject()->GetComponentsInChildren<Obstacle>().empty());
    // The next tile lies off to the side the tile turns to.
    const float side = tiles[3].tileTransform->position().x;
    EXPECT_NEAR(std::abs(side), 20.0f, 1e-3f);
    EXPECT_EQ(side < 0, turn == TileType::TurnDirection_Left);
    EXPECT_NEAR(tiles[3].tileTransform->position().z, 40.0f, 1e-3f);
    const Tile& turned = *tiles[2].tileTransform->gameObject()->GetComponent<Tile>();
    EXPECT_TRUE(turned.turnZone->activeSelf());
    EXPECT_FALSE(
        (turn == TileType::TurnDirection_Left ? turned.leftWall : turned.rightWall)->activeSelf());
}

TEST(TileSetPrototype, ConsecutiveTurnsAlternate) {
    TileRig rig;
    rig.Begin({{InputManipulator::Turn, InputManipulator::Turn, InputManipulator::Turn}});
    std::vector<TileType> turns;
    for (std::size_t i = 0; i < rig.generator->tileDatasGlobal.size(); ++i) {
        if (rig.TypeOf(i) != TileType::Straight)
            turns.push_back(rig.TypeOf(i));
    }
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NE(turns[0], turns[1]);
    EXPECT_NE(turns[1], turns[2]);
}

TEST(TileSetPrototype, TheDifficultyLayoutOnlyKnowsOneToTen) {
    const struct {
        int difficulty;
        std::size_t tiles;
        std::size_t obstacles;
    } rows[] = {
        {0, 0, 0},
        {11, 0, 0},
        {-3, 0, 0},
        // A turn, then a straight tile with a jump and a slide row.
        {1, 2, 6},
        // One straight tile, four alternating, one more; a slide row, two
        // straight tiles' rows and one lane row.
        {3, 6, 3 + 12 + 2},
    };
    for (const auto& row : rows) {
        TileRig rig;
        rig.object->SetActive(true);
        rig.world.Step();
        rig.generator->StartCoroutine(rig.generator->GenerateTileSet(row.difficulty));
        rig.world.Step();
        EXPECT_EQ(rig.world.FindObjectsOfType<Tile>().size(), row.tiles) << row.difficulty;
        EXPECT_EQ(rig.world.FindObjectsOfType<Obstacle>().size(), row.obstacles) << row.difficulty;
        if (row.tiles == 0) {
            EXPECT_TRUE(rig.log.Contains("no layout for difficulty")) << row.difficulty;
        } else {
            EXPECT_EQ(rig.generator->previousTileType, TileType::Straight);
        }
    }
}

TEST(TileSetPrototype, ATileShowsThePartsOfItsType) {
    TileRig rig;
    Tile& tile = *rig.world.Instantiate(rig.tile)->GetComponent<Tile>();
    const auto shown = [&] {
        return std::vector<bool>{tile.leftBorder->activeSelf(),  tile.leftWall->activeSelf(),
                                 tile.rightBorder->activeSelf(), tile.rightWall->activeSelf(),
                                 tile.frontBorder->activeSelf(), tile.frontWall->activeSelf(),
                                 tile.turnZone->activeSelf()};
    };
    const struct {
        TileType type;
        std::vector<bool> parts;  // left border, wall; right; front; turn zone
    } rows[] = {
        {TileType::Straight, {true, true, true, true, false, false, false}},
        {TileType::TurnDirection_Left, {false, false, true, true, true, true, true}},
        {TileType::TurnDirection_Right, {true, true, false, false, true, true, true}},
        {TileType::TurnDirection_Bi, {false, false, false, false, true, true, true}},
        {TileType::Unset, {true, true, true, true, true, true, true}},
    };
    for (const auto& row : rows) {
        tile.Initialize(row.type);
        EXPECT_EQ(shown(), row.parts) << Platform::NameOf(row.type);
    }
    EXPECT_TRUE(rig.log.Contains("Tile Type Unset. Everything Enabled"));
}

}  // namespace
}  // namespace Vellicor
