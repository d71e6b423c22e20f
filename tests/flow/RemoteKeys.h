#pragma once

// The keys alone driving the game over the real scene, as a TV's remote or a
// desktop keyboard would: the way to a control is found in this frame's
// layout and taken a key at a time; on a TV every frame stepped checks that
// the focus frame stands on the selected control.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flow/FlowScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIModule.h"
#include "ui/shell/SelectedUIControlller.h"

namespace Testing {

using Platform::Button;
using Platform::GameObject;
using Platform::KeyCode;
using Platform::MoveDirection;
using Platform::Selectable;
using Vellicor::SelectedUIControlller;

inline GameObject* Selected() {
    return Platform::EventSystem::current != nullptr
               ? Platform::EventSystem::current->currentSelectedGameObject()
               : nullptr;
}

inline std::string NameOf(const GameObject* go) {
    return go != nullptr ? go->name() : "none";
}

// The frame is drawn around the selected control: a child of it, switched on.
inline ::testing::AssertionResult FrameOnSelection() {
    const SelectedUIControlller* focus = SelectedUIControlller::instance;
    GameObject* selected = Selected();
    if (focus == nullptr || selected == nullptr)
        return ::testing::AssertionFailure() << "no selection";
    const GameObject* frame = focus->selectionUIInstance;
    if (frame == nullptr || !frame->activeInHierarchy())
        return ::testing::AssertionFailure() << "no frame shown on " << selected->name();
    // On a scrollbar the frame rides its handle.
    const Platform::Transform* holder = selected->transform();
    if (const auto* bar = selected->GetComponent<Platform::Scrollbar>();
        bar != nullptr && bar->handleRect != nullptr)
        holder = bar->handleRect->transform();
    if (frame->transform()->parent() != holder)
        return ::testing::AssertionFailure()
               << "the frame is on " << NameOf(frame->transform()->parent()->gameObject())
               << ", the selection is " << selected->name();
    return ::testing::AssertionSuccess();
}

inline KeyCode KeyOf(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left:
            return KeyCode::LeftArrow;
        case MoveDirection::Right:
            return KeyCode::RightArrow;
        case MoveDirection::Up:
            return KeyCode::UpArrow;
        case MoveDirection::Down:
            return KeyCode::DownArrow;
    }
    return KeyCode::None;
}

// What a press at the control's centre would meet.
inline std::string CoverOf(FlowScene& f, const Selectable* control) {
    const Platform::Graphic* hit = Platform::UIModule::For(f.world).Raycast(
        control->rectTransform()->worldRect().center());
    return hit != nullptr ? hit->name() : "nothing";
}

// Drives the game with keys alone, a key every other frame; on a TV every
// frame stepped checks the frame against the selection.
struct Remote {
    // `frame` steps one frame: a window's rig steps its own (empty: the world's).
    Remote(FlowScene& scene, bool onATv, std::function<void()> stepFrame = {})
        : f(scene), tv(onATv), frame(std::move(stepFrame)) {}

    FlowScene& f;
    bool tv;
    std::function<void()> frame;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (frame)
                frame();
            else
                f.world.Step();
            if (tv && Selected() != nullptr && Selected()->activeInHierarchy()) {
                EXPECT_TRUE(FrameOnSelection()) << "frame " << f.world.frameCount();
            }
        }
    }
    void Key(KeyCode key) {
        f.input.Tap(f.world.frameCount() + 1, key);
        Step(2);
    }
    // The arrows that lead from the selection to `target`, found as the
    // focus moves in this frame's layout; empty when it cannot be reached.
    std::vector<KeyCode> PathTo(const Selectable* target) {
        Platform::UIModule::For(f.world).Layout();
        auto* from = Selected() != nullptr ? Selected()->GetComponent<Selectable>() : nullptr;
        std::map<Selectable*, std::pair<Selectable*, MoveDirection>> came;
        std::deque<Selectable*> open{from};
        came[from] = {nullptr, MoveDirection::Left};
        while (!open.empty()) {
            Selectable* at = open.front();
            open.pop_front();
            if (at == target) {
                std::vector<KeyCode> keys;
                for (Selectable* s = at; s != from; s = came[s].first)
                    keys.insert(keys.begin(), KeyOf(came[s].second));
                return keys;
            }
            // A vertical scrollbar takes up and down itself (it scrolls its list).
            const bool bar = dynamic_cast<const Platform::Scrollbar*>(at) != nullptr;
            for (MoveDirection d : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up,
                                    MoveDirection::Down}) {
                if (bar && (d == MoveDirection::Up || d == MoveDirection::Down))
                    continue;
                Selectable* next = at->FindSelectable(d);
                if (next != nullptr && !came.contains(next)) {
                    came[next] = {at, d};
                    open.push_back(next);
                }
            }
        }
        return {};
    }
    // Walks the focus to the control with the arrows, a key at a time (a
    // list scrolls as the focus goes down it, so the way is found again after
    // each key).
    ::testing::AssertionResult Reach(const Selectable* target) {
        if (Selected() == nullptr || !Selected()->activeInHierarchy())
            Key(KeyCode::DownArrow);  // the first key only gives the focus
        if (Selected() == nullptr)
            return ::testing::AssertionFailure() << "no focus to start from";
        for (int keys = 0; keys < 60 && Selected() != target->gameObject(); ++keys) {
            const std::vector<KeyCode> way = PathTo(target);
            if (way.empty())
                return ::testing::AssertionFailure()
                       << target->name() << " cannot be reached from " << NameOf(Selected())
                       << " (" << CoverOf(f, target) << " at its centre)";
            Key(way.front());
        }
        if (Selected() != target->gameObject())
            return ::testing::AssertionFailure() << "the keys led to " << NameOf(Selected())
                                                 << ", not " << target->name();
        return ::testing::AssertionSuccess();
    }
    // Walks the focus to the button and presses it with Return.
    ::testing::AssertionResult Press(const Button* target) {
        ::testing::AssertionResult reached = Reach(target);
        if (!reached)
            return reached;
        Key(tv ? KeyCode::RemoteCenter : KeyCode::Return);
        return ::testing::AssertionSuccess();
    }
};


}  // namespace Testing
