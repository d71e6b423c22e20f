/*
 * Turns the text of an input script into a list of actions, or into one error message. Load reads
 * the file and hands its text to Parse, which goes line by line: it cuts the comment off, splits
 * the rest into words, then checks the frame, the verb and the verb's arguments. The first mistake
 * ends the parse, and the actions read so far are dropped. The words are views into the text, but
 * what an action keeps is copied, so the script may outlive the text.
 */
#include "platform/app/InputScript.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/storage/File.h"

namespace Platform {

namespace {

// The key names a script may use, matched exactly, so 'escape' is unknown. The array's size is
// written out and has to grow with a new entry.
constexpr std::array<std::pair<std::string_view, KeyCode>, 16> kKeys{{
    {"Escape", KeyCode::Escape},
    {"Menu", KeyCode::Menu},
    {"Space", KeyCode::Space},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"A", KeyCode::A},
    {"D", KeyCode::D},
    {"W", KeyCode::W},
    {"S", KeyCode::S},
    {"F11", KeyCode::F11},
    {"Return", KeyCode::Return},
    {"KeypadEnter", KeyCode::KeypadEnter},
    {"Tab", KeyCode::Tab},
    {"RemoteCenter", KeyCode::RemoteCenter},
}};

constexpr std::array<std::pair<std::string_view, InputScript::Direction>, 4> kDirections{{
    {"left", InputScript::Direction::Left},
    {"right", InputScript::Direction::Right},
    {"up", InputScript::Direction::Up},
    {"down", InputScript::Direction::Down},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        // After trailing blanks start is at the line's end, and no empty word may be added for
        // them.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Digits only, from 1 to the largest frame.
bool ParseCount(std::string_view text, std::int64_t& out) {
    // Thirteen digits are enough for kMaxFrame and fit easily in 64 bits, so from_chars below
    // cannot overflow and its result needs no test. Leading zeros count towards the thirteen.
    if (text.empty() || text.size() > 13)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out >= 1 && out <= InputScript::kMaxFrame;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

std::optional<KeyCode> InputScript::KeyNamed(std::string_view name) {
    for (const auto& [keyName, key] : kKeys) {
        if (keyName == name)
            return key;
    }
    return std::nullopt;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::int64_t lastFrame = 0;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        // For a last line without a newline this goes one past the size, which ends the loop.
        at = end + 1;
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        // The carriage return of a CRLF ending is dropped before the check below, which would
        // refuse it.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Runs before the comment is cut off, so comments are checked too. The cast matters where
        // char is signed: the bytes of UTF-8 letters would be negative there and pass for control
        // characters.
        for (char c : line) {
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
                error = where + "control character in the line";
                return std::nullopt;
            }
        }
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;

        Action action;
        action.line = number;
        if (!ParseCount(words[0], action.frame)) {
            error = where + "the frame must be a whole number from 1 to " +
                    std::to_string(kMaxFrame) + ", not " + Quoted(words[0]);
            return std::nullopt;
        }
        // Equal frames pass, so several actions may share one.
        if (action.frame < lastFrame) {
            error = where + "frame " + std::to_string(action.frame) +
                    " comes before the previous line's " + std::to_string(lastFrame);
            return std::nullopt;
        }
        if (words.size() < 2) {
            error = where + "a frame wants an action: press, swipe, key or hold";
            return std::nullopt;
        }
        const std::string_view verb = words[1];
        const std::size_t args = words.size() - 2;
        if (verb == "press") {
            if (args == 0) {
                error = where + "press wants the name of a button";
                return std::nullopt;
            }
            action.kind = Kind::Press;
            // The name is the remaining words joined by single spaces, so extra blanks between
            // them are lost and a name with two spaces in a row cannot be asked for.
            for (std::size_t i = 2; i < words.size(); ++i)
                action.button += (i > 2 ? " " : "") + std::string(words[i]);
        } else if (verb == "swipe") {
            bool known = false;
            for (const auto& [name, direction] : kDirections) {
                // The count is tested first, since words[2] exists only when there is an argument.
                if (args == 1 && words[2] == name) {
                    action.direction = direction;
                    known = true;
                }
            }
            if (!known) {
                error = where + "swipe wants one direction: left, right, up or down";
                return std::nullopt;
            }
            action.kind = Kind::Swipe;
        } else if (verb == "key" || verb == "hold") {
            const bool hold = verb == "hold";
            // Past this test words[2] exists, and for hold words[3] too, so both can be read
            // without a further check.
            if (args != (hold ? 2u : 1u)) {
                error = where + (hold ? "hold wants a key and a number of frames"
                                      : "key wants one key name");
                return std::nullopt;
            }
            const std::optional<KeyCode> key = KeyNamed(words[2]);
            if (!key) {
                error = where + "unknown key " + Quoted(words[2]);
                return std::nullopt;
            }
            action.key = *key;
            action.kind = hold ? Kind::Hold : Kind::Key;
            if (hold && !ParseCount(words[3], action.frames)) {
                error = where + "hold wants a number of frames from 1 on, not " + Quoted(words[3]);
                return std::nullopt;
            }
        } else {
            error = where + "unknown action " + Quoted(verb) + " (press, swipe, key or hold)";
            return std::nullopt;
        }
        lastFrame = action.frame;
        script.actions.push_back(std::move(action));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path,
                                             std::string& error) {
    std::string reason;
    const std::optional<std::string> text = File::ReadAll(path, &reason, kMaxBytes);
    if (!text) {
        // The reader's own reason is preferred; the general message is for when it gave none.
        error = reason.empty() ? "cannot read " + path.string() : reason;
        return std::nullopt;
    }
    std::optional<InputScript> script = Parse(*text, error);
    if (!script)
        error = path.string() + ": " + error;
    return script;
}

}  // namespace Platform
