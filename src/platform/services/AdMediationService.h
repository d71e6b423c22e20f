#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Platform {

/*
 * A local stand-in for the ad-mediation service: a bottom banner, interstitials
 * and rewarded videos, one placement of each kind (the unit names are passed
 * back in the events and otherwise not told apart). What a player would see is
 * readable here, and the ad overlay (platform/ui/AdOverlay) draws it: the
 * banner strip, the interstitial and the rewarded video with its countdown,
 * each with the close button a player presses.
 *
 * Every answer of the service comes as an event on the main thread at the start
 * of a later frame, never inside the call that asked: a request loads in the
 * next frame (or fails there when fill is switched off). A shown rewarded video
 * reports in the next frame that it started (or that it failed to play, or
 * closed without starting, as tests ask) and then plays for its length.
 *
 * Who closes an ad: headless (the default) the ad closes itself once it has
 * been up for its set time (an interstitial `interstitialSeconds`, a video
 * `rewardedSeconds`); in a window (`SetPlayerCloses`) it stays until the
 * player presses its close button, which may come before the video's end.
 * Closing is answered in the next frame.
 */
class AdMediationService {
  public:
    enum class BannerPosition { BottomCenter };
    enum class RewardedOutcome { Watched, ClosedBeforeStart, FailsToPlay };

    static constexpr float kDefaultInterstitialSeconds = 3.0f;
    static constexpr float kDefaultRewardedSeconds = 5.0f;

    // The service's own initialisation; `onInitialized` runs in the next frame.
    static void Initialize(std::function<void()> onInitialized);

    static void LoadBannerPlugins(const std::vector<std::string>& units);
    static void LoadInterstitialPlugins(const std::vector<std::string>& units);
    static void LoadRewardedVideoPlugins(const std::vector<std::string>& units);

    // The banner shows once it has loaded.
    static void RequestBanner(const std::string& unit, BannerPosition position, float maxWidth,
                              float maxHeight);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);

    static void RequestInterstitial(const std::string& unit, const std::string& keywords,
                                    const std::string& userDataKeywords);
    static bool IsInterstitialReady(const std::string& unit);
    // Does nothing when none is ready.
    static void ShowInterstitial(const std::string& unit);

    static void RequestRewardedVideo(const std::string& unit);
    static bool HasRewardedVideo(const std::string& unit);
    // Does nothing when none is loaded.
    static void ShowRewardedVideo(const std::string& unit);

    // The player's close buttons (and tests'): nothing when none shows.
    static void DismissInterstitial();
    static void CloseRewardedVideo();

    // The service's events, each with the unit it concerns.
    static inline Event<const std::string&, float> onBannerLoaded;  // and its height
    static inline Event<const std::string&, const std::string&> onBannerFailed;
    static inline Event<const std::string&> onInterstitialLoaded;
    static inline Event<const std::string&, const std::string&> onInterstitialFailed;
    static inline Event<const std::string&> onInterstitialDismissed;
    static inline Event<const std::string&> onRewardedVideoLoaded;
    static inline Event<const std::string&, const std::string&> onRewardedVideoFailed;
    static inline Event<const std::string&, const std::string&> onRewardedVideoFailedToPlay;
    static inline Event<const std::string&> onRewardedVideoClosed;
    static inline Event<const std::string&> onRewardedVideoShown;

    // What a player would see, and what was asked.
    static bool initialized() { return initialized_; }
    static bool bannerShowing() { return bannerLoaded_ && bannerVisible_; }
    static bool bannerExists() { return bannerExists_; }
    static bool interstitialShowing() { return interstitialShowing_; }
    static bool rewardedVideoShowing() { return rewardedShowing_; }
    // The video has started playing (its reward is earned from then on).
    static bool rewardedVideoStarted() { return rewardedStarted_; }
    // Seconds of the video still to play, 0 once it has played out.
    static float rewardedSecondsLeft();
    // How long a video plays.
    static float rewardedSeconds() { return rewardedSeconds_; }
    static int bannerRequests() { return bannerRequests_; }
    static int interstitialRequests() { return interstitialRequests_; }
    static int interstitialsShown() { return interstitialsShown_; }
    static int rewardedVideoRequests() { return rewardedRequests_; }
    static int rewardedVideosShown() { return rewardedShown_; }

    // Settings. Without fill every request fails.
    static void SetFill(bool fill) { fill_ = fill; }
    static void SetPlayerCloses(bool playerCloses) { playerCloses_ = playerCloses; }
    static bool playerCloses() { return playerCloses_; }
    static void SetShowSeconds(float interstitialSeconds, float rewardedSeconds);
    static void SetRewardedOutcome(RewardedOutcome outcome) { outcome_ = outcome; }
    // Forgets every placement, count, setting and event handler.
    static void Reset();

  private:
    // Runs `answer` at the start of the next frame, unless the service is reset
    // before then.
    template <class F>
    static void Post(F answer);
    // Checks at the start of each frame whether the ad shown as `show` has been
    // up for `seconds`, and closes it then, unless the player closes ads.
    static void CloseWhenDue(int show, bool rewarded);
    static void EndInterstitial();
    static void EndRewardedVideo();

    static inline bool initialized_ = false;
    static inline bool bannerExists_ = false;
    static inline bool bannerLoaded_ = false;
    static inline bool bannerVisible_ = false;
    static inline bool interstitialReady_ = false;
    static inline bool interstitialShowing_ = false;
    static inline bool rewardedReady_ = false;
    static inline bool rewardedShowing_ = false;
    static inline bool rewardedStarted_ = false;
    static inline double shownAt_ = 0.0;
    static inline int show_ = 0;  // counts every ad shown, to tell one from the next
    static inline int bannerRequests_ = 0;
    static inline int interstitialRequests_ = 0;
    static inline int interstitialsShown_ = 0;
    static inline int rewardedRequests_ = 0;
    static inline int rewardedShown_ = 0;
    static inline bool fill_ = true;
    static inline bool playerCloses_ = false;
    static inline float interstitialSeconds_ = kDefaultInterstitialSeconds;
    static inline float rewardedSeconds_ = kDefaultRewardedSeconds;
    static inline RewardedOutcome outcome_ = RewardedOutcome::Watched;
    // Answers posted before a Reset are dropped when they arrive.
    static inline int generation_ = 0;
    static inline std::string interstitialUnit_;
    static inline std::string rewardedUnit_;
};

}  // namespace Platform
