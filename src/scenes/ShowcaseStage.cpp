/*
 * Sets up a small world of its own in which the catalogue's characters stand in a row and are
 * filmed into a texture. BuildShowcase loads the catalogue, lays a floor and backdrop as wide as
 * the row, fills one slot per character and then adds a camera that draws the stage's layer alone.
 * The manager component on the root receives the slots, the camera and the texture as they are
 * made. ShowcaseTurn afterwards sways each turntable frame by frame.
 */
#include "scenes/ShowcaseStage.h"

#include <cmath>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "progress/CharacterIdentifier.h"
#include "scenes/CharacterTemplates.h"
#include "ui/shell/ShowcaseManager.h"

namespace Vellicor::Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector3;

constexpr int kShowcaseLayer = 9;
// Far above anything of the run, so that nothing there meets the stage's floor.
constexpr Vector3 kStagePosition{0.0f, 500.0f, 0.0f};
constexpr float kSpacing = 3.0f;
constexpr float kPedestal = 0.06f;
// Square, so that the panel and the home button each show it whole.
constexpr int kTextureSize = 512;

// Recursive, and it reaches only children that exist at the time of the call; anything attached
// later keeps its own layer.
void SetLayerBelow(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.transform()->childCount(); ++i)
        SetLayerBelow(*object.transform()->GetChild(i)->gameObject(), layer);
}

Platform::MeshRenderer* Block(GameObject& parent, const char* name, Platform::PrimitiveShape shape,
                              Vector3 at, Vector3 size, Color color) {
    GameObject* o = parent.CreateChild(name);
    o->transform()->SetLocalPosition(at);
    auto* r = o->AddComponent<Platform::MeshRenderer>();
    r->shape = shape;
    r->size = size;
    r->color = color;
    r->SetSharedMaterial(Platform::Material::Shared("Showcase"));
    return r;
}

}  // namespace

int ShowcaseLayer() {
    // The static's initialiser runs once, so the layer is named on the first call and later calls
    // just return the number.
    static const int layer = [] {
        Platform::LayerMask::SetLayerName(kShowcaseLayer, "Showcase");
        return kShowcaseLayer;
    }();
    return layer;
}

// The angle comes from the clock rather than from added steps, so it cannot drift and turntables
// with equal settings move together. With the defaults, t = 1.75 s is a quarter period: the sine
// is 1 and the yaw 180 + 28 = 208 degrees; at 5.25 s it is 152. A period of 0 would divide by
// zero.
void ShowcaseTurn::Update() {
    const float t = static_cast<float>(Platform::Time::timeAsDouble());
    const float swing = degrees * std::sin(t * 6.2831853f / period);
    transform()->SetLocalRotation(Platform::Quaternion::Euler(0.0f, facing + swing, 0.0f));
}

GameObject* BuildShowcase(Platform::World& world) {
    GameObject* root = world.CreateGameObject("Showcase Manager");
    root->SetActive(false);
    root->transform()->SetPosition(kStagePosition);
    auto* showcase = root->AddComponent<ShowcaseManager>();
    showcase->characterIdentifier =
        Platform::Resources::Load<CharacterIdentifier>(CharacterIdentifier::kPath);
    showcase->characterTemplates = &CharacterTemplates::All();
    // Without a catalogue the count is 0: the floor, backdrop and camera are still built, with no
    // slots.
    const int count = showcase->characterIdentifier != nullptr
                          ? static_cast<int>(showcase->characterIdentifier->characters.size())
                          : 0;

    // A warm floor the blobs fall on, a backdrop behind the row.
    GameObject* stage = root->CreateChild("Showcase Stage");
    // The distance from the first slot to the last. Four characters give 9, so the floor is
    // centred at x = 4.5 and 21 wide, from -6 to 15: 6 units to spare at either end. The test for
    // 0 keeps an empty row from becoming -3.
    const float row = kSpacing * static_cast<float>(count > 0 ? count - 1 : 0);
    auto* floor = Block(*stage, "Floor", Platform::PrimitiveShape::Box, {row / 2, -0.5f, 0.0f},
                        {row + 12, 1, 8}, {0.86f, 0.8f, 0.74f, 1});
    // Same size as the drawn box, whose top lies at the stage's y = 0.
    floor->gameObject()->AddComponent<Platform::BoxCollider>()->SetSize({row + 12, 1, 8});
    Block(*stage, "Backdrop", Platform::PrimitiveShape::Box, {row / 2, 3.0f, 2.4f},
          {row + 12, 7, 0.2f}, {0.42f, 0.56f, 0.78f, 1});

    for (int i = 0; i < count; ++i) {
        const Character& c = showcase->characterIdentifier->characters[static_cast<std::size_t>(i)];
        GameObject* slot = stage->CreateChild("Showcase Slot " + std::to_string(i + 1));
        slot->transform()->SetLocalPosition({kSpacing * static_cast<float>(i), 0, 0});
        Block(*slot, "Pedestal", Platform::PrimitiveShape::Cylinder, {0, kPedestal / 2, 0},
              {1.3f, kPedestal, 1.3f}, {0.97f, 0.95f, 0.9f, 1});
        // The model faces the camera, which stands where the run camera would:
        // on its -z side.
        GameObject* turn = slot->CreateChild("Turntable");
        // The sway sits on this child, so the slot and its pedestal stay still while the model
        // turns.
        turn->AddComponent<ShowcaseTurn>();
        if (const Platform::Template* recipe = CharacterTemplates::All().Find(c.characterInfo)) {
            GameObject* model = world.Instantiate(*recipe, turn->transform());
            // Soles on the pedestal, as the runner holds its model 0.1 above its feet.
            model->transform()->SetLocalPosition({0, 0.1f + kPedestal, 0});
        }
        // Added even when no template was found, so an index into this list stays the index into
        // the catalogue.
        showcase->showcasableCharacters.push_back(slot);
    }
    // Has to follow the loop, once all models hang below the stage: the camera's mask would leave
    // out any part still on another layer.
    SetLayerBelow(*stage, ShowcaseLayer());

    GameObject* eye = root->CreateChild("Showcase Camera");
    // Stands before the first slot, at x = 0; the backdrop, 5.9 units away, is well inside the far
    // plane.
    eye->transform()->SetLocalPosition({0.0f, 1.12f, -3.5f});
    eye->transform()->SetLocalRotation(Platform::Quaternion::Euler(3.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->fieldOfView = 38.0f;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 30.0f;
    camera->cullingMask = 1 << ShowcaseLayer();
    camera->targetTexture =
        Platform::RenderTexture::Create("Character Showcase", kTextureSize, kTextureSize);
    showcase->showcaseCamera = camera;
    showcase->renderTexture = camera->targetTexture;
    return root;
}

}  // namespace Vellicor::Scenes
