/*
 * Keeps one shared version number that moves whenever an interface component is made or freed, and
 * finds a component's rectangle and module on first request, holding both pointers for later
 * calls.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace Platform {

UIBehaviour::UIBehaviour() {
    ++structureVersion_;
}

UIBehaviour::~UIBehaviour() {
    ++structureVersion_;
}

RectTransform* UIBehaviour::rectTransform() const {
    if (rectTransform_ == nullptr) {
        // A component that is itself a rectangle answers with itself, so this test comes before
        // the object is searched or given a new one.
        if (auto* self = dynamic_cast<RectTransform*>(const_cast<UIBehaviour*>(this)))
            rectTransform_ = self;
        else if (RectTransform* found = gameObject()->GetComponent<RectTransform>())
            rectTransform_ = found;
        else
            rectTransform_ = gameObject()->AddComponent<RectTransform>();
    }
    return rectTransform_;
}

void UIBehaviour::Awake() {
    rectTransform();
}

UIModule& UIBehaviour::module() const {
    if (module_ == nullptr)
        module_ = &UIModule::For(*gameObject()->world());
    return *module_;
}

}  // namespace Platform
