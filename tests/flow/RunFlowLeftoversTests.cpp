// The version label, and the pause manager that the start-up looks up and
// leaves switched off.
#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "flow/GameBuildVersion.h"
#include "flow/GamePauseManager.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/GameInterface.h"
#include "scenes/VersionLabel.h"
#include "support/LogRecorder.h"

TEST(VersionLabel, ReadsVersionAndTheProjectsVersionFromItsStart) {
    Platform::World world;
    Platform::Canvas* canvas = Platform::UIFactory::CreateCanvas(
        world, "Menu", 0, Vellicor::Scenes::kReferenceResolution, 0.5f);
    Platform::Text* label = Vellicor::Scenes::BuildVersionLabel(
        *canvas->gameObject(), Platform::UIPlace::At({1, 0}, {-20, 20}, {400, 50}));
    // The text is written in the component's start, so the world has to step once before the label
    // can be read.
    world.Step();
    EXPECT_EQ(label->text, std::string("Version ") + VELLICOR_VERSION);

    // On an object without a text it says so and changes nothing.
    Testing::LogRecorder log;
    world.CreateGameObject("Bare")->AddComponent<GameBuildVersion>();
    // The recorder was created after the first label had started, so the single error expected
    // below leaves out whatever that earlier step logged.
    world.Step();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1) << log.AllText();
}

TEST(PauseManager, TheStartUpLooksItUpAndLeavesItSwitchedOff) {
    Testing::FlowScene f;
    f.FinishStartUp();
    ASSERT_TRUE(f.activator->isDone);
    // A null here has to end the test, because the next check dereferences the pointer.
    ASSERT_NE(f.activator->gamePauseManager, nullptr);
    EXPECT_FALSE(f.activator->gamePauseManager->activeSelf());
    // Passing true makes the search include switched-off objects, while the plain search below
    // skips them; the pair together shows the manager exists in the scene but is inactive, not
    // absent.
    EXPECT_NE(f.world.FindObjectOfType<Vellicor::GamePauseManager>(true), nullptr);
    EXPECT_EQ(f.world.FindObjectOfType<Vellicor::GamePauseManager>(), nullptr);
}
