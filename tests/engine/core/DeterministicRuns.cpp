// A headless run with the same seed and start time repeats byte for byte: a component storing a seeded draw, the
// clock's time and a float leaves identical preference files, and another seed leaves a different one.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "support/EngineTest.h"

namespace {

class DrawRecorder : public engine::Component {
public:
    void Start() override { Record("start"); }
    void Update() override {
        if (engine::Time::FrameCount() == 30) Record("late");
    }

private:
    static void Record(const std::string& at) {
        engine::Preferences::SetInt(at + ".draw", engine::Random::Range(0, 1000000));
        engine::Preferences::SetFloat(at + ".value", engine::Random::Value() * 3.3f);
        engine::Preferences::SetString(at + ".clock", engine::platform::Clock::Now().ToString());
    }
};
SCOPESHOT_COMPONENT(DrawRecorder, engine::Component) {}

class Determinism : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir.Write("content/scenes/build.json", R"(["Only"])");
        dir.Write("content/scenes/Only.json", R"({"objects": [{"name": "R", "components": [{"type": "DrawRecorder"}]}]})");
    }
    std::string RunOnce(const std::string& dataName, std::uint32_t seed) {
        engine::Engine::ResetForTests();
        engine::EngineConfig config;
        config.root = dir.Str();
        config.dataDir = dir.Str() + "/" + dataName;
        config.headless = true;
        config.frames = 40;
        config.seed = seed;
        config.clock = "2026-03-01 12:00:00";
        std::string error;
        EXPECT_TRUE(engine::Engine::Start(config, error)) << error;
        engine::Engine::Run();
        return dir.Read(dataName + "/prefs.json");
    }
};

TEST_F(Determinism, SameSeedAndClockGiveIdenticalPreferenceFiles) {
    const std::string first = RunOnce("a", 7);
    const std::string second = RunOnce("b", 7);
    const std::string other = RunOnce("c", 8);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // The clock moved with the run: 30 frames at 1/60 s is half a second, so the late reading shows 12:00:00 still,
    // and the start reading is the given time.
    EXPECT_NE(first.find("2026-03-01 12:00:00"), std::string::npos);
}

} // namespace
