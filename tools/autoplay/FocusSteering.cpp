/*
 * Reads which control has the focus and searches the controls' own navigation for the next arrow
 * to press. Nothing is kept between calls: the bot presses the one arrow returned, then asks again
 * from wherever the focus landed, so an unexpected move is made good by the next search.
 */
#include "autoplay/FocusSteering.h"

#include <array>
#include <deque>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIModule.h"

namespace Autoplay {

using Platform::KeyCode;
using Platform::MoveDirection;
using Platform::Selectable;

Platform::GameObject* FocusSteering::Focused() {
    const Platform::EventSystem* events = Platform::EventSystem::current;
    return events != nullptr ? events->currentSelectedGameObject() : nullptr;
}

std::optional<KeyCode> FocusSteering::FirstArrow(Platform::World& world, const Selectable& from,
                                                 const Selectable& to) {
    constexpr std::array<std::pair<MoveDirection, KeyCode>, 4> kArrows{{
        {MoveDirection::Up, KeyCode::UpArrow},
        {MoveDirection::Down, KeyCode::DownArrow},
        {MoveDirection::Left, KeyCode::LeftArrow},
        {MoveDirection::Right, KeyCode::RightArrow},
    }};
    Platform::UIModule::For(world).Layout();
    // Breadth first: each control reached remembers the arrow that left the start.
    std::unordered_map<const Selectable*, KeyCode> first;
    std::deque<std::pair<const Selectable*, int>> open;
    // The start counts as reached, so a search from a control to itself finds none; SteerTo
    // compares focus and button first.
    first.emplace(&from, KeyCode::None);
    open.emplace_back(&from, 0);
    while (!open.empty()) {
        const auto [at, steps] = open.front();
        open.pop_front();
        // A control 24 arrows out can still be the target, but nothing is searched beyond it.
        if (steps >= kMostArrows)
            continue;
        for (const auto& [direction, key] : kArrows) {
            const Selectable* next = at->FindSelectable(direction);
            if (next == nullptr || !next->isActiveAndEnabled() || first.contains(next))
                continue;
            // With the target Down then Right of the start, the control below stores Down, and the
            // target found from it returns Down.
            const KeyCode arrow = at == &from ? key : first.at(at);
            if (next == &to)
                return arrow;
            first.emplace(next, arrow);
            open.emplace_back(next, steps + 1);
        }
    }
    return std::nullopt;
}

}  // namespace Autoplay
