// The magnet's catch volume on the runner as the game builds it: coins in
// every lane fly in and are picked up while it is on, none while it is off,
// and the volume's contacts reach neither the runner's own rules nor a coin's
// pick-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollisionRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/PlayerMagnetTrigger.h"
#include "scenes/TrackAssets.h"
#include "track/Coin.h"

namespace Vellicor {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// Notes the names of what the runner's own object touches.
struct Touches : Platform::Component {
    std::vector<std::string> names;
    void OnTriggerEnter(Platform::Collider& other) override { names.push_back(other.name()); }
};

class Magnet : public ::testing::Test {
  protected:
    Magnet() {
        rig.BeginRun();
        touches = rig.player->AddComponent<Touches>();
    }
    Coin* PlaceCoin(Vector3 at) {
        const Platform::Template* coin = Scenes::TrackAssets::Game().templates.Find("Coin");
        GameObject* piece = rig.world.Instantiate(*coin);
        piece->transform()->SetPosition(at);
        piece->SetActive(true);
        return piece->GetComponent<Coin>();
    }
    int collected() { return rig.saved().missionResource.CoinCollection; }

    Testing::CollisionRig rig;
    Touches* touches = nullptr;
};

TEST_F(Magnet, TheRunnerCarriesItsCatchVolumeSwitchedOff) {
    ASSERT_NE(rig.stats->magnet, nullptr);
    EXPECT_FALSE(rig.stats->magnet->activeSelf());
    EXPECT_NE(rig.stats->magnet->GetComponent<PlayerMagnetTrigger>(), nullptr);
    const auto* volume = rig.stats->magnet->GetComponent<Platform::Collider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
    EXPECT_EQ(volume->attachedRigidbody(), rig.player->GetComponent<Platform::Rigidbody>());
}

TEST_F(Magnet, WhileOnItBringsInTheCoinsOfEveryLane) {
    const float ahead = rig.position().z + 12.0f;
    for (const float lane : {-2.5f, 0.0f, 2.5f})
        PlaceCoin(Vector3(lane, 0.5f, ahead));
    rig.stats->magnet->SetActive(true);
    rig.StepFixed(60);
    EXPECT_EQ(collected(), 3);
}

TEST_F(Magnet, WhileOffTheSideLanesCoinsStay) {
    const float ahead = rig.position().z + 12.0f;
    Coin* left = PlaceCoin(Vector3(-2.5f, 0.5f, ahead));
    Coin* right = PlaceCoin(Vector3(2.5f, 0.5f, ahead));
    ASSERT_TRUE(rig.StepUntil([&] { return rig.position().z > ahead + 5.0f; }));
    EXPECT_EQ(collected(), 0);
    EXPECT_FALSE(left->magnetTrigger);
    EXPECT_EQ(right->transform()->position().x, 2.5f);
}

TEST_F(Magnet, ACoinCaughtFliesInEvenIfTheMagnetEndsBeforeItArrives) {
    Coin* coin = PlaceCoin(Vector3(2.5f, 0.5f, rig.position().z + 8.0f));
    rig.stats->magnet->SetActive(true);
    ASSERT_TRUE(rig.StepUntil([&] { return coin->magnetTrigger; }, 60));
    rig.stats->magnet->SetActive(false);
    rig.StepFixed(60);
    EXPECT_EQ(collected(), 1);
}

TEST_F(Magnet, ItsContactsReachNoneOfTheRunnersOwnRulesNorAPickUp) {
    Coin* coin = PlaceCoin(Vector3(2.5f, 0.5f, rig.position().z + 8.0f));
    // An obstacle in a side lane, inside the volume but clear of the runner.
    GameObject* block =
        rig.Piece("Garage_path_blocker_block", Vector3(-2.5f, 0.0f, rig.position().z + 4.0f));
    rig.stats->magnet->SetActive(true);
    rig.world.Step();
    rig.StepFixed(1);
    ASSERT_TRUE(coin->magnetTrigger);
    EXPECT_TRUE(coin->gameObject()->activeSelf()) << "caught, not collected";
    for (const std::string& name : touches->names) {
        EXPECT_NE(name, coin->name()) << "the runner heard the magnet's catch";
        EXPECT_NE(name, block->name()) << "the runner heard the magnet's obstacle";
    }
    rig.StepFixed(30);
    EXPECT_FALSE(rig.stats->hasStumbled);
}

}  // namespace
}  // namespace Vellicor
