#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Button;
class GameObject;
class World;
}  // namespace Platform

namespace DevTools {

// A button shown on a screen, by its object's name.
struct ButtonReading {
    std::string name;
    bool pressable = false;  // interactable, and a press at its centre reaches it
};

// A screen shown: a panel, popup or header of a canvas.
struct ScreenReading {
    std::string name;
    std::vector<ButtonReading> buttons;  // in drawing order
};

/*
 * The interface as a player sees it, read from the UI tree alone, with no
 * knowledge of the game's panels: an object shown directly under a
 * switched-on root canvas is a screen when it holds objects of its own (a
 * panel, a popup, a header) or is a button; a canvas that shows only parts of
 * its own (a backdrop, a title, a bar) is one screen, named after it.
 * Canvases come in drawing order, screens in sibling order, and every button
 * shown inside a screen belongs to it. A button is
 * pressable as a press of the input script finds it: interactable, and the
 * topmost control at its centre, so no panel lies over it. Reading lays the
 * interface out first.
 */
class ScreenReadout {
  public:
    explicit ScreenReadout(Platform::World& world) : world_(world) {}

    // The screens shown now.
    std::vector<ScreenReading> Read();
    // Whether a screen of that name is shown.
    bool Shows(std::string_view screen);
    // The button of that name a player could press now, or null.
    Platform::Button* Pressable(const std::string& button);
    // Clicks the pressable button of that name; false when there is none.
    bool Press(const std::string& button);
    // Clicks the first switched-on, interactable button of that name whether
    // or not a panel lies over it, for a tool that does not wait for the
    // interface to settle; false when there is none.
    bool Click(std::string_view button);
    // "Screen [Button, Other*], ..." (* not pressable), or "none".
    static std::string Describe(const std::vector<ScreenReading>& screens);

  private:
    void AddButtons(const Platform::GameObject& screen, ScreenReading& reading);

    Platform::World& world_;
};

}  // namespace DevTools
