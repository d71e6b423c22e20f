/*
 * Start tries levels of one to four digits, while the focus and pause callbacks log which way the
 * state went.
 */
#include "devtools/diagnostics/SerializerTester.h"

#include "platform/core/Log.h"
#include "services/AnalyticTriggerer.h"

void SerializerTester::Start() {
    for (const int level : {1, 2, 3, 10, 11, 100, 1001, 1111})
        Platform::Log::Info(Vellicor::AnalyticTriggerer::GetSortedString(level));
}

void SerializerTester::OnApplicationFocus(bool hasFocus) {
    Platform::Log::Error(hasFocus ? "focus" : "unFocus");
}

void SerializerTester::OnApplicationPause(bool paused) {
    Platform::Log::Error(paused ? "pause" : "unPause");
}
