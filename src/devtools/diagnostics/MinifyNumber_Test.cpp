/*
 * Logs whole numbers beside what Minify makes of them, from a coroutine that Start launches.
 */
#include "devtools/diagnostics/MinifyNumber_Test.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "progress/MinifyNumber.h"

namespace Vellicor {

void MinifyNumber_Test::Start() {
    StartCoroutine(TestRoutine());
}

Platform::Routine MinifyNumber_Test::TestRoutine() {
    // A double counts past the int limit of 2,147,483,647 and still represents each whole number
    // in this range exactly.
    for (double i = 0; i <= 99999999999.0; ++i) {
        char whole[32];
        std::snprintf(whole, sizeof whole, "%.0f", i);
        Platform::Log::Error(whole, " is now : ", MinifyNumber::Minify(i, MinifyType::One_Two));
        co_await Platform::NextFrame();
    }
}

}  // namespace Vellicor
