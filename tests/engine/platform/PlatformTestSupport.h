#pragma once
// Helpers shared by the platform tests: a private temporary folder per test, environment variables restored on
// exit, and a fixture that points the data folder at a fresh temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace platform_test {

/// A new empty folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scopeshot-platform-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

/// Sets (or, with nullopt, unsets) an environment variable and puts the old value back at the end.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old) setenv(m_name.c_str(), m_old->c_str(), 1);
        else unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

/// The data folder is a fresh temporary folder for the test's duration.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::platform::Paths::SetDataFolder(m_temp.Path()); }
    void TearDown() override { engine::platform::Paths::SetDataFolder(""); }

    std::string DataFile(const std::string& name) const { return m_temp / name; }
    void WriteDataFile(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::platform::Files::WriteAllText(DataFile(name), text));
    }

    TempFolder m_temp;
};

/// The names in a folder, sorted.
inline std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform_test
