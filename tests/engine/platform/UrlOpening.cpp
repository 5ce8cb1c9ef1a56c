// Addresses reach the desktop opener only as one argument, only for web and mail schemes, and never headless.

#include <gtest/gtest.h>

#include <sched.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/RunMode.h"
#include "engine/platform/UrlOpener.h"

using engine::Log;
using engine::platform::RunMode;
using engine::platform::UrlOpener;

namespace {

// Follows an address from OpenUrl through its check to one of three ends: handed to the opener,
// logged only in a headless run, or refused with a log message. Most tests put a Recorder in place
// of the real start and inspect the arguments it collected. The last two start a process for real,
// under a program name set for the test. Run mode and program name are shared by the whole
// process, so TearDown puts them back.
class UrlOpening : public ::testing::Test {
protected:
    // A headless run opens nothing, so the tests of opening need it turned off first.
    void SetUp() override { RunMode::SetHeadless(false); }
    void TearDown() override {
        RunMode::SetHeadless(false);
        UrlOpener::SetProgram("");
    }
};

TEST_F(UrlOpening, AcceptedAddressesAreHandedOnAsOneArgument) {
    const std::string longest = "https://example.com/" + std::string(UrlOpener::kMaxLength - 20, 'a');
    const std::string cases[] = {
        "https://example.com/",
        "http://example.com/path?a=1&b=2#top",
        "HTTPS://EXAMPLE.COM",
        "HtTp://example.com",
        "mailto:help@example.com?subject=Scope%20shot%20%26%20co&body=Hello%0AWorld",
        "MAILTO:help@example.com",
        "http://[::1]:8080/",
        "https://example.com/a;b$(c)'d'*+,=!@~", // legal URI characters: with no shell they are just text
        longest,
    };
    for (const std::string& url : cases) {
        // A new recorder and log for each address, so that the counts below belong to this address
        // alone.
        UrlOpener::Recorder recorder;
        Log::Capture log;
        EXPECT_TRUE(UrlOpener::OpenUrl(url)) << url;
        ASSERT_EQ(recorder.Calls().size(), 1u) << url;
        // The program and the whole address, as two separate elements: "&", ";" or "$(" in the
        // address stay part of one argument.
        EXPECT_EQ(recorder.Calls()[0], (std::vector<std::string>{"xdg-open", url}));
        EXPECT_FALSE(log.Contains("refused"));
    }
}

TEST_F(UrlOpening, RefusedAddressesOpenNothingAndAreLogged) {
    // The entry with a zero byte states its length, 20 + 1 + 4 = 25, because a plain literal would
    // end at that byte and look like an accepted address.
    const std::string cases[] = {
        "",
        "-https://example.com",
        "--help",
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "javascript:alert(1)",
        "data:text/html,hi",
        "ftp://example.com/",
        "xdg-open",
        "example.com",
        "https:",
        "https:example.com",
        "https://",
        "https:///etc/passwd",
        "mailto:",
        "https://example.com/\n--help",
        "https://example.com/\r",
        "https://example.com/\t",
        "https://example.com/\x1b[31m",
        "https://example.com/\x7f",
        std::string("https://example.com/\0evil", 25),
        "https://example.com/`id`",
        "https://example.com/|cat",
        "https://example.com/a b",
        "https://example.com/\"quoted\"",
        "https://example.com/<script>",
        "https://example.com/a\\b",
        "https://example.com/{x}",
        "https://example.com/^",
        "https://ex\xC3\xA4mple.com/",  // non-ASCII must be percent-encoded
        "https://example.com/" + std::string(UrlOpener::kMaxLength - 19, 'a'),
    };
    for (const std::string& url : cases) {
        UrlOpener::Recorder recorder;
        Log::Capture log;
        EXPECT_FALSE(UrlOpener::OpenUrl(url)) << url;
        EXPECT_TRUE(recorder.Calls().empty()) << url;
        EXPECT_EQ(log.Count("url refused"), 1u) << url;
        // Check explains a refusal in words; an empty answer would mean the address is accepted.
        EXPECT_NE(UrlOpener::Check(url), "");
    }
}

// A refused address is shown in the log without its control bytes, so it cannot forge log lines.
TEST_F(UrlOpening, RefusalsDoNotCopyControlBytesIntoTheLog) {
    Log::Capture log;
    UrlOpener::OpenUrl("https://example.com/\ninfo: open url https://evil.example\x1b[0m");
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    // The newline is written out as the four visible characters \x0A.
    EXPECT_NE(line.find("\\x0A"), std::string::npos);
}

TEST_F(UrlOpening, HeadlessRunsLogTheAddressAndOpenNothing) {
    RunMode::SetHeadless(true);
    UrlOpener::Recorder recorder;
    Log::Capture log;
    // True means the address was accepted, even though nothing is opened.
    EXPECT_TRUE(UrlOpener::OpenUrl("https://example.com/privacy"));
    EXPECT_TRUE(recorder.Calls().empty());
    EXPECT_EQ(log.Count("open url https://example.com/privacy"), 1u);

    EXPECT_FALSE(UrlOpener::OpenUrl("file:///etc/passwd")) << "headless runs refuse the same addresses";
    // Still the one message from the accepted address: a refusal does not add an "open url" line.
    EXPECT_EQ(log.Count("open url"), 1u);
    EXPECT_EQ(log.Count("url refused"), 1u);
}

// The real spawn path with a harmless program in place of the opener: it starts, and is collected without blocking.
TEST_F(UrlOpening, TheOpenerIsSpawnedAndCollected) {
    // "true" ignores its arguments and exits at once. No Recorder exists here, so a process really
    // starts.
    UrlOpener::SetProgram("true");
    ASSERT_TRUE(UrlOpener::OpenUrl("https://example.com/"));
    EXPECT_EQ(UrlOpener::PendingChildren(), 1u);
    // The child ends in its own time, so this polls and yields the processor to it. The limit
    // turns a child that is never collected into a failed check instead of an endless loop.
    for (long spins = 0; UrlOpener::PendingChildren() > 0 && spins < 100000000; ++spins) {
        UrlOpener::ReapFinished();
        sched_yield();
    }
    EXPECT_EQ(UrlOpener::PendingChildren(), 0u);
}

TEST_F(UrlOpening, AMissingOpenerIsLoggedAndNothingIsPending) {
    UrlOpener::SetProgram("scopeshot-no-such-opener");
    Log::Capture log;
    // A program that cannot be started makes the call fail, even though the address itself is
    // acceptable.
    EXPECT_FALSE(UrlOpener::OpenUrl("https://example.com/"));
    EXPECT_EQ(log.Count("cannot start scopeshot-no-such-opener"), 1u);
    EXPECT_EQ(UrlOpener::PendingChildren(), 0u);
}

} // namespace
