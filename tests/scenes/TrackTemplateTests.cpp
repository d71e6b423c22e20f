// The track's templates and content together: every pooled name has a
// template carrying its pair, every segment's layout bakes at load as its
// hierarchy would, and the pool fills from the content's quantities.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/MeshRenderer.h"
#include "runner/ExpectedInput.h"
#include "scenes/TrackAssets.h"
#include "support/LogRecorder.h"
#include "track/MovingObstacleV2.h"
#include "track/Obstacle.h"
#include "track/PoolManager.h"
#include "track/PoolResponder.h"
#include "track/Poolable.h"
#include "track/Segment.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Scenes::TrackAssets;

// Each test gets its own world and log recorder over the one set of game assets, so pieces made in
// one test never show up in another's. A test makes pieces from the templates by name and compares
// them with the content data those templates stand for.
class TrackTemplates : public ::testing::Test {
  protected:
    const TrackAssets& assets = TrackAssets::Game();
    // Bound through assets, so it has to stay declared after it: members are initialised in the
    // order they are declared.
    const PoolDictionary& dictionary = *assets.content.poolDictionary;
    // Declared ahead of the world, the recorder is built before it and outlives it.
    Testing::LogRecorder log;
    Platform::World world;

    // Gives null for a name that has no template, which lets a caller report the missing name
    // instead of dereferencing nothing.
    GameObject* Make(const std::string& name) {
        const Platform::Template* recipe = assets.templates.Find(name);
        return recipe != nullptr ? world.Instantiate(*recipe) : nullptr;
    }
};

// Walks the pool dictionary rather than the templates, so a name added to the content without a
// matching template fails here.
TEST_F(TrackTemplates, EveryPooledNameHasATemplateStoredAsleepWithItsPairOnTheRoot) {
    ASSERT_TRUE(assets.content.problems.empty());
    int pairs = 0;
    for (const auto& type : dictionary.objectDictionary) {
        for (const auto& entry : type.names) {
            ++pairs;
            const std::string& name = entry.objectAndQuantity.gameObject;
            GameObject* piece = Make(name);
            ASSERT_NE(piece, nullptr) << name;
            EXPECT_FALSE(piece->activeSelf()) << name << ": pooled pieces wait switched off";
            const auto* poolable = piece->GetComponent<Poolable>();
            ASSERT_NE(poolable, nullptr) << name;
            EXPECT_EQ(poolable->thisObjectType, type.objectType) << name;
            EXPECT_EQ(poolable->thisObjectName, entry.objectName) << name;
            // Just these three types need a PoolResponder. For the others the cast has to give
            // null, which holds both for no responder at all and for one of another class.
            const bool responds = type.objectType == ObjectType::Obstacle ||
                                  type.objectType == ObjectType::DynamicObstacle ||
                                  type.objectType == ObjectType::Segment;
            EXPECT_EQ(dynamic_cast<PoolResponder*>(poolable->responder) != nullptr, responds)
                << name;

            // Every collider tagged "Obstacle" names the whole obstacle.
            for (const auto* collider : piece->GetComponentsInChildren<Platform::Collider>(true)) {
                if (!collider->CompareTag("Obstacle"))
                    continue;
                // The collider may sit on a child, so the marker beside it has to lead back to the
                // root piece, not to the object that was hit.
                const auto* marker = collider->GetComponent<Obstacle>();
                ASSERT_NE(marker, nullptr) << name;
                EXPECT_EQ(marker->parentObject, piece) << name;
            }
            // Static obstacles alone are held to this material name; dynamic obstacles and
            // segments are not checked.
            if (type.objectType == ObjectType::Obstacle) {
                for (const auto* renderer :
                     piece->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
                    EXPECT_EQ(renderer->sharedMaterial()->name, "_Material") << name;
                }
            }
        }
    }
    // Without this, an empty dictionary would pass, since the loops above would check nothing.
    EXPECT_GT(pairs, 20);
}

TEST_F(TrackTemplates, ASegmentTemplateCarriesItsAnchorsAndFloor) {
    const auto data = assets.content.segmentTemplates.Find("AscendingSegment");
    ASSERT_TRUE(data);
    GameObject* piece = Make("AscendingSegment");
    ASSERT_NE(piece, nullptr);
    const auto* segment = piece->GetComponent<Segment>();
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(segment->enter, nullptr);
    ASSERT_NE(segment->mid, nullptr);
    ASSERT_NE(segment->exit, nullptr);
    // Anchors are compared in local space and exactly: the template has to carry the authored
    // numbers unchanged.
    EXPECT_EQ(segment->exit->localPosition(), data->exit);
    EXPECT_EQ(segment->mid->localPosition(), data->mid);
    EXPECT_EQ(segment->segmentLength, data->segmentLength);
    EXPECT_EQ(segment->thisSegmentTranform, piece->transform());
    EXPECT_NE(segment->patternable, nullptr);
    const Platform::Transform* floor = piece->transform()->Find("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->gameObject()->layer(), Platform::LayerMask::NameToLayer("Ground"));
    // Compares the "Floor" child with the first authored floor entry, so this segment's data must
    // hold at least one.
    EXPECT_EQ(floor->localRotation(), Platform::Quaternion::Euler(data->floor[0].rotation));
}

// The tutorial's teaching points and its ceiling are trigger volumes of the
// segment itself, out of every ray, their hints hidden until reached.
TEST_F(TrackTemplates, ATutorialSegmentCarriesItsInputPointsAndCeiling) {
    const auto data = assets.content.segmentTemplates.Find("TutorialSegment_1");
    ASSERT_TRUE(data);
    // The two counts are asserted first because the loop below indexes the authored lists,
    // ceilings[0] without a further check.
    ASSERT_EQ(data->inputPoints.size(), 3u);
    ASSERT_EQ(data->ceilings.size(), 1u);
    GameObject* piece = Make("TutorialSegment_1");
    const int ignoreRaycast = Platform::LayerMask::NameToLayer("Ignore Raycast");
    std::size_t point = 0, ceilings = 0;
    // Looks at direct children only, and passes over those with neither tag.
    for (const Platform::Transform* child : piece->transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->CompareTag("InputPoint") && !object->CompareTag("Ceiling"))
            continue;
        const auto* box = object->GetComponent<Platform::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(object->layer(), ignoreRaycast);
        if (object->CompareTag("Ceiling")) {
            EXPECT_EQ(child->localPosition(), data->ceilings[0].center);
            EXPECT_EQ(box->size(), data->ceilings[0].size);
            ++ceilings;
            continue;
        }
        // Stops at a surplus input point before the index below could run past the authored list.
        ASSERT_LT(point, data->inputPoints.size());
        // Points are paired by order, the first tagged child with the first authored box and so
        // on, so the template has to create them in authored order.
        const InputPointBox& authored = data->inputPoints[point++];
        EXPECT_EQ(child->localPosition(), authored.center);
        EXPECT_EQ(box->size(), authored.size);
        const auto* marker = object->GetComponent<ExpectedInput>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->expectedInput, authored.expectedInput);
        // Both hints must exist before the next line reads them; that line then fails if either
        // one is showing.
        ASSERT_TRUE(marker->sign != nullptr && marker->amazonRemoteSign != nullptr);
        EXPECT_FALSE(marker->sign->activeSelf() || marker->amazonRemoteSign->activeSelf());
    }
    // The loop checks only what it finds, so these totals are what catch a missing point or
    // ceiling.
    EXPECT_EQ(point, 3u);
    EXPECT_EQ(ceilings, 1u);
}

// The segment's authored layout as its template would hold it in an editor,
// built last object first, so the bake has to order it.
void PlaceLayout(GameObject& root, const SegmentTemplateData& data, const TrackAssets& assets) {
    for (auto it = data.sortedPoolObjects.rbegin(); it != data.sortedPoolObjects.rend(); ++it) {
        const ObjectAndQuantity* entry =
            assets.content.poolDictionary->Find(it->objectType, it->objectName);
        ASSERT_NE(entry, nullptr);
        GameObject* parent = &root;
        // An object with a parent offset gets a holder of its own, so that the bake can recover
        // both parts: with parent (0, 0, 10) and position (1, 0, 2), the holder stands at z 10 and
        // the child keeps (1, 0, 2) as its local position. A zero offset puts the object straight
        // under the root.
        if (it->parentPosition != Platform::Vector3::zero) {
            parent = root.CreateChild("Holder");
            parent->transform()->SetLocalPosition(it->parentPosition);
        }
        GameObject* child = root.world()->Instantiate(*assets.templates.Find(entry->gameObject),
                                                      parent->transform());
        child->transform()->SetLocalPosition(it->position);
        child->transform()->SetLocalRotation(it->rotation);
        child->transform()->SetLocalScale(it->scale);
        child->GetComponent<Poolable>()->groupNo = it->groupNo;
        if (auto* mover = child->GetComponent<MovingObstacleV2>())
            mover->SetDynamicData(it->dynamicData);
        // Pooled templates come switched off; the piece is switched on last, once its place, group
        // and movement data are set.
        child->SetActive(true);
    }
}

TEST_F(TrackTemplates, EverySegmentBakesAtLoadAsItsHierarchyDoesAndPassesThePoolCheck) {
    Platform::Resources::SetRoot(VELLICOR_DEFAULT_ASSETS_DIR);  // the pool check's dictionary
    ASSERT_FALSE(assets.content.segmentTemplates.empty());
    for (const auto& [name, data] : assets.content.segmentTemplates.all()) {
        GameObject* root = Make(name);
        root->SetActive(true);
        PlaceLayout(*root, *data, assets);
        auto* segment = root->GetComponent<Segment>();
        // Drops whatever making and placing the pieces logged, so the counts below cover this
        // segment's bake alone.
        log.Clear();
        segment->EnlistObjects();

        const auto& loaded = data->sortedPoolObjects;
        const auto& baked = segment->sortedPoolObjects;
        ASSERT_EQ(baked.size(), loaded.size()) << name;
        // Entries are compared index by index, so a bake that finds the right objects in the wrong
        // order fails too.
        for (std::size_t i = 0; i < baked.size(); ++i) {
            EXPECT_EQ(baked[i].objectType, loaded[i].objectType) << name << " " << i;
            EXPECT_EQ(baked[i].objectName, loaded[i].objectName) << name << " " << i;
            EXPECT_EQ(baked[i].position, loaded[i].position) << name << " " << i;
            EXPECT_EQ(baked[i].rotation, loaded[i].rotation) << name << " " << i;
            EXPECT_EQ(baked[i].parentPosition, loaded[i].parentPosition) << name << " " << i;
            EXPECT_NEAR(baked[i].distanceFromEntrance, loaded[i].distanceFromEntrance, 1e-4f)
                << name << " " << i;
            // The distance is the straight line from the entrance to the object's place in the
            // segment. With the entrance at the origin, parent (0, 0, 10) and position (3, 0, -6)
            // give (3, 0, 4), a distance of 5.
            EXPECT_FLOAT_EQ(
                loaded[i].distanceFromEntrance,
                (loaded[i].parentPosition + loaded[i].position - data->enter).magnitude());
            // Nearest to the entrance first; equal distances are allowed.
            if (i > 0) {
                EXPECT_LE(loaded[i - 1].distanceFromEntrance, loaded[i].distanceFromEntrance);
            }
            const DynamicObstacleData& a = baked[i].dynamicData;
            const DynamicObstacleData& b = loaded[i].dynamicData;
            // Movement data is compared for dynamic obstacles only.
            if (baked[i].objectType == ObjectType::DynamicObstacle) {
                EXPECT_EQ(a.moveDirection, b.moveDirection) << name;
                EXPECT_EQ(a.triggerPosition, b.triggerPosition) << name;
                EXPECT_EQ(a.moveSpeedPercentage, b.moveSpeedPercentage) << name;
                EXPECT_EQ(a.isMoveWhenTriggered, b.isMoveWhenTriggered) << name;
            }
        }
        const auto oks = std::count_if(log.lines().begin(), log.lines().end(),
                                       [](const auto& line) { return line.text == "Ok"; });
        // The pool check has to log one "Ok" for each object of the layout, so an object it
        // skipped shows up as a shortfall.
        EXPECT_EQ(static_cast<std::size_t>(oks), loaded.size()) << name;
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << name << ":\n" << log.AllText();
        // Removed at once, so the next segment is placed in a world without this one's pieces.
        world.DestroyImmediate(root);
    }
    Platform::Resources::SetRoot({});
}

TEST_F(TrackTemplates, ThePoolFillsTheContentsQuantitiesOneNamePerFrame) {
    GameObject* object = world.CreateGameObject("Pool Manager");
    auto* pool = object->AddComponent<PoolManager>();
    // The pool reads its quantities from the dictionary and its pieces from the templates, so both
    // are set before PreparePool starts the filling.
    pool->poolDictionary = assets.content.poolDictionary;
    pool->templates = &assets.templates;
    int names = 0;
    for (const auto& type : dictionary.objectDictionary)
        names += static_cast<int>(type.names.size());
    pool->PreparePool();
    int frames = 0;
    // Filling goes on as the world steps; the limit ends the test if the pool never becomes ready.
    while (!pool->isPoolReady && frames < 1000) {
        world.Step();
        ++frames;
    }
    // An exact match: two names filled in one frame, or a frame spent on none, would both fail.
    EXPECT_EQ(frames, names);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.AllText();

    for (const auto& type : dictionary.objectDictionary) {
        for (const auto& entry : type.names) {
            // A reference, not a copy, so the size read after SendToPool is the pool's current
            // one.
            auto& idle = pool->pooledDictionary.at(type.objectType).at(entry.objectName);
            ASSERT_EQ(static_cast<int>(idle.size()), entry.objectAndQuantity.quantity);
            GameObject* parent =
                pool->pooledParentDictionary.at(type.objectType).at(entry.objectName);
            EXPECT_EQ(parent->name(), Platform::NameOf(entry.objectName));
            // Idle pieces are grouped two levels deep, an object for the type and under it one for
            // each name.
            EXPECT_EQ(parent->transform()->parent()->gameObject()->name(),
                      Platform::NameOf(type.objectType));
            // Each pair can be placed and given back.
            Poolable* piece = pool->GetObject(type.objectType, entry.objectName);
            ASSERT_NE(piece, nullptr);
            // Taken out from under the pool's parent and switched on, as a piece in use would be,
            // before it is reset and handed back.
            piece->transform()->SetParent(nullptr);
            piece->gameObject()->SetActive(true);
            piece->ResetObject();
            pool->SendToPool(piece);
            // With quantity 4 the list is back at 4 after the round trip. With quantity 0 it
            // starts empty, yet GetObject still has to supply a piece, and giving that back leaves
            // 1.
            EXPECT_EQ(static_cast<int>(idle.size()), std::max(1, entry.objectAndQuantity.quantity));
        }
    }
    // Two more frames bring out errors that surface only after the pieces are returned; the log
    // was not cleared, so the count covers the whole test.
    world.Step(2);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.AllText();
}

}  // namespace
}  // namespace Vellicor
