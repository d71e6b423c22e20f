/*
 * Turns the live UI tree into a list of screens with their buttons, and presses buttons by name.
 * Read picks the shown root canvases, sorts them and walks their direct children, with AddButtons
 * filling in each screen; Shows searches a fresh Read. Press goes through Pressable and so
 * respects what covers a button, while Click goes straight to the button objects. Nothing is kept
 * between calls except the reference to the world, which must outlive the reader.
 */
#include "devtools/ScreenReadout.h"

#include <algorithm>

#include "platform/app/InputScriptSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace DevTools {

std::vector<ScreenReading> ScreenReadout::Read() {
    Platform::UIModule& ui = Platform::UIModule::For(world_);
    // The layout comes before the tests below, so that what is shown and pressable is judged on
    // current positions.
    ui.Layout();
    std::vector<Platform::Canvas*> canvases;
    for (Platform::Canvas* canvas : world_.FindObjectsOfType<Platform::Canvas>()) {
        if (canvas->isRootCanvas() && canvas->isActiveAndEnabled() &&
            ui.IsShown(*canvas->rectTransform()))
            canvases.push_back(canvas);
    }
    // The stable sort keeps canvases of equal order as they were found: orders 5, 0, 5 become 0,
    // then the two fives in their first sequence.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Platform::Canvas* a, const Platform::Canvas* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    std::vector<ScreenReading> screens;
    for (const Platform::Canvas* canvas : canvases) {
        bool partsShown = false;
        // Remembers how many screens came before this canvas. If the count is still the same after
        // the children, the canvas added none and may be listed under its own name.
        const std::size_t first = screens.size();
        for (const Platform::Transform* child : canvas->transform()->children()) {
            const Platform::GameObject& object = *child->gameObject();
            const auto* rect = object.GetComponent<Platform::RectTransform>();
            if (rect == nullptr || !ui.IsShown(*rect))
                continue;
            // A childless object that is not a button is a part, not a screen.
            if (child->childCount() == 0 && object.GetComponent<Platform::Button>() == nullptr) {
                partsShown = true;  // a backdrop, a title, a bar of the canvas's own
                continue;
            }
            screens.push_back({object.name(), {}});
            AddButtons(object, screens.back());
        }
        if (partsShown && screens.size() == first)
            screens.push_back({canvas->gameObject()->name(), {}});
    }
    return screens;
}

void ScreenReadout::AddButtons(const Platform::GameObject& screen, ScreenReading& reading) {
    const Platform::UIModule& ui = Platform::UIModule::For(world_);
    for (const Platform::Button* button : screen.GetComponentsInChildren<Platform::Button>()) {
        // Covered or disabled buttons that are shown are still listed, with pressable false.
        if (button->rectTransform() != nullptr && ui.IsShown(*button->rectTransform()))
            reading.buttons.push_back({button->gameObject()->name(),
                                       Platform::InputScriptSource::CanPress(world_, *button)});
    }
}

bool ScreenReadout::Shows(std::string_view screen) {
    const std::vector<ScreenReading> screens = Read();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const ScreenReading& s) { return s.name == screen; });
}

Platform::Button* ScreenReadout::Pressable(const std::string& button) {
    return Platform::InputScriptSource::PressableButton(world_, button);
}

bool ScreenReadout::Press(const std::string& button) {
    Platform::Button* found = Pressable(button);
    // False also when the button was found but its click reported false.
    return found != nullptr && found->Click();
}

bool ScreenReadout::Click(std::string_view button) {
    for (Platform::Button* found : world_.FindObjectsOfType<Platform::Button>()) {
        if (found->gameObject()->name() == button && found->IsInteractable()) {
            // Stops at the first match, so a second button of the same name is not clicked. The
            // click's own result is not passed on.
            found->Click();
            return true;
        }
    }
    return false;
}

// A Home screen with Play pressable and Shop not, followed by a Header without buttons, gives
// "Home [Play, Shop*], Header".
std::string ScreenReadout::Describe(const std::vector<ScreenReading>& screens) {
    std::string text;
    for (const ScreenReading& screen : screens) {
        text += (text.empty() ? "" : ", ") + screen.name;
        if (screen.buttons.empty())
            continue;
        text += " [";
        for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
            text += (i == 0 ? "" : ", ") + screen.buttons[i].name;
            if (!screen.buttons[i].pressable)
                text += "*";
        }
        text += "]";
    }
    return text.empty() ? "none" : text;
}

}  // namespace DevTools
