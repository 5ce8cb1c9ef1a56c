// Reading `--input` scripts: what each line means, and a clear "FILE:LINE: ..." for the first bad line, which stops
// start-up.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/render/WindowSystem.h"
#include "support/EngineTest.h"

using engine::input::InputScript;
using engine::input::KeyCode;

namespace {

TEST(InputScriptParsing, EachKindOfLineIsRead) {
    const char* text =
        "# a comment line, then a blank one\n"
        "\n"
        "0.5 down 0 270 540\n"
        "0.6 move 0 280.5 541   # trailing comment\n"
        "0.7 up 0 @Canvas/Play Button\n"
        "1 tap Stage:Rig/Target\n"
        "1.25 key Escape down\n"
        "1.5 key leftcontrol up\r\n"
        "2 down 9 1 2\n";
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(text, "play.txt", script, error)) << error;
    const auto& l = script.Lines();
    // Nine lines of text give seven entries: the comment and the blank line are dropped but still
    // counted, so the first event keeps line number 3.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0].number, 3);
    EXPECT_EQ(l[0].kind, InputScript::Kind::Down);
    EXPECT_DOUBLE_EQ(l[0].time, 0.5);
    EXPECT_EQ(l[0].point, engine::Vector2(270, 540));
    EXPECT_EQ(l[1].kind, InputScript::Kind::Move);
    EXPECT_EQ(l[1].point, engine::Vector2(280.5f, 541));
    EXPECT_EQ(l[2].kind, InputScript::Kind::Up);
    // For down, move and up an @ marks a path in place of X Y and isn't part of the stored path;
    // tap takes its path without the mark.
    EXPECT_TRUE(l[2].atPath);
    EXPECT_EQ(l[2].path, "Canvas/Play Button") << "a path may hold spaces";
    EXPECT_EQ(l[3].kind, InputScript::Kind::Tap);
    EXPECT_EQ(l[3].path, "Stage:Rig/Target");
    EXPECT_EQ(l[4].key, KeyCode::Escape);
    EXPECT_TRUE(l[4].keyDown);
    EXPECT_EQ(l[5].key, KeyCode::LeftControl) << "key names ignore case";
    // This line ends in \r\n, so the carriage return must not become part of "up".
    EXPECT_FALSE(l[5].keyDown);
    EXPECT_EQ(l[6].finger, 9) << "the highest finger the input tracks";
}

TEST(InputScriptParsing, FingersAndPointsAtTheEdgesOfTheirRangesAreRead) {
    InputScript script;
    std::string error;
    // Both limits are inclusive: 16384 and -16384 are read here, while the table of bad lines has
    // -16385 refused.
    ASSERT_TRUE(InputScript::Parse("0 down 9 -16384 16384\n0.1 up 9 16384 -16384\n", "s.txt", script, error)) << error;
    ASSERT_EQ(script.Lines().size(), 2u);
    EXPECT_EQ(script.Lines()[0].finger, 9);
    EXPECT_FLOAT_EQ(script.Lines()[1].point.x, 16384.0f);
}

TEST(InputScriptParsing, ABinaryScriptIsRefusedWithAShortPrintableLine) {
    std::string binary(100000, '\x1b');
    binary[3] = '\a';
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(binary, "s.bin", script, error));
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("s.bin:1: expected a time", 0), 0u) << error;
    EXPECT_LT(error.size(), 400u);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as below 0x20.
    for (const char c : error) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << error;
}

TEST(InputScriptParsing, LinesRunInTimeOrderAndEqualTimesKeepFileOrder) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("1 up 0 5 5\n0.5 down 0 5 5\n1 down 1 6 6\n", "s", script, error));
    ASSERT_EQ(script.Lines().size(), 3u);
    EXPECT_EQ(script.Lines()[0].number, 2);
    EXPECT_EQ(script.Lines()[1].number, 1);
    EXPECT_EQ(script.Lines()[2].number, 3);
}

TEST(InputScriptParsing, ABadLineIsNamedWithFileAndNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Numbers fail in different ways: 1e400 overflows a double and doesn't count as a number,
    // while 1e300 is one but lies out of range. 2147483647 fits a 32-bit int and fails the range 0
    // to 9; 99999999999 doesn't even fit. The last row expects control bytes back as visible
    // escapes.
    const Case cases[] = {
        {"soon down 0 1 1", "expected a time"},
        {"-1 down 0 1 1", "expected a time"},
        {"1 press 0 1 1", "unknown event \"press\""},
        {"1 down x 1 1", "expected a finger number"},
        {"1 down -1 1 1", "expected a finger number"},
        {"1 down 0 1", "expected \"X Y\""},
        {"1 down 0 1 2 3", "expected \"X Y\""},
        {"1 move 0 @", "expected an object path"},
        {"1 tap", "expected an object path"},
        {"1 key Hyper down", "unknown key \"Hyper\""},
        {"1 key Space sideways", "expected \"key NAME down\""},
        {"1 down 0 nan 3", "expected \"X Y\""},
        {"1 down 0 1 inf", "expected \"X Y\""},
        {"1 down 0 1e400 3", "expected \"X Y\""},
        {"1 down 10 1 1", "expected a finger number from 0 to 9"},
        {"1 up 2147483647 1 1", "expected a finger number from 0 to 9"},
        {"1 move 99999999999 1 1", "expected a finger number"},
        {"1 down 0 1e300 3", "lies off any screen"},
        {"1 move 9 3 -16385", "lies off any screen"},
        {"1 down \x1b[2J\x07 1 1", "got \"\\x1B[2J\\x07\""},
    };
    for (const Case& c : cases) {
        InputScript script;
        std::string error;
        // The bad line is third, after a good line and a comment and before another good line, so
        // the count must include comments and the error must survive what follows it.
        const std::string text = std::string("0 down 0 1 1\n# fine so far\n") + c.line + "\n0 up 0 1 1\n";
        EXPECT_FALSE(InputScript::Parse(text, "/tmp/s.txt", script, error)) << c.line;
        EXPECT_EQ(error.rfind("/tmp/s.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

class InputScriptStartup : public testsupport::EngineTest {};

TEST_F(InputScriptStartup, ABadScriptStopsStartUpWithItsLine) {
    testsupport::TempDir dir;
    const std::string file = dir.Write("play.txt", "0 down 0 10 10\n0.5 jump\n");
    engine::EngineConfig config;
    config.headless = true;
    config.inputScript = file;
    std::string error;
    EXPECT_FALSE(engine::render::WindowSystem::Get().Startup(config, error));
    EXPECT_NE(error.find(file + ":2: unknown event \"jump\""), std::string::npos) << error;

    // Only the path changes: a script that can't be found stops start-up as well, and the error
    // names it.
    config.inputScript = dir.Str() + "/missing.txt";
    // Cleared so that text left from the first failure can't pass for the second's.
    error.clear();
    EXPECT_FALSE(engine::render::WindowSystem::Get().Startup(config, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

} // namespace
