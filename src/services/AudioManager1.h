#pragma once

#include "services/AudioManagerBase.h"

namespace Vellicor {

// A second sound component with its own singleton and the same behaviour as
// AudioManager. Nothing refers to it; it is kept for scenes that carry it.
class AudioManager1 : public AudioManagerBase {
  public:
    static inline AudioManager1* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

  protected:
    AudioManagerBase* Instance() const override { return instance; }
};

}  // namespace Vellicor
