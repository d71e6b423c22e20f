#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace Platform {

namespace {

// An http or https address with a host, and no space or control character
// anywhere (the scheme is read without regard to case).
bool IsWebAddress(const std::string& address) {
    std::string lower(address.substr(0, std::min<std::size_t>(address.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string_view rest;
    if (lower.starts_with("https://"))
        rest = std::string_view(address).substr(8);
    else if (lower.starts_with("http://"))
        rest = std::string_view(address).substr(7);
    else
        return false;
    if (rest.substr(0, rest.find_first_of("/?#")).empty())
        return false;
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

// The opener runs on its own; its exit is collected so that it leaves no zombie.
void StartOpener(const std::string& link) {
    std::string program = "xdg-open";
    std::string argument = link;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Warning("OpenURL: the desktop's opener (xdg-open) could not be started: ",
                     std::strerror(failed));
        return;
    }
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

void Application::OpenURL(const std::string& link) {
    if (!IsWebAddress(link)) {
        Log::Info("OpenURL: ", link);
        return;
    }
    openedLinks_.push_back(link);
    if (!linksOpen_) {
        Log::Info("OpenURL (recorded, not opened): ", link);
        return;
    }
    StartOpener(link);
}

}  // namespace Platform
