#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "ui/screens/UIPicture.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Vellicor {

/*
 * The achievements list of the goals screen, built afresh from the content
 * and the save at every opening of the Awards tab and taken down when it
 * closes: one item per achievement with its name, description, reward, and
 * either its progress (counter over target) or, once reached, its collect
 * button; a collected one shows its done mark. Collecting pays the coins
 * through a gift popup, once.
 */
class AchievementsItemUI : public Platform::Component {
  public:
    // One item: the background image with "Name", "Description", "Collect
    // Reward Button", "Filler Bar" ("Filler", "Text"), "Reward" ("Text") and
    // "Done Icon".
    Platform::Template achievementItemHolderTemplate;
    std::vector<Platform::GameObject*> newItems;
    // Slot j holds item j's collect button only while achievement j is reached.
    std::vector<Platform::Button*> collectButtons;
    UIPicture achievementNotDone, achievementDone;
    float amount = 0.0f;
    std::vector<Platform::GameObject*> achievementItems;  // no code reads it

    void OnEnable() override;
    void OnDisable() override;

    void CreateAchievementItems();
    void AchievementCollectButtonAction(int j);

  private:
    Platform::GameObject* Packs() const;
};

}  // namespace Vellicor
