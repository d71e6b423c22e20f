/*
 * Start does all the work here: it sends one fixed event name.
 */
#include "devtools/diagnostics/AnalyticsTester.h"

#include "platform/services/AnalyticsServices.h"

void AnalyticsTester::Start() {
    Platform::EngineAnalyticsService::CustomEvent("zzz..test");
}
