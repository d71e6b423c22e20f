#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Platform {

// A line of text on a canvas.
class Text : public Component {
  public:
    std::string text;
};

}  // namespace Platform
