/*
 * Fills a world with one object per diagnostic component. The components work on their own once
 * added; nothing here calls them or keeps a pointer to them. BoxAt prepares the two objects whose
 * component needs a collider, and the others get a bare object.
 */
#include "devtools/diagnostics/DiagnosticsScene.h"

#include "devtools/diagnostics/AnalyticsTester.h"
#include "devtools/diagnostics/BoundsChecker.h"
#include "devtools/diagnostics/ColliderBounds.h"
#include "devtools/diagnostics/HapticTester.h"
#include "devtools/diagnostics/MinifyNumber_Test.h"
#include "devtools/diagnostics/SerializerTester.h"
#include "devtools/diagnostics/TextureFormatChecker.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"

namespace DevTools {

namespace {

// A box that is turned, so that its world box differs from its own size.
Platform::GameObject& BoxAt(Platform::World& world, const char* name, Platform::Vector3 position) {
    Platform::GameObject* object = world.CreateGameObject(name);
    // At unit scale the 2 by 1 by 1 box, turned 45 degrees about y, spans (2 + 1) * 0.707, about
    // 2.12, along both world x and z, while its height stays 1.
    object->transform()->SetPositionAndRotation(position, Platform::Quaternion::Euler(0, 45, 0));
    // The collider goes on before the caller adds its checker, which looks for a collider as it
    // wakes or starts.
    auto* box = object->AddComponent<Platform::BoxCollider>();
    box->SetCenter(Platform::Vector3(0.0f, 0.5f, 0.0f));
    box->SetSize(Platform::Vector3(2.0f, 1.0f, 1.0f));
    return *object;
}

}  // namespace

void BuildDiagnosticsScene(Platform::World& world) {
    world.CreateGameObject("Texture Format Checker")->AddComponent<TextureFormatChecker>();
    BoxAt(world, "Bounds Checker", {1.0f, 0.0f, 2.0f}).AddComponent<BoundsChecker>();
    BoxAt(world, "Collider Bounds", {-3.0f, 1.0f, 5.0f}).AddComponent<ColliderBounds>();
    world.CreateGameObject("Serializer Tester")->AddComponent<SerializerTester>();
    world.CreateGameObject("Minify Number Test")->AddComponent<Vellicor::MinifyNumber_Test>();
    world.CreateGameObject("Haptic Tester")->AddComponent<HapticTester>();
    world.CreateGameObject("Analytics Tester")->AddComponent<AnalyticsTester>();
}

}  // namespace DevTools
