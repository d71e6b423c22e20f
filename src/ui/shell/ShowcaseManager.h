#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "progress/CharacterEnumerations.h"

namespace Platform {
class Camera;
class GameObject;
class RenderTexture;
struct Template;
class TemplateRegistry;
}  // namespace Platform

namespace Vellicor {

class CharacterInfo;
struct CharacterIdentifier;

/*
 * The character showcase: a row of every catalogue character's model in the
 * game scene, spaced along the stage's x, and a camera that draws the one it
 * looks at into `renderTexture`, which the character panel and the home
 * screen's character button show. Three catalogue indices:
 * - the selected one, the character the player runs with (saved as
 *   GameData.selectedCharacterID);
 * - the highlighted one, where the showcase rests while nobody browses: at
 *   start the character after the selected one, after a new selection the
 *   one selected before;
 * - the focus (FocusIndex), the character being browsed.
 *
 * Choosing a character (SelectShowcasedCharacter) dresses the runner in its
 * model and the boss in the model of its boss at once (UpdatePlayerModel,
 * UpdateBossModel: the new model's pieces go into the runner's record, so the
 * power-ups switch the new objects); the menu's opening scene plays again
 * when the showcase is closed after it.
 *
 * The catalogue names its models as templates, found in `characterTemplates`
 * (scene data). A saved character the catalogue does not have is replaced by
 * the first one, which is added to the owned list, and the save is repaired
 * at once (with a warning): there is no such model to dress the runner in.
 */
class ShowcaseManager : public Platform::Component {
  public:
    static inline ShowcaseManager* instance = nullptr;

    // Scene data.
    std::shared_ptr<const CharacterIdentifier> characterIdentifier;
    const Platform::TemplateRegistry* characterTemplates = nullptr;
    std::vector<Platform::GameObject*> showcasableCharacters;  // entry i shows character i
    Platform::Camera* showcaseCamera = nullptr;
    std::shared_ptr<Platform::RenderTexture> renderTexture;
    Platform::Vector3 playerCameraOffset;  // taken from every camera target

    CharacterInfo* focusedCharacterInfo = nullptr;
    int selectedIndex = 0;
    int highLightedIndex = 0;
    int showcaseLength = 0;
    bool isLeftAvailable = false;
    bool isRightAvailable = false;
    bool isSelectable = false;
    bool hasSelectionChanged = false;

    static constexpr float kCameraMoveSeconds = 0.5f;
    // The object on a character's model that a thrown roll leaves from.
    static constexpr const char* kThrowPoint = "Throw Point";

    int FocusIndex() const { return _focusIndex; }
    // Does not move the camera.
    void SetFocusIndex(int index);

    void Awake() override;
    void OnDestroy() override;

    void GoLeft();
    void GoRight();
    void SelectShowcasedCharacter();
    void CloseShowcase();
    void SnapToHighlighted();
    void EnableSwipeInput();
    void DisableSwipeInput();
    void UpdatePlayerModel(int index);
    void UpdateBossModel(std::string_view bossTemplate);
    // Nothing calls it.
    void UpdateBossModel(Gender gender);
    void RerunAnimation();
    Platform::Routine LerpShowcaseCamera(int index);
    // Nothing calls these three.
    void LeftAvailability();
    void RightAvailability();
    void BuyShowcasedCharacter() {}

  private:
    void SetFocusedCharacterInfo();
    int IndexOf(std::string_view uniqueId) const;
    void ChooseFirstForAnUnknownSave();
    const Platform::Template* TemplateOf(std::string_view name) const;
    // Where the camera looks at the showcase model of that index.
    Platform::Vector3 CameraTarget(int index) const;

    int _focusIndex = 0;
};

}  // namespace Vellicor
