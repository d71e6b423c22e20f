#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "progress/MissionsType.h"
#include "ui/screens/UIPicture.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Vellicor {

/*
 * The missions panel: the four missions of the current set with their icons,
 * texts and progress, the experience level ("x" + level, the run score's
 * multiplier) with a bar of the set's finished missions, and a skip button on
 * every unfinished mission that completes it for coins or gems.
 *
 * Two scene flags set how an instance behaves:
 * - mainMenuCanvas: on the menu (the goals screen), a skip short of money opens
 *   the shop; in a run (the level status panel) it opens the coin and gem popup.
 * - animate: on every opening the rows pop in one after another showing the
 *   values of the run's start, then move one by one to the values now (a row
 *   whose count rose holds for a quarter of a second); a finished set moves
 *   on to the next; then the level status panel's end buttons come on and,
 *   until the player has pressed a skip button once, the mission tutorial
 *   points at the first row's skip (only while that button shows).
 *   Without it the rows show the saved values at once.
 */
class MissionsItemUI : public Platform::Component {
  public:
    std::vector<Platform::GameObject*> missionSets;  // the rows
    float amount = 0.0f;
    MissionSkipWay missionSkipWay = MissionSkipWay::Unset;
    Platform::Button* missionSkipButton1 = nullptr;
    Platform::Button* missionSkipButton2 = nullptr;
    Platform::Button* missionSkipButton3 = nullptr;
    Platform::Button* missionSkipButton4 = nullptr;
    UIPicture icons_Holder_Done, icons_Holder_NotDone;
    UIPicture bg_Done, bg_NotDone;
    std::vector<Platform::Text*> missionDescription_Text;
    std::vector<Platform::Image*> Mission_Icons;
    std::vector<Platform::Image*> Mission_Icons_Holder;
    std::vector<Platform::Text*> skipButton_Text;
    std::vector<Platform::Image*> skipButton_Image;
    std::vector<Platform::Text*> progressStatus_Text;
    std::vector<Platform::Image*> progressStatus_Image;
    std::vector<Platform::GameObject*> skipButtons;
    std::vector<Platform::GameObject*> doneTextObject;
    Platform::Text* currentXp_Text = nullptr;
    Platform::Text* nextXp_Text = nullptr;
    Platform::Text* xpFiller_Text = nullptr;
    Platform::Image* xpFiller_Image = nullptr;
    bool animate = false;
    bool mainMenuCanvas = false;
    std::string whichCanvas;
    float popSpeed = 5.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void FillMissionPanel();
    void XpVauleUpdate();
    void ShowMissionSetsStartingValues();
    void FetchCurrentMissions();
    Platform::Routine UpdateCurrentMissionValues();
    Platform::Routine PopMissions();
    void MissionButtonAction(int i);
    void MissionSkipButton1Action() { MissionButtonAction(0); }
    void MissionSkipButton2Action() { MissionButtonAction(1); }
    void MissionSkipButton3Action() { MissionButtonAction(2); }
    void MissionSkipButton4Action() { MissionButtonAction(3); }

  protected:
    // When the routine's first wait has ended, before the rows move on.
    virtual void OnRowsAboutToUpdate() {}

  private:
    // The row rule: row i from its seven values; `count` is lowered to the
    // goal once the bar is filled.
    void FillRow(std::size_t i, const std::string& text, int goal, int& count, int skipCost,
                 const std::string& icon, const std::string& skipIcon, bool completed);
    // Row i from the saved values.
    bool FetchRow(std::size_t i);
    void SetRowScales(float x);
    void ShowMissionTutorial();
    void HideMissionTutorial();
};

}  // namespace Vellicor
