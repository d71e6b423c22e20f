#pragma once

#include "platform/core/Component.h"

// Publishes how strongly the shaders bend the far track sideways (x) and down
// (y), once a frame, as the global shader values "_CurveStrengthX" and
// "_CurveStrengthY". It lives outside the game's namespace, as the scene data
// names it.
class WorldCurver : public Platform::Component {
  public:
    static inline WorldCurver* instance = nullptr;

    float curveStrengthX = 0.005f;
    float curveStrengthY = 0.005f;

    void Awake() override { instance = this; }
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

    // Kept for scenes that bind them; the curve is always on.
    void CurveOn() {}
    void CurveOff() {}

  private:
    // Looked up once, so the per-frame step sets the values without a name lookup.
    int curveStrengthXId_ = -1;
    int curveStrengthYId_ = -1;
};
