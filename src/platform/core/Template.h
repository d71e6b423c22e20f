#pragma once

#include <functional>
#include <string>

namespace Platform {

class GameObject;

// A recipe for a fresh hierarchy: Instantiate creates the root (named after the
// template), lets the builder fill it while it is still dormant, then applies
// `active`. A template stored inactive therefore stays dormant (no Awake) until
// something switches the new object on.
struct Template {
    std::string name;
    bool active = true;
    std::function<void(GameObject& root)> build;
};

}  // namespace Platform
