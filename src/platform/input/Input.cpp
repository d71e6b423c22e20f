/*
 * Answers the game's input questions from the InputModule of the current world. Of makes that
 * module on first use, while the queries go through Current, which looks it up once and then
 * reuses the cached pair of world and module. Without a module they read an empty snapshot or
 * answer false.
 */
#include "platform/input/Input.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/input/InputModule.h"

namespace Platform {

namespace {

// Static, so Now and Before can hand out a reference to it when there is no module.
const InputSnapshot kNothing{};

}  // namespace

InputModule& Input::Of(World& world) {
    InputModule* module = world.FindModule<InputModule>();
    if (module == nullptr) {
        module =
            &static_cast<InputModule&>(world.AdoptModule(std::make_unique<InputModule>(world)));
    }
    // Current may have cached null for this world before it had a module; without this update the
    // queries would go on reporting nothing.
    if (cachedWorld_ == &world)
        cachedModule_ = module;
    return *module;
}

void Input::Attach(World& world, InputSource* source) {
    InputModule& module = Of(world);
    module.SetSource(source);
    // Drops what the former source reported, so a key held there does not carry over.
    module.Reset();
}

void Input::Detach(World& world) {
    // Looks the module up instead of calling Of, which would make one just to empty it.
    if (InputModule* module = world.FindModule<InputModule>()) {
        module->SetSource(nullptr);
        module->Reset();
    }
}

void Input::SetSource(InputSource* source) {
    // Keeps the snapshots, unlike Attach: keys held under the old source show as released at the
    // next sample unless the new one holds them too.
    if (World* world = World::CurrentOrNull())
        Of(*world).SetSource(source);
}

InputModule* Input::Current() {
    const World* world = World::CurrentOrNull();
    // A null result is cached as well, so a world without input is not searched again on each
    // query.
    if (world != cachedWorld_) {
        cachedWorld_ = world;
        cachedModule_ = world != nullptr ? world->FindModule<InputModule>() : nullptr;
    }
    return cachedModule_;
}

// A world made later may reuse the freed one's address, so the cache must go.
void Input::ModuleGone(const InputModule* module) {
    if (cachedModule_ == module) {
        cachedModule_ = nullptr;
        cachedWorld_ = nullptr;
    }
}

const InputSnapshot& Input::Now() {
    const InputModule* module = Current();
    return module != nullptr ? module->current() : kNothing;
}

const InputSnapshot& Input::Before() {
    const InputModule* module = Current();
    return module != nullptr ? module->previous() : kNothing;
}

void Input::Sample(std::int64_t frame) {
    if (InputModule* module = Current())
        module->Sample(frame);
}

void Input::Reset() {
    if (InputModule* module = Current())
        module->Reset();
}

bool Input::GetKey(KeyCode key) {
    const InputModule* module = Current();
    return module != nullptr && module->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    const InputModule* module = Current();
    return module != nullptr && module->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    const InputModule* module = Current();
    return module != nullptr && module->GetKeyUp(key);
}

float Input::GetAxisRaw(std::string_view axis) {
    int value = 0;
    if (axis == "Horizontal") {
        // A direction counts once however many of its keys are down: Right and D give 1 - 0 = 1,
        // Right and A give 1 - 1 = 0. An unknown axis name leaves 0.
        value = (GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D) ? 1 : 0) -
                (GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A) ? 1 : 0);
    } else if (axis == "Vertical") {
        value = (GetKey(KeyCode::UpArrow) || GetKey(KeyCode::W) ? 1 : 0) -
                (GetKey(KeyCode::DownArrow) || GetKey(KeyCode::S) ? 1 : 0);
    }
    return static_cast<float>(value);
}

bool Input::GetButton(std::string_view button) {
    return button == "Tap" && GetKey(KeyCode::Space);
}

bool Input::GetButtonDown(std::string_view button) {
    return button == "Tap" && GetKeyDown(KeyCode::Space);
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = Now().touches;
    // An index out of range gives a default Touch instead of reading past the list.
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace Platform
