#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

/*
 * A word-hunt panel: today's word as letter tiles (the letters found so far
 * first, in the found look), the word's gift, the countdown to the next word
 * and the gift's collect button, which can be pressed only while every letter
 * is found and the gift is not taken. A scene may hold more than one panel;
 * only the one with `hasCollectButton` wires and animates its button, but
 * every one sets whether its button can be pressed.
 */
class WordhuntUIController : public Platform::Component {
  public:
    Platform::Template letterForDailyWord;  // an image with a child "Letter"
    Platform::GameObject* letterSpawnTransform = nullptr;
    Platform::Text* giftText = nullptr;
    Platform::Image* giftIcon = nullptr;
    Platform::Text* timerText = nullptr;
    std::string foundLetter;
    std::string notFoundLetter;
    Platform::Color foundColor = Platform::Color::white;
    Platform::Color notFoundColor = Platform::Color::gray;
    Platform::Button* collectButton = nullptr;
    bool hasCollectButton = false;
    Platform::UIAnimator* wordGiftCollectAnim = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void FillWordPanel();
    void ClearWordPanel();
    void CreateWordItems();
    // Redraws the panel for the current word; nothing calls it.
    void RefreshWordPanel();
    void WordCompleteRewardCollectButton();

  private:
    // The countdown's numbers the timer text shows.
    std::array<float, 3> timerShown_{-1.0f, -1.0f, -1.0f};
};

}  // namespace Vellicor
