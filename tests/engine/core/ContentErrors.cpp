// Content is checked before the first frame: each fault gives one line naming the file and the place. Templates copy
// with references into the copied tree remapped.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

// Feeds JSON text and template files through the content loader and checks both the error text and
// the objects built. A test component, Linker, is registered with fields of different kinds, so
// one type can exercise numbers, enumerations, vectors, lists and references. Faulty scenes go
// straight to BuildText, while templates are written to a temporary folder that Resources must be
// pointed at before the first Load. Copies made by Instantiate are then compared with their
// template to see which references moved and which stayed.
enum class Mood { Calm, Angry };

// The two Ref fields differ on purpose: target points at a whole object, peer at a component on an
// object, so loading and copying must handle both.
class Linker : public engine::Component {
public:
    float speed = 1;
    Mood mood = Mood::Calm;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Linker> peer;
    std::vector<int> counts;
};

} // namespace

// A specialization has to be declared in a namespace enclosing the primary template and before
// anything uses it. That is why the unnamed namespace closes above and reopens below, ahead of the
// registration that needs the names.
template <>
struct engine::EnumNames<Mood> {
    static const std::vector<std::pair<const char*, Mood>>& Table() {
        // Built on the first call and kept for the whole run, so the returned reference stays
        // valid. These strings are the spellings JSON may use: "Angry" is accepted, "Sad" is the
        // unknown value in the fault table.
        static const std::vector<std::pair<const char*, Mood>> t = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
        return t;
    }
};

namespace {

// Only names registered here can be set from JSON. The strings are matched as written, so "sped"
// is reported as unknown instead of being taken for "speed".
SCOPESHOT_COMPONENT(Linker, engine::Component) {
    type.Field("speed", &Linker::speed);
    type.Field("mood", &Linker::mood);
    type.Field("offset", &Linker::offset);
    type.Field("target", &Linker::target);
    type.Field("peer", &Linker::peer);
    type.Field("counts", &Linker::counts);
}

class ContentCheck : public testsupport::EngineTest {};

TEST_F(ContentCheck, EachFaultGivesOneLineNamingTheFileAndPlace) {
    struct Case {
        const char* text;
        const char* expected;  // fragment of the error
    };
    // Most rows hold a single fault, so the expected fragment can only come from that one. In the
    // sibling row two root objects are both called "B", which makes the reference ambiguous: it
    // must be refused, not settled by taking the first.
    const Case cases[] = {
        {R"({"objects": [ {"name": "A",, } ]})", "scene.json: malformed JSON at line 1"},
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})", "unknown component type \"NoSuchType\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"sped": 2}}]}]})",
         "objects[0] \"A\".components[0] (Linker): unknown field \"sped\" of Linker"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"speed": "fast"}}]}]})",
         ".speed: expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"mood": "Sad"}}]}]})",
         "unknown enumeration value \"Sad\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "fields": {"target": {"ref": "B"}}}]}]})",
         "no object at \"B\" in this file"},
        {R"({"objects": [{"name": "B"}, {"name": "B"}, {"name": "A", "components": [{"type": "Linker", "fields": {"target": {"ref": "B"}}}]}]})",
         "matches two siblings"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "layer": "NoLayer"}]})", "unknown layer"},
        {R"({"objects": [{"instance": "Missing/Thing"}]})", "no template \"Missing/Thing\""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that neither objects nor error text from one case can reach
        // the next.
        std::vector<std::shared_ptr<engine::GameObject>> roots;
        std::string error;
        EXPECT_FALSE(engine::Content::BuildText("scene.json", c.text, false, roots, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix: the file name must come first, not merely appear somewhere.
        EXPECT_EQ(error.rfind("scene.json: ", 0), 0u) << error;
    }
}

TEST_F(ContentCheck, FieldsAndReferencesReadAndCopiesPointIntoTheCopy) {
    testsupport::TempDir dir;
    // Reference paths start with the root's own name, as in "Pair/Right". Adding "type" picks the
    // component on that object instead of the object itself.
    dir.Write("content/templates/Pair.json", R"({
        "name": "Pair",
        "children": [
            {"name": "Left", "components": [{"type": "Linker", "fields": {
                "speed": 2.5, "mood": "Angry", "offset": [1, 2, 3], "counts": [1, 2],
                "target": {"ref": "Pair/Right"}, "peer": {"ref": "Pair/Right", "type": "Linker"}}}]},
            {"name": "Right", "transform": {"position": [0, 1, 0]}, "components": [{"type": "Linker"}]}
        ]})");
    engine::Resources::SetRoot(dir.Str());
    // The name is the file's path below content/templates, without its extension.
    auto* tmpl = engine::Resources::Load<engine::GameObject>("Pair");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->IsTemplate());
    auto* left = tmpl->Transform()->Find("Left")->GameObject()->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(left->speed, 2.5f);
    EXPECT_EQ(left->mood, Mood::Angry);
    EXPECT_EQ(left->counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(left->target->Name(), "Right");

    engine::GameObject* copy = engine::Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    auto* copiedLeft = copy->Transform()->Find("Left")->GameObject()->GetComponent<Linker>();
    // Left's references must lead to the Right inside the copy. Had the pointers been copied
    // unchanged, they would still name the template's Right and both comparisons would fail.
    EXPECT_EQ(copiedLeft->target.Get(), copy->Transform()->Find("Right")->GameObject());
    EXPECT_EQ(copiedLeft->peer.Get(), copy->Transform()->Find("Right")->GameObject()->GetComponent<Linker>());
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_FALSE(tmpl->ActiveInHierarchy());  // templates stay dormant
    EXPECT_EQ(engine::Resources::Load<engine::GameObject>("Nothing/Here"), nullptr);
    // A path that climbs out of the folder gives null, just like an unknown name.
    EXPECT_EQ(engine::Resources::Load<engine::GameObject>("../escape"), nullptr);
}

TEST_F(ContentCheck, AnObjectFieldGivenAPathNamesATemplateThatCopiesKeep) {
    testsupport::TempDir dir;
    dir.Write("content/templates/Ball.json", R"({"name": "Ball"})");
    dir.Write("content/templates/Tower.json",
              R"({"name": "Tower", "components": [{"type": "Linker", "fields": {"target": "Ball"}}]})");
    engine::Resources::SetRoot(dir.Str());
    auto* tower = engine::Resources::Load<engine::GameObject>("Tower");
    ASSERT_NE(tower, nullptr);
    // A plain string in an object field names a template, whereas {"ref": ...} looks for an object
    // within the same file.
    engine::GameObject* ball = tower->GetComponent<Linker>()->target.Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->IsTemplate());
    // Loading the same name again gives the same object, so pointer comparison is enough to
    // identify a template.
    EXPECT_EQ(ball, engine::Resources::Load<engine::GameObject>("Ball"));
    engine::GameObject* copy = engine::Instantiate(tower);
    EXPECT_EQ(copy->GetComponent<Linker>()->target.Get(), ball) << "a template outside the copied tree is shared";

    std::vector<std::shared_ptr<engine::GameObject>> roots;
    std::string error;
    // The plain string and the "asset" form are two spellings of one lookup, so a missing name
    // must give the same error for both.
    for (const char* field : {R"("Missing")", R"({"asset": "Missing"})"}) {
        const std::string text = std::string(R"({"objects": [{"name": "T", "components": [{"type": "Linker", )") +
                                 R"("fields": {"target": )" + field + "}}]}]}";
        EXPECT_FALSE(engine::Content::BuildText("scene.json", text, false, roots, error)) << field;
        EXPECT_NE(error.find("no resource \"Missing\""), std::string::npos) << error;
    }
}

TEST_F(ContentCheck, TemplateInstancesTakeOverridesBeforeTheirCreationSteps) {
    testsupport::TempDir dir;
    dir.Write("content/templates/Figure.json",
              R"({"name": "Figure", "children": [{"name": "Head", "components": [{"type": "Linker"}]}]})");
    engine::Resources::SetRoot(dir.Str());
    std::vector<std::shared_ptr<engine::GameObject>> roots;
    std::string error;
    // The override's path is relative to the instance, so it says "Head" without the root's name.
    // The reference uses "Enemy", the name given to this instance, not the template's "Figure", so
    // it can resolve only once the new name applies.
    ASSERT_TRUE(engine::Content::BuildText("scene.json", R"({"objects": [
        {"instance": "Figure", "name": "Enemy", "transform": {"position": [5, 0, 0]},
         "overrides": [{"path": "Head", "type": "Linker", "fields": {"speed": 9, "target": {"ref": "Enemy"}}}]}]})",
                                           false, roots, error))
        << error;
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), "Enemy");
    // A raw pointer into the tree that roots owns; it is good only while roots holds the object.
    auto* head = roots[0]->Transform()->Find("Head")->GameObject()->GetComponent<Linker>();
    EXPECT_FLOAT_EQ(head->speed, 9.0f);
    EXPECT_EQ(head->target.Get(), roots[0].get());
    EXPECT_FLOAT_EQ(roots[0]->Transform()->LocalPosition().x, 5.0f);
}

} // namespace
