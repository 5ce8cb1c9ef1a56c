// Reachability: from the network interfaces, overridden by settings.json, overridden in code by tests.

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"

using engine::Log;
using engine::platform::NetworkReachability;
using engine::platform::Reachability;

namespace {

// Checks which source decides the reachability answer: the override set in code first, then
// settings.json, then the network interfaces. Each test writes its own settings into a temporary
// data folder, and TearDown removes the code override, which would otherwise carry over into later
// tests.
class ReachabilityAnswer : public platform_test::DataFolderTest {
protected:
    void TearDown() override {
        Reachability::SetOverride(std::nullopt);
        DataFolderTest::TearDown();
    }
};

TEST_F(ReachabilityAnswer, WithoutSettingsTheInterfacesAnswer) {
    // The machine may be online or not, so the test compares the two answers instead of expecting
    // a fixed one.
    const NetworkReachability fromInterfaces = Reachability::FromInterfaces();
    EXPECT_NE(fromInterfaces, NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Current(), fromInterfaces);
}

TEST_F(ReachabilityAnswer, SettingsOverrideTheInterfaces) {
    WriteDataFile("settings.json", R"({"reachable": false})");
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    // Written over the first file within one test, so an answer remembered from the earlier
    // contents would fail.
    WriteDataFile("settings.json", R"({"reachable": true, "installedApps": []})");
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ViaLocalAreaNetwork);
}

TEST_F(ReachabilityAnswer, AWrongValueIsLoggedOnceAndIgnored) {
    WriteDataFile("settings.json", R"({"reachable": "no"})");
    Log::Capture log;
    // A string is not accepted as a boolean, so the interfaces decide; three reads may log only
    // one message.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Reachability::Current(), Reachability::FromInterfaces());
    EXPECT_EQ(log.Count("reachable"), 1u);
}

TEST_F(ReachabilityAnswer, TheCodeOverrideWinsUntilRemoved) {
    WriteDataFile("settings.json", R"({"reachable": true})");
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ViaLocalAreaNetwork);
}

} // namespace
