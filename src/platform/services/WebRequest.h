#pragma once

#include <memory>
#include <string>

namespace Platform {

/*
 * One GET of an address, as the game's connectivity probe asks for it. The
 * answer comes on the main thread at the start of a later frame: `isDone`
 * turns true there, with `error` empty for a request that completed (any
 * status below 400) and a reason otherwise.
 *
 * What a request does depends on the mode, a setting of the program:
 * - Online (the default) and Offline: local stand-ins that touch no network
 *   and answer in the next frame, as if the page came back or the host could
 *   not be reached.
 * - Unanswered: a stand-in that never answers (tests of time-outs).
 * - Real: libcurl fetches the address for real, on a worker thread, http and
 *   https only (redirects too), giving up after the request's time-out. Only
 *   a setting that names the address to probe switches this mode on, so
 *   nothing the game or its tests run reaches another machine unless asked.
 * The response body is read and dropped.
 */
class WebRequest {
  public:
    enum class Mode { Online, Offline, Unanswered, Real };

    class Operation {
      public:
        bool isDone() const { return done_; }
        // Empty when the request completed; meaningful once done.
        const std::string& error() const { return error_; }
        long responseCode() const { return responseCode_; }

      private:
        friend class WebRequest;
        bool done_ = false;
        std::string error_;
        long responseCode_ = 0;
    };

    static std::shared_ptr<const Operation> Get(const std::string& address,
                                                float timeoutSeconds);

    static Mode mode() { return mode_; }
    static void SetMode(Mode mode) { mode_ = mode; }
    // The address the connectivity probe fetches instead of its configured
    // one; setting it switches to the real request.
    static const std::string& probeAddress() { return probeAddress_; }
    static void SetProbeAddress(std::string address);
    // Online stand-in, no probe address.
    static void Reset();

    // Whether an address may be fetched at all: http or https with a host.
    static bool IsWebAddress(const std::string& address);

  private:
    static void Finish(const std::shared_ptr<Operation>& operation, std::string error, long code);
    static inline Mode mode_ = Mode::Online;
    static inline std::string probeAddress_;
};

}  // namespace Platform
