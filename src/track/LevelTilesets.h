#pragma once

#include <map>

// Kept with the other track assets; nothing refers to it.
class LevelTilesets {
  public:
    std::map<int, int> tileSets;
};
