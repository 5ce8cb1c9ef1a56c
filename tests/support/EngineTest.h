#pragma once
/// Shared test fixtures: a fresh engine world per test, frames stepped on the headless clock, and temporary folders.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace testsupport {

/// A folder under the system's temporary folder, removed with its contents at destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::string Str() const { return m_path.string(); }
    /// Writes `text` to `relative` (folders created) and returns the full path.
    std::string Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path m_path;
};

/// Each test starts with an empty world and clocks at frame 0; `Step` runs whole engine frames (1/60 s each).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static void Step(int frames = 1);
};

} // namespace testsupport
