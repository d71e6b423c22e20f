// The vaults' gift sets as the home screen picks them, the level gift draws,
// a social message drawn from its list, and the space helper's moves.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "progress/GiftData.h"
#include "progress/LevelGiftController.h"
#include "progress/SocialMessage.h"
#include "progress/SpaceExtension.h"

using Vellicor::GiftData;
using Vellicor::GiftDataSet;
using Vellicor::LevelGiftController;

// SetFor holds the index within the list: with three sets, 7 gives the last and -4 the first. The
// addresses are compared, so the result has to point into the caller's vector and not at a copy.
TEST(GiftSets, AnOpeningPastTheSetsPaysTheLastOneAndNoSetsPayNothing) {
    std::vector<GiftDataSet> sets(3);
    EXPECT_EQ(GiftData::SetFor(sets, 0), &sets[0]);
    EXPECT_EQ(GiftData::SetFor(sets, 2), &sets[2]);
    EXPECT_EQ(GiftData::SetFor(sets, 7), &sets[2]);
    EXPECT_EQ(GiftData::SetFor(sets, -4), &sets[0]) << "a hand-edited save";
    EXPECT_EQ(GiftData::SetFor({}, 0), nullptr);
}

// Every value below the bound shows up, none at or above it.
TEST(LevelGiftNumber, DrawsBelowTheLevelsBound) {
    // The fixed seed repeats the same draws on every run, so a value that fails to show up is not
    // down to chance.
    Platform::Random::InitState(36);
    struct Case {
        int level, bound;
    };
    // The rows fit 3 plus one for each full 25 levels, held at 23 from level 500 on: 24 gives 3,
    // 25 gives 4, and 500 gives 3 + 20.
    for (const Case c : {Case{1, 3}, Case{24, 3}, Case{25, 4}, Case{49, 4}, Case{500, 23},
                         Case{5000, 23}, Case{0, 3}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(LevelGiftController::LevelGiftNumber(c.level));
        EXPECT_EQ(*seen.begin(), 0) << "level " << c.level;
        EXPECT_EQ(*seen.rbegin(), c.bound - 1) << "level " << c.level;
        // With 0 as the smallest and bound - 1 as the largest, a count equal to the bound leaves
        // no gap between them.
        EXPECT_EQ(static_cast<int>(seen.size()), c.bound) << "level " << c.level;
    }
    // Level 30 has passed one step of 25, so its bound is 4.
    for (int i = 0; i < 200; ++i) {
        for (const int gift : LevelGiftController::LevelCompleteGift(30))
            EXPECT_LT(gift, 4);
    }
}

TEST(SocialMessage, ShowsOneOfItsMessagesEachTimeItIsSwitchedOn) {
    Platform::World world;
    Platform::Random::InitState(7);
    Platform::GameObject* object = world.CreateGameObject("Message");
    // The object is off while its list and text are set, so the first switch-on already finds
    // both.
    object->SetActive(false);
    auto* text = object->AddComponent<Platform::Text>();
    auto* message = object->AddComponent<Vellicor::SocialMessage>();
    auto data = std::make_shared<Vellicor::SocialMessageData>();
    data->socialMessages = {"one", "two", "three"};
    message->scriptableSocialMessageData = data;
    message->socialMessageText = text;
    std::set<std::string> shown;
    for (int i = 0; i < 60; ++i) {
        object->SetActive(true);
        // The text is read straight after SetActive, with no world update between, so the message
        // has to be picked within that call.
        shown.insert(text->text);
        object->SetActive(false);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"one", "two", "three"}));
}

TEST(SpaceExtension, MovesAlongTheAxesOfTheSpaceNamed) {
    using Spaces = Vellicor::SpaceExtension::Spaces;
    using Platform::Vector3;
    Platform::World world;
    Platform::GameObject* parent = world.CreateGameObject("Parent");
    parent->transform()->SetEulerAngles({0, 90, 0});
    Platform::GameObject* child = world.CreateGameObject("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetPosition({1, 0, 0});
    // These angles are the world's: the child's z axis points along world -z, although the parent
    // is turned by 90.
    child->transform()->SetEulerAngles({0, 180, 0});
    struct Case {
        Spaces space;
        Vector3 expected;
    };
    // The step is (0, 0, 1) from (1, 0, 0). The parent's z axis lies along world x, which gives
    // (2, 0, 0). A value outside the enum moves nothing.
    for (const Case c : {Case{Spaces::World, {1, 0, 1}}, Case{Spaces::Parent, {2, 0, 0}},
                         Case{Spaces::Self, {1, 0, -1}}, Case{static_cast<Spaces>(7), {1, 0, 0}}}) {
        child->transform()->SetPosition({1, 0, 0});
        Vellicor::SpaceExtension::Translate(*child->transform(), {0, 0, 1}, c.space);
        const Vector3 at = child->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << static_cast<int>(c.space);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << static_cast<int>(c.space);
    }
    // Without a parent, Parent moves along the world's axes.
    Platform::GameObject* alone = world.CreateGameObject("Alone");
    // Turned by 90, a move along its own axes would end at x = 1 with z still 0.
    alone->transform()->SetEulerAngles({0, 90, 0});
    Vellicor::SpaceExtension::Translate(*alone->transform(), {0, 0, 1}, Spaces::Parent);
    EXPECT_NEAR(alone->transform()->position().z, 1.0f, 1e-4f);
}
