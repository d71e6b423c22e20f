// The web request: the stand-ins answer in the next frame without touching a
// network; the real request fetches over HTTP from a server on 127.0.0.1,
// fails on a closed port and on an error status, and refuses what is not an
// http or https address. Answers arrive on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/WebRequest.h"
#include "support/LocalHttpServer.h"

using Platform::MainThreadQueue;
using Platform::WebRequest;

namespace {

struct Mode {
    explicit Mode(WebRequest::Mode mode) {
        MainThreadQueue::Clear();
        WebRequest::SetMode(mode);
    }
    ~Mode() { WebRequest::Reset(); }
};

// Runs the main thread's queue until the request is done, for at most `seconds`.
bool AwaitAnswer(const WebRequest::Operation& request, double seconds = 10.0) {
    // A steady clock keeps the wait right even when the system time is changed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request.isDone() && std::chrono::steady_clock::now() < until) {
        // Without this the request could never become done, however long the wait; the short sleep
        // keeps the loop from spinning.
        MainThreadQueue::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request.isDone();
}

}  // namespace

TEST(WebRequest, TheStandInsAnswerInTheNextFrameAndTheUnansweredOneNever) {
    struct Case {
        WebRequest::Mode mode;
        bool answers;
        bool error;
    };
    for (const Case c : {Case{WebRequest::Mode::Online, true, false},
                         Case{WebRequest::Mode::Offline, true, true},
                         Case{WebRequest::Mode::Unanswered, false, false}}) {
        Mode mode(c.mode);
        const auto request = WebRequest::Get("https://www.example.com/", 5.0f);
        EXPECT_FALSE(request->isDone()) << "never inside the call";
        // Run twice, so the unanswered mode gets one frame more than the others need.
        MainThreadQueue::RunPending();
        MainThreadQueue::RunPending();
        EXPECT_EQ(request->isDone(), c.answers);
        if (c.answers) {
            EXPECT_EQ(request->error().empty(), !c.error);
        }
    }
}

TEST(WebRequest, ARealGetReachesAServerOn127001) {
    Mode mode(WebRequest::Mode::Real);
    Testing::LocalHttpServer server;
    const auto request = WebRequest::Get(server.address(), 5.0f);
    ASSERT_TRUE(AwaitAnswer(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(server.requestsServed(), 1);
}

TEST(WebRequest, AClosedPortAnErrorStatusAndASilentServerFail) {
    Mode mode(WebRequest::Mode::Real);
    const auto closed = WebRequest::Get(
        "http://127.0.0.1:" + std::to_string(Testing::LocalHttpServer::ClosedPort()) + "/", 5.0f);
    ASSERT_TRUE(AwaitAnswer(*closed));
    EXPECT_NE(closed->error(), "");

    Testing::LocalHttpServer missing(404);
    const auto notFound = WebRequest::Get(missing.address(), 5.0f);
    ASSERT_TRUE(AwaitAnswer(*notFound));
    // The server did answer, yet a 404 counts as a failure and its status becomes the error text.
    EXPECT_EQ(notFound->error(), "HTTP status 404");

    Testing::LocalHttpServer silent(200, false);
    // The time-out of 0.3 seconds is far below the 10 seconds AwaitAnswer allows, so being done
    // here means the request gave up by itself.
    const auto timedOut = WebRequest::Get(silent.address(), 0.3f);
    ASSERT_TRUE(AwaitAnswer(*timedOut));
    EXPECT_NE(timedOut->error(), "") << "given up after its time-out";
}

TEST(WebRequest, OnlyHttpAndHttpsAddressesAreFetched) {
    // A port, a query and a fragment are accepted, and the case of the scheme does not matter.
    for (const char* address : {"https://www.example.com/", "http://127.0.0.1:8080/a?b#c",
                                "HTTPS://Example.com"}) {
        EXPECT_TRUE(WebRequest::IsWebAddress(address)) << address;
    }
    // Refused are other schemes, addresses without a host or a scheme, a space in the host, and
    // empty text.
    for (const char* address : {"file:///etc/passwd", "ftp://example.com/", "market://details?id=x",
                                "https://", "http:///path", "https://exa mple.com/", "example.com",
                                ""}) {
        EXPECT_FALSE(WebRequest::IsWebAddress(address)) << address;
    }
    Mode mode(WebRequest::Mode::Real);
    const auto refused = WebRequest::Get("file:///etc/passwd", 5.0f);
    // One run is enough even in real mode, because a refused address is never fetched.
    MainThreadQueue::RunPending();
    ASSERT_TRUE(refused->isDone());
    EXPECT_EQ(refused->error(), "not an http or https address");
}
