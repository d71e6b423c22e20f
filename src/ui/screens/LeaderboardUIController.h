#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "progress/LeaderboardData.h"

namespace Platform {
class Button;
class GameObject;
class RectTransform;
class UIAnimator;
}  // namespace Platform

namespace Vellicor {

/*
 * The local leaderboard: the authored names and scores, best first, with the
 * player among them as "You" with his best score, placed before the first
 * entry he equals or beats (ranks count his row). Each opening builds the rows
 * anew; closing plays the popup out and 0.8 seconds later gives the home
 * panel, the navigation bar and the header's shortcuts back. Nothing is
 * fetched and nothing saved.
 */
class LeaderboardUIController : public Platform::Component {
  public:
    static inline LeaderboardUIController* instance = nullptr;

    // A scene value may set it; otherwise "Leaderboard Data" is loaded.
    std::shared_ptr<const LeaderboardData> scriptableLeaderboardData;
    // One row, with children "Rank No", "Name" and "Score", each with a text.
    Platform::Template LeaderboardItemholderTemplate;
    Platform::RectTransform* parentOfLeaderboadItems = nullptr;
    Platform::Color playerColor = Platform::Color::white;
    std::string playerBar;
    int playerScore = 0;
    std::string playerName;
    bool playerLeaderboardPositionSet = false;
    Platform::Button* leaderboardCloseButton = nullptr;
    Platform::UIAnimator* leaderboardPopUpAnim = nullptr;
    // How tall the container grows per row.
    float rowHeight = 110.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CreateLeaderboardItems();
    void LeaderboardCloseButtonAction();

  private:
    Platform::GameObject* MakeRow(const std::string& rank, const std::string& name, int score);
    Platform::Routine CloseAfterAnimation();
};

}  // namespace Vellicor
