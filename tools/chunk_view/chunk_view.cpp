// A chunk template laid out by its preview and pictured in a window, as an
// author checks one:
//   chunk_view [--chunk NAME] [--seed N] [--size WxH] [--screenshot FILE]
//              [--frames N] [--assets DIR]
// NAME is a chunk of "Spawn/Chunks" ("Brimwold Primary" unless told). The
// chunk's object takes its markers and its segment collection by name, lays
// its segments out one after the other as its spawn type picks them (the
// seed decides the picks), and the objects that each segment template lists
// are set on them, so that the picture shows what a runner would meet. The
// camera looks down on the whole chunk from above and behind its right side,
// with the chunk's floor light and the fog pushed out past its far end.
// Prints the segments laid and their length; with --screenshot, writes the
// last frame as a PNG.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/app/DesktopDriver.h"
#include "platform/assets/Resources.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Shader.h"
#include "scenes/EnvironmentLook.h"
#include "scenes/TrackAssets.h"
#include "track/Chunk.h"
#include "track/ChunkObject.h"
#include "track/Segment.h"
#include "track/SegmentTemplateData.h"

namespace {

bool Number(std::string_view text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && out >= 0;
}

struct Options {
    std::string chunk = "Brimwold Primary";
    int seed = 1;
    int width = 1280, height = 720;
    int frames = 3;
    std::string screenshot;
    std::string assets;
};

const char* kUsage =
    "usage: chunk_view [--chunk NAME] [--seed N] [--size WxH] [--screenshot FILE] [--frames N] "
    "[--assets DIR]\n";

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const std::string_view value = argv[++i];
        if (arg == "--chunk") {
            o.chunk = value;
        } else if (arg == "--seed") {
            if (!Number(value, o.seed))
                return false;
        } else if (arg == "--frames") {
            if (!Number(value, o.frames) || o.frames == 0)
                return false;
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--assets") {
            o.assets = value;
        } else if (arg == "--size") {
            const std::size_t x = value.find('x');
            if (x == std::string_view::npos || !Number(value.substr(0, x), o.width) ||
                !Number(value.substr(x + 1), o.height) || o.width == 0 || o.height == 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The objects a segment template lists, from their own templates, where the
// template has them: the preview lays out the floor, and these stand on it.
int SetObjectsOn(Vellicor::Segment& segment, const Vellicor::Scenes::TrackAssets& assets) {
    const auto data = assets.content.segmentTemplates.Find(segment.gameObject()->name());
    if (data == nullptr || assets.content.poolDictionary == nullptr)
        return 0;
    int set = 0;
    for (const Vellicor::PoolObject& record : data->sortedPoolObjects) {
        const Vellicor::ObjectAndQuantity* entry =
            assets.content.poolDictionary->Find(record.objectType, record.objectName);
        const Platform::Template* recipe =
            entry != nullptr ? assets.templates.Find(entry->gameObject) : nullptr;
        if (recipe == nullptr)
            continue;
        Platform::GameObject* object = Platform::Instantiate(*recipe, segment.transform());
        object->transform()->SetLocalPosition(record.parentPosition + record.position);
        object->transform()->SetLocalRotation(record.rotation);
        object->transform()->SetLocalScale(record.scale);
        object->SetActive(true);
        ++set;
    }
    return set;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!o.assets.empty())
        Platform::Resources::SetRoot(o.assets);
    const std::string problem = Platform::DesktopDriver::DisplayProblem();
    if (!problem.empty()) {
        std::fprintf(stderr, "chunk_view: %s (run it under xvfb-run)\n", problem.c_str());
        return 1;
    }
    const Vellicor::Scenes::TrackAssets& assets = Vellicor::Scenes::TrackAssets::Game();
    const auto found = assets.content.chunks.find(o.chunk);
    if (found == assets.content.chunks.end()) {
        std::fprintf(stderr, "chunk_view: no chunk \"%s\" under Spawn/Chunks\n", o.chunk.c_str());
        return 2;
    }

    Platform::World world;
    Platform::DesktopDriver driver;
    Platform::DesktopDriver::Options window;
    window.width = o.width;
    window.height = o.height;
    window.title = "Vellicor chunk view";
    std::string error;
    if (!driver.Open(world, window, error)) {
        std::fprintf(stderr, "chunk_view: %s\n", error.c_str());
        return 1;
    }

    // The preview, as an author runs it on a chunk object of the template.
    Platform::Random::InitState(o.seed);
    Vellicor::Chunk& chunk = Vellicor::ChunkObject::Create(*found->second)->chunk;
    chunk.AssignedToCachedValue();
    chunk.PreviewSegments(assets.templates);
    int segments = 0, objects = 0;
    float length = 0;
    for (Vellicor::Segment* segment :
         chunk.thisChunkObject->GetComponentsInChildren<Vellicor::Segment>()) {
        ++segments;
        length = segment->exit->position().z;
        objects += SetObjectsOn(*segment, assets);
    }
    if (segments == 0) {
        std::fprintf(stderr, "chunk_view: \"%s\" laid out no segment\n", o.chunk.c_str());
        return 1;
    }

    // Above and behind the right side, the whole chunk in sight.
    Platform::RenderSettings look = Vellicor::Scenes::EnvironmentLook(chunk.environment);
    look.fogStart = 2.0f * length + 100.0f;
    look.fogEnd = 3.0f * length + 300.0f;
    Platform::RenderScene::Of(world).settings = look;
    Platform::Shader::SetGlobalFloat("_CurveStrengthX", 0.0f);
    Platform::Shader::SetGlobalFloat("_CurveStrengthY", 0.0f);
    Platform::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->transform()->SetPosition(Platform::Vector3(12.0f, 24.0f, -12.0f));
    eye->transform()->LookAt(Platform::Vector3(0.0f, 0.0f, 0.25f * length));
    auto* camera = eye->AddComponent<Platform::Camera>();
    camera->fieldOfView = 55.0f;
    camera->farClipPlane = 4.0f * length + 400.0f;

    if (!o.screenshot.empty())
        driver.ScreenshotAt(world.frameCount() + o.frames, o.screenshot);
    for (int i = 0; i < o.frames; ++i)
        driver.StepFrame(Platform::Time::kHeadlessFrameTicks);
    std::printf("chunk_view: %s (%s, %s), %d segments, %d objects, %.1f long%s%s\n",
                o.chunk.c_str(), std::string(Platform::NameOf(chunk.spawnType)).c_str(),
                std::string(Platform::NameOf(chunk.environment)).c_str(), segments, objects,
                static_cast<double>(length), o.screenshot.empty() ? "" : ", pictured in ",
                o.screenshot.c_str());
    driver.Close();
    return 0;
}
