/*
 * Turns command line words into a LaunchOptions value and later hands some of them to the
 * services. Parse walks the arguments once, left to right, and stops at the first mistake with a
 * message in error; a repeated option overwrites its earlier value, except that screenshots add
 * up. ApplyServiceSettings is a separate step, so that parsing leaves the services' settings
 * alone. Usage is fixed text that has to be kept in step with Parse by hand.
 */
#include "platform/app/LaunchOptions.h"

#include <charconv>
#include <string_view>

#include "platform/app/Application.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/WebRequest.h"

namespace Platform {

namespace {

// Accepts the text only when the whole of it is a number that fits T. '12a' stops early and fails
// the pointer test, an empty text or '+5' is invalid, and a value too large for T is out of range.
// After a failure out may have been written all the same: '12a' leaves 12 in it.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

}  // namespace

const char* LaunchOptions::Usage() {
    // The adjacent literals join into one static string, so the caller frees nothing. Defaults
    // named here, such as 600 frames or 1280x720, are plain text and do not follow a change made
    // elsewhere.
    return "usage: vellicor [--headless] [--frames N] [--screenshot FRAME:FILE] [--seed N] "
           "[--data-dir DIR] [--device-model TEXT] [--input FILE] [--verbose]\n"
           "                [--assets DIR] [--network online|offline] [--probe-address URL]\n"
           "                [--window WxH] [--accept-consent]\n"
           "  --headless          run without a window, in fixed 1/60 s frames (also when\n"
           "                      there is no display)\n"
           "  --frames N          frames to run (-1: until the game quits; headless default 600,\n"
           "                      in a window until it closes)\n"
           "  --screenshot FRAME:FILE\n"
           "                      write frame FRAME (1 is the first) of the window as a PNG\n"
           "                      picture; may be given more than once\n"
           "  --seed N            seed of the game's random generator (default 1)\n"
           "  --data-dir DIR      folder for the save file and logs\n"
           "  --device-model TEXT report this device model (to try a TV device)\n"
           "  --input FILE        play the input script FILE in a headless run: button\n"
           "                      presses, swipes and keys by frame (see the README)\n"
           "  --verbose           in a window, print the log's info lines too (warnings and\n"
           "                      errors only otherwise)\n"
           "  --assets DIR        play the content in DIR instead of the game's own (what\n"
           "                      validate_content DIR checks)\n"
           "  --network MODE      what the connection check answers without a probe address:\n"
           "                      online (default) or offline; nothing is fetched\n"
           "  --probe-address URL the connection check really fetches URL (http or https)\n"
           "  --window WxH        the window's size in pixels (default 1280x720; a window\n"
           "                      taller than wide is laid out as a phone held upright)\n"
           "  --accept-consent    accept the splash's consent notice before the game starts,\n"
           "                      as its Accept button would (kept in the data folder)\n";
}

std::optional<LaunchOptions> LaunchOptions::Parse(int argc, const char* const* argv,
                                                  std::string& error) {
    LaunchOptions options;
    // Starts at 0, so argv must hold the options without the program's name, which would be
    // refused as an unknown option.
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, which is what lets --frames have -1. The
        // result is a view of argv's text, so the branches below copy what they keep.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // Moving i on keeps the loop from reading the value as an option of its own.
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--accept-consent") {
            options.acceptConsent = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a mistake later in the line is still reported as an
            // error.
            options.help = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return std::nullopt;
            if (!ParseNumber(v, options.frames) || options.frames < -1) {
                error =
                    "--frames wants a whole number of at least -1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            // Tells a count that was given from the default, even when the two are equal.
            options.framesGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(v))
                return std::nullopt;
            // The first colon splits, so the file name may hold more of them: '30:C:/a.png' is
            // frame 30 and file 'C:/a.png'.
            const std::size_t colon = v.find(':');
            Screenshot shot;
            // The colon is tested first because the frame's text ends at it. '30:' is refused for
            // its empty file name, and '0:a.png' for its frame.
            if (colon == std::string_view::npos || !ParseNumber(v.substr(0, colon), shot.frame) ||
                shot.frame < 1 || colon + 1 == v.size()) {
                error = "--screenshot wants FRAME:FILE with a frame of at least 1, not '" +
                        std::string(v) + "'";
                return std::nullopt;
            }
            shot.file = std::string(v.substr(colon + 1));
            options.screenshots.push_back(std::move(shot));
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
            // An empty value (an unset variable in a script) must not mean the
            // player's own folder.
            if (v.empty()) {
                error = "--data-dir wants a folder";
                return std::nullopt;
            }
            options.dataDir = std::string(v);
        } else if (arg == "--device-model") {
            if (!value(v))
                return std::nullopt;
            // Unlike the folders and the input file, an empty text is accepted here.
            options.deviceModel = std::string(v);
        } else if (arg == "--input") {
            if (!value(v))
                return std::nullopt;
            if (v.empty()) {
                error = "--input wants a file";
                return std::nullopt;
            }
            options.inputFile = std::string(v);
        } else if (arg == "--assets") {
            if (!value(v))
                return std::nullopt;
            if (v.empty()) {
                error = "--assets wants a folder";
                return std::nullopt;
            }
            options.assetsDir = std::string(v);
        } else if (arg == "--network") {
            if (!value(v))
                return std::nullopt;
            // Checked strictly here, because ApplyServiceSettings takes whatever is not 'offline'
            // as online.
            if (v != "online" && v != "offline") {
                error = "--network wants online or offline, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.network = std::string(v);
        } else if (arg == "--window") {
            if (!value(v))
                return std::nullopt;
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            // '1280x720' splits into 1280 and 720. In '1280x720x2' the height's text is '720x2',
            // which ParseNumber refuses. The limits themselves are allowed, so 64x64 passes and
            // 63x64 does not.
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--window wants WIDTHxHEIGHT in pixels (64 to 16384 each), not '" +
                        std::string(v) + "'";
                return std::nullopt;
            }
            options.windowWidth = w;
            options.windowHeight = h;
        } else if (arg == "--probe-address") {
            if (!value(v))
                return std::nullopt;
            if (!WebRequest::IsWebAddress(std::string(v))) {
                error = "--probe-address wants an http or https address, not '" + std::string(v) +
                        "'";
                return std::nullopt;
            }
            options.probeAddress = std::string(v);
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

void LaunchOptions::ApplyServiceSettings(bool inAWindow) const {
    // The reset comes before the settings, so that it cannot undo them.
    WebRequest::Reset();
    WebRequest::SetMode(network == "offline" ? WebRequest::Mode::Offline : WebRequest::Mode::Online);
    // With no address given none is set, and the mode alone decides the answer.
    if (!probeAddress.empty())
        WebRequest::SetProbeAddress(probeAddress);
    // Both switches follow the window: a run without one passes false to each.
    AdMediationService::SetPlayerCloses(inAWindow);
    Application::SetLinksOpen(inAWindow);
}

}  // namespace Platform
