#pragma once

#include "services/AudioManagerBase.h"

namespace Vellicor {

// The game's sound component, reached through `instance` by the run flow, the
// screens, the gift popup and the coins. The first one made stays the
// singleton; a later copy neither replaces it nor removes itself.
class AudioManager : public AudioManagerBase {
  public:
    static inline AudioManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

  protected:
    AudioManagerBase* Instance() const override { return instance; }
};

}  // namespace Vellicor
