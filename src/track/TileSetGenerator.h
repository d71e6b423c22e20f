#pragma once

namespace Vellicor {

// A placeholder of the tile-set prototype; it generates nothing.
class TileSetGenerator {
  public:
    void GenerateTileSet() {}
};

}  // namespace Vellicor
