#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Platform {

// What the command line asks of one run of the program.
struct LaunchOptions {
    struct Screenshot {
        std::int64_t frame = 0;  // 1 is the first frame
        std::string file;
    };

    bool headless = false;
    // Frames to run; -1 runs until the game quits. Headless runs default to
    // 600, windowed ones run until the window closes unless given.
    std::int64_t frames = 600;
    bool framesGiven = false;
    std::vector<Screenshot> screenshots;
    std::int32_t seed = 1;
    std::string dataDir;      // empty: the default data folder
    std::string deviceModel;  // empty: this machine's model
    std::string inputFile;    // empty: no input script
    bool verbose = false;     // info lines on the terminal in a window too
    std::string assetsDir;    // empty: the game's own content folder
    // The connection check's answer: the local "online" or "offline"
    // stand-in, or, with a probe address, a real request of that address.
    std::string network = "online";
    std::string probeAddress;  // empty: none
    // The window's size in pixels (a portrait one, 720x1280, shows the phone layout).
    int windowWidth = 1280;
    int windowHeight = 720;
    // The consent notice accepted before the start, for a run without a player.
    bool acceptConsent = false;
    bool help = false;

    // Parses the arguments after the program name. On a mistake returns nothing
    // and puts a one-line reason in `error`.
    static std::optional<LaunchOptions> Parse(int argc, const char* const* argv,
                                              std::string& error);
    static const char* Usage();

    // Sets the outside services' stand-ins as the options ask, for a window
    // (ads wait for the player's close, links open) or a headless run.
    void ApplyServiceSettings(bool inAWindow) const;

    // What the log shows on the terminal: in a window warnings and errors
    // (unless verbose), headless info lines too.
    LogLevel TerminalLogLevel(bool inAWindow) const {
        return inAWindow && !verbose ? LogLevel::Warning : LogLevel::Info;
    }
};

}  // namespace Platform
