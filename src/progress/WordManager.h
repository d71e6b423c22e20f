#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "progress/DailyWords.h"

namespace Vellicor {

/*
 * The word hunt's clock and progress. A word stays until 24 hours after it
 * came (however long the player was away, the next start moves on by one word
 * only), and the last word of the list stays for good. The countdown the panel
 * shows runs to the next whole day counted from the first word; when it ends
 * outside a run the word is checked again, and the word-hunt panels redraw.
 *
 * The word's gift is paid once: by the panel's collect button, or at the end
 * of the run that found its last letter (AutoWordCollect, through a gift
 * popup whose Collect runs the end-of-run screen that waited for it).
 */
class WordManager : public Platform::Component {
  public:
    static inline WordManager* instance = nullptr;

    // A scene value may set them; otherwise they are loaded by path.
    std::shared_ptr<const DailyWords> scriptableDailyWords;
    std::shared_ptr<const DailyWordGiftIcons> scriptableDailyWordGiftIcons;
    int checkDay = 0;
    float dailyWordTimer = 0.0f;
    // The countdown in whole hours, minutes and seconds, for the panel.
    float hours = 0.0f;
    float minutes = 0.0f;
    float seconds = 0.0f;
    Platform::DateTime now;
    bool wordTimerCompleted = false;
    std::function<void()> levelStatusActivatorCallback;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeWordDate();
    void CheckNextDayEligibleReward();
    void SetWordTimer();
    int CheckWhichDayItIs();
    void ResetWordAfterTimeCompleted();
    bool WordCollectAvailable() const;
    void AutoWordCollect(std::function<void()> callback);

    // Today's word: the saved index kept inside the list (a save from a longer
    // list reads the last word); null while the list is empty.
    const Word* TodaysWord() const;
    int TodaysWordIndex() const;
};

}  // namespace Vellicor
