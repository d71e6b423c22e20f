/*
 * Lets a test watch the life of a component. Each hook a Probe receives goes through Note, which
 * writes a line to the journal and then runs the test's function for that hook; the update hooks
 * also keep counts, and two of them the frame times. Several probes can share one journal, which
 * then shows the order among them, and Only picks out the lines of one hook.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/LogRecorder.h"

namespace Testing {

// A shared list of what happened, in order, as "label.Hook" lines.
using Journal = std::vector<std::string>;

// A component that writes every lifecycle hook it receives into a journal, and
// can run a test's own code inside any hook.
class Probe : public Platform::Component {
  public:
    Probe() = default;
    Probe(Journal* j, std::string name) : journal(j), label(std::move(name)) {}

    // Not owned, so the journal must outlive the probe, OnDestroy included. With null nothing is
    // written, but the counts and the test's functions still work.
    Journal* journal = nullptr;
    std::string label;
    int priority = 0;
    std::function<void()> onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate,
        onDisable, onDestroy;
    int fixedUpdates = 0, updates = 0, lateUpdates = 0;
    std::vector<float> fixedDeltas, updateDeltas;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override {
        // Count and time are taken before Note, so `onFixedUpdate` sees them with this call
        // included.
        ++fixedUpdates;
        fixedDeltas.push_back(Platform::Time::deltaTime());
        Note("FixedUpdate", onFixedUpdate);
    }
    void Update() override {
        ++updates;
        updateDeltas.push_back(Platform::Time::deltaTime());
        Note("Update", onUpdate);
    }
    void LateUpdate() override {
        ++lateUpdates;
        Note("LateUpdate", onLateUpdate);
    }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    int executionPriority() const override { return priority; }

  private:
    void Note(const char* hook, const std::function<void()>& extra) {
        if (journal != nullptr) {
            std::string line = label;
            line.append(".").append(hook);
            journal->push_back(std::move(line));
        }
        // Runs after the line is written, so whatever the test's code sets off is journalled after
        // the hook that caused it.
        if (extra)
            extra();
    }
};

// The journal lines of one hook, in order.
inline Journal Only(const Journal& journal, const std::string& hookName) {
    // The dot keeps the names apart: ".Update" does not match "A.FixedUpdate", though "Update"
    // alone would.
    const std::string hook = "." + hookName;
    Journal out;
    for (const auto& line : journal) {
        // The length test keeps the subtraction below from wrapping round. It asks for more than
        // the hook's own length, so a line with an empty label is left out.
        if (line.size() > hook.size() &&
            line.compare(line.size() - hook.size(), hook.size(), hook) == 0) {
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace Testing
