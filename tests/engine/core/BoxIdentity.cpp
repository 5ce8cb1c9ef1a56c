// Boxed callback arguments: identity, exact kinds (an enumeration is not an int32, a 2-vector not a 3-vector), and
// object boxes that keep their kind but read missing once the object is destroyed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

using engine::Box;
using engine::BoxPtr;

namespace {

enum class Stage { First, Second, Third };
enum class Mode { First, Second };
enum Plain { PlainZero, PlainOne, PlainTwo };

class Thing : public engine::Object {};
class SpecialThing : public Thing {};
class OtherThing : public engine::Object {};

TEST(BoxIdentity, EveryBoxIsItsOwnArgument) {
    const BoxPtr a = Box::Of(5);
    const BoxPtr b = Box::Of(5);
    EXPECT_NE(a, b); // equal contents, different arguments
    EXPECT_EQ(a, a);
    const BoxPtr copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_EQ(a->As<int>(), 5);
    EXPECT_EQ(b->As<int>(), 5);
}

// Each box answers IsExactly for its own kind only; the pairs most easily confused (bool/int, int/enum, two
// enumerations with the same number, the 2-vector/3-vector conversion, scene handle/int) are all in the table.
TEST(BoxIdentity, EachKindIsExactlyItselfOnly) {
    struct Kind {
        const char* name;
        std::function<bool(const Box&)> is;
    };
    const std::vector<Kind> kinds = {
        {"bool", [](const Box& b) { return b.IsExactly<bool>(); }},
        {"int32", [](const Box& b) { return b.IsExactly<int>(); }},
        {"float", [](const Box& b) { return b.IsExactly<float>(); }},
        {"text", [](const Box& b) { return b.IsExactly<std::string>(); }},
        {"Vector2", [](const Box& b) { return b.IsExactly<engine::Vector2>(); }},
        {"Vector3", [](const Box& b) { return b.IsExactly<engine::Vector3>(); }},
        {"Stage", [](const Box& b) { return b.IsExactly<Stage>(); }},
        {"Mode", [](const Box& b) { return b.IsExactly<Mode>(); }},
        {"Plain", [](const Box& b) { return b.IsExactly<Plain>(); }},
        {"Scene", [](const Box& b) { return b.IsExactly<engine::Scene>(); }},
    };
    struct Case {
        BoxPtr box;
        const char* kind;
    };
    const std::vector<Case> cases = {
        {Box::Of(true), "bool"},
        {Box::Of(1), "int32"},
        {Box::Of(1.0f), "float"},
        {Box::Of("1"), "text"},
        {Box::Of(std::string("1")), "text"},
        {Box::Of(std::string_view("1")), "text"},
        {Box::Of(engine::Vector2(1, 2)), "Vector2"},
        {Box::Of(engine::Vector3(1, 2, 0)), "Vector3"},
        {Box::Of(Stage::Second), "Stage"},
        {Box::Of(Mode::Second), "Mode"},
        {Box::Of(PlainOne), "Plain"},
        {Box::Of(engine::Scene(1)), "Scene"},
    };
    for (const Case& c : cases) {
        for (const Kind& k : kinds) {
            EXPECT_EQ(k.is(*c.box), std::string(k.name) == c.kind) << "box of " << c.kind << " tested as " << k.name;
        }
        EXPECT_FALSE(c.box->IsObject()) << c.kind;
        EXPECT_FALSE(c.box->Is<engine::Object>()) << c.kind;
    }
}

TEST(BoxIdentity, AsGivesTheValueOfTheExactKindAndADefaultOtherwise) {
    const BoxPtr stage = Box::Of(Stage::Third);
    EXPECT_EQ(stage->As<Stage>(), Stage::Third);
    EXPECT_EQ(stage->As<int>(), 0);          // the number inside an enumeration box is not an int32
    EXPECT_EQ(stage->As<Mode>(), Mode::First); // nor another enumeration's value

    const BoxPtr number = Box::Of(2);
    EXPECT_EQ(number->As<int>(), 2);
    EXPECT_EQ(number->As<Stage>(), Stage::First);
    EXPECT_EQ(number->As<float>(), 0.0f);
    EXPECT_FALSE(number->As<bool>());

    EXPECT_EQ(Box::Of("gold")->As<std::string>(), "gold");
    EXPECT_EQ(Box::Of(true)->As<std::string>(), "");
    EXPECT_EQ(Box::Of(engine::Scene(7))->As<engine::Scene>(), engine::Scene(7));
    EXPECT_EQ(Box::Of(engine::Scene(7))->As<int>(), 0);

    const engine::Vector3 v = Box::Of(engine::Vector3(1, 2, 3))->As<engine::Vector3>();
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.z, 3.0f);
    EXPECT_EQ(Box::Of(engine::Vector3(1, 2, 3))->As<engine::Vector2>().x, 0.0f);
}

TEST(BoxIdentity, AMissingArgumentAnswersNoKindThroughTheNullSafeForms) {
    const BoxPtr none;
    EXPECT_FALSE(Box::IsExactly<bool>(none));
    EXPECT_FALSE(Box::Is<engine::Object>(none));
    EXPECT_FALSE(Box::As<bool>(none));
    EXPECT_EQ(Box::As<Thing>(none), nullptr);
    EXPECT_EQ(Box::ToString(none), "");

    EXPECT_TRUE(Box::IsExactly<bool>(Box::Of(false)));
    EXPECT_EQ(Box::As<int>(Box::Of(9)), 9);
    EXPECT_EQ(Box::Of(nullptr), nullptr);
    EXPECT_EQ(Box::Of(static_cast<Thing*>(nullptr)), nullptr);
}

TEST(BoxIdentity, TextFormsAreInvariant) {
    EXPECT_EQ(Box::Of(true)->ToString(), "True");
    EXPECT_EQ(Box::Of(false)->ToString(), "False");
    EXPECT_EQ(Box::Of(-12)->ToString(), "-12");
    EXPECT_EQ(Box::Of(0.1f)->ToString(), "0.1");
    EXPECT_EQ(Box::Of("\xEC\xA0\x90\xEC\x88\x98")->ToString(), "\xEC\xA0\x90\xEC\x88\x98");
    EXPECT_EQ(Box::Of(Stage::Third)->ToString(), "2");
    EXPECT_EQ(Box::Of(engine::Vector3(1, 2, 3))->ToString(), engine::Vector3(1, 2, 3).ToString());
}

// The fixture owns objects the way the engine does (shared pointers) and destroys them as the destruction pass
// would: first marked gone, later freed.
class ObjectBoxes : public ::testing::Test {
protected:
    std::shared_ptr<SpecialThing> m_special = std::make_shared<SpecialThing>();
};

TEST_F(ObjectBoxes, TheKindIsTheObjectsExactTypeAndBaseClassesCountForIs) {
    const BoxPtr box = Box::Of(static_cast<Thing*>(m_special.get())); // boxed through a base pointer
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsObject());
    EXPECT_EQ(box->Type(), std::type_index(typeid(SpecialThing)));
    EXPECT_TRUE(box->IsExactly<SpecialThing>());
    EXPECT_FALSE(box->IsExactly<Thing>());
    EXPECT_FALSE(box->IsExactly<engine::Object>());
    EXPECT_TRUE(box->Is<SpecialThing>());
    EXPECT_TRUE(box->Is<Thing>());
    EXPECT_TRUE(box->Is<engine::Object>());
    EXPECT_FALSE(box->Is<OtherThing>());
    EXPECT_FALSE(box->IsExactly<int>());

    EXPECT_EQ(box->As<Thing>(), m_special.get());
    EXPECT_EQ(box->As<SpecialThing>(), m_special.get());
    EXPECT_EQ(box->As<OtherThing>(), nullptr);
    EXPECT_EQ(box->ToString(), m_special->ToString());

    const engine::Ref<Thing> ref(m_special.get());
    const BoxPtr fromRef = Box::Of(ref);
    ASSERT_TRUE(fromRef);
    EXPECT_NE(fromRef, box); // a second box of the same object is a different argument
    EXPECT_TRUE(fromRef->IsExactly<SpecialThing>());
    EXPECT_EQ(fromRef->As<engine::Object>(), m_special.get());
}

TEST_F(ObjectBoxes, ADestroyedObjectsBoxKeepsItsKindAndReadsMissing) {
    const BoxPtr box = Box::Of(m_special.get());
    m_special->MarkGone();
    EXPECT_TRUE(box->IsExactly<SpecialThing>());
    EXPECT_TRUE(box->Is<Thing>());
    EXPECT_EQ(box->As<SpecialThing>(), nullptr);
    EXPECT_EQ(box->As<engine::Object>(), nullptr);
    EXPECT_EQ(box->ToString(), "null");

    // Once the memory is freed the box cannot look at the object at all; its kind answers must not change.
    std::weak_ptr<SpecialThing> watch = m_special;
    m_special.reset();
    ASSERT_TRUE(watch.expired()); // the box did not keep the object's memory
    EXPECT_TRUE(box->IsExactly<SpecialThing>());
    EXPECT_TRUE(box->Is<SpecialThing>());
    EXPECT_TRUE(box->Is<Thing>());
    EXPECT_TRUE(box->Is<engine::Object>());
    EXPECT_FALSE(box->Is<OtherThing>());
    EXPECT_EQ(box->As<Thing>(), nullptr);
}

TEST_F(ObjectBoxes, BoxingAnObjectThatIsAlreadyGoneOrUnownedGivesNoArgument) {
    m_special->MarkGone();
    EXPECT_EQ(Box::Of(m_special.get()), nullptr);
    EXPECT_EQ(Box::Of(engine::Ref<Thing>(static_cast<Thing*>(nullptr))), nullptr);

    engine::Log::Capture log;
    OtherThing onTheStack; // not owned by a shared pointer: a Ref cannot be made
    EXPECT_EQ(Box::Of(&onTheStack), nullptr);
    EXPECT_EQ(log.Count("cannot box"), 1u);
}

} // namespace
