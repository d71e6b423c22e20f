#pragma once

namespace Platform {
class Transform;
}

namespace Vellicor {

// One laid tile: its object, its place in its tile set (from 0) and the set's number.
struct TileData {
    TileData(Platform::Transform* thisTileTransform, int tileNum, int tileSetNum)
        : tileTransform(thisTileTransform), tileNo(tileNum), tileSetNo(tileSetNum) {}
    Platform::Transform* tileTransform = nullptr;
    int tileNo = 0;
    int tileSetNo = 0;

    // A copy of this record; the argument is not read.
    TileData GetTileData(Platform::Transform* /*parentTile*/) const { return *this; }
};

}  // namespace Vellicor
