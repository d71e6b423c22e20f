/*
 * Browses a row of character models with a camera and swaps the models worn by the runner and the
 * boss. Awake settles the save and the indices first, because the focus data, the camera position
 * and both models derive from them. Browsing goes through SetFocusIndex, which refreshes the flags
 * that GoLeft, GoRight and SelectShowcasedCharacter test before acting; a coroutine then slides
 * the camera. A selection swaps both models and saves at once, and raises a flag that
 * CloseShowcase later consumes to replay the opening. The swaps write into the player and boss
 * singletons and skip those that are absent.
 */
#include "ui/shell/ShowcaseManager.h"

#include <algorithm>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "progress/CharacterIdentifier.h"
#include "progress/CharacterInfo.h"
#include "progress/GameDataManager.h"
#include "runner/AIAnimationController.h"
#include "runner/AIMovementController.h"
#include "runner/AnimationHelper.h"
#include "runner/CameraController.h"
#include "runner/InputManager.h"
#include "runner/PlayerAnimationController.h"
#include "runner/PlayerMovementController.h"
#include "runner/PlayerStatsManager.h"

namespace Vellicor {

namespace {

using Platform::Vector3;

// Without a save manager this does nothing, so callers need no check of their own.
void Save() {
    if (GameDataManager::instance != nullptr)
        GameDataManager::instance->SaveGameData();
}

// The glass door's animator, on or beneath the object tagged "GlassDoor".
Platform::Animator* GlassDoorAnimator() {
    // Looked up afresh for each new model; with no door in the scene the result is null and the
    // helpers simply hold none.
    Platform::GameObject* door = Platform::GameObject::FindWithTag("GlassDoor");
    return door != nullptr ? door->GetComponentInChildren<Platform::Animator>() : nullptr;
}

// The object of that name on or beneath `root`, depth first.
Platform::GameObject* FindBeneath(Platform::Transform& root, std::string_view name) {
    if (root.gameObject()->name() == name)
        return root.gameObject();
    for (int i = 0; i < root.childCount(); ++i) {
        // A child's whole subtree is searched before its next sibling, so a match under child 0
        // wins over child 1 itself.
        if (Platform::GameObject* found = FindBeneath(*root.GetChild(i), name))
            return found;
    }
    return nullptr;
}

}  // namespace

void ShowcaseManager::Awake() {
    if (instance == nullptr)
        instance = this;
    // A missing catalogue counts as an empty one, so the single test below covers both. It also
    // keeps the modulo further down from dividing by zero.
    showcaseLength = characterIdentifier != nullptr
                         ? static_cast<int>(characterIdentifier->characters.size())
                         : 0;
    GameDataManager* save = GameDataManager::instance;
    if (showcaseLength == 0 || save == nullptr) {
        Platform::Log::Error("Showcase: no ", showcaseLength == 0 ? "characters" : "save",
                             "; the runner keeps the model it has");
        // The browse and select flags are still false here, so GoLeft, GoRight and
        // SelectShowcasedCharacter return at once.
        return;
    }
    GameData& data = save->gameData;
    // An empty owned list marks a save with no characters yet: one is granted and selected,
    // replacing whatever selection was stored.
    if (data.unlockedCharacterIDs.empty()) {
        // The first character of the asset itself, whatever the scene holds.
        const auto asset =
            Platform::Resources::Load<CharacterIdentifier>(CharacterIdentifier::kPath);
        const std::string& first = asset != nullptr && !asset->characters.empty()
                                       ? asset->characters.front().uniqueId
                                       : characterIdentifier->characters.front().uniqueId;
        data.unlockedCharacterIDs = {first};
        data.selectedCharacterID = first;
        Save();
    }
    // This also catches a character just granted from the asset that the scene's catalogue lacks:
    // it gets -1 and is repaired like any unknown one.
    selectedIndex = IndexOf(data.selectedCharacterID.value_or(""));
    if (selectedIndex < 0)
        ChooseFirstForAnUnknownSave();
    // Wraps at the end of the row: of 5 characters with 4 selected, the focus starts on 0. With a
    // single character it falls on the selected one, which leaves nothing to select.
    highLightedIndex = _focusIndex = (selectedIndex + 1) % showcaseLength;
    LeftAvailability();
    RightAvailability();
    SetFocusedCharacterInfo();
    // The camera starts on the focus too: a panel opened before the home
    // screen's start has snapped it (the return to the menu that opens the
    // character panel by itself) pictures the character it names.
    if (showcaseCamera != nullptr)
        showcaseCamera->transform()->SetLocalPosition(CameraTarget(_focusIndex));
    UpdatePlayerModel(selectedIndex);
    UpdateBossModel(
        characterIdentifier->characters[static_cast<std::size_t>(selectedIndex)].bossModel);
}

void ShowcaseManager::OnDestroy() {
    // The swipe events are static and outlive this component, so its handlers must come off before
    // it goes.
    DisableSwipeInput();
    if (instance == this)
        instance = nullptr;
}

// A save from another catalogue (a character since removed, a hand-edited
// file) names nobody the showcase has: the first character stands in, owned,
// and the save says so from now on.
void ShowcaseManager::ChooseFirstForAnUnknownSave() {
    // Relies on Awake having checked that the save manager exists and the catalogue is not empty.
    GameData& data = GameDataManager::instance->gameData;
    const std::string& first = characterIdentifier->characters.front().uniqueId;
    // Logged before the assignment below, while the save still holds the unknown id.
    Platform::Log::Warning("Save file: the selected character \"",
                           data.selectedCharacterID.value_or(""),
                           "\" is not in the catalogue; selected the first, \"", first, "\"");
    selectedIndex = 0;
    data.selectedCharacterID = first;
    auto& owned = data.unlockedCharacterIDs;
    // Added only when absent, so a repaired save does not list the same character twice.
    if (std::find(owned.begin(), owned.end(), first) == owned.end())
        owned.push_back(first);
    Save();
}

// On duplicate ids the first entry wins; -1 means not found, and Awake tests for it before using
// the result as an index.
int ShowcaseManager::IndexOf(std::string_view uniqueId) const {
    const auto& characters = characterIdentifier->characters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].uniqueId == uniqueId)
            return static_cast<int>(i);
    }
    return -1;
}

// The index is not range-checked; GoLeft and GoRight stay in range by testing the flags this call
// refreshed last time. Everything derived from the focus is recomputed here, so other code should
// not write _focusIndex alone.
void ShowcaseManager::SetFocusIndex(int index) {
    _focusIndex = index;
    LeftAvailability();
    RightAvailability();
    SetFocusedCharacterInfo();
}

void ShowcaseManager::LeftAvailability() {
    isLeftAvailable = _focusIndex > 0;
}

void ShowcaseManager::RightAvailability() {
    // With 5 characters, focus 3 can still go right and focus 4 cannot. A length of zero gives 0 <
    // -1, which is false.
    isRightAvailable = _focusIndex < showcaseLength - 1;
}

void ShowcaseManager::SetFocusedCharacterInfo() {
    const auto focus = static_cast<std::size_t>(_focusIndex);
    // The row may be shorter than the catalogue or hold empty entries; the focused info is then
    // null, and readers must expect that.
    Platform::GameObject* model =
        focus < showcasableCharacters.size() ? showcasableCharacters[focus] : nullptr;
    focusedCharacterInfo =
        model != nullptr ? model->GetComponentInChildren<CharacterInfo>() : nullptr;
    // Depends on selectedIndex as well, so it goes stale when the selection changes without a
    // focus change.
    isSelectable = _focusIndex != selectedIndex;
}

// --- Browsing -----------------------------------------------------------------------

void ShowcaseManager::GoLeft() {
    if (!isLeftAvailable)
        return;
    SetFocusIndex(_focusIndex - 1);
    // The focus and its flags have already moved, so a second swipe during the slide continues
    // from the new character, not from where the camera is.
    StartCoroutine(LerpShowcaseCamera(_focusIndex));
}

void ShowcaseManager::GoRight() {
    if (!isRightAvailable)
        return;
    SetFocusIndex(_focusIndex + 1);
    StartCoroutine(LerpShowcaseCamera(_focusIndex));
}

Vector3 ShowcaseManager::CameraTarget(int index) const {
    const Vector3 at = showcaseCamera->transform()->localPosition();
    const auto i = static_cast<std::size_t>(index);
    // The model's x places the camera: a model at x 6 with an offset of 2 gives 4. Without a model
    // the camera's own x stands in.
    const float x = i < showcasableCharacters.size() && showcasableCharacters[i] != nullptr
                        ? showcasableCharacters[i]->transform()->localPosition().x
                        : at.x;
    return Vector3(x, at.y, at.z) - playerCameraOffset;
}

// A move started while another is under way does not stop it: both write
// the camera, and the last one started finishes last. The plain frame time
// moves it, whatever the world's speed.
Platform::Routine ShowcaseManager::LerpShowcaseCamera(int index) {
    if (showcaseCamera == nullptr)
        co_return;
    Platform::Transform& camera = *showcaseCamera->transform();
    const Vector3 start = camera.localPosition();
    // Both ends are fixed before the first step, so the slide does not chase its own movement.
    const Vector3 target = CameraTarget(index);
    float elapsed = 0.0f;
    while (elapsed < kCameraMoveSeconds) {
        elapsed += Platform::Time::deltaTime();
        // The fraction is 0.5 after 0.25 seconds. The last step can overshoot, as 0.51 seconds
        // gives 1.02.
        camera.SetLocalPosition(Vector3::Lerp(start, target, elapsed / kCameraMoveSeconds));
        co_await Platform::NextFrame();
    }
    // Lands exactly on the target, however the frame times added up.
    camera.SetLocalPosition(target);
    co_await Platform::NextFrame();
}

void ShowcaseManager::SnapToHighlighted() {
    SetFocusIndex(highLightedIndex);
    if (showcaseCamera != nullptr)
        showcaseCamera->transform()->SetLocalPosition(CameraTarget(highLightedIndex));
}

void ShowcaseManager::EnableSwipeInput() {
    // Removing first keeps a repeated call from subscribing twice, which would move two characters
    // for one swipe.
    DisableSwipeInput();
    InputManager::SwipeLeftEvent.Add(this, &ShowcaseManager::GoLeft);
    InputManager::SwipeRightEvent.Add(this, &ShowcaseManager::GoRight);
}

void ShowcaseManager::DisableSwipeInput() {
    InputManager::SwipeLeftEvent.Remove(this, &ShowcaseManager::GoLeft);
    InputManager::SwipeRightEvent.Remove(this, &ShowcaseManager::GoRight);
}

void ShowcaseManager::CloseShowcase() {
    DisableSwipeInput();
    // Puts the focus back on the resting character, so the next browse starts there and
    // isSelectable is recomputed against the current selection.
    SnapToHighlighted();
    if (hasSelectionChanged) {
        // Cleared before the replay, so several selections in one visit replay the opening once
        // and a later close without a new choice does not.
        hasSelectionChanged = false;
        RerunAnimation();
    }
}

// The showcase does not ask whether the character is owned: the panel only
// selects owned ones.
void ShowcaseManager::SelectShowcasedCharacter() {
    if (!isSelectable)
        return;
    // The focus stays where it is but now equals the selection, so the flag is cleared by hand; a
    // second press does nothing.
    isSelectable = false;
    const Character& chosen =
        characterIdentifier->characters[static_cast<std::size_t>(_focusIndex)];
    UpdatePlayerModel(_focusIndex);
    UpdateBossModel(chosen.bossModel);
    hasSelectionChanged = true;
    // Must come before selectedIndex is overwritten: with 2 selected and 4 in focus, the highlight
    // becomes 2 and the selection 4.
    highLightedIndex = selectedIndex;
    selectedIndex = _focusIndex;
    GameDataManager::instance->gameData.selectedCharacterID = chosen.uniqueId;
    Save();
}

// Each controller is checked separately, so a missing one skips only its own reset.
void ShowcaseManager::RerunAnimation() {
    if (CameraController::instance != nullptr)
        CameraController::instance->SetBeginningCamera();
    if (PlayerMovementController::instance != nullptr)
        PlayerMovementController::instance->InitialPlayerSet();
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->TriggerDrama();
    if (AIMovementController::instance != nullptr)
        AIMovementController::instance->InitialAISet();
}

// --- The model swaps ----------------------------------------------------------------

const Platform::Template* ShowcaseManager::TemplateOf(std::string_view name) const {
    // No registry and no matching template look the same to the callers: both swaps then return
    // and keep the current model.
    return characterTemplates != nullptr ? characterTemplates->Find(name) : nullptr;
}

void ShowcaseManager::UpdatePlayerModel(int index) {
    PlayerStatsManager* stats = PlayerStatsManager::instance;
    // A negative index becomes a huge unsigned value, so the one bounds test rejects it too.
    const auto i = static_cast<std::size_t>(index);
    if (stats == nullptr || i >= characterIdentifier->characters.size())
        return;
    const Platform::Template* recipe = TemplateOf(characterIdentifier->characters[i].characterInfo);
    if (recipe == nullptr)
        return;
    // Remembered now because the record is about to point at the new model.
    Platform::Transform* old = stats->playerModelTransform;
    Platform::GameObject* model = Platform::Instantiate(*recipe, stats->thisTransform);
    CharacterInfo* ci = model->GetComponentInChildren<CharacterInfo>();
    if (ci == nullptr) {
        Platform::Log::Error("Showcase: the model \"", recipe->name, "\" has no CharacterInfo");
        // Nothing in the record has changed yet, so dropping the new model leaves the runner
        // wearing the old one.
        Platform::Destroy(model);
        return;
    }
    ci->transform()->SetLocalPosition(Vector3(0.0f, 0.1f, 0.0f));
    ci->transform()->SetLocalRotation(Platform::Quaternion::identity);
    stats->playerModelTransform = ci->transform();
    stats->paperTowel = ci->paperRoll;
    stats->collectionEffect = ci->collectionGlow;
    stats->magnetModel = ci->magnet;
    stats->employeeShoe = ci->employeeShoe;
    stats->powerShoeLeft = ci->powerShoeLeft;
    stats->powerShoeRight = ci->powerShowRight;
    stats->JetpackModel = ci->jetpack;
    stats->hoverBoardModel = ci->hoverboard;
    // The roll leaves the hand of the model worn: the old one's goes with it.
    stats->throwPoint = FindBeneath(*model->transform(), kThrowPoint);
    if (PlayerAnimationController::instance != nullptr)
        PlayerAnimationController::instance->UpdateAniamtor(ci->animator);
    if (auto* helper = model->GetComponentInChildren<AnimationHelper>()) {
        helper->glassdoorAnimator = GlassDoorAnimator();
        if (helper->glassdoorAnimator != nullptr)
            helper->glassdoorAnimator->Rebind();
    }
    // Removed only after the record, the throw point and the animation controller have moved to
    // the new model, so they are not left pointing at destroyed objects.
    if (old != nullptr)
        Platform::Destroy(old->gameObject());
    // Comes last, so the reset runs with the new model's pieces already in the record.
    if (PlayerMovementController::instance != nullptr)
        PlayerMovementController::instance->ResetPlayer();
}

void ShowcaseManager::UpdateBossModel(std::string_view bossTemplate) {
    AIMovementController* boss = AIMovementController::instance;
    const Platform::Template* recipe = TemplateOf(bossTemplate);
    // All three are checked before anything is created, so a failed call leaves the current boss
    // untouched.
    if (boss == nullptr || boss->aiModelParent == nullptr || recipe == nullptr)
        return;
    Platform::GameObject* model = Platform::Instantiate(*recipe, boss->aiModelParent);
    model->transform()->SetLocalPosition(Vector3::zero);
    model->transform()->SetLocalRotation(Platform::Quaternion::identity);
    if (AIAnimationController::instance != nullptr)
        AIAnimationController::instance->UpdateAnimator(
            model->GetComponentInChildren<Platform::Animator>());
    // The old model is kept aside until aiModel names the new one, then destroyed.
    Platform::GameObject* old = boss->aiModel;
    boss->aiModel = model;
    if (auto* helper = model->GetComponentInChildren<AnimationHelper>())
        helper->glassdoorAnimator = GlassDoorAnimator();
    if (old != nullptr)
        Platform::Destroy(old);
}

void ShowcaseManager::UpdateBossModel(Gender gender) {
    if (characterIdentifier == nullptr)
        return;
    // A gender other than these two changes nothing. The model names select the overload above,
    // which does the swap.
    if (gender == Gender::Female)
        UpdateBossModel(characterIdentifier->femaleBossModel);
    else if (gender == Gender::Male)
        UpdateBossModel(characterIdentifier->maleBossModel);
}

}  // namespace Vellicor
