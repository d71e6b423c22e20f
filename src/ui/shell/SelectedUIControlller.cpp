#include "ui/shell/SelectedUIControlller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIModule.h"
#include "ui/shell/DefaultSelectable.h"

namespace Vellicor {

namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

// Whether the object is a control that a pointer could press now.
bool Reachable(GameObject* object) {
    if (object == nullptr || object->isDestroyed() || !object->activeInHierarchy())
        return false;
    auto* control = object->GetComponent<Platform::Selectable>();
    return control != nullptr && Platform::UIModule::For(*object->world()).IsReachable(*control);
}

// The cheap test of every frame: a control switched on and interactable. (A
// panel opened this frame is not laid out yet: its default is taken as it is.)
bool Usable(GameObject* object) {
    if (object == nullptr || object->isDestroyed() || !object->activeInHierarchy())
        return false;
    auto* control = object->GetComponent<Platform::Selectable>();
    return control != nullptr && control->IsInteractable();
}

void Fit(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax) {
    rect.localScale = Platform::Vector3(1.0f, 1.0f, 1.0f);
    rect.SetAnchors(anchorMin, anchorMax);
}

}  // namespace

bool SelectedUIControlller::AmazonTvChecker() {
    std::string model = Platform::Device::model();
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool tvPrefix =
        model.find("AFT") != std::string::npos || model.find("ATF") != std::string::npos;
    return tvPrefix && model.find("AMAZON") != std::string::npos;
}

void SelectedUIControlller::Awake() {
    if (instance != nullptr && instance != this) {
        Platform::Destroy(gameObject());
        return;
    }
    instance = this;
    Platform::EventSystem::defaultSelection = [this] { return DefaultControl(); };
    if (selectionUIInstance == nullptr && selectionUI.build) {
        selectionUIInstance = Platform::Instantiate(selectionUI);
    }
}

void SelectedUIControlller::OnDestroy() {
    if (instance != this)
        return;
    instance = nullptr;
    Platform::EventSystem::defaultSelection = nullptr;
}

bool SelectedUIControlller::IsLiveControl(const GameObject* object) const {
    if (object == nullptr)
        return false;
    for (const Platform::Selectable* s : Platform::UIModule::For(*gameObject()->world()).selectables()) {
        if (s->gameObject() == object)
            return true;
    }
    return false;
}

bool SelectedUIControlller::FrameFollows() const {
    return AmazonTvChecker() || keyboardDriven_;
}

void SelectedUIControlller::LateUpdate() {
    Platform::EventSystem* current = Platform::EventSystem::current;
    const bool tv = AmazonTvChecker();
    if (current != eventSystem) {
        // The focus goes across from one scene's event system to the next.
        eventSystem = current;
        if (current != nullptr && tv && IsLiveControl(selectedUI))
            UpdatedSelectionToEventSystem(selectedUI);
        // Away from a TV the keyboard's focus shows from its first key on.
        if (current != nullptr && !tv)
            current->focusShown = false;
    }
    if (current == nullptr)
        return;
    // The remote's focus is always on show.
    if (tv)
        current->focusShown = true;
    keyboardDriven_ = current->focusShown;
    // On a TV the remote must always have something to move from.
    if (tv && !Usable(current->currentSelectedGameObject())) {
        if (GameObject* fallback = DefaultControl())
            current->SetSelectedGameObject(fallback);
    }
    if (!FrameFollows()) {
        if (selectedUI != nullptr)
            SetSelectedUI(nullptr);
        return;
    }
    GameObject* selection = current->currentSelectedGameObject();
    if (selection != selectedUI && !(tv && isInGame))
        SetSelectedUI(selection);
    else if (selection != nullptr && selectionUIInstance == nullptr)
        AssginSelectionUI(selection->transform());  // the frame went with a panel
}

void SelectedUIControlller::SetSelectedUI(GameObject* value) {
    selectedUI = value;
    if (value != nullptr && value->GetComponent<Platform::Selectable>() != nullptr)
        AssginSelectionUI(value->transform());
    else
        UnassignSelectionUI();
}

void SelectedUIControlller::AssginSelectionUI(Platform::Transform* parent) {
    if (selectionUIInstance == nullptr || selectionUIInstance->isDestroyed()) {
        selectionUIInstance = nullptr;
        if (!selectionUI.build)
            return;
        selectionUIInstance = Platform::Instantiate(selectionUI);
        ApplyFrameOrder();
    }
    selectionUIInstance->SetActive(true);
    if (parent == nullptr) {
        UnassignSelectionUI();
        return;
    }
    auto* root = selectionUIInstance->GetComponent<RectTransform>();
    Platform::Transform* borderTransform =
        selectionUIInstance->transform()->childCount() > 0
            ? selectionUIInstance->transform()->GetChild(0)
            : nullptr;
    auto* border = borderTransform != nullptr
                       ? borderTransform->gameObject()->GetComponent<RectTransform>()
                       : nullptr;
    if (root == nullptr || border == nullptr)
        return;
    if (auto* canvas = selectionUIInstance->GetComponent<Platform::Canvas>())
        canvas->overrideSorting = false;

    auto* bar = parent->gameObject()->GetComponent<Platform::Scrollbar>();
    Platform::Transform* handle = bar != nullptr ? parent->Find("Sliding Area/Handle") : nullptr;
    if (bar != nullptr && handle == nullptr && bar->handleRect != nullptr)
        handle = bar->handleRect->transform();
    if (handle != nullptr) {
        // On a scrollbar the frame rides the handle, reaching past it on both sides.
        selectionUIInstance->transform()->SetParent(handle, false);
        const auto* handleRect = handle->gameObject()->GetComponent<RectTransform>();
        const float w = handleRect != nullptr ? handleRect->rect().width : 0.0f;
        const float hy = handleRect != nullptr ? handleRect->offsetMax().y : 0.0f;
        Fit(*root, Vector2::zero, Vector2::one);
        root->SetOffsetMin(Vector2(-20.0f, -w));
        root->SetOffsetMax(Vector2(20.0f, hy));
        Fit(*border, Vector2::zero, Vector2::one);
        border->SetOffsetMin(Vector2(-90.0f, -w));
        border->SetOffsetMax(Vector2(90.0f, hy));
    } else {
        selectionUIInstance->transform()->SetParent(parent, false);
        // The control's own size: its size delta only when its anchors meet
        // at a point, so a control stretched between anchors is measured whole.
        const auto* control = parent->gameObject()->GetComponent<RectTransform>();
        const Vector2 size = control != nullptr
                                 ? Vector2(control->rect().width, control->rect().height)
                                 : Vector2::zero;
        const Vector2 centre(0.5f, 0.5f);
        Fit(*root, centre, centre);
        root->sizeDelta = size;
        root->anchoredPosition = Vector2::zero;
        Fit(*border, centre, centre);
        border->sizeDelta = size + Vector2(90.0f, 90.0f);
        border->anchoredPosition = Vector2::zero;
    }
    StartCoroutine(WaitOneFrame());
}

void SelectedUIControlller::UnassignSelectionUI() {
    if (selectionUIInstance == nullptr || selectionUIInstance->isDestroyed())
        return;
    selectionUIInstance->transform()->SetParent(nullptr, false);
    selectionUIInstance->SetActive(false);
}

void SelectedUIControlller::FrameGone(const GameObject* frame) {
    if (frame == selectionUIInstance)
        selectionUIInstance = nullptr;
}

Platform::Routine SelectedUIControlller::WaitOneFrame() {
    co_await Platform::NextFrame();
    if (selectionUIInstance == nullptr || selectionUIInstance->isDestroyed())
        co_return;
    if (auto* canvas = selectionUIInstance->GetComponent<Platform::Canvas>())
        canvas->overrideSorting = true;
}

void SelectedUIControlller::UpdatedSelectionToEventSystem(GameObject* selected) {
    Platform::EventSystem* current = Platform::EventSystem::current;
    if (current == nullptr || current->currentSelectedGameObject() == selected)
        return;
    current->SetSelectedGameObject(selected);
}

void SelectedUIControlller::AddToSelectableStake(DefaultSelectable* defaultSelectable,
                                                 bool /*shouldAwaitActivation*/) {
    defaultSelectablesStack.push_back(defaultSelectable);
    UpdatedSelectionToEventSystem(defaultSelectable->defaultButtonObject);
    FollowNow();
}

// A panel that opens or goes at the end of a frame moves the frame with the
// selection at once, not a frame later.
void SelectedUIControlller::FollowNow() {
    Platform::EventSystem* current = Platform::EventSystem::current;
    if (current == nullptr || !FrameFollows() || (isInGame && AmazonTvChecker()))
        return;
    if (current->currentSelectedGameObject() != selectedUI)
        SetSelectedUI(current->currentSelectedGameObject());
}

void SelectedUIControlller::RemoveFromSelectableStake(DefaultSelectable* defaultSelectable) {
    if (defaultSelectablesStack.empty())
        return;
    const bool wasTop = defaultSelectablesStack.back() == defaultSelectable;
    auto found =
        std::find(defaultSelectablesStack.begin(), defaultSelectablesStack.end(), defaultSelectable);
    if (found == defaultSelectablesStack.end())
        return;
    defaultSelectablesStack.erase(found);
    if (!wasTop || defaultSelectablesStack.empty())
        return;
    DefaultSelectable* top = defaultSelectablesStack.back();
    GameObject* chosen = top->defaultButtonObject;
    if (chosen == nullptr || !chosen->activeInHierarchy()) {
        chosen = DefaultSelectable::FirstActiveButton(*top->gameObject());
        if (chosen == nullptr)
            return;
        top->defaultButtonObject = chosen;
    }
    UpdatedSelectionToEventSystem(chosen);
    FollowNow();
}

GameObject* SelectedUIControlller::ReturnTopPanel() const {
    return defaultSelectablesStack.empty() ? nullptr
                                           : defaultSelectablesStack.back()->gameObject();
}

// Kept for a frame made later too: the frame goes with whatever held it.
void SelectedUIControlller::CanvasOrderChanger(int sortOrder) {
    frameSortingOrder_ = sortOrder;
    ApplyFrameOrder();
}

void SelectedUIControlller::ApplyFrameOrder() {
    if (frameSortingOrder_ < 0 || selectionUIInstance == nullptr ||
        selectionUIInstance->isDestroyed())
        return;
    if (auto* canvas = selectionUIInstance->GetComponent<Platform::Canvas>())
        canvas->sortingOrder = frameSortingOrder_;
}

void SelectedUIControlller::RemoveSelectionFromEventSystem() {
    if (Platform::EventSystem::current != nullptr)
        Platform::EventSystem::current->SetSelectedGameObject(nullptr);
    UnassignSelectionUI();
}

Platform::Routine SelectedUIControlller::ActivationAwaiter() {
    while (true) {
        GameObject* top = defaultSelectablesStack.empty()
                              ? nullptr
                              : defaultSelectablesStack.back()->defaultButtonObject;
        if (top != nullptr && top->activeInHierarchy()) {
            UpdatedSelectionToEventSystem(top);
            co_return;
        }
        co_await Platform::NextFrame();
    }
}

GameObject* SelectedUIControlller::DefaultControl() {
    Platform::UIModule& ui = Platform::UIModule::For(*gameObject()->world());
    for (auto it = defaultSelectablesStack.rbegin(); it != defaultSelectablesStack.rend(); ++it) {
        GameObject& panel = *(*it)->gameObject();
        auto* rect = panel.GetComponent<RectTransform>();
        // A panel left on the stack under a canvas out of sight (the menu's
        // in a run) is passed over by the last layout, so a frame with nothing
        // on screen to give the focus to lays nothing out again.
        if (!panel.activeInHierarchy() || rect == nullptr || !ui.IsShown(*rect))
            continue;
        if (Reachable((*it)->defaultButtonObject))
            return (*it)->defaultButtonObject;
        for (Platform::Button* b : panel.GetComponentsInChildren<Platform::Button>()) {
            if (Reachable(b->gameObject()))
                return b->gameObject();
        }
        // The panel on top offers nothing within reach: the first control
        // within reach, in reading order (from the top, each row from the left).
        Platform::Selectable* first = nullptr;
        std::pair<float, float> firstKey{};
        for (Platform::Selectable* s : ui.selectables()) {
            if (s->navigation.mode == Platform::Selectable::Navigation::Mode::None ||
                !ui.IsReachable(*s))
                continue;
            const Vector2 c = s->rectTransform()->worldRect().center();
            const std::pair<float, float> key{-std::round(c.y / 24.0f), c.x};
            if (first == nullptr || key < firstKey) {
                first = s;
                firstKey = key;
            }
        }
        return first != nullptr ? first->gameObject() : nullptr;
    }
    // No panel is on screen (a run): the keys are the runner's.
    return nullptr;
}

}  // namespace Vellicor
