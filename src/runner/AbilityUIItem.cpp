/*
 * Runs one power-up's display and its countdown on the fill of a single image, which is the only
 * record of the time left. Initialized stores the power-up and its duration, activation fills the
 * bar through OnEnable, and each Update drains it and then asks EndIfDue whether to switch the
 * power-up off. Update hides the item only when that end succeeded.
 */
#include "runner/AbilityUIItem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

namespace {

void SetSprite(Platform::Image* image, const std::string& sprite) {
    if (image != nullptr)
        image->sprite = sprite;
}

}  // namespace

void AbilityUIItem::Initialized(AbilityType ability, const std::string& icon,
                                const std::string& iconBg, const std::string& fillerBG,
                                const std::string& filler, float time,
                                const std::string& itemAmount) {
    thisAbility = ability;
    totalTime = time;
    // Each picture is overwritten, with an empty name too, so no name from the item's last
    // power-up is left.
    SetSprite(Icon, icon);
    SetSprite(IconBackground, iconBg);
    SetSprite(uiFillerBackground, fillerBG);
    SetSprite(uiFiller, filler);
    if (countText != nullptr)
        countText->text = itemAmount;
    if (iconCaption != nullptr)
        iconCaption->text = icon;
}

void AbilityUIItem::ReserveNames(std::size_t length) {
    // A string assigned later reuses this buffer as long as it fits, so the room has to be made
    // before the first show.
    for (Platform::Image* image : {Icon, IconBackground, uiFillerBackground, uiFiller}) {
        if (image != nullptr)
            image->sprite.reserve(length);
    }
    for (Platform::Text* text : {countText, iconCaption}) {
        if (text != nullptr)
            text->text.reserve(length);
    }
}

void AbilityUIItem::UpdateData() {
    if (uiFiller != nullptr)
        uiFiller->SetFillAmount(1.0f);
}

void AbilityUIItem::OnEnable() {
    UpdateData();
}

float AbilityUIItem::fillAmount() const {
    return uiFiller != nullptr ? uiFiller->fillAmount() : 0.0f;
}

// Pausing stops only the drain. The end check still runs, so a flight that is already over clears
// its item during a pause too.
void AbilityUIItem::Update() {
    if (uiFiller == nullptr)
        return;
    if (totalTime <= 0.0f) {
        uiFiller->SetFillAmount(0.0f);
    } else if (!PlayerMovementController::IsWorldPaused()) {
        // With a total time of 10 and a speed factor of 1, a frame of 0.02 takes off 0.002, so a
        // full bar lasts about 500 frames; at factor 2, about 250.
        uiFiller->SetFillAmount(uiFiller->fillAmount() -
                                Platform::Time::deltaTime() *
                                    PlayerMovementController::WorldSpeedFactor() / totalTime);
    }
    // The bar is clamped at 0, so "empty" is 0 or less.
    if (EndIfDue(uiFiller->fillAmount() <= 0.0f))
        gameObject()->SetActive(false);
}

// A missing runner is a failed end: the item stays and tries again.
bool AbilityUIItem::EndIfDue(bool empty) {
    // An exception from an end call counts as a failed end, so that call may be made again next
    // frame.
    try {
        PlayerStatsManager* stats = PlayerStatsManager::instance;
        PlayerMovementController* mover = PlayerMovementController::instance;
        switch (thisAbility) {
            case AbilityType::Magnet:
                if (!empty)
                    return false;
                // All three are checked before anything changes, so a missing part cannot leave
                // the magnet half switched off.
                if (stats == nullptr || stats->magnet == nullptr || stats->magnetModel == nullptr)
                    return false;
                stats->isMagneting = false;
                stats->magnet->SetActive(false);
                stats->magnetModel->SetActive(false);
                return true;
            case AbilityType::JetpackLevel:
                if (stats == nullptr || mover == nullptr)
                    return false;
                // Either reason is enough: an empty bar or a flight that has stopped. The disable
                // call is made in both cases.
                if (!empty && stats->isFlightMode)
                    return false;
                mover->DisableFlying();
                return true;
            case AbilityType::Multiplier_2X_Level:
                if (!empty)
                    return false;
                if (mover == nullptr)
                    return false;
                mover->DisableScoreMultiplier();
                return true;
            case AbilityType::SuperJumpLevel:
                if (!empty)
                    return false;
                if (mover == nullptr)
                    return false;
                mover->DisableSuperJump();
                return true;
            case AbilityType::Hoverboard:
                if (stats == nullptr || mover == nullptr)
                    return false;
                if (!empty && stats->isHovering)
                    return false;
                mover->DisableHoverBoard();
                return true;
            // A value without an end step, such as Unset, keeps its item shown even with an empty
            // bar, until something else hides it.
            default:
                return false;
        }
    } catch (...) {
        return false;
    }
}

}  // namespace Vellicor
