/*
 * Builds the square track tile and the set of obstacle shapes from plain boxes. Each builder
 * creates child objects under the root it is given and stores them in the Tile or Obstacle
 * component there, through which other code can reach the parts. Sizes and positions are local to
 * that root, with the floor's top at y = 0.
 */
#include "scenes/TileTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "scenes/ModelParts.h"
#include "track/Obstacle.h"
#include "track/Tile.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveShape;
using Platform::Vector3;

constexpr float kSize = 20;
constexpr float kHalf = kSize / 2;
constexpr float kLane = 2.5f;

// The offset goes on the child and the box is drawn around the child's own origin, so the part's
// position is also its centre.
GameObject* Part(GameObject& root, const char* name, Vector3 center, Vector3 size, Color color) {
    GameObject* part = root.CreateChild(name);
    part->transform()->SetLocalPosition(center);
    ModelParts::Add(*part, PrimitiveShape::Box, Vector3::zero, size, color,
                    Platform::Material::Shared("Tile"));
    return part;
}

GameObject* Marker(GameObject& root, const char* name, Vector3 at) {
    GameObject* marker = root.CreateChild(name);
    marker->transform()->SetLocalPosition(at);
    return marker;
}

void BuildTile(GameObject& root) {
    auto* tile = root.AddComponent<Tile>();
    tile->tileSquareSize = kSize;
    const Color floor(0.82f, 0.84f, 0.88f), kerb(0.95f, 0.78f, 0.1f), wall(0.9f, 0.9f, 0.92f);
    GameObject* ground =
        Part(root, "Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(kSize, 1.0f, kSize), floor);
    ground->SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    // The only solid collider on the tile: borders and walls are drawn but get none here.
    ground->AddComponent<Platform::BoxCollider>()->SetSize(Vector3(kSize, 1.0f, kSize));
    const Vector3 along(0.3f, 0.3f, kSize), across(kSize, 0.3f, 0.3f);
    const Vector3 high(0.3f, 3.0f, kSize), wide(kSize, 3.0f, 0.3f);
    // Borders stand 0.6 inside the edge, at 9.4 from the middle, and walls on the edge at 10.
    // Left, right and front (+z) are covered; the -z side has neither.
    tile->leftBorder = Part(root, "Left Border", Vector3(-kHalf + 0.6f, 0.15f, 0.0f), along, kerb);
    tile->leftWall = Part(root, "Left Wall", Vector3(-kHalf, 1.5f, 0.0f), high, wall);
    tile->rightBorder = Part(root, "Right Border", Vector3(kHalf - 0.6f, 0.15f, 0.0f), along, kerb);
    tile->rightWall = Part(root, "Right Wall", Vector3(kHalf, 1.5f, 0.0f), high, wall);
    tile->frontBorder =
        Part(root, "Front Border", Vector3(0.0f, 0.15f, kHalf - 0.6f), across, kerb);
    tile->frontWall = Part(root, "Front Wall", Vector3(0.0f, 1.5f, kHalf), wide, wall);
    // The zone sits a level below the tile, as the turn controller finds its tile.
    GameObject* area = root.CreateChild("Turn Area");
    // The tile holds the parent, so switching it off takes the trigger below with it.
    tile->turnZone = area;
    GameObject* zone = Marker(*area, "Turn Zone", Vector3::zero);
    zone->SetTag("TurnZone");
    auto* trigger = zone->AddComponent<Platform::BoxCollider>();
    // Three lanes square, 7.5 by 7.5, and centred on the floor's surface, so it reaches from y =
    // -1 to 1.
    trigger->SetSize(Vector3(3 * kLane, 2.0f, 3 * kLane));
    trigger->isTrigger = true;
    // Heading left a character's left lane lies behind the middle (-z), heading right ahead.
    for (int i = 0; i < 3; ++i) {
        // Gives z = -2.5, 0 and 2.5 on the left exit, and the negated 2.5, 0 and -2.5 on the
        // right. Index 0 is thus the character's left lane in both lists, and the order must be
        // kept.
        const float z = kLane * static_cast<float>(i - 1);
        tile->leftSideDestination.push_back(
            Marker(root, "Left Destination", Vector3(-kHalf, 0.0f, z)));
        tile->rightSideDestination.push_back(
            Marker(root, "Right Destination", Vector3(kHalf, 0.0f, -z)));
    }
}

void BuildObstacleTable(GameObject& root) {
    root.SetTag("Obstacle");
    auto* obstacle = root.AddComponent<Obstacle>();
    obstacle->parentObject = &root;
    const Color warning(1.0f, 0.55f, 0.1f);
    // Unlike Part, the child stays at the root's origin and the offset goes into both mesh and
    // collider, which must share centre and size to coincide. Each shape starts switched off, so a
    // new table shows none until one is activated.
    const auto variant = [&](const char* name, Vector3 center, Vector3 size) {
        GameObject* child = root.CreateChild(name);
        ModelParts::Add(*child, PrimitiveShape::Box, center, size, warning,
                        ModelParts::ObstacleMaterial());
        auto* box = child->AddComponent<Platform::BoxCollider>();
        box->SetCenter(center);
        box->SetSize(size);
        child->SetTag("Obstacle");
        child->SetActive(false);
        return child;
    };
    // Heights above the floor follow from centre and size: Jump fills 0 to 0.9, Slide 1.0 to 3.6,
    // Jump Slide 1.0 to 1.6 and Lane 0 to 3.5. All are 2.2 wide, leaving 0.15 free on either side
    // of a 2.5 lane.
    obstacle->JumpObstacle = variant("Jump", Vector3(0.0f, 0.45f, 0.0f), Vector3(2.2f, 0.9f, 0.5f));
    obstacle->SlideObstacle =
        variant("Slide", Vector3(0.0f, 2.3f, 0.0f), Vector3(2.2f, 2.6f, 0.5f));
    obstacle->JumpSlideObstacle =
        variant("Jump Slide", Vector3(0.0f, 1.3f, 0.0f), Vector3(2.2f, 0.6f, 0.5f));
    obstacle->LaneObstacle = variant("Lane", Vector3(0.0f, 1.75f, 0.0f), Vector3(2.2f, 3.5f, 0.6f));
}

}  // namespace

Platform::Template TileTemplate() {
    return {"Tile", true, BuildTile};
}

Platform::Template ObstacleTableTemplate() {
    return {"Obstacle Table", true, BuildObstacleTable};
}

}  // namespace Vellicor::Scenes
