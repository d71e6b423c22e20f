#include "platform/app/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace Platform {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: vellicor [--headless] [--frames N] [--seed N] [--data-dir DIR] "
           "[--device-model TEXT]\n"
           "  --headless          run without a window, in fixed 1/60 s frames\n"
           "  --frames N          frames to run headless (-1: until the game quits; default 600)\n"
           "  --seed N            seed of the game's random generator (default 1)\n"
           "  --data-dir DIR      folder for the save file and logs\n"
           "  --device-model TEXT report this device model (to try a TV device)\n";
}

std::optional<LaunchOptions> LaunchOptions::Parse(int argc, const char* const* argv,
                                                  std::string& error) {
    LaunchOptions options;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, options.frames) || options.frames < -1) {
                error =
                    "--frames wants a whole number of at least -1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, options.seed)) {
                error = "--seed wants a 32-bit whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(v))
                return std::nullopt;
            options.dataDir = std::string(v);
        } else if (arg == "--device-model") {
            if (!value(v))
                return std::nullopt;
            options.deviceModel = std::string(v);
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace Platform
