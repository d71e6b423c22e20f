/*
 * Queues scene loads and unloads and carries them out in BeginFrame: first the plain requests,
 * then the background loads that are allowed to activate. The queues hold build indices, which
 * stay right because build_ is only appended to. Each load gets a new handle that marks its root
 * objects in the World, so Destroy can find them again and one scene can be loaded twice under two
 * handles. Handle 0 stands for no scene.
 */
#include "platform/app/SceneManager.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Platform {

SceneManager& SceneManager::Of(World& world) {
    if (auto* manager = world.FindModule<SceneManager>())
        return *manager;
    return static_cast<SceneManager&>(world.AdoptModule(std::make_unique<SceneManager>(world)));
}

int SceneManager::AddToBuild(Scene scene) {
    const int existing = BuildIndexOf(scene.name);
    if (existing >= 0) {
        Log::Error("Scene \"", scene.name, "\" is already in the build list at index ", existing);
        return existing;
    }
    build_.push_back(std::move(scene));
    return static_cast<int>(build_.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < build_.size(); ++i) {
        if (build_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// --- Requests -------------------------------------------------------------------------

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Cannot load scene with build index ", buildIndex, ": the build list holds ",
                   build_.size(), " scenes");
        return;
    }
    requests_.push_back({true, buildIndex, mode});
}

void SceneManager::Load(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Cannot load scene \"", name, "\": it is not in the build list");
        return;
    }
    Load(index, mode);
}

void SceneManager::Unload(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Cannot unload scene \"", name, "\": it is not in the build list");
        return;
    }
    // The mode is only a filler here: Apply returns from the unload branch before it looks at it.
    requests_.push_back({false, index, LoadSceneMode::Single});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name,
                                                        LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Cannot load scene \"", name, "\": it is not in the build list");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The list and the caller share the operation, so the load goes on even if the caller drops
    // its pointer.
    background_.push_back({operation, index, mode});
    return operation;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Of(World::Current()).Load(buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Of(World::Current()).Load(name, mode);
}

void SceneManager::UnloadScene(std::string_view name) {
    Of(World::Current()).Unload(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return Of(World::Current()).LoadAsync(name, mode);
}

// --- Applying them between frames ---------------------------------------------------

void SceneManager::BeginFrame() {
    // A builder may ask for another load; that one waits for the next frame.
    if (!requests_.empty()) {
        std::vector<Request> due;
        // Emptying requests_ first lets a builder or handler push into it without disturbing the
        // vector being walked.
        due.swap(requests_);
        for (const Request& r : due)
            Apply(r);
    }
    if (background_.empty())
        return;
    // Each is prepared a frame after its request and built, in request order,
    // once allowed; the first one held back holds back those after it.
    std::vector<Background> waiting;
    waiting.swap(background_);
    for (Background& b : waiting)
        b.operation->progress_ = std::max(b.operation->progress_, 0.9f);
    std::size_t built = 0;
    // The flag is read just before each build, so a handler run by an earlier scene can still hold
    // back a later one. With three waiting and the second held back, built ends at 1: the first is
    // erased below and the other two stay.
    for (; built < waiting.size() && waiting[built].operation->allowSceneActivation; ++built) {
        const Background& b = waiting[built];
        Apply({true, b.buildIndex, b.mode});
        // Set after Apply, so sceneLoaded handlers still see this operation as not done.
        b.operation->progress_ = 1.0f;
        b.operation->done_ = true;
    }
    // Those asked for while building go after the ones still waiting.
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(built));
    waiting.insert(waiting.end(), background_.begin(), background_.end());
    background_.swap(waiting);
}

void SceneManager::Apply(const Request& request) {
    if (!request.load) {
        // Looked up now and not when the request was made, because requests earlier in the queue
        // may have loaded or unloaded the scene.
        const Loaded* scene = FirstLoaded(request.buildIndex);
        if (scene == nullptr) {
            Log::Error("Cannot unload scene \"", build_[request.buildIndex].name,
                       "\": it is not loaded");
            return;
        }
        Destroy(scene->handle);
        return;
    }
    if (request.mode == LoadSceneMode::Single) {
        // Destroy erases the entry it is given, so the front is a new scene each time and the loop
        // ends. The last one sets active_ to 0, which makes Build below activate the new scene.
        while (!loaded_.empty())
            Destroy(loaded_.front().handle);
    }
    Build(request.buildIndex);
    // A copy: a handler may add to the build list.
    const Scene loaded = build_[request.buildIndex];
    sceneLoaded.Invoke(loaded, request.mode);
}

void SceneManager::Build(int buildIndex) {
    const int handle = ++nextHandle_;
    // Listed before the builder runs, so SceneNameOf already finds the scene for objects made
    // inside it.
    loaded_.push_back({handle, buildIndex});
    const bool becomesActive = active_ == 0;
    world_.SetSceneOfNewObjects(handle);
    if (build_[buildIndex].build)
        build_[buildIndex].build(world_);
    // Also ends the redirection of new objects set above. If scene 1 is active and scene 2 loads
    // Additive, objects made by the builder join 2, and this call sends later ones to 1 again.
    SetActive(becomesActive ? handle : active_);
}

// Takes the handle by value, since the loaded_ entry it was read from is erased here. The entry
// goes only after the objects, so the scene still counts as loaded while they are being destroyed.
void SceneManager::Destroy(int handle) {
    world_.GetRootObjects(handle, roots_);
    for (GameObject* root : roots_)
        world_.DestroyImmediate(root);
    roots_.clear();
    loaded_.erase(std::find_if(loaded_.begin(), loaded_.end(),
                               [handle](const Loaded& l) { return l.handle == handle; }));
    if (active_ == handle)
        SetActive(loaded_.empty() ? 0 : loaded_.front().handle);
}

void SceneManager::SetActive(int handle) {
    // active_ and the World's target for new objects must change together, or later root objects
    // would join a scene other than the active one.
    active_ = handle;
    world_.SetSceneOfNewObjects(handle);
}

// --- Queries --------------------------------------------------------------------------

const SceneManager::Loaded* SceneManager::FirstLoaded(int buildIndex) const {
    // A scene loaded twice has two entries with the same build index, and the earlier load wins.
    // The pointer is into loaded_, so it must not be kept across a load or unload.
    for (const Loaded& l : loaded_) {
        if (l.buildIndex == buildIndex)
            return &l;
    }
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) const {
    const int index = BuildIndexOf(name);
    return index >= 0 && FirstLoaded(index) != nullptr;
}

std::string_view SceneManager::activeSceneName() const {
    for (const Loaded& l : loaded_) {
        // While the first scene is being built active_ is still 0, which matches no entry, so the
        // result is empty until the builder returns.
        if (l.handle == active_)
            return build_[l.buildIndex].name;
    }
    return {};
}

std::string_view SceneManager::SceneNameOf(const GameObject& object) const {
    const int handle = object.sceneHandle();
    for (const Loaded& l : loaded_) {
        if (l.handle == handle)
            return build_[l.buildIndex].name;
    }
    return {};
}

void SceneManager::GetRootObjects(std::string_view name, std::vector<GameObject*>& out) const {
    const int index = BuildIndexOf(name);
    const Loaded* scene = index >= 0 ? FirstLoaded(index) : nullptr;
    if (scene == nullptr) {
        // Cleared here because the World call that would fill the list is skipped.
        out.clear();
        return;
    }
    world_.GetRootObjects(scene->handle, out);
}

}  // namespace Platform
