// The connection check: its answer comes through the caller's action (before
// any toast), the first success is kept, no answer within five seconds of
// game time counts as offline, the real request probes a server on
// 127.0.0.1, and a probe whose caller goes never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/World.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/WebRequest.h"
#include "services/NetworkManager.h"
#include "support/LocalHttpServer.h"

using Platform::AndroidBridge;
using Platform::WebRequest;
using Vellicor::NetworkManager;

namespace {

// Whoever asks: the probe runs as its routine.
class Caller : public Platform::Component {};

// Probe queues one check and StepUntilAnswered drives the world until its callback adds to heard,
// so a test can run several probes in a row on one rig and compare the whole list of answers.
struct Rig {
    Platform::World world;
    NetworkManager* network = nullptr;
    Caller* caller = nullptr;
    std::vector<std::string> heard;  // answers and toasts, in order

    // The queue, the request settings and the toast list are static and outlive any one world, so
    // they are cleared before the components exist; otherwise a toast from an earlier test would
    // count in this one.
    Rig() {
        Platform::MainThreadQueue::Clear();
        WebRequest::Reset();
        AndroidBridge::ForgetToasts();
        network = world.CreateGameObject("Network")->AddComponent<NetworkManager>();
        caller = world.CreateGameObject("Caller")->AddComponent<Caller>();
        world.Step();
    }
    ~Rig() { WebRequest::Reset(); }

    // The callback holds a pointer to this rig, so the rig must stay alive and in place while the
    // routine can still run. The toast count is taken inside the callback because afterwards the
    // order of answer and toast could no longer be told.
    void Probe(bool showWarning = true) {
        caller->StartCoroutine(network->CheckInternetConnection(
            [this](bool online) {
                heard.push_back(online ? "online" : "offline");
                toastsAtAnswer = AndroidBridge::toastsShown().size();
            },
            showWarning));
    }
    // Frames until the answer, at most `limit`; real requests get wall time too.
    int StepUntilAnswered(int limit, bool realTime = false) {
        // Comparing with the count at entry, not with empty, makes a second probe wait for its own
        // answer.
        const std::size_t before = heard.size();
        int frames = 0;
        while (heard.size() == before && frames < limit) {
            world.Step();
            if (realTime)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++frames;
        }
        // These two frames are not in the returned count, so timing checks see only the wait for
        // the answer.
        world.Step(2);  // the toast shows at the start of the next frame
        return frames;
    }
    std::size_t toastsAtAnswer = 0;
};

}  // namespace

TEST(ConnectionCheck, OfflineAnswersFalseThenToastsAndOnlineIsKeptForGood) {
    Rig rig;
    ASSERT_EQ(NetworkManager::instance, rig.network);
    WebRequest::SetMode(WebRequest::Mode::Offline);
    rig.Probe();
    rig.StepUntilAnswered(10);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"offline"});
    EXPECT_EQ(rig.toastsAtAnswer, 0u) << "the answer comes before the toast";
    EXPECT_EQ(AndroidBridge::toastsShown(), std::vector<std::string>{"No Internet Connection"});
    EXPECT_FALSE(rig.network->HasInternetConnection());

    WebRequest::SetMode(WebRequest::Mode::Online);
    rig.Probe();
    rig.StepUntilAnswered(10);
    EXPECT_TRUE(rig.network->hasInternet);
    WebRequest::SetMode(WebRequest::Mode::Offline);
    // The earlier success does not shortcut this probe: it still answers offline, while the kept
    // flag stays true.
    rig.Probe(false);
    rig.StepUntilAnswered(10);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"offline", "online", "offline"}));
    EXPECT_TRUE(rig.network->hasInternet) << "one success is kept";
    EXPECT_EQ(AndroidBridge::toastsShown().size(), 1u) << "no toast without the warning";
}

TEST(ConnectionCheck, NoAnswerWithinFiveSecondsIsOffline) {
    Rig rig;
    WebRequest::SetMode(WebRequest::Mode::Unanswered);
    rig.Probe();
    // The limit is twice the 300 frames expected, so a missing timeout shows up as 600 and fails
    // the range below.
    const int frames = rig.StepUntilAnswered(600);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"offline"});
    EXPECT_NEAR(frames, 5 * 60, 2);
    EXPECT_EQ(AndroidBridge::toastsShown(), std::vector<std::string>{"No Internet Connection"});
}

TEST(ConnectionCheck, TheSettingsAddressIsProbedForReal) {
    Rig rig;
    Testing::LocalHttpServer server;
    WebRequest::SetProbeAddress(server.address());
    rig.Probe();
    // 290 frames are fewer than the 300 of the timeout, so an answer within the limit comes from
    // the request itself. At 2 ms of sleep each they give the server at least 580 ms.
    rig.StepUntilAnswered(290, true);
    EXPECT_EQ(rig.heard, std::vector<std::string>{"online"});
    EXPECT_EQ(server.requestsServed(), 1);

    WebRequest::SetProbeAddress("http://127.0.0.1:" +
                                std::to_string(Testing::LocalHttpServer::ClosedPort()) + "/");
    rig.Probe();
    rig.StepUntilAnswered(290, true);
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"online", "offline"}));
}

TEST(ConnectionCheck, AProbeWhoseCallerGoesNeverAnswers) {
    Rig rig;
    WebRequest::SetMode(WebRequest::Mode::Unanswered);
    rig.Probe();
    rig.world.Step(10);
    rig.caller->gameObject()->SetActive(false);
    // With the 10 frames before, this goes well past the 300-frame timeout, so silence means the
    // routine has ended with its caller and is not merely still waiting.
    rig.world.Step(400);
    EXPECT_TRUE(rig.heard.empty());
    EXPECT_TRUE(AndroidBridge::toastsShown().empty());
}
