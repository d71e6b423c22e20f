/*
 * Draws the mission rows from MissionManager's values and carries out a paid skip.
 * FillMissionPanel starts each opening: it either fetches the saved values at once, or shows the
 * starting values and runs two routines side by side, one popping the rows in and one moving them
 * on. Both ways write a row through FillRow, which also lowers the manager's own count to the
 * goal. A paid skip changes the saved data first and then fetches the rows again, so the labels
 * follow the save.
 */
#include "ui/screens/MissionsItemUI.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/GameDataManager.h"
#include "progress/Ledger.h"
#include "progress/MissionManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "ui/screens/LevelStatusUIController.h"
#include "ui/screens/PanelControls.h"
#include "ui/shell/HomeHeaderUIController.h"
#include "ui/shell/InGameHeaderUIController.h"
#include "ui/shell/DefaultSelectable.h"
#include "ui/shell/SelectedUIControlller.h"
#include "ui/shell/UIManager.h"

namespace Vellicor {

namespace {

// The scene's lists are matched by row index and may differ in length. A row past the end of one
// list gets null, and the caller leaves that part out.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

void SetShown(Platform::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// The bar of finished missions as the label writes it: 0, 25, 50, 75 or 100
// for a set of four, in its shortest form.
std::string Percent(float ratio) {
    // The stream drops trailing zeros, where std::to_string would write 25.000000. A ratio of one
    // third reads 33.3333%.
    std::ostringstream text;
    text << ratio * 100.0f << "%";
    return text.str();
}

void Select(Platform::GameObject* object) {
    if (object != nullptr && Platform::EventSystem::current != nullptr)
        Platform::EventSystem::current->SetSelectedGameObject(object);
}

// The blocker is looked up by its object name, so renaming it in the scene makes this return null
// and the tutorial then runs without it.
Platform::GameObject* CanvasBlocker() {
    UIManager* ui = UIManager::instance;
    if (ui == nullptr || ui->inGameCanvas == nullptr)
        return nullptr;
    Platform::Transform* blocker = ui->inGameCanvas->Find("Canvas Blocker");
    return blocker != nullptr ? blocker->gameObject() : nullptr;
}

}  // namespace

void MissionsItemUI::Awake() {
    const std::array<Platform::Button*, 4> buttons{missionSkipButton1, missionSkipButton2,
                                                   missionSkipButton3, missionSkipButton4};
    // Each handler keeps its own copy of i. A missing button leaves its number unused, so the
    // others still act on their own rows.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] != nullptr)
            buttons[i]->onClick.Add([this, i] { MissionButtonAction(static_cast<int>(i)); });
    }
}

void MissionsItemUI::OnEnable() {
    FillMissionPanel();
}

// An animated panel is left with its rows folded to zero width, ready to pop in at the next
// opening; otherwise they stay full size.
void MissionsItemUI::OnDisable() {
    SetRowScales(animate ? 0.0f : 1.0f);
}

void MissionsItemUI::SetRowScales(float x) {
    for (Platform::GameObject* row : missionSets) {
        if (auto* rect = row != nullptr ? row->GetComponent<Platform::RectTransform>() : nullptr)
            rect->localScale = Platform::Vector3(x, 1.0f, 1.0f);
    }
}

void MissionsItemUI::FillMissionPanel() {
    MissionManager* missions = MissionManager::instance;
    if (missions == nullptr)
        return;
    XpVauleUpdate();
    if (animate) {
        // The rows are folded before the routines start, because PopMissions waits half a second
        // and they would stand at full width until then.
        SetRowScales(0.0f);
        ShowMissionSetsStartingValues();
        StartCoroutine(UpdateCurrentMissionValues());
    } else {
        SetRowScales(1.0f);
        FetchCurrentMissions();
    }
    missions->UpdateMissionProgress();
    // MissionButtonAction puts this name into its analytics events, so the panel has to be filled
    // before a skip is logged.
    whichCanvas = mainMenuCanvas ? "MainMenu_Canvas" : "InGame_Canvas";
}

void MissionsItemUI::XpVauleUpdate() {
    const MissionManager* missions = MissionManager::instance;
    if (missions == nullptr || GameDataManager::instance == nullptr)
        return;
    const int level = GameDataManager::instance->gameData.progress.playerXPLevel;
    SetText(currentXp_Text, "x" + std::to_string(level));
    SetText(nextXp_Text, "x" + std::to_string(level + 1));
    const MissionSet* set = missions->CurrentSet();
    // The total is a float so that the division keeps its fraction: 3 finished of 4 give 0.75. No
    // set, or an empty one, gives 0 instead of dividing by zero.
    const float total = set != nullptr ? static_cast<float>(set->missions.size()) : 0.0f;
    const float ratio =
        total > 0.0f ? static_cast<float>(missions->GetHowManyMissionCompleted()) / total : 0.0f;
    SetText(xpFiller_Text, Percent(ratio));
    if (xpFiller_Image != nullptr)
        xpFiller_Image->SetFillAmount(ratio);
}

// Writes one row in its finished or unfinished look, then its text, bar and count. A finished row
// reads MissionManager::instance unchecked, so callers must have made sure that it exists.
void MissionsItemUI::FillRow(std::size_t i, const std::string& text, int goal, int& count,
                             int skipCost, const std::string& icon, const std::string& skipIcon,
                             bool completed) {
    Platform::Image* background =
        At(missionSets, i) != nullptr ? missionSets[i]->GetComponent<Platform::Image>() : nullptr;
    if (completed) {
        if (Platform::Image* image = At(Mission_Icons, i))
            image->sprite = MissionManager::instance->iconAfterCompleteMission;
        bg_Done.ShowOn(background);
        SetShown(At(doneTextObject, i), true);
        SetShown(At(skipButtons, i), false);
        icons_Holder_Done.ShowOn(At(Mission_Icons_Holder, i));
    } else {
        if (Platform::Image* image = At(Mission_Icons, i))
            image->sprite = icon;
        bg_NotDone.ShowOn(background);
        SetShown(At(doneTextObject, i), false);
        SetShown(At(skipButtons, i), true);
        icons_Holder_NotDone.ShowOn(At(Mission_Icons_Holder, i));
        SetText(At(skipButton_Text, i), std::to_string(skipCost));
        if (Platform::Image* image = At(skipButton_Image, i))
            image->sprite = skipIcon;
    }
    SetText(At(missionDescription_Text, i), text);
    // The ratio is taken before the count is lowered, so 12 of 10 gives 1.2. A goal of 0 counts as
    // full. The field holds just the latest row's ratio.
    amount = goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1.0f;
    if (Platform::Image* bar = At(progressStatus_Image, i))
        bar->SetFillAmount(amount);
    // The count is a reference into the manager's values, so this changes them too: 12 of 10
    // becomes 10 there and reads "10 / 10". UpdateCurrentMissionValues therefore compares lowered
    // counts.
    if (count > goal)
        count = goal;
    SetText(At(progressStatus_Text, i), std::to_string(count) + " / " + std::to_string(goal));
}

void MissionsItemUI::ShowMissionSetsStartingValues() {
    CurrentMissionSetsInfoBefore& before = MissionManager::instance->currentMissionSetsInfoBefore;
    // The starting values have kSlots entries, so a longer row list must not index past them.
    const std::size_t rows = std::min(missionSets.size(), CurrentMissionSetsInfoBefore::kSlots);
    for (std::size_t i = 0; i < rows; ++i) {
        FillRow(i, before.missionNameText[i], before.missionGoalInt[i],
                before.currentMissionProgress[i], before.skipWayCount[i], before.iconForMission[i],
                before.iconForSkipMission[i], before.missionCompleted[i]);
    }
    StartCoroutine(PopMissions());
}

// The manager keeps a single set of "after" values for all rows, so they must be asked for again
// before each row is read. They still describe row i when this returns, which
// UpdateCurrentMissionValues uses.
bool MissionsItemUI::FetchRow(std::size_t i) {
    MissionManager& missions = *MissionManager::instance;
    missions.GetCurrentMissionValuesAfter(static_cast<int>(i));
    CurrentMissionSetsInfo& after = missions.currentMissionSetsInfoAfter;
    const bool completed = missions.GetCurrentMissionIsCompleted(static_cast<int>(i));
    FillRow(i, after.missionNameText, after.missionGoalInt, after.currentMissionProgress,
            after.skipWayCount, after.iconForMission, after.iconForSkipMission, completed);
    return completed;
}

void MissionsItemUI::FetchCurrentMissions() {
    if (MissionManager::instance == nullptr)
        return;
    for (std::size_t i = 0; i < missionSets.size(); ++i)
        FetchRow(i);
}

// Widens the rows one after another. At a popSpeed of 5 a row takes about 0.2 seconds, so four
// rows end near 0.5 + 4 * 0.2 = 1.3 seconds, shortly before UpdateCurrentMissionValues starts
// changing them at 1.5. A slower speed makes the two overlap.
Platform::Routine MissionsItemUI::PopMissions() {
    co_await Platform::Seconds(0.5f);
    for (Platform::GameObject* row : missionSets) {
        auto* rect = row != nullptr ? row->GetComponent<Platform::RectTransform>() : nullptr;
        if (rect == nullptr)
            continue;
        float value = 0.0f;
        // popSpeed must be above 0, or the value never passes 1 and the later rows never get their
        // turn.
        while (value <= 1.0f) {
            rect->localScale = Platform::Vector3(value, 1.0f, 1.0f);
            value += Platform::Time::deltaTime() * popSpeed;
            co_await Platform::NextFrame();
        }
        // The last step drawn usually falls short of 1, so the full scale is set outright.
        rect->localScale = Platform::Vector3::one;
    }
}

// Moves the rows from the starting values to the current ones, then hands over to the end buttons.
// With four rows the waits add up to at most 1.5 + 4 * 0.25 + 0.25 = 2.75 seconds.
// LevelStatusUIController::kMissionsHandOverSeconds repeats these figures with half a second to
// spare, so change both together.
Platform::Routine MissionsItemUI::UpdateCurrentMissionValues() {
    co_await Platform::Seconds(1.5f);
    OnRowsAboutToUpdate();
    MissionManager& missions = *MissionManager::instance;
    const CurrentMissionSetsInfoBefore& before = missions.currentMissionSetsInfoBefore;
    for (std::size_t i = 0; i < missionSets.size(); ++i) {
        const bool completed = FetchRow(i);
        // Read after FetchRow, which has just filled the shared values for this row. A row without
        // a starting value compares equal to itself and so does not hold.
        const int now = missions.currentMissionSetsInfoAfter.currentMissionProgress;
        const int then = i < CurrentMissionSetsInfoBefore::kSlots ? before.currentMissionProgress[i]
                                                                  : now;
        // Going from 3 to 5 of 10 holds the row for a moment; a finished row, or one that did not
        // move, passes straight on to the next.
        if (!completed && now > then)
            co_await Platform::Seconds(0.25f);
    }
    // Progress is brought up to date before asking whether the set is finished. Once
    // currentMissionSet reaches SetCount() there is no further step, and the finished set stays on
    // show.
    missions.UpdateMissionProgress();
    if (missions.IsAllMissionComplete() && missions.currentMissionSet < missions.SetCount()) {
        missions.GoToNextMission();
        co_await Platform::Seconds(0.25f);
        FetchCurrentMissions();
    }
    // This moves the selection to an end button, so the tutorial has to come after it to put the
    // selection on its own target.
    if (LevelStatusUIController* status = LevelStatusUIController::instance)
        status->EnableHomeContinueButton();
    if (GameDataManager::instance != nullptr &&
        !GameDataManager::instance->gameData.uiTutorial.missionAfterFirstLevel) {
        ShowMissionTutorial();
    }
    co_await Platform::NextFrame();
}

// Only a press of the target skip button dismisses the tutorial's blocker, so
// without that button (its mission is done) the tutorial does not show.
void MissionsItemUI::ShowMissionTutorial() {
    LevelStatusUIController* status = LevelStatusUIController::instance;
    if (status == nullptr || status->tutorialSelectedMissionButton == nullptr ||
        !status->tutorialSelectedMissionButton->activeInHierarchy()) {
        return;
    }
    // The blocker goes up first, and the tutorial's canvas then gets its own sorting so that it
    // can draw above it.
    SetShown(CanvasBlocker(), true);
    SetShown(status->handForMissionTutorial, true);
    if (status->canvasTutorialForMission != nullptr) {
        if (auto* canvas = status->canvasTutorialForMission->GetComponent<Platform::Canvas>())
            canvas->overrideSorting = true;
    }
    Select(status->tutorialSelectedMissionButton);
    // With explicit links the selection cannot wander from the target to a nearby control;
    // HideMissionTutorial puts automatic navigation back.
    status->ButtonNavigationModeChangeToExplicit(status->tutorialSelectedMissionButton);
}

// Undoes ShowMissionTutorial. It also runs when the tutorial never showed, since the first skip
// press on either canvas calls it. The blocker is therefore hidden before the check for a level
// status panel.
void MissionsItemUI::HideMissionTutorial() {
    SetShown(CanvasBlocker(), false);
    LevelStatusUIController* status = LevelStatusUIController::instance;
    if (status == nullptr)
        return;
    if (status->canvasTutorialForMission != nullptr) {
        if (auto* canvas = status->canvasTutorialForMission->GetComponent<Platform::Canvas>())
            canvas->overrideSorting = false;
    }
    SetShown(status->handForMissionTutorial, false);
    status->ButtonNavigationModeChangeToAutomatic(status->tutorialSelectedMissionButton);
    if (status->gameOverHomeButton != nullptr)
        Select(status->gameOverHomeButton->gameObject());
}

// Handles a skip press on row i: pays and completes the mission, or leads the player to where
// currency is offered. The tutorial flag, the set change and the redraw below run whichever way
// the press went.
void MissionsItemUI::MissionButtonAction(int i) {
    MissionManager* missions = MissionManager::instance;
    GameDataManager* data = GameDataManager::instance;
    if (missions == nullptr || data == nullptr)
        return;
    GameData& saved = data->gameData;
    if (AudioManager* audio = AudioManager::instance)
        audio->SoundPlay(audio->buttonClick);
    const MissionSkipWay way = missions->GetCurrentMissionSkipWay(i);
    missionSkipWay = way;
    const int cost = missions->GetCurrentMissionSkipWayCount(i);
    const std::string wayName(Platform::NameOf(way));
    const bool gems = way == MissionSkipWay::SkipWithGem;
    if (gems || way == MissionSkipWay::SkipWithCoin) {
        const Currency currency = gems ? Currency::Gems : Currency::Coins;
        // A balance equal to the cost is enough: 50 pays for 50, while 49 takes one of the
        // branches below and leaves the mission as it was.
        if (Ledger::Amount(currency) >= cost) {
            AnalyticsManager::LogEvent("Button_Pressed____Mission_" + wayName + "_" + whichCanvas);
            Ledger::Change(currency, -cost, LedgerReason::MissionSkipped);
            const std::size_t slot = static_cast<std::size_t>(i);
            const int goal = missions->GetCurrentMissionGoalInt(i);
            // The saved count, the count for the mission's type and the completed flag are all
            // brought to the finished state, so that they agree when saved.
            if (slot < saved.missionProgress.currentMissionProgressCount.size())
                saved.missionProgress.currentMissionProgressCount[slot] = goal;
            if (const Mission* mission = missions->MissionAt(i))
                missions->SetMissionsTypeWiseCurrentCount(goal, mission->currentMissionType);
            if (slot < saved.missionProgress.missionsCompleted.size())
                saved.missionProgress.missionsCompleted[slot] = true;
            // Saved before the rows are fetched, with the payment and the finished mission already
            // in place.
            data->SaveGameData();
            FetchCurrentMissions();
            // The skip button has gone: the screen's default control takes the selection.
            if (const SelectedUIControlller* focus = SelectedUIControlller::instance;
                focus != nullptr && !focus->defaultSelectablesStack.empty())
                SelectedUIControlller::UpdatedSelectionToEventSystem(
                    focus->defaultSelectablesStack.back()->defaultButtonObject);
        } else if (mainMenuCanvas) {
            AnalyticsManager::LogEvent("Button_Pressed____Mission_" + wayName + "_Failed_" +
                                       whichCanvas + "_Redirected_Shop_Store");
            if (UIManager::instance != nullptr)
                UIManager::instance->ShopButtonPressed(false);
        } else {
            AnalyticsManager::LogEvent("Button_Pressed____Mission_" + wayName + "_Failed_" +
                                       whichCanvas + "_Redirected_Popup_Store");
            if (UIManager* ui = UIManager::instance) {
                // The state is set before the popup is switched on, so it already names the
                // missing currency when the popup appears.
                ui->uIPopupState =
                    gems ? UIPopupState::MissionPopupGem : UIPopupState::MissionPopupCoin;
                SetShown(ui->CoinGemPopup, true);
            }
        }
    } else {
        // Other skip ways just write a log line here; the mission stays unfinished.
        Platform::Log::Info("skip video ad");
    }
    // The first press ends the tutorial for good, even one that could not be paid for, because the
    // flag is saved.
    if (!saved.uiTutorial.missionAfterFirstLevel) {
        saved.uiTutorial.missionAfterFirstLevel = true;
        data->SaveGameData();
        HideMissionTutorial();
    }
    missions->UpdateMissionProgress();
    if (missions->IsAllMissionComplete() && missions->currentMissionSet < missions->SetCount()) {
        missions->GoToNextMission();
        // On an animated panel this plays the opening again, including the hand-over to the end
        // buttons.
        FillMissionPanel();
    }
    // Needed when the set did not change as well: a third mission finished out of four moves the
    // bar from 50% to 75%. The headers are refreshed after any payment and set change are done.
    XpVauleUpdate();
    HomeHeaderUIController::Refresh();
    if (InGameHeaderUIController* header = InGameHeaderUIController::instance)
        header->RefreshInGameHeaderUI();
    // The last word on the rows: after a set change this writes the saved values over the starting
    // values that an animated refill has just shown.
    FetchCurrentMissions();
}

}  // namespace Vellicor
