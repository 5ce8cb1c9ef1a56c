// Log lines stay single lines of plain text whatever they quote: a name or file content with control bytes (a
// terminal escape, a bell, a line break, NUL) is shown escaped, in the capture and on standard error alike.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(LogLines, ControlBytesAreShownAsHexEscapes) {
    engine::Log::Capture capture;
    static constexpr char kLine[] = "scene \"A\x1b[2J\x07\nB\0C\x7f\" 별";
    engine::Log::Error(std::string(kLine, sizeof kLine - 1));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "scene \"A\\x1B[2J\\x07\\x0AB\\x00C\\x7F\" 별");
    EXPECT_EQ(engine::Log::Printable("abcdef", 3), "abc...");
    EXPECT_EQ(engine::Log::Printable("tab\there"), "tab\\x09here");
    EXPECT_EQ(engine::Log::Printable("별별", 4), "별...") << "a cut falls before a character, not inside it";
}

} // namespace
