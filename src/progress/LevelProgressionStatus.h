#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Platform {
class Image;
class Text;
class Transform;
}  // namespace Platform

namespace Vellicor {

/*
 * The in-run level progress bar, between the current level and the next.
 *
 * Each physics step adds the distance the runner moved to `progression`;
 * each frame the bar shows it as a share of the level's length, the z span
 * from `initialPosition` to `endPosition`. The track sets those two and
 * empties `progression` as each level begins; until it has set a length
 * (while `endPosition` is zero, or the span is not positive) the bar is left
 * as it is. The fill is clamped to 0..1, so a force-back that drives
 * `progression` below zero shows an empty bar.
 */
class LevelProgressionStatus : public Platform::Component {
  public:
    static inline LevelProgressionStatus* instance = nullptr;

    Platform::Image* progressFiller = nullptr;
    Platform::Text* currentLevelText = nullptr;  // only ever cleared by code
    Platform::Text* nextLevelText = nullptr;
    Platform::Vector3 initialPosition;
    Platform::Vector3 endPosition;                  // zero: the level's length is not known yet
    Platform::Transform* playerPosition = nullptr;  // not read further
    float progression = 0;                          // distance covered in this level
    float playerInitialSpeed = -1;                  // not used
    float playerFinalSpeed = -1;                    // not used

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // An empty bar, and the number after `currentLevel` as the next level.
    void AssignLevelUIData(int currentLevel);
    // An empty bar and no level numbers.
    void InitialLevelProgress();
};

}  // namespace Vellicor
