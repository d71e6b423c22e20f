#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "track/TileEnums.h"

namespace Platform {
class GameObject;
}

namespace Vellicor {

/*
 * A square tile of the tile-set prototype, on the root of its template. Its
 * type decides which of its edges stand: a straight tile is open ahead and
 * hides its turn zone; a turning tile is open to the side it turns to. The
 * side destinations are where the turn controller takes a character turning
 * here, indexed from the approach's outer lane (0) to its inner one (2).
 */
class Tile : public Platform::Component {
  public:
    float tileSquareSize = 20;
    TileType thisTileType = TileType::Unset;
    Platform::GameObject* leftBorder = nullptr;
    Platform::GameObject* leftWall = nullptr;
    Platform::GameObject* rightBorder = nullptr;
    Platform::GameObject* rightWall = nullptr;
    Platform::GameObject* frontBorder = nullptr;
    Platform::GameObject* frontWall = nullptr;
    Platform::GameObject* turnZone = nullptr;
    std::vector<Platform::GameObject*> leftSideDestination;
    std::vector<Platform::GameObject*> rightSideDestination;
    bool isInitialized = false;  // not used
    float entryPointGizmoRadius = 1;
    Platform::Color entryPointGizmoColor{0.0f, 0.0f, 1.0f};

    // Every part on, then those of the type hidden.
    void InitializeTile();
    void Initialize(TileType tileType) {
        thisTileType = tileType;
        InitializeTile();
    }
    // Switches all seven parts on.
    void ResetTile();
    // The authoring check of the tile's heading, which only a square one passes.
    void OnDrawGizmos() const;
};

}  // namespace Vellicor
