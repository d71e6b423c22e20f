#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace Platform {

class RectTransform;
class UIModule;

/*
 * The base of every interface component.
 *
 * Each one lives on an object with a RectTransform: it adds one when it wakes
 * on an object that has none (a subclass that overrides Awake calls this one
 * first). The layout keeps per-object caches of which interface components an
 * object carries and of its children's rectangles; any interface component
 * made or freed anywhere bumps `structureVersion`, which tells those caches to
 * look again, so a steady frame reads them without searching.
 */
class UIBehaviour : public Component {
  public:
    ~UIBehaviour() override;

    RectTransform* rectTransform() const;
    void Awake() override;

    static std::uint64_t structureVersion() { return structureVersion_; }

  protected:
    UIBehaviour();
    // The interface of this component's world, made on first use.
    UIModule& module() const;

  private:
    static inline std::uint64_t structureVersion_ = 1;
    mutable RectTransform* rectTransform_ = nullptr;
    mutable UIModule* module_ = nullptr;
};

}  // namespace Platform
