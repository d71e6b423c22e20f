// A row of a character's clips in a window, each played from its start for a
// while, pictured from the side, the back or the front:
//   pose_view [--model Runner|Boss] [--body MODEL] [--from side|back|front]
//             [--at SECONDS] [--size WxH] --screenshot FILE STATE...
// Each STATE names a state of the model's animator graph (of any of its
// layers; "Run", "Jump Stay", "Look Back"), played by a model of its own, left
// to right in the order given; a NAME=VALUE among them sets that bool or
// integer parameter on every model first ("isHovering=1"). --at is how long each has played (0.25 s by
// default); a state held at its end shows its last pose. --body poses another
// character's body by the graph of --model ("--body \"Runner Theo\"").

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/PosedModel.h"
#include "platform/app/DesktopDriver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct Options {
    std::string model = "Runner";
    std::string body;  // the graph's own model when empty
    std::string from = "side";
    float at = 0.25f;
    int width = 1280, height = 720;
    std::string screenshot;
    std::vector<std::string> states;
    std::vector<std::pair<std::string, int>> values;
};

const char* kUsage =
    "usage: pose_view [--model Runner|Boss] [--body MODEL] [--from side|back|front] "
    "[--at SECONDS] "
    "[--size WxH] --screenshot FILE STATE...\n";

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--model" && hasValue) {
            o.model = argv[++i];
        } else if (arg == "--body" && hasValue) {
            o.body = argv[++i];
        } else if (arg == "--from" && hasValue) {
            o.from = argv[++i];
            if (o.from != "side" && o.from != "back" && o.from != "front")
                return false;
        } else if (arg == "--at" && hasValue) {
            o.at = std::stof(argv[++i]);
        } else if (arg == "--size" && hasValue) {
            const std::string_view v = argv[++i];
            const auto x = v.find('x');
            if (x == std::string_view::npos)
                return false;
            std::from_chars(v.data(), v.data() + x, o.width);
            std::from_chars(v.data() + x + 1, v.data() + v.size(), o.height);
        } else if (arg == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (const auto eq = arg.find('='); eq != std::string_view::npos && eq > 0) {
            int value = 0;
            std::from_chars(arg.data() + eq + 1, arg.data() + arg.size(), value);
            o.values.emplace_back(std::string(arg.substr(0, eq)), value);
        } else if (!arg.empty() && arg[0] != '-') {
            o.states.emplace_back(arg);
        } else {
            return false;
        }
    }
    return !o.screenshot.empty() && !o.states.empty();
}

// Enters a state as the game would: by the parameters of the transitions
// from Any State that lead to it (a trigger and the "state" written with it),
// or else by playing it.
void Enter(Platform::Animator& animator, const std::string& state) {
    using Mode = Platform::AnimatorConditionMode;
    using Type = Platform::AnimatorControllerParameterType;
    const Platform::AnimatorController& graph = *animator.runtimeAnimatorController();
    const int hash = Platform::Animator::StringToHash(state);
    for (std::size_t layer = 0; layer < graph.layers.size(); ++layer) {
        const int target = graph.FindState(static_cast<int>(layer), hash);
        if (target < 0)
            continue;
        bool entered = false;
        for (const auto& t : graph.layers[layer].anyStateTransitions) {
            if (t.destination != target)
                continue;
            entered = true;
            for (const auto& c : t.conditions) {
                const auto& p = graph.parameters[static_cast<std::size_t>(c.parameter)];
                if (p.type == Type::Int && c.mode == Mode::Equals)
                    animator.SetInteger(p.nameHash, static_cast<int>(c.threshold));
                else if (p.type == Type::Trigger)
                    animator.SetTrigger(p.nameHash);
                else if (p.type == Type::Bool)
                    animator.SetBool(p.nameHash, c.mode == Mode::If);
            }
        }
        if (!entered)
            animator.Play(hash, static_cast<int>(layer));
        return;
    }
    std::fprintf(stderr, "pose_view: no state \"%s\"\n", state.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string problem = Platform::DesktopDriver::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "pose_view: %s (run it under xvfb-run)\n", problem.c_str());
        return 1;
    }
    Platform::World world;
    Platform::DesktopDriver driver;
    Platform::DesktopDriver::Options window;
    window.width = o.width;
    window.height = o.height;
    window.title = "Vellicor poses";
    std::string error;
    if (!driver.Open(world, window, error)) {
        std::fprintf(stderr, "pose_view: %s\n", error.c_str());
        return 1;
    }

    const float spacing = 1.6f;
    const float row = spacing * static_cast<float>(o.states.size() - 1);
    Platform::GameObject* floor = world.CreateGameObject("Floor");
    floor->transform()->SetPosition({row / 2, -0.5f, 0.0f});
    floor->AddComponent<Platform::BoxCollider>()->SetSize({row + 8, 1, 8});
    auto* ground = floor->AddComponent<Platform::MeshRenderer>();
    ground->size = {row + 8, 1, 8};
    ground->color = {0.55f, 0.6f, 0.68f};

    std::vector<Platform::Animator*> animators;
    for (std::size_t i = 0; i < o.states.size(); ++i) {
        Platform::GameObject* model = world.CreateGameObject(o.states[i]);
        // Left to right as the eye sees them: from the back, +x is to its right.
        const float x = spacing * static_cast<float>(i);
        model->transform()->SetPosition({o.from == "back" ? x : row - x, 0.0f, 0.0f});
        auto* animator = model->AddComponent<Platform::Animator>();
        animator->SetController(o.model);
        // Built as the game builds a character's body, its torso casting the blob.
        auto* body = model->AddComponent<Platform::PosedModel>();
        if (body->Build(o.body.empty() ? o.model : o.body,
                        Platform::Material::Shared("Character"))) {
            if (Platform::Transform* spine = body->FindJoint("Spine"))
                spine->gameObject()->GetComponent<Platform::MeshRenderer>()->castShadow = true;
        }
        animators.push_back(animator);
    }

    const float reach = std::max(4.5f, row * 0.75f + 2.5f);
    Platform::GameObject* eye = world.CreateGameObject("Camera");
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->fieldOfView = 40.0f;
    camera->backgroundColor = {0.8f, 0.84f, 0.9f, 1.0f};
    const Platform::Vector3 middle{row / 2, 1.0f, 0.0f};
    Platform::Vector3 at = middle + Platform::Vector3(0, 0.6f, -reach);  // back
    if (o.from == "side")
        at = middle + Platform::Vector3(0, 0.6f, reach);
    if (o.from == "front")
        at = middle + Platform::Vector3(0, 0.6f, reach);
    if (o.from == "side") {
        // From the runner's right, the row running away from the eye.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            animators[i]->transform()->SetRotation(Platform::Quaternion::Euler(0, -90, 0));
        }
    }
    eye->transform()->SetPosition(at);
    eye->transform()->LookAt(middle);

    // The first frame starts everything; then each state is entered and played.
    driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    for (std::size_t i = 0; i < animators.size(); ++i) {
        const Platform::AnimatorController& graph = *animators[i]->runtimeAnimatorController();
        for (const auto& [name, value] : o.values) {
            const int p = graph.FindParameter(Platform::Animator::StringToHash(name));
            if (p >= 0 && graph.parameters[static_cast<std::size_t>(p)].type ==
                              Platform::AnimatorControllerParameterType::Bool)
                animators[i]->SetBool(name, value != 0);
            else if (p >= 0)
                animators[i]->SetInteger(name, value);
        }
        Enter(*animators[i], o.states[i]);
    }
    const int frames = std::max(1, static_cast<int>(o.at * 60.0f + 0.5f));
    for (int f = 1; f < frames; ++f)
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    driver.ScreenshotAt(world.frameCount() + 1, o.screenshot);
    driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    driver.Close();
    std::printf("pose_view: %zu clips of %s at %.2f s into %s\n", o.states.size(),
                o.model.c_str(), static_cast<double>(o.at), o.screenshot.c_str());
    return 0;
}
