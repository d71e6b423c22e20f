/*
 * Feeds a parsed script into input snapshots, one frame at a time. The constructor sorts the
 * actions into two groups: swipes and keys go to a ScriptedInputSource by frame, while presses
 * wait in a queue, because their frame is only the earliest one allowed. Sample plays the timed
 * group, then tries the press at the head of the queue. PressableButton and CanPress decide
 * whether that press would land, from the interface's layout and a raycast.
 */
#include "platform/app/InputScriptSource.h"

#include <utility>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace Platform {

namespace {

// A quarter of the window's width in four frames: well past the swipe reader's
// threshold and well within its time.
constexpr float kSwipeWidths = 0.25f;
constexpr int kSwipeFrames = 4;

Vector2 SwipeStep(InputScript::Direction direction) {
    switch (direction) {
        case InputScript::Direction::Left:
            return {-1.0f, 0.0f};
        case InputScript::Direction::Right:
            return {1.0f, 0.0f};
        case InputScript::Direction::Up:
            return {0.0f, 1.0f};
        case InputScript::Direction::Down:
            return {0.0f, -1.0f};
    }
    return {};
}

// The control a press at `hit` goes to: the nearest one up its parents, as
// the event system finds it.
Selectable* ControlOver(const Graphic* hit) {
    for (Transform* t = hit != nullptr ? hit->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (auto* control = t->gameObject()->GetComponent<Selectable>())
            return control;
    }
    return nullptr;
}

}  // namespace

InputScriptSource::InputScriptSource(World& world, InputScript script)
    : world_(world), script_(std::move(script)) {
    // The window's size is read once, here. At 1280x720 a left swipe runs from (640, 360) to (320,
    // 360).
    const Vector2 middle(static_cast<float>(Screen::width()) / 2.0f,
                         static_cast<float>(Screen::height()) / 2.0f);
    const float length = kSwipeWidths * static_cast<float>(Screen::width());
    for (const InputScript::Action& action : script_.actions) {
        switch (action.kind) {
            case InputScript::Kind::Press:
                // Points into script_.actions, which must therefore stay unchanged while the queue
                // is in use.
                presses_.push_back(&action);
                break;
            case InputScript::Kind::Swipe:
                timed_.Swipe(action.frame, middle, middle + SwipeStep(action.direction) * length,
                             kSwipeFrames);
                break;
            case InputScript::Kind::Key:
                timed_.Tap(action.frame, action.key);
                break;
            case InputScript::Kind::Hold:
                timed_.Tap(action.frame, action.key, action.frames);
                break;
        }
    }
}

void InputScriptSource::Sample(std::int64_t frame, InputSnapshot& snapshot) {
    timed_.Sample(frame, snapshot);
    // A press whose button is not ready stays at the head and holds back the later ones, even when
    // their frames have come.
    if (nextPress_ >= presses_.size() || presses_[nextPress_]->frame > frame)
        return;
    if (Button* button = PressableButton(world_, presses_[nextPress_]->button)) {
        // Down and up go into the same snapshot, so the press is complete within one frame.
        const Vector2 at = button->rectTransform()->worldRect().center();
        snapshot.pointerEvents.push_back({0, at, PointerPhase::Down});
        snapshot.pointerEvents.push_back({0, at, PointerPhase::Up});
        ++nextPress_;
    }
}

Button* InputScriptSource::PressableButton(World& world, const std::string& name) {
    bool laidOut = false;
    for (Button* button : world.FindObjectsOfType<Button>()) {
        if (button->name() != name || !button->IsInteractable())
            continue;
        // The layout is brought up to date at most once a call, and not at all when no
        // interactable button has the name.
        if (!laidOut) {
            UIModule::For(world).Layout();
            laidOut = true;
        }
        if (CanPress(world, *button))
            return button;
    }
    return nullptr;
}

bool InputScriptSource::CanPress(World& world, const Button& button) {
    const UIModule& ui = UIModule::For(world);
    const RectTransform* rect = button.rectTransform();
    // The ray may hit a child of the button, such as its label, so the control found above the hit
    // is compared, not the hit itself.
    return button.IsInteractable() && rect != nullptr && ui.IsShown(*rect) &&
           ControlOver(ui.Raycast(rect->worldRect().center())) == &button;
}

// The pointers lead into this source's own script, so they must not be used after it is gone.
std::vector<const InputScript::Action*> InputScriptSource::PendingPresses() const {
    return {presses_.begin() + static_cast<std::ptrdiff_t>(nextPress_), presses_.end()};
}

}  // namespace Platform
