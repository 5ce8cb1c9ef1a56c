// JSON files written to break the reader: numbers beyond a double, nesting thousands of levels deep, values of the
// wrong kind. Every loader answers with one line naming the file and the place, never with an exception or a crash.

#include <functional>
#include <string>

#include <pthread.h>

#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/render/ControllerAsset.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

namespace {

// `levels` objects, each the only child of the one before; the innermost holds `inner` as extra keys.
std::string ObjectChain(int levels, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < levels - 1; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf")" + inner + "}";
    for (int i = 0; i < levels - 1; ++i) text += "]}";
    return text;
}

// Runs `work` on a thread with a stack of 2 MiB, a quarter of the main thread's.
bool OnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 2u << 20);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    const bool started = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    return started;
}

std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

class HostileJson : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Content::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(HostileJson, ParserFaultsInScenesAndTemplatesAreOneLineNamingTheFileAndPlace) {
    struct Case {
        const char* what;
        std::string text;
        bool asTemplate;
        std::string expected;  // fragment of the error
    };
    const Case cases[] = {
        {"a number beyond a double", Scene("\n  " + ObjectChain(1, R"(, "transform": {"position": [1e400, 0, 0]})")),
         false, "f.json: malformed JSON at line 2, column 47: number overflow parsing '1e400'"},
        {"a negative one in a template", ObjectChain(1, R"(, "transform": {"scale": [1, -1e400, 1]})"), true,
         "f.json: malformed JSON at line 1, column 45: number overflow parsing '-1e400'"},
        {"objects 10,000 deep", Scene(ObjectChain(10000)), false,
         "f.json: nested deeper than 256 levels at line 1, column "},
        {"objects 20,000 deep in a template", ObjectChain(20000), true,
         "f.json: nested deeper than 256 levels at line 1, column "},
        {"lists 100,000 deep in a value", ObjectChain(1, R"(, "transform": {"position": )" + std::string(100000, '[')),
         true, "f.json: nested deeper than 256 levels at line 1, column "},
        {"a cut text", R"({"objects": [{"name": "a)", false, "f.json: malformed JSON at line 1, column 23: syntax error"},
        {"data after a NUL byte", Scene(R"({"name": "a"})") + std::string(1, '\0') + R"({"objects": [)", false,
         "f.json: malformed JSON at line 1, column 29: a NUL byte"},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<engine::GameObject>> roots;
        std::string error;
        EXPECT_FALSE(engine::Content::BuildText("f.json", c.text, c.asTemplate, roots, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(roots.empty()) << c.what;
    }
}

TEST_F(HostileJson, TreesUpToTheLimitBuildAndBracketsInTextsDoNotCount) {
    std::vector<std::shared_ptr<engine::GameObject>> roots;
    std::string error;
    // 127 levels of objects take 253 levels of JSON, just within the limit.
    ASSERT_TRUE(engine::Content::BuildText("f.json", ObjectChain(127), true, roots, error)) << error;
    const engine::GameObject* object = roots.front().get();
    int depth = 1;
    while (!object->Children().empty()) object = object->Children().front().get(), ++depth;
    EXPECT_EQ(depth, 127);

    const std::string brackets(5000, '[');
    ASSERT_TRUE(engine::Content::BuildText("f.json", Scene(R"({"name": ")" + brackets + R"(\"{"})"), false, roots,
                                           error))
        << error;
    EXPECT_EQ(roots.front()->Name(), brackets + "\"{");
}

TEST_F(HostileJson, TemplateCopiesCountTowardsTheDepthOfTheTreeThatPlacesThem) {
    testsupport::TempDir dir;
    dir.Write("content/templates/Deep.json", ObjectChain(100));
    // 30 levels over a 100-level template: 129 in all, one too many. 28 over it stays within.
    dir.Write("content/templates/Over.json", ObjectChain(30, R"(, "children": [{"instance": "Deep"}])"));
    dir.Write("content/templates/Within.json", ObjectChain(28, R"(, "children": [{"instance": "Deep"}])"));
    engine::Resources::SetRoot(dir.Str());
    std::string error;
    EXPECT_NE(engine::Content::Template("Within", &error), nullptr) << error;
    EXPECT_EQ(engine::Content::Template("Over", &error), nullptr);
    EXPECT_NE(error.find("content/templates/Over.json: root \"n\"/children[0] \"n\""), std::string::npos) << error;
    EXPECT_NE(error.find("objects nest deeper than 128 levels with the template \"Deep\""), std::string::npos)
        << error;
}

TEST_F(HostileJson, TemplatesPlacingOneAnotherWithoutEndAreRefused) {
    testsupport::TempDir dir;
    // T0 places T1, which places T2, ... each at its root: the tree stays one level deep, the loading does not.
    for (int i = 0; i < 200; ++i)
        dir.Write("content/templates/T" + std::to_string(i) + ".json",
                  R"({"instance": "T)" + std::to_string(i + 1) + R"("})");
    engine::Resources::SetRoot(dir.Str());
    std::string error;
    EXPECT_EQ(engine::Content::Template("T0", &error), nullptr);
    EXPECT_NE(error.find("templates placed inside one another more than 64 deep"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(HostileJson, AChainOfTemplatesEachPlacingTheNextAtTheDepthLimitIsRefused) {
    // Each template is a chain just within the limit whose innermost object places the next template: every one of
    // them is built while all that place it are still being built.
    testsupport::TempDir dir;
    constexpr int kTemplates = 63;
    for (int i = 0; i < kTemplates; ++i)
        dir.Write("content/templates/C" + std::to_string(i) + ".json",
                  ObjectChain(127, R"(, "children": [{"instance": "C)" + std::to_string(i + 1) + R"("}])"));
    dir.Write("content/templates/C" + std::to_string(kTemplates) + ".json", ObjectChain(127));
    engine::Resources::SetRoot(dir.Str());
    // On a stack of 2 MiB: a build whose depth were bounded per tree only would stack 63 trees of 127 levels.
    std::string error;
    engine::GameObject* built = nullptr;
    ASSERT_TRUE(OnSmallStack([&] { built = engine::Content::Template("C0", &error); }));
    EXPECT_EQ(built, nullptr);
    EXPECT_NE(error.find("objects nest deeper than 128 levels"), std::string::npos) << error.substr(0, 300);
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(HostileJson, TheOtherJsonLoadersRefuseParserFaultsWithOneLine) {
    testsupport::TempDir dir;
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    dir.Write("content/scenes/build.json", R"(["Boot", 1e400])");
    dir.Write("content/physics.json", R"({"tags": ["a"], "collisions": )" + deep + "}");
    dir.Write("content/Materials/Odd.json", R"({"shader": "Standard", "color": [1e999, 0, 0, 1]})");
    engine::Resources::SetRoot(dir.Str());

    std::string error;
    EXPECT_FALSE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error));
    EXPECT_NE(error.find("content/scenes/build.json: malformed JSON at line 1, column 10: number overflow"),
              std::string::npos)
        << error;

    error.clear();
    EXPECT_FALSE(engine::Layers::Load(dir.Str() + "/content/physics.json", error));
    EXPECT_NE(error.find("physics.json: nested deeper than 256 levels at line 1, column"), std::string::npos) << error;

    engine::Log::Capture capture;
    EXPECT_EQ(engine::Resources::Load<engine::render::Material>("Materials/Odd"), nullptr);
    EXPECT_EQ(capture.Count("Materials/Odd.json: malformed JSON at line 1, column 34: number overflow"), 1u);

    error.clear();
    EXPECT_EQ(engine::render::ControllerAsset::FromText(R"({"states": [{"name": 1e400}]})", "c", error), nullptr);
    EXPECT_NE(error.find("c: malformed JSON at line 1, column"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(engine::render::ControllerAsset::FromText(deep, "c", error), nullptr);
    EXPECT_NE(error.find("c: nested deeper than 256 levels"), std::string::npos) << error;
}

TEST(JsonText, ReasonsDropTheLibrarysPrefixAndPlace) {
    nlohmann::json out = 5;
    std::string error;
    EXPECT_FALSE(engine::ParseJsonText("x.json", "{\n  \"a\": tru }", out, error));
    EXPECT_EQ(error.rfind("x.json: malformed JSON at line 2, column ", 0), 0u) << error;
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    EXPECT_EQ(out, 5) << "left unchanged";

    // A text ending in an escaped backslash closes there: the brackets after it count, and the place named is the
    // first one past the limit (the object is level 1, so the 256th bracket).
    const std::string prefix = R"({"a": "\\", "b": )";
    error.clear();
    EXPECT_FALSE(engine::ParseJsonText("x.json", prefix + std::string(300, '['), out, error));
    EXPECT_EQ(error, "x.json: nested deeper than 256 levels at line 1, column " + std::to_string(prefix.size() + 256));
    EXPECT_EQ(out, 5);

    // The place is where the faulty token starts, also when it holds control bytes (which the library's own copy
    // of the token spells out) or runs to the end of the text; a huge token is not copied into the line.
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n \"b\": \"x\t\ty\n\"}", "x.json: malformed JSON at line 2, column 7: "},
        {"[1, \"abc", "x.json: malformed JSON at line 1, column 5: "},
        {"[\"" + std::string(100000, 'z') + "\x01\"]", "x.json: malformed JSON at line 1, column 2: "},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(engine::ParseJsonText("x.json", c.text, out, error));
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error.substr(0, 300);
        EXPECT_LT(error.size(), 300u);
    }
    try {
        (void)nlohmann::json("text").get<int>();
        ADD_FAILURE() << "expected a type error";
    } catch (const nlohmann::json::exception& e) {
        EXPECT_EQ(engine::JsonReason(e), "type must be number, but is string");
    }
}

} // namespace
