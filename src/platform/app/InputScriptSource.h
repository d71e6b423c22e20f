#pragma once

#include <cstdint>
#include <vector>

#include "platform/app/InputScript.h"
#include "platform/input/ScriptedInputSource.h"

namespace Platform {

class Button;
class World;

/*
 * Plays an input script into a world, as a player's hands would: keys and
 * swipes in their frames; a press as a pointer going down and up at the
 * centre of the named button, in the first frame at or after its own in which
 * the button is shown, can be pressed and a pointer there reaches it (so no
 * panel lies over it). The interface's event system then clicks it, as any
 * other press. Presses wait for each other in the script's order.
 */
class InputScriptSource : public InputSource {
  public:
    InputScriptSource(World& world, InputScript script);

    void Sample(std::int64_t frame, InputSnapshot& snapshot) override;

    // Presses that have not found their button (yet), in the script's order.
    std::vector<const InputScript::Action*> PendingPresses() const;
    int pressesDone() const { return static_cast<int>(nextPress_); }

    // The button of that name that a press at its centre would click now (shown,
    // interactable, no panel over it), or null. Lays the interface out first.
    static Button* PressableButton(World& world, const std::string& name);
    // Whether a press at the button's centre would click it, by the interface's
    // last layout (shown, interactable, no panel over it).
    static bool CanPress(World& world, const Button& button);

  private:
    World& world_;
    InputScript script_;
    ScriptedInputSource timed_;
    std::vector<const InputScript::Action*> presses_;
    std::size_t nextPress_ = 0;
};

}  // namespace Platform
