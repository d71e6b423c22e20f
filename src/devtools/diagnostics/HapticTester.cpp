/*
 * Start launches a coroutine that awaits each fill before it begins the next, so the fifty fills
 * never overlap.
 */
#include "devtools/diagnostics/HapticTester.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

void HapticTester::Start() {
    StartCoroutine(FillFiftyTimes());
}

Platform::Routine HapticTester::FillFiftyTimes() {
    for (int i = 0; i < 50; ++i)
        co_await AnimateFillAmount(0.0f, 1.0f, true);
}

Platform::Routine HapticTester::AnimateFillAmount(float initialAmount, float finalAmount,
                                                  bool hasPercentage) {
    float amount = initialAmount;
    while (amount <= finalAmount) {
        // The amount grows before it is written, so a fill from 0 begins with 2% (2.5 cut to a
        // whole number), not 0%.
        amount += 0.025f;
        const int percentage = static_cast<int>(amount * 100.0f);
        // The last step can overshoot: 1.025 gives 102, which is not written.
        if (percentage <= 100)
            Platform::Log::Error(Platform::Format(hasPercentage ? "{0}%" : "{0}", percentage));
        co_await Platform::NextFrame();
    }
}
