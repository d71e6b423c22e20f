#pragma once

#include "platform/core/Component.h"

// A group number on a pooled object; it has no behaviour.
class ObjectShuffler : public Platform::Component {
  public:
    int groupNo = -1;
};
