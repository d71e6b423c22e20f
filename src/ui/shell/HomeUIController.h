#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

struct GiftDataSet;

/*
 * The home panel: the level, Play (which belongs to the run flow), the two
 * vaults and the buttons that open the prize wheel, the character panel and
 * the leaderboard over it, buy remove-ads and follow the cross-promotion.
 *
 * - The level vault fills over five completed levels; the premium vault opens
 *   every fifteen. A vault unlocks (saved) when the panel next updates and
 *   pays its gift set, one gift popup a gift, once its button is pressed; the
 *   k-th opening pays set min(k, sets - 1), so the last set repeats. A locked
 *   vault's button shows the vault popup with its unlock condition instead.
 * - Opening a panel from here hides the home panel and the navigation bar and
 *   unwires the header's shortcuts; the panel's close brings them back. The
 *   leaderboard's button stays hidden after every return to the menu, its
 *   action wired all the same.
 * - While the panel is up the world behind the menu runs; while anything
 *   replaces it, the world stands still (the run's start sets it going again).
 * - The cross-promotion button walks three slots, saved after each press;
 *   once all three are promoted it stays off.
 */
class HomeUIController : public Platform::Component {
  public:
    static inline HomeUIController* instance = nullptr;

    Platform::Button* rententionVaultButton = nullptr;
    Platform::Button* levelCompleteVaultButton = nullptr;
    Platform::Button* leaderboardButton = nullptr;
    Platform::Button* dailySpinnerButton = nullptr;
    Platform::Button* characterPanelButton = nullptr;
    Platform::RawImage* characterPanelButtonImage = nullptr;  // the showcase, live
    Platform::Text* characterPanelButtonText = nullptr;
    Platform::Button* removeAdsButton = nullptr;
    Platform::Button* androidPromoAdButton = nullptr;
    int currentPromoSerial = 0;
    // The cross-promotion button's picture for each slot.
    std::vector<std::string> androidPomoAdSprites;
    // The store packages of the titles promoted in slots 0, 1 and 2.
    std::string firstPromoIdentifier = "com.example.zindle";
    std::string secondPromoIdentifier = "com.example.quorrix";
    std::string thirdPromoIdentifier = "com.example.parvane";
    Platform::Button* startGameButton = nullptr;
    Platform::Text* currentLevelText = nullptr;
    Platform::Text* retentionVaultText = nullptr;
    Platform::Text* levelVaultText = nullptr;
    Platform::Image* levelCompleteVaultFiller = nullptr;
    Platform::GameObject* spin_Exclamation = nullptr;
    Platform::GameObject* retentionVaultImageShiny = nullptr;
    Platform::GameObject* levelVaultImageShiny = nullptr;
    Platform::UIAnimator* spin_anim = nullptr;
    Platform::UIAnimator* home_stuff_anim = nullptr;
    Platform::UIAnimator* retentionVault_anim = nullptr;
    Platform::UIAnimator* levelVault_anim = nullptr;

    // The promotion event of each slot.
    static constexpr const char* kPromoEvents[3] = {"Button_Pressed____Promo_Ad_Zindle",
                                                    "Button_Pressed____Promo_Ad_Quorrix",
                                                    "Button_Pressed____Promo_Ad_Parvane"};

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateLevelText();
    void ShowButtonsWithPlay();
    void HideButtonsExceptPlay();
    void HideRemoveAdButton();

    void RententionVaultButtonPressed();
    void LevelCompleteVaultButtonPressed();
    void LeaderboardButtonPressed();
    void SpinnerButtonPressed();
    virtual void CharacterPanelButtonPressed();
    virtual void RemoveAdsButtonPressed();
    void AndroidPromoAdButtonPressed();
    Platform::Routine ClickPromoAd();

    // What a panel opened from here undoes as it closes: the navigation bar,
    // the home panel and the header's shortcuts come back, and the bar's
    // Home button plays.
    static void BackFromPanel();

  protected:
    // The click actions of the seven buttons (six without the cross-promotion).
    void AddButtonEvents();
    // Opens `panel` over the home panel, which goes with the navigation bar.
    void OpenPanel(const char* event, Platform::GameObject* panel);
    // The second home panels have no cross-promotion and show the remove-ads
    // and remote-help buttons by their own rules.
    virtual bool HasCrossPromotion() const { return true; }
    virtual void ShowRemoveAdButton() { HideRemoveAdButton(); }
    virtual void ShowControllerInfoButton();
    // The steps of a showing that every home panel shares.
    void ShowHomeStuff();

  private:
    // One gift popup per gift of the set.
    static void PayGiftSet(const GiftDataSet& set);
    // The vault popup with the vault's name, picture and unlock condition.
    static void ShowVaultPopup(const char* name, bool premium, const std::string& description);
};

}  // namespace Vellicor
