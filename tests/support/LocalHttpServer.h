#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace Testing {

/*
 * A tiny HTTP server on 127.0.0.1, on a port of the system's choosing, for
 * tests of real requests that must not leave the machine. Every connection
 * gets the one answer it was made with (status line and a short body), or,
 * when `answers` is false, is accepted and held without a word until the
 * server goes. It serves until it is destroyed.
 */
class LocalHttpServer {
  public:
    explicit LocalHttpServer(int status = 200, bool answers = true);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requestsServed() const { return served_; }

    // A port on 127.0.0.1 that nothing listens on (bound, then let go).
    static std::uint16_t ClosedPort();

  private:
    void Serve();

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    int status_;
    bool answers_;
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace Testing
