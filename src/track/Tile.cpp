/*
 * Shows or hides a tile's edge parts to match its type, and checks its heading when gizmos are
 * drawn. InitializeTile starts from the state ResetTile leaves and then hides only what the type
 * opens, and both go through Show.
 */
#include "track/Tile.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Vellicor {

namespace {

// A part left null is skipped, so a template need not have all seven.
void Show(Platform::GameObject* part, bool shown) {
    if (part != nullptr)
        part->SetActive(shown);
}

}  // namespace

void Tile::ResetTile() {
    for (Platform::GameObject* part :
         {leftBorder, leftWall, rightBorder, rightWall, frontBorder, frontWall, turnZone})
        Show(part, true);
}

void Tile::InitializeTile() {
    // Undoes the hiding of an earlier type: without it, a tile changed from left to right would
    // stand open on both sides.
    ResetTile();
    switch (thisTileType) {
        // The front parts stay up, so the only ways out are the two sides.
        case TileType::TurnDirection_Bi:
            for (Platform::GameObject* part : {leftBorder, leftWall, rightBorder, rightWall})
                Show(part, false);
            break;
        case TileType::TurnDirection_Right:
            Show(rightBorder, false);
            Show(rightWall, false);
            break;
        case TileType::TurnDirection_Left:
            Show(leftBorder, false);
            Show(leftWall, false);
            break;
        case TileType::Straight:
            Show(frontBorder, false);
            Show(frontWall, false);
            Show(turnZone, false);
            break;
        case TileType::Unset:
            Platform::Log::Error("Tile Type Unset. Everything Enabled");
            break;
        default:
            Platform::Log::Error("Tile Type Unknown. Everything Enabled");
            break;
    }
}

void Tile::OnDrawGizmos() const {
    const float yaw = transform()->eulerAngles().y;
    // The match is exact, with no tolerance: a yaw of 90 passes, while 90.5 logs the error on
    // every call.
    for (const float square : {0.0f, 90.0f, 180.0f, 270.0f}) {
        if (yaw == square)
            return;
    }
    Platform::Log::Error("Platform Orientation Unknown");
}

}  // namespace Vellicor
