#pragma once

#include <string>
#include <vector>

#include "platform/services/Vibrator.h"

namespace Platform {

class ToastView;

// The desktop's stand-in for the calls the game makes into the Android side.
class AndroidBridge {
  public:
    // A short message over the game. Safe from any thread: the task carries
    // its own copy of the text and the main thread shows it at the start of the
    // next frame, on the toast view of that moment; without one, nothing shows
    // and nothing is reported, as when a phone has no activity to post to.
    static void ShowToast(std::string text);

    // Main thread only.
    static void SetToastView(ToastView* view) { toastView_ = view; }
    static ToastView* toastView() { return toastView_; }
    // The texts of the toasts shown so far (the latest 32), for tests and
    // read-outs, whether or not a view showed them.
    static const std::vector<std::string>& toastsShown() { return toastsShown_; }
    static void ForgetToasts() { toastsShown_.clear(); }

    // The activity's system service "vibrator", and the platform level
    // (Build.VERSION.SDK_INT) that decides which of its calls exist. Main
    // thread only.
    static Vibrator& vibrator() { return vibrator_; }
    static int sdkInt();

    // The phone relaunches by an alarm that starts the application's own
    // launch intent a second later, then finishing the activity and killing
    // the process. The desktop starts the application again at once, in this
    // process: at the start of the next frame every loaded scene is unloaded
    // with its objects (their disable and destroy steps run) and the first
    // scene of the build list is loaded, as at launch. What lives outside the
    // scenes stays. False, with nothing asked, when there is no current world
    // or its build list is empty. Main thread only.
    static bool RelaunchApplication();

  private:
    static inline ToastView* toastView_ = nullptr;
    static inline std::vector<std::string> toastsShown_;
    static inline Vibrator vibrator_;
};

}  // namespace Platform
