// The headless input script: what each line means, and the mistakes it is
// refused for, with the line named.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/InputScript.h"
#include "platform/storage/File.h"
#include "support/TemporaryFolder.h"

using Platform::InputScript;
using Platform::KeyCode;

// The literals join into one text whose last line has no newline. Six of its eight lines are
// actions. Two of them share frame 40, so equal frames are accepted and keep the order they were
// written in, and the press at 121 may fall inside the hold that starts at 120 and lasts 30
// frames.
TEST(InputScript, ReadsEveryActionWithCommentsBlankLinesAndWindowsEndings) {
    const std::string text =
        "# a demo\n"
        "\n"
        "1 press Start Run Button   # the menu's play\r\n"
        "  40\tswipe left\n"
        "40 swipe up\n"
        "90 key Escape\n"
        "120 hold Space 30\n"
        "121 press  Home   Button";
    std::string error;
    const auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    // Stops the test here if the count is off, because the checks below index up to a[5].
    ASSERT_EQ(script->actions.size(), 6u);
    const auto& a = script->actions;
    EXPECT_EQ(a[0].kind, InputScript::Kind::Press);
    EXPECT_EQ(a[0].frame, 1);
    EXPECT_EQ(a[0].button, "Start Run Button");
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].kind, InputScript::Kind::Swipe);
    EXPECT_EQ(a[1].direction, InputScript::Direction::Left);
    EXPECT_EQ(a[2].direction, InputScript::Direction::Up);
    EXPECT_EQ(a[3].kind, InputScript::Kind::Key);
    EXPECT_EQ(a[3].key, KeyCode::Escape);
    EXPECT_EQ(a[4].kind, InputScript::Kind::Hold);
    EXPECT_EQ(a[4].key, KeyCode::Space);
    EXPECT_EQ(a[4].frames, 30);
    EXPECT_EQ(a[5].button, "Home Button") << "words joined by one blank";
    // An empty text is a valid script with no actions, not a mistake.
    EXPECT_TRUE(InputScript::Parse("", error)->actions.empty());
}

TEST(InputScript, RefusesAMistakeNamingItsLine) {
    // `says` is only a fragment of the message, looked up with find, so wording after it can
    // change without breaking the case.
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"0 key Escape", "line 1: the frame must be"},
        {"-5 key Escape", "line 1: the frame must be"},
        {"1.5 key Escape", "line 1: the frame must be"},
        {"99999999999999 key Escape", "line 1: the frame must be"},
        {"press Start", "line 1: the frame must be"},
        {"# fine\n20 key Space\n10 key Space", "line 3: frame 10 comes before"},
        {"5", "line 1: a frame wants an action"},
        {"5 tap", "line 1: unknown action 'tap'"},
        {"5 press", "line 1: press wants the name"},
        {"5 swipe", "line 1: swipe wants one direction"},
        {"5 swipe sideways", "line 1: swipe wants one direction"},
        {"5 swipe left right", "line 1: swipe wants one direction"},
        {"5 key", "line 1: key wants one key name"},
        {"5 key Escape Space", "line 1: key wants one key name"},
        {"5 key escape", "line 1: unknown key 'escape'"},
        {"5 hold Space", "line 1: hold wants a key and a number"},
        {"5 hold Space 0", "line 1: hold wants a number of frames"},
        {"1 key Space\n5 press Play\x01", "line 2: control character"},
        {"5 press Pl\x7F"
         "ay",
         "line 1: control character"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(InputScript, ALoadNamesTheFileAndRefusesOneTooLargeUnread) {
    Testing::TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::Load(folder / "missing.txt", error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;

    ASSERT_TRUE(Platform::File::WriteAllAtomic(folder / "bad.txt", "1 key Space\n2 jump\n"));
    EXPECT_FALSE(InputScript::Load(folder / "bad.txt", error));
    EXPECT_NE(error.find("bad.txt: line 2: unknown action 'jump'"), std::string::npos) << error;

    // The content is one long comment line, which Parse would accept, so size is the only ground
    // for refusing it.
    ASSERT_TRUE(Platform::File::WriteAllAtomic(folder / "big.txt",
                                               std::string(InputScript::kMaxBytes + 1, '#')));
    EXPECT_FALSE(InputScript::Load(folder / "big.txt", error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}
