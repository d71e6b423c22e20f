/*
 * Keeps a small pool of HUD items and hands a hidden one to a power-up when it is switched on.
 * Start has to run first, because it builds the pool and records the row's resting place, from
 * which both banner moves are computed. A request first looks for a shown item of the same
 * power-up to refill; otherwise it fills in a hidden item and then activates it. From there the
 * item counts down and hides itself, which returns it to the pool without a call back here.
 */
#include "runner/AbilityController.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameDataManager.h"
#include "progress/UpgradeManager.h"
#include "runner/AbilityUIItem.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

Platform::RectTransform* RowOf(const AbilityController& row) {
    return row.gameObject()->GetComponent<Platform::RectTransform>();
}

}  // namespace

void AbilityController::Awake() {
    // A duplicate leaves the pointer to the first controller, and OnDestroy clears it only for its
    // holder, so removing the duplicate does not unset it.
    if (instance != nullptr && instance != this) {
        Platform::World::Current().Destroy(this);
        return;
    }
    instance = this;
}

void AbilityController::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

Platform::Transform* AbilityController::Holder() const {
    if (UIManager::instance != nullptr && UIManager::instance->AbilityHolder != nullptr)
        return UIManager::instance->AbilityHolder->transform();
    return transform();
}

void AbilityController::Start() {
    // Read before the template check, so the banner moves have their base even when no items can
    // be made.
    if (Platform::RectTransform* row = RowOf(*this)) {
        headerOffsetMax = Platform::Vector3(row->anchoredPosition.x, row->anchoredPosition.y, 0.0f);
    }
    if (!abilityUIItem.build)
        return;
    // The items' names get room for the longest they will show.
    std::size_t longest = 16;
    // If the longest sprite name has 23 characters, each item reserves 23; with shorter names it
    // is still 16.
    for (const auto* names : {&abilityIcons, &iconBgColors, &fillerBackgroundColors, &fillerColors}) {
        for (const auto& entry : *names)
            longest = std::max(longest, entry.second.size());
    }
    for (Platform::GameObject*& made : items) {
        made = Platform::World::Current().Instantiate(abilityUIItem, Holder(), false);
        made->SetActive(false);
        if (auto* item = made->GetComponent<AbilityUIItem>())
            item->ReserveNames(longest);
    }
}

const std::string& AbilityController::SpriteOf(const std::map<AbilityType, std::string>& sprites,
                                               AbilityType abilityType) {
    // Static, so the returned reference outlives the call when the power-up has no entry.
    static const std::string kNone;
    const auto found = sprites.find(abilityType);
    return found != sprites.end() ? found->second : kNone;
}

AbilityUIItem* AbilityController::ShownItemOf(AbilityType abilityType) const {
    for (Platform::GameObject* candidate : items) {
        // A hidden item keeps the power-up it last showed, so without this test a finished one
        // could be refilled while staying hidden.
        if (candidate == nullptr || !candidate->activeSelf())
            continue;
        AbilityUIItem* shown = candidate->GetComponent<AbilityUIItem>();
        if (shown != nullptr && shown->thisAbility == abilityType)
            return shown;
    }
    return nullptr;
}

void AbilityController::InstantiateAbilityInUI(AbilityType abilityType) {
    if (AbilityUIItem* running = ShownItemOf(abilityType)) {
        // Only the bar is refilled; the total time and the count stay as they were when the item
        // was shown.
        running->UpdateData();
        return;
    }
    for (Platform::GameObject* candidate : items) {
        if (candidate != nullptr && !candidate->activeSelf()) {
            item = candidate;
            break;
        }
    }
    if (item == nullptr)
        return;
    // The holder is looked up again here, since the interface may have appeared after Start placed
    // the items.
    item->transform()->SetParent(Holder(), false);
    AbilityUIItem* shown = item->GetComponent<AbilityUIItem>();
    if (shown == nullptr)
        return;
    const int seconds = UpgradeManager::instance != nullptr
                            ? UpgradeManager::instance->GetAbilityCurrentTime(abilityType)
                            : 0;
    std::string count;
    if (abilityType == AbilityType::Hoverboard && GameDataManager::instance != nullptr)
        count = std::to_string(GameDataManager::instance->gameData.resource.totalHoverboards);
    shown->Initialized(abilityType, SpriteOf(abilityIcons, abilityType),
                       SpriteOf(iconBgColors, abilityType),
                       SpriteOf(fillerBackgroundColors, abilityType),
                       SpriteOf(fillerColors, abilityType), static_cast<float>(seconds), count);
    // Activation comes last: it refills the bar through OnEnable, and the item's updates then rely
    // on the values set above.
    item->SetActive(true);
}

void AbilityController::MakeBannerGap() {
    // Counted from the recorded place, not the current one, so repeated calls do not add up: from
    // y = -20 the row goes to 130 each time.
    if (Platform::RectTransform* row = RowOf(*this)) {
        row->anchoredPosition =
            Platform::Vector2(headerOffsetMax.x, headerOffsetMax.y + kBannerGap);
    }
}

void AbilityController::RemoveBannerGap() {
    if (Platform::RectTransform* row = RowOf(*this))
        row->anchoredPosition = Platform::Vector2(headerOffsetMax.x, headerOffsetMax.y);
}

void AbilityController::DeactiveAllLiveItem() {
    for (Platform::GameObject* made : items) {
        if (made != nullptr)
            made->SetActive(false);
    }
}

void AbilityController::DitchLiveItem(AbilityUIItem* liveItem) {
    std::erase(liveItems, liveItem);
}

void AbilityController::DitchAllLiveItem() {
    for (AbilityUIItem* live : liveItems) {
        // Destroys the item's whole game object, while DitchLiveItem only forgets the pointer.
        if (live != nullptr)
            Platform::World::Current().Destroy(live->gameObject());
    }
    liveItems.clear();
}

void AbilityController::TestCases() {
    Invoke(&AbilityController::TestMethod, 0.1f);
    Invoke(&AbilityController::TestMethod, 2.0f);
    Invoke(&AbilityController::TestMethod, 8.0f);
    Invoke(&AbilityController::TestMethod, 1.0f);
}

void AbilityController::TestMethod() {
    for (const auto& [abilityType, icon] : abilityIcons)
        InstantiateAbilityInUI(abilityType);
}

}  // namespace Vellicor
