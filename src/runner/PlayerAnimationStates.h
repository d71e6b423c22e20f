#pragma once

namespace Vellicor {

// The value of the runner animator's integer "state": which motion plays.
enum class PlayerAnimationStates : int {
    Unset = -1,
    Drama = 0,
    DramaThrow = 1,
    StartingReaction = 2,
    Run = 10,
    SlideDown = 20,
    Sliding = 21,
    SlideUp = 22,
    Slide_Roll = 30,
    JumpElevation = 50,
    JumpStay = 51,
    JumpFalling = 52,
    LaneSwitchLeft = 60,
    LaneSwitchRight = 61,
    FrontStumble = 70,
    SideStumbleLeft = 71,
    SideStumbleRight = 72,
    Flying = 80,
    Flying_LaneSwitchLeft = 81,
    Flying_LaneSwitchRight = 82,
    FlyToLand = 83,
    Throwing = 90,
    Death = 100,
    DeathByBoss = 101,
    LevelCompleteCelebration = 200,
};

}  // namespace Vellicor
