/*
 * Answers web requests either with a fixed result chosen by the mode or with a real transfer. In
 * Real mode, Get checks the address and queues a job for one background thread, which drives the
 * transfers through libcurl. The job's callback passes the outcome to WebRequest::Finish, which
 * posts it to MainThreadQueue, and the posted closure fills in the shared Operation. Response
 * bodies are thrown away, leaving an error text and a status code.
 */
#include "platform/services/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/MainThreadQueue.h"

namespace Platform {

namespace {

constexpr long kMaxRedirects = 5;

// Claims the whole block as consumed, because libcurl aborts a transfer whose write callback
// returns a different size.
std::size_t DropBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

/*
 * The real requests: one thread that runs every transfer through libcurl's
 * multi interface, so that the program never waits on the network and a
 * request that hangs holds nothing else up. Requests come in under the mutex;
 * the thread wakes for them, runs the transfers and hands each answer to its
 * callback. Stopping (at the end of the program) wakes the thread, drops
 * what is still running and joins it.
 */
class RequestThread {
  public:
    using Done = std::function<void(std::string error, long code)>;

    // Built on first use, so the thread starts only once a real request is added.
    static RequestThread& Get() {
        static RequestThread thread;
        return thread;
    }

    void Add(std::string address, long timeoutMs, Done done) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::make_unique<Job>(std::move(address), timeoutMs, std::move(done)));
        }
        // A wake-up sent while the thread is not polling still counts: the next curl_multi_poll
        // returns at once, so a new job does not sit until the poll times out.
        curl_multi_wakeup(multi_);
    }

    ~RequestThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // stop_ is set before the wake-up so that the loop finds it on its next round. The multi
        // handle is freed only after the join, because the loop uses it to its end.
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    RequestThread(const RequestThread&) = delete;
    RequestThread& operator=(const RequestThread&) = delete;

  private:
    struct Job {
        Job(std::string a, long t, Done d) : address(std::move(a)), timeoutMs(t), done(std::move(d)) {}
        std::string address;
        long timeoutMs;
        Done done;
        char reason[CURL_ERROR_SIZE] = {};
    };

    RequestThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Loop(); });
    }

    void Start(std::unique_ptr<Job> job) {
        CURL* easy = curl_easy_init();
        if (easy == nullptr) {
            job->done("the request could not be made", 0);
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, job->address.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job->timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, job->timeoutMs);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &DropBody);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->reason);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "vellicor/" VELLICOR_VERSION);
        curl_multi_add_handle(multi_, easy);
        // The job lives on the heap, so moving its pointer into the map does not move the reason
        // buffer that libcurl was given.
        running_.emplace(easy, std::move(job));
    }

    void Finish(CURL* easy, CURLcode result) {
        auto found = running_.find(easy);
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        std::string error;
        // When the reason buffer is empty, the general text for the result code is used. To
        // libcurl a 404 is a completed transfer, so the status check below turns it into the error
        // "HTTP status 404".
        if (result != CURLE_OK) {
            error = found->second->reason[0] != '\0' ? found->second->reason
                                                     : curl_easy_strerror(result);
        } else if (code >= 400) {
            error = "HTTP status " + std::to_string(code);
        }
        found->second->done(std::move(error), code);
        running_.erase(found);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }

    void Loop() {
        for (;;) {
            std::vector<std::unique_ptr<Job>> arrived;
            {
                std::lock_guard lock(mutex_);
                if (stop_)
                    break;
                // Only the swap happens under the lock, so Add never waits for a transfer or a
                // callback.
                arrived.swap(incoming_);
            }
            for (auto& job : arrived)
                Start(std::move(job));
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg == CURLMSG_DONE)
                    Finish(message->easy_handle, message->data.result);
            }
            // Sleeps until a socket is ready, a libcurl timer is due, a wake-up arrives or one
            // second has passed.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by stopping are dropped without calling done, so no answer is posted
        // for them.
        for (auto& [easy, job] : running_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        running_.clear();
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> incoming_;  // under mutex_
    bool stop_ = false;                           // under mutex_
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Job>> running_;  // the thread's own
    std::thread thread_;
};

}  // namespace

bool WebRequest::IsWebAddress(const std::string& address) {
    std::string_view rest;
    std::string lower(address.substr(0, std::min<std::size_t>(address.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.starts_with("https://"))
        rest = std::string_view(address).substr(8);
    else if (lower.starts_with("http://"))
        rest = std::string_view(address).substr(7);
    else
        return false;
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty())
        return false;
    // Spaces and control characters have no place in an address.
    return std::none_of(address.begin(), address.end(), [](unsigned char c) {
        return c <= ' ' || c == 0x7F;
    });
}

void WebRequest::SetProbeAddress(std::string address) {
    probeAddress_ = std::move(address);
    mode_ = Mode::Real;
}

void WebRequest::Reset() {
    mode_ = Mode::Online;
    probeAddress_.clear();
}

void WebRequest::Finish(const std::shared_ptr<Operation>& operation, std::string error,
                        long code) {
    // The closure holds a shared pointer, so the operation outlives a caller that has let go of
    // it. done_ is set last, after the values it announces.
    MainThreadQueue::Post([operation, error = std::move(error), code]() mutable {
        operation->error_ = std::move(error);
        operation->responseCode_ = code;
        operation->done_ = true;
    });
}

std::shared_ptr<const WebRequest::Operation> WebRequest::Get(const std::string& address,
                                                             float timeoutSeconds) {
    auto operation = std::make_shared<Operation>();
    switch (mode_) {
        case Mode::Online:
            Finish(operation, "", 200);
            break;
        case Mode::Offline:
            Finish(operation, "Cannot resolve destination host", 0);
            break;
        case Mode::Unanswered:
            break;
        case Mode::Real: {
            if (!IsWebAddress(address)) {
                Finish(operation, "not an http or https address", 0);
                break;
            }
            // At least 1 ms, because libcurl takes 0 as no limit: 2.5 seconds become 2500, and
            // 0.0002 seconds become 1.
            const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0f));
            RequestThread::Get().Add(address, timeoutMs, [operation](std::string error, long code) {
                Finish(operation, std::move(error), code);
            });
            break;
        }
    }
    return operation;
}

}  // namespace Platform
