#pragma once
// The preference tests' fixture: a fresh temporary data folder per test with the store opened on it, and helpers to
// read and list what the store left in the folder.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"

namespace preferences_test {

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scopeshot-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        m_folder = pattern;
    }
    ~PreferencesTest() override {
        engine::Preferences::Close();
        engine::Preferences::SetTimestampSource(nullptr);
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    /// Closes and opens the store again, as a new run of the game would.
    void Reopen() {
        engine::Preferences::Close();
        engine::Preferences::Open(m_folder);
    }

    std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    /// The names in the folder, sorted.
    std::vector<std::string> List() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_folder;
};

} // namespace preferences_test
