// Segments: ground height, and the authoring operations that cache the
// anchors and bake the pooled children of a template.
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/core/World.h"
#include "support/LogRecorder.h"
#include "track/MovingObstacleTrigger.h"
#include "track/MovingObstacleV2.h"
#include "track/New/Segment.h"
#include "track/PoolDictionary.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Vector3;

// A template edited on its own: anchors from z 0 to 40, and pooled children.
template <class S>
class SegmentTemplate {
  public:
    SegmentTemplate() {
        root = world.CreateGameObject("GarageSegment_1");
        segment = root->AddComponent<S>();
        auto* own = root->AddComponent<Poolable>();
        own->thisObjectType = ObjectType::Segment;
        own->thisObjectName = ObjectName::GarageSegment_1;
        Anchor("Enter", Vector3(0, 0, 0));
        Anchor("Mid", Vector3(3, 3, 3));
        Anchor("Exit", Vector3(0, 0, 40));
        segment->AssignToCachedValues();
    }

    void Anchor(const char* name, Vector3 at) {
        root->CreateChild(name)->transform()->SetLocalPosition(at);
    }
    Poolable* Child(GameObject* parent, ObjectType type, ObjectName name, Vector3 at) {
        GameObject* object = parent->CreateChild(std::string(Platform::NameOf(name)));
        object->transform()->SetLocalPosition(at);
        auto* poolable = object->AddComponent<Poolable>();
        poolable->thisObjectType = type;
        poolable->thisObjectName = name;
        return poolable;
    }

    Testing::LogRecorder log;
    Platform::World world;
    GameObject* root = nullptr;
    S* segment = nullptr;
};

class SegmentTest : public ::testing::Test, public SegmentTemplate<Segment> {
  protected:
    void SetUp() override {
        Platform::Resources::SetRoot(std::string(VELLICOR_TESTS_DIR) + "/fixtures/content");
    }
    void TearDown() override { Platform::Resources::SetRoot({}); }
};

TEST_F(SegmentTest, LowestGroundIsTheAuthoredHeightAboveThePlacedRoot) {
    root->transform()->SetPosition(Vector3(4, 12, 300));
    segment->lowestChunkGround = -0.5f;
    segment->SetLowestYGround();
    EXPECT_FLOAT_EQ(segment->lowestYGround, 11.5f);
}

TEST_F(SegmentTest, AutoModificationsPutMidHalfwayAndMeasureTheLength) {
    root->transform()->SetPosition(Vector3(0, 5, 100));
    segment->AutoModifications();
    EXPECT_EQ(segment->mid->position(), Vector3(0, 5, 120));
    EXPECT_EQ(segment->segmentLength, 40);
    EXPECT_EQ(segment->enter->gameObject()->name(), "Enter");
    EXPECT_EQ(segment->thisSegmentTranform, root->transform());
    EXPECT_EQ(segment->thisSegmentObject, root);
}

TEST_F(SegmentTest, BakingListsSwitchedOnChildrenNearestToEnterFirst) {
    Child(root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 30));
    Child(root, ObjectType::Obstacle, ObjectName::Garage_path_blocker_block, Vector3(-2.5f, 0, 12));
    Child(root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 5))
        ->gameObject()
        ->SetActive(false);
    // A holder that only moves its children, as a group of coins has.
    GameObject* holder = root->CreateChild("Holder");
    holder->transform()->SetLocalPosition(Vector3(2.5f, 0, 20));
    Poolable* grouped = Child(holder, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 1));
    grouped->groupNo = 3;
    grouped->isDeactivable = true;
    grouped->transform()->SetLocalScale(Vector3(2, 2, 2));
    grouped->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root->transform()->SetPosition(Vector3(7, 1, 500));  // world positions do not matter

    segment->EnlistObjects();
    const auto& baked = segment->sortedPoolObjects;
    ASSERT_EQ(baked.size(), 3u) << "the switched-off coin and the segment's own pair are not baked";
    EXPECT_EQ(baked[0].objectName, ObjectName::Garage_path_blocker_block);
    EXPECT_FLOAT_EQ(baked[0].distanceFromEntrance, Vector3(-2.5f, 0, 12).magnitude());
    EXPECT_EQ(baked[1].position, Vector3(0, 0.5f, 1)) << "local to its own parent";
    EXPECT_EQ(baked[1].parentPosition, Vector3(2.5f, 0, 20));
    EXPECT_FLOAT_EQ(baked[1].distanceFromEntrance, Vector3(2.5f, 0.5f, 21).magnitude());
    EXPECT_EQ(baked[1].groupNo, 3);
    EXPECT_FALSE(baked[1].isDeactivable);
    EXPECT_EQ(baked[1].scale, Vector3(2, 2, 2));
    EXPECT_EQ(baked[1].rotation, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(baked[2].parentPosition, Vector3::zero);
    EXPECT_EQ(baked[2].dynamicData.moveSpeedPercentage, 0) << "no set-up for other types";

    // Baking again rebuilds the same list.
    const std::vector<PoolObject> first = baked;
    segment->EnlistObjects();
    ASSERT_EQ(baked.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(baked[i].distanceFromEntrance, first[i].distanceFromEntrance);
}

TEST_F(SegmentTest, BakingCopiesAMovingObstaclesSetUp) {
    Poolable* car =
        Child(root, ObjectType::DynamicObstacle, ObjectName::DynamicPoliceCar, Vector3(0, 0, 35));
    auto* mover = car->gameObject()->AddComponent<MovingObstacleV2>();
    GameObject* volume = car->gameObject()->CreateChild("Trigger");
    mover->triggerPoint = volume->AddComponent<MovingObstacleTrigger>();
    volume->transform()->SetLocalPosition(Vector3(0, 0, -20));
    mover->startingPosition = Vector3(0, 0, 1);
    mover->startingRotation = Vector3(0, 10, 0);
    mover->moveDirection = MoveDirection::Backward;
    mover->moveSpeedPercentage = 0.5f;
    mover->hasFixedDistance = true;
    mover->distance = 12;
    mover->isMoveWhenTriggered = false;

    segment->EnlistObjects();
    ASSERT_EQ(segment->sortedPoolObjects.size(), 1u);
    const DynamicObstacleData& data = segment->sortedPoolObjects[0].dynamicData;
    EXPECT_EQ(data.startingPosition, Vector3(0, 0, 1));
    EXPECT_EQ(data.startingRotation, Vector3(0, 10, 0));
    EXPECT_EQ(data.triggerPosition, Vector3(0, 0, -20));
    EXPECT_EQ(data.moveDirection, MoveDirection::Backward);
    EXPECT_EQ(data.moveSpeedPercentage, 0.5f);
    EXPECT_TRUE(data.hasFixedDistance);
    EXPECT_EQ(data.distance, 12);
    EXPECT_FALSE(data.isMoveWhenTriggered);
}

TEST_F(SegmentTest, BakingIsRefusedInSpawnModeAndGivesNothingWithoutChildren) {
    segment->EnlistObjects();
    EXPECT_TRUE(segment->sortedPoolObjects.empty());
    Child(root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 30));
    segment->isSpawnMode = true;
    segment->EnlistObjects();
    EXPECT_TRUE(segment->sortedPoolObjects.empty());
}

TEST_F(SegmentTest, ThePoolCheckSaysOkOrMissingForEveryBakedPair) {
    Child(root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 10));
    Child(root, ObjectType::Obstacle, ObjectName::Sofa, Vector3(0, 0, 20));
    log.Clear();
    segment->EnlistObjects();  // checks against the fixture's pool dictionary
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        lines.push_back(line.text);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Coin", "Coin", "Ok", "Obstacle", "Sofa", "Missing"}));
    EXPECT_EQ(log.lines().back().level, Platform::LogLevel::Error);

    log.Clear();
    segment->CheckPoolDictionary(nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2)
        << "without a dictionary every pair is missing";
}

TEST_F(SegmentTest, TheGroupListFillsOnceUntilEmptied) {
    Child(root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 10))->groupNo = 1;
    Child(root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 12));
    segment->RefillGroupList();
    segment->RefillGroupList();
    EXPECT_EQ(segment->groupedPoolables.size(), 1u);
    EXPECT_TRUE(segment->isEditMode);
    segment->EmptyGroupList();
    EXPECT_TRUE(segment->groupedPoolables.empty());
    EXPECT_FALSE(segment->isEditMode);
}

TEST(NewSegment, BakesLikeTheSegmentIntoItsOwnRecords) {
    SegmentTemplate<New::Segment> rig;
    rig.Child(rig.root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 20));
    rig.Child(rig.root, ObjectType::Coin, ObjectName::Coin, Vector3(0, 0.5f, 8));
    rig.segment->EnlistObjects();
    const std::vector<New::PoolObject>& baked = rig.segment->sortedPoolObjects;
    ASSERT_EQ(baked.size(), 2u);
    EXPECT_EQ(baked[0].position, Vector3(0, 0.5f, 8));
    EXPECT_EQ(baked[0].objectType, ObjectType::Coin);
    EXPECT_EQ(rig.root->GetComponent<Segment>(), nullptr)
        << "the pool does not take it for a Segment";
}

}  // namespace
}  // namespace Vellicor
