// The linked GL program kept between runs: a stored binary comes back as a linked program, and a file the driver
// cannot take (cut short, another format, not ours) gives none, quietly, so the caller compiles.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/GlProgramCache.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

using namespace engine::render;

namespace {

// Takes a linked program through the cache and back, then overwrites its file with bytes that must
// be refused. LinkedProgram builds the smallest program that can be stored. The fixture needs a
// working GL context and gives the cache a temporary folder, so that files from real runs are
// neither read nor changed. Key is tested apart from the fixture, since it only combines strings
// into a number.
GLuint LinkedProgram() {
    const char* vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
    const char* fragment = "#version 330 core\nout vec4 color;\nvoid main() { color = vec4(1.0); }\n";
    const GLuint program = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // The shader is attached, so GL only marks it here and frees it once the program no longer
        // holds it.
        glDeleteShader(shader);
    }
    // The hint takes effect at the next link, so it has to come before glLinkProgram for the
    // binary to be available afterwards.
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    return program;
}

class GlProgramCacheTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string why;
        // The skip returns from SetUp at once and the test body does not run, so a machine without
        // a context reports a skip and not a failure.
        if (!RenderSystem::RequirePicture(&why)) GTEST_SKIP() << "no offscreen OpenGL 3.3 context: " << why;
        GlProgramCache::SetFolderForTests(dir.Str());
    }
    void TearDown() override {
        GlProgramCache::SetFolderForTests("");
        EngineTest::TearDown();
    }
    testsupport::TempDir dir;
};

TEST_F(GlProgramCacheTest, AStoredProgramComesBackLinkedAndAFileTheDriverCannotTakeGivesNone) {
    GLint formats = 0;
    // GL allows a driver to offer zero binary formats. Nothing could be stored then, and the
    // checks below would fail for no fault of the cache.
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) GTEST_SKIP() << "the driver offers no program binaries";

    const std::uint64_t key = GlProgramCache::Key({"vertex", "fragment", "driver"});
    EXPECT_EQ(GlProgramCache::Load(key), 0u);  // nothing stored yet
    const GLuint original = LinkedProgram();
    GlProgramCache::Store(key, original);
    const GLuint loaded = GlProgramCache::Load(key);
    ASSERT_NE(loaded, 0u);
    GLint linked = 0;
    glGetProgramiv(loaded, GL_LINK_STATUS, &linked);
    EXPECT_TRUE(linked);
    // Load made a new program object of its own, which the caller has to delete just like the
    // original.
    glDeleteProgram(loaded);
    glDeleteProgram(original);

    const std::string file = GlProgramCache::FileFor(key);
    std::string error;
    const std::string stored = engine::platform::Files::ReadAllTextQuietly(file, error).value_or("");
    // A failed read gives an empty string and stops here too. More than 12 bytes are needed for
    // the edits below, which index byte 8 and cut after byte 12.
    ASSERT_GT(stored.size(), 12u) << error;
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string otherFormat = stored;
    // Byte 8 belongs to the 12-byte header. XOR with a value other than zero is sure to change it,
    // whichever format the driver chose.
    otherFormat[8] = static_cast<char>(otherFormat[8] ^ 0x5A);
    std::string damagedBody = stored;
    // The header stays whole and only the body suffers: bytes 12, 19, 26 and so on are inverted,
    // and an inverted byte always differs from the old one.
    for (std::size_t i = 12; i < damagedBody.size(); i += 7) damagedBody[i] = static_cast<char>(~damagedBody[i]);
    const Case cases[] = {{"cut short", stored.substr(0, stored.size() / 2)},
                          {"only the header", stored.substr(0, 12)},
                          {"another binary format", otherFormat},
                          {"a damaged body", damagedBody},
                          {"not ours", "PK\x03\x04 something else entirely"}};
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before Load opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        // A new capture for each case, so lines logged in one case cannot fail the next.
        engine::Log::Capture log;
        EXPECT_EQ(GlProgramCache::Load(key), 0u) << c.what;
        EXPECT_TRUE(log.Lines().empty()) << c.what;
        // A refused binary can raise a GL error. If Load left it pending, the caller's next
        // glGetError would blame some unrelated call.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.what;
    }
}

TEST(GlProgramCacheKey, EveryPartAndWhereThePartsAreCutCount) {
    const std::uint64_t key = GlProgramCache::Key({"ab", "c"});
    EXPECT_EQ(key, GlProgramCache::Key({"ab", "c"}));
    // Both lists join to "abc", so simply running the parts together would give equal keys.
    EXPECT_NE(key, GlProgramCache::Key({"a", "bc"}));
    EXPECT_NE(key, GlProgramCache::Key({"ab", "d"}));
    // Even an empty part changes the key, so the number of parts counts as well.
    EXPECT_NE(key, GlProgramCache::Key({"ab", "c", ""}));
}

} // namespace
