// Components that hide, show or destroy their object after a delay, or on request.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/FrameworkFixture.h"
#include "framework/lifetime/DelayActiveBehaviour.h"
#include "framework/lifetime/DestroyBehaviour.h"
#include "framework/lifetime/InactiveBehaviour.h"
#include "framework/lifetime/TrailBehaviour.h"

namespace {

class TimedLifetimes : public testsupport::EngineTest {
protected:
    /// An object whose component `T` gets `delay` before its creation step, with an optional particle effect of
    /// `particleDuration` seconds on an active child.
    template <class T>
    T* Make(float delay, float particleDuration = 0.0f) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);
        object = engine::GameObject::Create("Effect");
        object->Transform()->SetParent(holder->Transform());
        if (particleDuration > 0.0f) {
            engine::GameObject* sparks = engine::GameObject::Create("Sparks");
            sparks->Transform()->SetParent(object->Transform());
            sparks->AddComponent<engine::render::ParticleSystem>()->SetDuration(particleDuration);
        }
        T* component = object->AddComponent<T>();
        component->delay = delay;
        holder->SetActive(true);
        return component;
    }
    engine::GameObject* object = nullptr;
};

TEST_F(TimedLifetimes, DestroyWaitsForItsDelayOrItsParticleEffect) {
    struct Case {
        float delay;
        float particles;
        int aliveAfter;  // frames after which the object still exists
        int goneAfter;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0, 1},     // no delay, no effect: the first frame
        {0.0f, 1.5f, 89, 91},   // the effect's 1.5 s
        {0.5f, 1.5f, 29, 31},   // a set delay wins over the effect
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " " << c.particles);
        Make<DestroyBehaviour>(c.delay, c.particles);
        engine::Ref<engine::GameObject> alive = object;
        Step(c.aliveAfter);
        EXPECT_TRUE(alive);
        Step(c.goneAfter - c.aliveAfter);
        EXPECT_FALSE(alive);
    }
}

TEST_F(TimedLifetimes, ADelayGivenAfterCreationOverridesTheEffectsDuration) {
    // The ball adds its destroyer when released and then sets 2 s.
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->AddComponent<engine::render::ParticleSystem>()->SetDuration(0.5f);
    auto* destroyer = ball->AddComponent<DestroyBehaviour>();
    EXPECT_FLOAT_EQ(destroyer->delay, 0.5f);
    destroyer->delay = 2.0f;
    engine::Ref<engine::GameObject> alive = ball;
    Step(119);
    EXPECT_TRUE(alive);
    Step(2);
    EXPECT_FALSE(alive);
}

TEST_F(TimedLifetimes, InactiveHidesAfterItsDelayAndAgainAtOnceWhenReactivated) {
    auto* hider = Make<InactiveBehaviour>(0.25f);
    Step(14);
    EXPECT_TRUE(object->ActiveSelf());
    Step(2);
    EXPECT_FALSE(object->ActiveSelf());
    Step(10);  // the count stands while the object is hidden
    object->SetActive(true);
    Step(1);
    EXPECT_FALSE(object->ActiveSelf());  // deliberate: the count is never reset
    EXPECT_FALSE(hider->IsGone());
}

TEST_F(TimedLifetimes, DelayActiveHidesAtStartAndTheQueueShowsTheObjectAgain) {
    fwtest::MakeRoot();
    Make<DelayActiveBehaviour>(0.5f);
    Step(1);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(object->GetComponent<DelayActiveBehaviour>(), nullptr);
    Step(25);
    EXPECT_FALSE(object->ActiveSelf());
    Step(10);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(TimedLifetimes, DelayActiveWithoutDelayOnlyRemovesItselfAndWithoutQueueLeavesTheObjectHidden) {
    Make<DelayActiveBehaviour>(0.0f);
    engine::GameObject* plain = object;
    Step(1);
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_EQ(plain->GetComponent<DelayActiveBehaviour>(), nullptr);

    // Deliberate: before the application root exists the request is refused and the object stays hidden.
    Make<DelayActiveBehaviour>(0.1f);
    Step(30);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(TimedLifetimes, TrailShowsAndHidesItsOwnObject) {
    engine::GameObject* trail = engine::GameObject::Create("Trail");
    auto* behaviour = trail->AddComponent<TrailBehaviour>();
    behaviour->Inactive();
    EXPECT_FALSE(trail->ActiveSelf());
    behaviour->Active();
    EXPECT_TRUE(trail->ActiveSelf());
    behaviour->funcInactive(engine::Box::Of(1), nullptr);
    EXPECT_FALSE(trail->ActiveSelf());
    behaviour->Inactive();  // already hidden: nothing
    EXPECT_FALSE(trail->ActiveSelf());
}

} // namespace
