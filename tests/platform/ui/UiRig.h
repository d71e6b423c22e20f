#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/app/Screen.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIModule.h"

namespace Testing {

// Scripted input with a mouse position, which the wheel follows.
class MouseInput : public Platform::ScriptedInputSource {
  public:
    Platform::Vector2 mouse;
    void Sample(std::int64_t frame, Platform::InputSnapshot& snapshot) override {
        ScriptedInputSource::Sample(frame, snapshot);
        snapshot.mousePosition = mouse;
    }
};

// A headless world with a window of a set size, scripted input, an event
// system and one root canvas at one pixel per unit, so that canvas units read
// as window pixels (origin at the bottom left).
class UiRig {
  public:
    explicit UiRig(int width = 1000, int height = 800)
        : oldWidth_(Platform::Screen::width()), oldHeight_(Platform::Screen::height()) {
        Platform::Screen::SetResolution(width, height);
        Platform::Input::Attach(world, &input);
        events = world.CreateGameObject("EventSystem")->AddComponent<Platform::EventSystem>();
        canvas = AddCanvas("Canvas", 0);
    }
    ~UiRig() {
        Platform::Input::Detach(world);
        Platform::Screen::SetResolution(oldWidth_, oldHeight_);
    }

    Platform::Canvas* AddCanvas(std::string name, int sortingOrder) {
        Platform::GameObject* go = world.CreateGameObject(std::move(name));
        go->AddComponent<Platform::RectTransform>();
        auto* c = go->AddComponent<Platform::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    Platform::GameObject& root() { return *canvas->gameObject(); }
    Platform::UIModule& ui() { return Platform::UIModule::For(world); }

    // A rectangle given by its lower left corner and size in window pixels,
    // inside a parent that fills the window.
    static Platform::UIPlace Box(float x, float y, float w, float h) {
        return Platform::UIPlace::At(Platform::Vector2::zero, {x, y}, {w, h});
    }
    Platform::Button* AddButton(Platform::GameObject& parent, std::string name, float x, float y,
                                float w, float h) {
        return Platform::UIFactory::CreateButton(parent, std::move(name), Box(x, y, w, h), "", 20,
                                                 Platform::Color::gray);
    }
    // Counts the button's clicks.
    static void Count(Platform::Button* b, int& clicks) {
        b->onClick.Add([&clicks] { ++clicks; });
    }

    // Each in the next frame, which is then stepped.
    void Click(Platform::Vector2 at) {
        input.Click(world.frameCount() + 1, at);
        world.Step();
    }
    void Pointer(Platform::PointerPhase phase, Platform::Vector2 at) {
        input.AddPointer(world.frameCount() + 1, {0, at, phase});
        world.Step();
    }
    void Key(Platform::KeyCode key) {
        input.Tap(world.frameCount() + 1, key);
        world.Step();
    }
    void Wheel(Platform::Vector2 at, float notches) {
        input.mouse = at;
        input.Scroll(world.frameCount() + 1, notches);
        world.Step();
    }
    void Select(Platform::Component* c) { events->SetSelectedGameObject(c->gameObject()); }
    Platform::GameObject* selected() const { return events->currentSelectedGameObject(); }

    Platform::World world;
    MouseInput input;
    Platform::EventSystem* events = nullptr;
    Platform::Canvas* canvas = nullptr;

  private:
    int oldWidth_, oldHeight_;
};

// The centre of a rectangle in window pixels.
inline Platform::Vector2 CentreOf(const Platform::Component* c) {
    return c->GetComponent<Platform::RectTransform>()->worldRect().center();
}

// Window rectangles agree within a thousandth of a pixel.
inline ::testing::AssertionResult SameRect(const Platform::Rect& actual,
                                           const Platform::Rect& expected) {
    const float d = std::fabs(actual.x - expected.x) + std::fabs(actual.y - expected.y) +
                    std::fabs(actual.width - expected.width) +
                    std::fabs(actual.height - expected.height);
    if (d < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " instead of " << expected;
}

}  // namespace Testing
