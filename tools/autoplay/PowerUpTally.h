#pragma once

#include "platform/services/AnalyticsSink.h"

namespace Autoplay {

// The power-ups taken in a run, by kind.
struct PowerUps {
    int magnet = 0;
    int jetpack = 0;
    int x2 = 0;
    int boots = 0;
    int hoverboard = 0;  // rides started by a double tap
};

/*
 * Counts the power-ups the game reports taken and the paper rolls it reports
 * thrown, from the events it sends to its engine analytics back end (which
 * takes every event from the start), and passes every record on to the sink
 * that was there before it.
 */
class PowerUpTally : public Platform::AnalyticsSink {
  public:
    // Puts the tally in front of the current sink; Detach puts that one back.
    void Attach();
    void Detach();

    void Write(const Platform::AnalyticsRecord& record) override;

    const PowerUps& taken() const { return taken_; }
    int throws() const { return throws_; }

  private:
    Platform::AnalyticsSink* next_ = nullptr;
    bool attached_ = false;
    PowerUps taken_;
    int throws_ = 0;
};

}  // namespace Autoplay
