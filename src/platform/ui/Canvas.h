#pragma once

#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIGeometry.h"

namespace Platform {

/*
 * An overlay canvas: the root of a tree of interface objects drawn over the 3D
 * view. A root canvas fills the window, scaled by the CanvasScaler on its
 * object; canvases draw in ascending `sortingOrder` (ties in the order they were
 * switched on), and inside one canvas objects draw in sibling order, so a later
 * child draws over an earlier one. A canvas nested in another draws as part of
 * it unless `overrideSorting` is set, in which case it draws by its own sorting
 * order among the root canvases, outside the masks of its parents. Disabling the component hides the whole tree
 * from drawing, hit testing and navigation while its objects stay alive.
 */
class Canvas final : public UIBehaviour {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // No ancestor object carries a canvas.
    bool isRootCanvas() const;
    // Window pixels per canvas unit for a root canvas at the current screen size.
    float scaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RectTransform;
    friend class UIModule;
    // A root canvas's rectangle and its map to the window.
    void RootFrame(float screenWidth, float screenHeight, Rect& rect, UIAffine& world) const;
    float ScaleFor(float screenWidth, float screenHeight) const;
};

}  // namespace Platform
