// Vibration and the wifi switch have no desktop counterpart: each request is one log line and nothing else.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Network.h"

using engine::Log;
using engine::platform::Haptics;
using engine::platform::Network;

namespace {

// Runs each haptics or wifi request inside its own log capture and compares both the number of
// lines and their text with the table.
TEST(DeviceStandIns, EachRequestLogsOneLine) {
    struct Case {
        std::function<void()> request;
        const char* line;
    };
    // An empty pattern still writes its separators, hence the two blanks before "repeat 0".
    const Case cases[] = {
        {[] { Haptics::Vibrate(40); }, "vibrate 40 ms"},
        {[] { Haptics::Vibrate({0, 100, 50, 200}, -1); }, "vibrate pattern 0,100,50,200 repeat -1"},
        {[] { Haptics::Vibrate({}, 0); }, "vibrate pattern  repeat 0"},
        {[] { Haptics::Vibrate(); }, "vibrate default"},
        {[] { Haptics::Cancel(); }, "vibrate cancel"},
        {[] { Network::SetWifiEnabled(true); }, "wifi enabled: true"},
        {[] { Network::SetWifiEnabled(false); }, "wifi enabled: false"},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        c.request();
        // This has to be an ASSERT: with no line captured, the next statement would index an empty
        // list.
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
    EXPECT_FALSE(Haptics::HasVibrator());
}

} // namespace
