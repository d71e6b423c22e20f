#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"

// Writes the four-digit level labels of the analytics events for a few levels
// at its start, and a line on every change of the application's focus and
// pause.
class SerializerTester : public Platform::Component {
  public:
    std::map<std::string, std::string> testDict;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
};
