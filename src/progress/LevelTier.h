#pragma once

namespace Vellicor {

// The difficulty tier of a level number, which picks the environment weights.
class LevelTier {
  public:
    // 1 below level 8, 2 for 8 to 14, 3 for 15 to 20, 4 from 21 on.
    static int GetLevelTier(int currentLevel);
};

}  // namespace Vellicor
