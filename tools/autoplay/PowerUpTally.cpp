/*
 * Counts power-up and paper-roll events by name as they pass along a chain of analytics sinks:
 * attaching remembers the current sink and takes its place, and every record written is then
 * handed on to the remembered one.
 */
#include "autoplay/PowerUpTally.h"

namespace Autoplay {

void PowerUpTally::Attach() {
    if (attached_)
        return;
    next_ = Platform::AnalyticsSink::current();
    Platform::AnalyticsSink::SetCurrent(this);
    attached_ = true;
}

void PowerUpTally::Detach() {
    if (!attached_)
        return;
    // A sink set in front since then stays current; the remembered one returns only if the tally
    // is still foremost.
    if (Platform::AnalyticsSink::current() == this)
        Platform::AnalyticsSink::SetCurrent(next_);
    attached_ = false;
}

void PowerUpTally::Write(const Platform::AnalyticsRecord& record) {
    if (record.backend == "engine") {
        if (record.name == "Collected_Magnet")
            ++taken_.magnet;
        else if (record.name == "Collected_Jetpack")
            ++taken_.jetpack;
        else if (record.name == "Collected_2X")
            ++taken_.x2;
        else if (record.name == "Collected_Superjump")
            ++taken_.boots;
        else if (record.name == "Used_Hoverboard")
            ++taken_.hoverboard;
        else if (record.name == "Used_PaperRoll")
            ++throws_;
    }
    if (next_ != nullptr)
        next_->Write(record);
}

}  // namespace Autoplay
