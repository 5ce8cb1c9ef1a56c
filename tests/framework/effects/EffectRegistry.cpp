// Effects spawn from object templates by path or by template, each registered exactly once, and leave the registry
// when their object is destroyed; the stage's start removes every leftover effect at once.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "framework/effects/EffectSpawner.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

// Spawns effects from templates written to a temporary folder and follows them through
// EffectSpawner::m_effects, the static list that the spawner's calls share. A spawn copies the
// template, makes sure the copy has an EffectBehaviour marker and lists that marker; destroying
// the object takes one entry out again. Tests call UseTestTemplates first, since it also creates
// the parent, and they call Step after a destroy because removal waits for the end of the frame.
class EffectRegistry : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    engine::GameObject* parent = nullptr;

    void UseTestTemplates() {
        // Spark has its own position and a yaw of 30, so a copy that keeps the template's
        // placement can be told from one that was placed by the caller.
        dir.Write("content/templates/Effects/Spark.json",
                  R"({"name": "Spark", "transform": {"position": [1, 2, 3], "rotation": [0, 30, 0]},
                      "children": [{"name": "Glow"}]})");
        dir.Write("content/templates/Effects/Marked.json",
                  R"({"name": "Marked", "components": [{"type": "EffectBehaviour"}]})");
        engine::Resources::SetRoot(dir.Str());
        parent = engine::GameObject::Create("Parent");
        // The parent is moved and turned so that local and world placement give different results.
        parent->Transform()->SetPosition({10, 0, 0});
        parent->Transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    }

    // Counts entries instead of testing for presence, so a double registration shows. Entries
    // whose object is gone test false and are skipped, but `effect` itself must still be alive.
    static std::size_t Registered(const engine::Transform* effect) {
        std::size_t count = 0;
        for (const auto& entry : EffectSpawner::m_effects)
            if (entry && entry->GameObject() == effect->GameObject()) ++count;
        return count;
    }
};

TEST_F(EffectRegistry, EverySpawnFormPlacesItsCopyAndRegistersItOnce) {
    UseTestTemplates();
    const engine::GameObject* spark = engine::Resources::Load<engine::GameObject>("Effects/Spark");
    ASSERT_NE(spark, nullptr);
    const Vector3 at(0, 5, 0);
    struct Case {
        const char* form;
        engine::Transform* effect;
        bool underParent;
        Vector3 position;
        float yaw;
    };
    // The spawns run while this array is being built, so all eight effects are live together.
    // Without a given position the template's placement is local to the parent: (1, 2, 3) turned
    // by yaw 90 becomes (3, 2, -1), plus (10, 0, 0) gives (13, 2, -1), and the yaw is 90 + 30 =
    // 120. A given position is a world position even under the parent, and then the template's yaw
    // is dropped: it is 0 unless a rotation is passed.
    const Case cases[] = {
        {"parent, template", EffectSpawner::Spawn(parent->Transform(), spark), true, {13, 2, -1}, 120},
        {"position, path", EffectSpawner::Spawn(at, std::string("Effects/Spark")), false, at, 0},
        {"position, template", EffectSpawner::Spawn(at, spark), false, at, 0},
        {"parent, path", EffectSpawner::Spawn(parent->Transform(), std::string("Effects/Spark")), true, {13, 2, -1},
         120},
        {"parent, position, path", EffectSpawner::Spawn(parent->Transform(), at, std::string("Effects/Spark")), true,
         at, 0},
        {"position, euler, path", EffectSpawner::Spawn(at, Vector3(0, 45, 0), std::string("Effects/Spark")), false,
         at, 45},
        {"parent, position, euler, path",
         EffectSpawner::Spawn(parent->Transform(), at, Vector3(0, 45, 0), std::string("Effects/Spark")), true, at, 45},
        {"parent, position, rotation, path",
         EffectSpawner::Spawn(parent->Transform(), at, engine::Quaternion::Euler(0, 60, 0),
                              std::string("Effects/Spark")),
         true, at, 60},
    };
    // One entry for each form; the loop then checks that every effect owns exactly one of them.
    ASSERT_EQ(EffectSpawner::m_effects.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_NE(c.effect, nullptr);
        EXPECT_EQ(c.effect->GameObject()->Name(), "Spark(Clone)");
        EXPECT_EQ(c.effect->Parent(), c.underParent ? parent->Transform() : nullptr);
        EXPECT_NEAR(Vector3::Distance(c.effect->Position(), c.position), 0.0f, 1e-4f);
        EXPECT_NEAR(c.effect->EulerAngles().y, c.yaw, 1e-3f);
        EXPECT_EQ(Registered(c.effect), 1u);
        EXPECT_NE(c.effect->GameObject()->GetComponent<EffectBehaviour>(), nullptr);
    }
}

TEST_F(EffectRegistry, ATemplateThatCarriesTheMarkerKeepsItsOwn) {
    UseTestTemplates();
    engine::Transform* effect = EffectSpawner::Spawn(Vector3(), std::string("Effects/Marked"));
    ASSERT_NE(effect, nullptr);
    // The spawner must reuse a marker that came with the template; adding another would give two
    // components here.
    EXPECT_EQ(effect->GameObject()->GetComponents<EffectBehaviour>().size(), 1u);
    EXPECT_EQ(Registered(effect), 1u);
}

TEST_F(EffectRegistry, NothingSpawnsOrRegistersForAMissingTemplate) {
    UseTestTemplates();
    EXPECT_EQ(EffectSpawner::Spawn(Vector3(), std::string("")), nullptr);
    EXPECT_EQ(EffectSpawner::Spawn(Vector3(), std::string("Effects/NoSuch")), nullptr);
    // The cast picks the template overload, because a bare nullptr does not say which form is
    // meant.
    EXPECT_EQ(EffectSpawner::Spawn(parent->Transform(), static_cast<const engine::GameObject*>(nullptr)), nullptr);
    // Either argument may be null, and in both cases nothing is listed.
    EffectSpawner::Register(nullptr, parent);
    EffectSpawner::Register(parent->Transform(), nullptr);
    EffectSpawner::Unregister(nullptr);
    EXPECT_TRUE(EffectSpawner::m_effects.empty());
}

TEST_F(EffectRegistry, ADestroyedEffectLeavesTheRegistry) {
    UseTestTemplates();
    engine::Transform* first = EffectSpawner::Spawn(Vector3(), std::string("Effects/Spark"));
    engine::Transform* second = EffectSpawner::Spawn(Vector3(), std::string("Effects/Spark"));
    engine::Destroy(first->GameObject());
    // The entry goes when the object is really destroyed, which happens in this frame and not in
    // the Destroy call.
    Step();
    ASSERT_EQ(EffectSpawner::m_effects.size(), 1u);
    EXPECT_EQ(EffectSpawner::m_effects[0]->GameObject(), second->GameObject());
}

TEST_F(EffectRegistry, RegisteringTwiceListsTwiceAndEachUnregisterTakesTheFirstOnly) {
    UseTestTemplates();
    engine::Transform* effect = EffectSpawner::Spawn(Vector3(), std::string("Effects/Spark"));
    // Register does not look for duplicates, so the same marker is now listed twice.
    EffectSpawner::Register(effect, effect->GameObject());
    ASSERT_EQ(Registered(effect), 2u);
    EffectBehaviour* marker = effect->GameObject()->GetComponent<EffectBehaviour>();
    EffectSpawner::Unregister(marker);
    EXPECT_EQ(Registered(effect), 1u);
    // One entry is left at this point, and the single removal that comes with destruction is
    // enough to empty the list.
    engine::Destroy(effect->GameObject());
    Step();
    EXPECT_TRUE(EffectSpawner::m_effects.empty());
}

TEST_F(EffectRegistry, DestroyAllRemovesEveryLiveEffectAndEmptiesTheRegistry) {
    UseTestTemplates();
    EffectSpawner::DestroyAll();  // empty: nothing happens
    EXPECT_TRUE(EffectSpawner::m_effects.empty());

    engine::Transform* a = EffectSpawner::Spawn(Vector3(), std::string("Effects/Spark"));
    engine::Transform* b = EffectSpawner::Spawn(parent->Transform(), std::string("Effects/Spark"));
    engine::Transform* gone = EffectSpawner::Spawn(Vector3(), std::string("Effects/Spark"));
    // These references turn false once their objects are destroyed, which the raw pointers a and b
    // cannot show.
    engine::Ref<engine::GameObject> aObject(a->GameObject()), bObject(b->GameObject());
    // An entry whose object is already destroyed (registered twice, so that one entry outlives it).
    EffectSpawner::Register(gone, gone->GameObject());
    engine::Destroy(gone->GameObject());
    Step();
    // Four entries were listed: a, b and `gone` twice. Destroying `gone` removed its first entry,
    // so three remain and the dead one is at index 2.
    ASSERT_EQ(EffectSpawner::m_effects.size(), 3u);
    EXPECT_FALSE(EffectSpawner::m_effects[2]);

    // The list is emptied at once, dead entry included, while the objects live on until the next
    // frame.
    EffectSpawner::DestroyAll();
    EXPECT_TRUE(EffectSpawner::m_effects.empty());
    EXPECT_TRUE(aObject) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(aObject);
    EXPECT_FALSE(bObject);
    EXPECT_TRUE(parent->ActiveInHierarchy()) << "the parent of an effect is not an effect";
    // The objects have now been destroyed with the registry already empty, and that must leave it
    // empty.
    EXPECT_TRUE(EffectSpawner::m_effects.empty());
}

// Writes no templates and sets no resource root of its own, unlike the fixture above.
class ShippedEffects : public testsupport::EngineTest {};

TEST_F(ShippedEffects, EachSystemEffectIsAShortBurstThatRemovesItself) {
    for (const char* path : {"Effects/BulletImpact", "Effects/Water", "Effects/Hit", "Effects/Shield", "Effects/Fire",
                             "Effects/Explosion"}) {
        SCOPED_TRACE(path);
        engine::Transform* effect = EffectSpawner::Spawn(Vector3(0, 1, 2), std::string(path));
        ASSERT_NE(effect, nullptr);
        auto* particles = effect->GameObject()->GetComponentInChildren<engine::render::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_FALSE(particles->Loop());
        Step();
        EXPECT_TRUE(particles->IsPlaying());
        EXPECT_GT(particles->ParticleCount(), 0);
        // The object is removed when the duration is over, so a longer particle lifetime would cut
        // particles off in mid-flight.
        EXPECT_LE(particles->StartLifetime(), particles->Duration()) << "particles must not outlive their object";
        engine::Ref<engine::GameObject> object(effect->GameObject());
        // Converts the duration to frames at 60 per second: 0.5 s gives 30 + 2 = 32 frames. The
        // two extra frames leave room for the fraction lost in the cast and for deferred
        // destruction. `particles` must not be used after this call.
        Step(static_cast<int>(particles->Duration() * 60.0f) + 2);
        EXPECT_FALSE(object);
        EXPECT_TRUE(EffectSpawner::m_effects.empty());
    }
}

} // namespace
