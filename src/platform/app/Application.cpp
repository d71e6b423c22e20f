/*
 * Hands web links to the desktop's opener as a separate process, or only records them while
 * opening is switched off. Links of other kinds are logged and not recorded.
 */
#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/WebRequest.h"

// POSIX leaves this declaration to the program; it passes our own environment on to the opener.
extern char** environ;

namespace Platform {

namespace {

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
        // A signal can break off waitpid before the child has ended, so EINTR means waiting again.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

void Application::OpenURL(const std::string& link) {
    if (!WebRequest::IsWebAddress(link)) {
        Log::Info("OpenURL: ", link);
        return;
    }
    // Recording comes before the switch is tested, so openedLinks lists both cases.
    openedLinks_.push_back(link);
    if (!linksOpen_) {
        Log::Info("OpenURL (recorded, not opened): ", link);
        return;
    }
    StartOpener(link);
}

}  // namespace Platform
