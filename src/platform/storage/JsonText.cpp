/*
 * Parses and writes JSON through nlohmann's library, names the kinds of values for messages, and
 * finds the line on which a field stands. The parsed tree is not used for lines, so LineFinder
 * walks the raw text again: it enters the object or list that each part of the path names and
 * skips the values before it. One cursor and one line count move forward together through all its
 * methods, which makes a finder good for a single search.
 */
#include "platform/storage/JsonText.h"

namespace Platform {

namespace {

// Walks a JSON text along a field path, counting lines. The text is trusted
// to parse (it was parsed before a problem in it is placed); anything odd
// stops the walk where it stands.
class LineFinder {
  public:
    explicit LineFinder(std::string_view text) : text_(text) {
        // A leading UTF-8 byte order mark is stepped over, as the walk expects the root value's
        // first character here.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            at_ = 3;
    }

    // Takes one part off the path per turn. For "days[2].currentReward" the key "days" leaves
    // "[2].currentReward", then index 2 leaves "currentReward". `found` changes only when a part
    // is reached, so each early return gives the line of the deepest part that exists.
    int Find(std::string_view path) {
        Space();
        int found = line_;
        while (!path.empty() && at_ < text_.size()) {
            const bool index = path.front() == '[';
            // The kind of path part must fit the text: a name needs an object and an index needs a
            // list. Otherwise, as when the path goes on below a number, the walk ends.
            if (text_[at_] == '{' && !index) {
                const std::string_view key = path.substr(0, path.find_first_of(".["));
                path.remove_prefix(key.size());
                if (!path.empty() && path.front() == '.')
                    path.remove_prefix(1);
                if (!EnterMember(key, found))
                    return found;
            } else if (text_[at_] == '[' && index) {
                const std::size_t close = path.find(']');
                if (close == std::string_view::npos)
                    return found;
                std::size_t wanted = 0;
                for (const char c : path.substr(1, close - 1))
                    wanted = wanted * 10 + static_cast<std::size_t>(c - '0');
                path.remove_prefix(close + 1);
                if (!path.empty() && path.front() == '.')
                    path.remove_prefix(1);
                if (!EnterElement(wanted, found))
                    return found;
            } else {
                return found;
            }
        }
        return found;
    }

  private:
    // Moves to the value of member `key` of the object here, noting the line
    // of its name; false, where the object ends, when it has none.
    bool EnterMember(std::string_view key, int& found) {
        ++at_;  // {
        while (true) {
            Space();
            if (at_ >= text_.size() || text_[at_] != '"')
                return false;
            // Taken before the name is read and space is skipped, since the value may begin on a
            // later line than its name.
            const int keyLine = line_;
            const std::string name = String();
            Space();
            if (at_ < text_.size() && text_[at_] == ':')
                ++at_;
            Space();
            // The cursor now stands on the value, where the next turn of Find expects it. With a
            // repeated name the first one wins.
            if (name == key) {
                found = keyLine;
                return true;
            }
            SkipValue();
            Space();
            if (at_ >= text_.size() || text_[at_] != ',')
                return false;
            ++at_;
        }
    }

    // Moves to the element at index `wanted`, counted from 0, and notes the line where it starts.
    // A list that ends sooner gives false and leaves `found` as it was, so index 3 of a list of
    // three reports the line of the list.
    bool EnterElement(std::size_t wanted, int& found) {
        ++at_;  // [
        for (std::size_t i = 0;; ++i) {
            Space();
            if (at_ >= text_.size() || text_[at_] == ']')
                return false;
            if (i == wanted) {
                found = line_;
                return true;
            }
            SkipValue();
            Space();
            if (at_ >= text_.size() || text_[at_] != ',')
                return false;
            ++at_;
        }
    }

    void Space() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Line feeds alone are counted, so a CR LF pair is one line.
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++at_;
        }
    }

    // A string's text with its escapes undone (a \u escape stays as written:
    // field names are plain).
    std::string String() {
        std::string out;
        // Expects the cursor on the opening quote and leaves it past the closing one. In an
        // unterminated string it can end one past the text's size, which is why the other methods
        // test with < or >= and not for equality.
        ++at_;  // "
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c == '\\' && at_ < text_.size()) {
                c = text_[at_++];
                switch (c) {
                    case 'n':
                        c = '\n';
                        break;
                    case 't':
                        c = '\t';
                        break;
                    case 'r':
                        c = '\r';
                        break;
                    case 'b':
                        c = '\b';
                        break;
                    case 'f':
                        c = '\f';
                        break;
                    case 'u':
                        // Puts back the backslash; the 'u' follows below and the four digits come
                        // through as ordinary characters.
                        out += "\\";
                        break;
                    default:
                        // For a quote, backslash or slash the escaped character is itself the
                        // result.
                        break;
                }
            }
            out += c;
        }
        ++at_;  // "
        return out;
    }

    // Leaves the cursor just behind the value, before any space or comma. Brackets of both kinds
    // share one depth, which is enough for text that has parsed: {"a":[1]} goes 1, 2, 1, 0 and
    // stops after the last brace.
    void SkipValue() {
        Space();
        if (at_ >= text_.size())
            return;
        const char open = text_[at_];
        if (open == '"') {
            String();
        } else if (open == '{' || open == '[') {
            // Strings are skipped whole, so a bracket inside one does not count.
            int depth = 0;
            while (at_ < text_.size()) {
                const char c = text_[at_];
                if (c == '"') {
                    String();
                    continue;
                }
                // This loop passes over white space without Space(), so it has to count the lines
                // itself.
                if (c == '\n')
                    ++line_;
                if (c == '{' || c == '[')
                    ++depth;
                if ((c == '}' || c == ']') && --depth == 0) {
                    ++at_;
                    return;
                }
                ++at_;
            }
        } else {
            // A number, true, false or null has no end mark of its own and runs up to the next
            // separator, which stays unread for the caller to test.
            while (at_ < text_.size() &&
                   std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos) {
                ++at_;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

int JsonText::LineOf(std::string_view text, std::string_view path) {
    if (text.empty())
        return 0;
    return LineFinder(text).Find(path);
}

std::optional<Json> JsonText::Parse(std::string_view text) {
    // With exceptions off, a failed parse comes back as a discarded value, which is turned into
    // nullopt.
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

std::string JsonText::Write(const Json& json, int indent) {
    // An indent of -1 gives the compact form, while 0 or more breaks lines. The replace handler
    // puts U+FFFD where bytes are not valid UTF-8; the library's default would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const char* JsonText::KindName(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a boolean";
        // The library stores integers as signed or unsigned, a difference that means nothing to
        // someone reading a message.
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::binary:
            return "binary data";
        case Json::value_t::discarded:
            return "nothing";
    }
    return "something else";
}

}  // namespace Platform
