// An EnableBehaviour applies its active state once, at the moment its timing names, and removes itself.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/lifetime/EnableBehaviour.h"
#include "support/EngineTest.h"

namespace {

class EnableTimingTest : public testsupport::EngineTest {};

TEST_F(EnableTimingTest, EachTimingHidesTheObjectAtItsOwnMoment) {
    struct Case {
        EnableTiming timing;
        bool enabledComponent;
        bool hiddenAtCreation;
        bool hiddenAfterFirstFrame;
    };
    const Case cases[] = {
        {EnableTiming::NOTHING, true, true, true},
        {EnableTiming::AWAKE, true, true, true},
        {EnableTiming::AWAKE, false, false, false},  // a disabled one does not act at creation
        {EnableTiming::START, true, false, true},
        {EnableTiming::UPDATE, true, false, true},
        {EnableTiming::ENABLE, true, false, false},  // never applies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.timing));
        // Built inactive so that the fields are set before the creation step, as content sets them.
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);
        engine::GameObject* object = engine::GameObject::Create("Object");
        object->Transform()->SetParent(holder->Transform());
        auto* enable = object->AddComponent<EnableBehaviour>();
        enable->OnStart = c.timing;
        enable->Enabled = false;
        enable->SetEnabled(c.enabledComponent);
        holder->SetActive(true);
        EXPECT_EQ(!object->ActiveSelf(), c.hiddenAtCreation);
        Step(2);
        EXPECT_EQ(!object->ActiveSelf(), c.hiddenAfterFirstFrame);
        const bool applied = c.hiddenAfterFirstFrame;
        EXPECT_EQ(object->GetComponent<EnableBehaviour>() == nullptr, applied);
        if (!applied && c.enabledComponent) {
            EXPECT_FALSE(enable->engine::Component::Enabled());  // its first late step disabled it
        }
    }
}

} // namespace
