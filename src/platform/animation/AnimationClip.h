#pragma once

#include <string>
#include <vector>

#include "platform/assets/ContentFields.h"

namespace Platform {

// A call that a clip makes when its playback passes `time` (seconds into the
// clip): the receivers on the animator's object run the member registered
// under `functionName`.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int functionHash = 0;

    static void Fields(auto& self, auto& visit) {
        visit("time", self.time);
        visit("function", self.functionName);
    }
};

// One authored motion: how long it lasts, whether it starts over at its end,
// and the events it fires, in time order. The pose it shows is in its graph's
// pose set (PoseLibrary), for the bodies that draw; the logic only needs the
// clock.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    static void Fields(auto& self, auto& visit) {
        visit("name", self.name);
        visit("length", self.length);
        visit("loop", self.loop, Optional);
        visit("events", self.events, Optional);
    }
    // A name, a length above 0, events within the clip in time order.
    static void Check(const AnimationClip& self, ContentCheck& check);
};

}  // namespace Platform
