// The three settings switches are stored inverted: a key never written, or 0, means "on"; any other integer means
// "off". They are read at each use.

#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "framework/settings/ConfigPrefs.h"
#include "support/EngineTest.h"

namespace {

class SettingsSwitches : public testsupport::EngineTest {};

TEST_F(SettingsSwitches, EachSwitchReadsItsOwnInvertedKey) {
    struct Switch {
        const char* key;
        bool (*isOn)();
    };
    const Switch switches[] = {{"NotSound", &ConfigPrefs::IsSoundOn},
                               {"NotBgsound", &ConfigPrefs::IsBgsoundOn},
                               {"NotVibration", &ConfigPrefs::IsVibrationOn}};
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool on;
    };
    const Case cases[] = {
        {"never stored", std::nullopt, true}, {"0", 0, true}, {"1", 1, false}, {"2", 2, false}, {"-1", -1, false}};
    for (const Switch& s : switches) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.key) + ": " + c.name);
            engine::Preferences::DeleteAll();
            if (c.stored) engine::Preferences::SetInt(s.key, *c.stored);
            EXPECT_EQ(s.isOn(), c.on);
            // The other two are not touched by this key.
            for (const Switch& other : switches) {
                if (other.key != s.key) {
                    EXPECT_TRUE(other.isOn());
                }
            }
        }
    }
}

TEST_F(SettingsSwitches, TheSwitchIsReadAgainAtEachUse) {
    engine::Preferences::SetInt("NotSound", 1);
    EXPECT_FALSE(ConfigPrefs::IsSoundOn());
    engine::Preferences::DeleteKey("NotSound");
    EXPECT_TRUE(ConfigPrefs::IsSoundOn());
    engine::Preferences::SetString("NotSound", "1");  // not an integer: reads as never stored
    EXPECT_TRUE(ConfigPrefs::IsSoundOn());
}

} // namespace
