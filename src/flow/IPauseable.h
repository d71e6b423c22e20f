#pragma once

namespace Vellicor {

// What a pausable part of the game was to offer; only GamePauseManager takes
// it up, and with empty steps.
class IPauseable {
  public:
    virtual ~IPauseable() = default;
    virtual void Register() = 0;
    virtual void GamePause() = 0;
    virtual void GameResume() = 0;
};

}  // namespace Vellicor
