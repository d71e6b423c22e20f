// The early swipe reader: the direction of a touch is kept only when the touch
// ends, and its start step logs its vector check.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "runner/PlayerInputManager.h"
#include "support/LogRecorder.h"

using Platform::Touch;
using Platform::TouchPhase;
using Platform::Vector2;

// The script is played frame by frame: two frames cover the start and the movement, the third ends
// the touch, and five more without a touch show that the result stays.
TEST(PlayerInputManager, KeepsTheUnitDirectionOfATouchWhenItEndsAndLogsItsVectorCheck) {
    // Set up before the world, so that it is already listening when the reader's start step logs.
    Testing::LogRecorder log;
    Platform::World world;
    Platform::ScriptedInputSource input;
    Platform::Input::Attach(world, &input);
    auto* reader =
        world.CreateGameObject("Player Input")->AddComponent<Vellicor::PlayerInputManager>();
    input.AddTouch(1, Touch{0, Vector2(100, 100), TouchPhase::Began});
    input.AddTouch(2, Touch{0, Vector2(250, 300), TouchPhase::Moved});
    input.AddTouch(3, Touch{0, Vector2(400, 500), TouchPhase::Ended});

    world.Step(2);
    EXPECT_EQ(reader->firstPressPos, Vector2(100, 100));
    EXPECT_EQ(reader->currentSwipe, Vector2::zero) << "nothing while the finger moves";
    world.Step();
    EXPECT_EQ(reader->secondPressPos, Vector2(400, 500));
    // From (100, 100) to (400, 500) is (300, 400), of length 500, hence (0.6, 0.8). The middle
    // sample lies on the same line, so the zero check above is what shows that the direction waits
    // for the end.
    EXPECT_NEAR(reader->currentSwipe.x, 0.6f, 1e-6f);
    EXPECT_NEAR(reader->currentSwipe.y, 0.8f, 1e-6f);
    world.Step(5);
    EXPECT_NEAR(reader->currentSwipe.y, 0.8f, 1e-6f) << "kept with no touch";

    // |(1,1,1) - (2,2,2)|, |-2 (1,1,1) + (1,1,1)| and its square.
    ASSERT_EQ(log.Count(Platform::LogLevel::Error), 3) << log.AllText();
    EXPECT_EQ(log.lines()[0].text, "1.73205");
    EXPECT_EQ(log.lines()[1].text, "1.73205");
    EXPECT_EQ(log.lines()[2].text, "3");
    // The source is a local declared after the world and so is destroyed before it; detaching
    // first keeps the world from holding a pointer to it.
    Platform::Input::Detach(world);
}
