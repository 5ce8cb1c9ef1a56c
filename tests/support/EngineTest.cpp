/*
 * Gives tests a unique temporary folder with byte-exact file access, and resets the engine before
 * and after each test so that one test's world does not reach the next.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scopeshot-test-XXXXXX").string();
    // mkdtemp fills in the X characters in place, hence the writable string; on failure m_path
    // stays empty.
    if (char* made = ::mkdtemp(pattern.data())) m_path = made;
}

TempDir::~TempDir() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& text) const {
    const auto full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
}

std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(m_path / relative, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void EngineTest::SetUp() { engine::Engine::ResetForTests(); }
void EngineTest::TearDown() { engine::Engine::ResetForTests(); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Frame();
}

} // namespace testsupport
