// Callbacks: equal when they call the same method on the same target, and a bound callback keeps its target's C++
// object alive, so a target destroyed (or dropped by every other owner) before the call still runs its method.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

using engine::Box;
using engine::BoxPtr;
using engine::Callback;

namespace {

class Receiver : public engine::Object {
public:
    void funcFirst(BoxPtr w, BoxPtr l) {
        ++firstCalls;
        lastW = std::move(w);
        lastL = std::move(l);
    }
    void funcSecond(BoxPtr, BoxPtr) { ++secondCalls; }
    virtual void funcVirtual(BoxPtr, BoxPtr) { log.push_back("base"); }

    int firstCalls = 0;
    int secondCalls = 0;
    BoxPtr lastW, lastL;
    std::vector<std::string> log;
};

class DerivedReceiver : public Receiver {
public:
    void funcVirtual(BoxPtr, BoxPtr) override { log.push_back("derived"); }
};

int g_staticCalls = 0;
void funcStaticA(BoxPtr, BoxPtr) { ++g_staticCalls; }
void funcStaticB(BoxPtr, BoxPtr) {}

TEST(CallbackIdentity, EqualExactlyWhenTheSameMethodOnTheSameTarget) {
    auto a = std::make_shared<Receiver>();
    auto b = std::make_shared<Receiver>();
    auto derived = std::make_shared<DerivedReceiver>();
    const Callback firstOnA = Callback::Bind<&Receiver::funcFirst>(a.get());

    struct Case {
        const char* what;
        Callback other;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"the same method on the same target, bound again", Callback::Bind<&Receiver::funcFirst>(a.get()), true},
        {"another method on the same target", Callback::Bind<&Receiver::funcSecond>(a.get()), false},
        {"the same method on another target", Callback::Bind<&Receiver::funcFirst>(b.get()), false},
        {"a static function", Callback::Static<&funcStaticA>(), false},
        {"an empty callback", Callback(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstOnA == c.other, c.equal) << c.what;
        EXPECT_EQ(c.other == firstOnA, c.equal) << c.what;
    }

    EXPECT_TRUE(Callback::Static<&funcStaticA>() == Callback::Static<&funcStaticA>());
    EXPECT_FALSE(Callback::Static<&funcStaticA>() == Callback::Static<&funcStaticB>());
    EXPECT_TRUE(Callback() == Callback());
    // A subclass object bound through the base method is the same target however the pointer was typed.
    EXPECT_TRUE(Callback::Bind<&Receiver::funcVirtual>(derived.get()) ==
                Callback::Bind<&Receiver::funcVirtual>(static_cast<Receiver*>(derived.get())));
}

TEST(CallbackIdentity, InvokingPassesTheVeryBoxesAndEmptyCallbacksDoNothing) {
    auto target = std::make_shared<DerivedReceiver>();
    const BoxPtr w = Box::Of(true);
    const BoxPtr l = Box::Of(3);
    const Callback first = Callback::Bind<&Receiver::funcFirst>(target.get());
    first(w, l);
    EXPECT_EQ(target->firstCalls, 1);
    EXPECT_EQ(target->lastW, w);
    EXPECT_EQ(target->lastL, l);
    first.Invoke(nullptr, nullptr);
    EXPECT_EQ(target->firstCalls, 2);
    EXPECT_EQ(target->lastW, nullptr);

    Callback::Bind<&Receiver::funcVirtual>(target.get())(nullptr, nullptr);
    EXPECT_EQ(target->log, std::vector<std::string>{"derived"}); // virtual methods dispatch as usual

    g_staticCalls = 0;
    Callback::Static<&funcStaticA>()(w, l);
    EXPECT_EQ(g_staticCalls, 1);

    const Callback empty;
    EXPECT_FALSE(empty);
    empty(w, l);
    const Callback unbound = Callback::Bind<&Receiver::funcFirst>(nullptr);
    EXPECT_FALSE(unbound);
    EXPECT_TRUE(unbound == empty);
    unbound(w, l);
    EXPECT_TRUE(first);
    EXPECT_EQ(first.Target(), target.get());
}

TEST(CallbackIdentity, APinnedTargetOutlivesItsLastOtherOwnerAndStaysCallable) {
    auto owner = std::make_shared<Receiver>();
    Receiver* raw = owner.get();
    const engine::Ref<Receiver> ref(raw);
    std::weak_ptr<Receiver> memory = owner;
    std::optional<Callback> pending = Callback::Bind<&Receiver::funcFirst>(raw);

    // The destruction pass marks the object gone and its scene drops it.
    raw->MarkGone();
    owner.reset();
    EXPECT_FALSE(ref);             // engine handles read it as missing
    ASSERT_FALSE(memory.expired()); // but the callback keeps the C++ object
    (*pending)(Box::Of(1), nullptr);
    EXPECT_EQ(raw->firstCalls, 1); // and its method runs
    EXPECT_EQ(pending->Target(), raw);

    Callback copy = *pending;
    pending.reset();
    EXPECT_FALSE(memory.expired());
    copy = Callback();
    EXPECT_TRUE(memory.expired()); // the last callback let go: nothing leaks
}

// A method that drops the last holder of its own callback (a record cleared inside its own call) must still have its
// object for the rest of the call. The findings go to statics: the object is gone once the call returns.
struct SelfClearingSeen {
    bool aliveAfterClear = false;
    int calls = 0;
} g_seen;

class SelfClearing : public engine::Object {
public:
    void funcClear(BoxPtr, BoxPtr) {
        slot->reset();
        g_seen.aliveAfterClear = !watch.expired();
        ++g_seen.calls;
    }
    std::optional<Callback>* slot = nullptr;
    std::weak_ptr<engine::Object> watch;
};

TEST(CallbackIdentity, ACallThatDropsItsOwnCallbackKeepsItsTargetUntilItReturns) {
    auto owner = std::make_shared<SelfClearing>();
    std::optional<Callback> slot = Callback::Bind<&SelfClearing::funcClear>(owner.get());
    owner->slot = &slot;
    owner->watch = owner;
    const std::weak_ptr<engine::Object> watch = owner;
    owner.reset();

    (*slot)(nullptr, nullptr);
    EXPECT_EQ(g_seen.calls, 1);
    EXPECT_TRUE(g_seen.aliveAfterClear);
    EXPECT_FALSE(slot.has_value());
    EXPECT_TRUE(watch.expired()); // freed once the call returned
}

TEST(CallbackIdentity, ACallbackListensToAnEventWithItsIdentity) {
    auto target = std::make_shared<Receiver>();
    engine::Event<BoxPtr, BoxPtr> finished;
    finished.Add(Callback::Bind<&Receiver::funcFirst>(target.get()));
    finished.Add(Callback::Bind<&Receiver::funcSecond>(target.get()));
    finished.Invoke(Box::Of(1), nullptr);
    EXPECT_EQ(target->firstCalls, 1);
    EXPECT_EQ(target->secondCalls, 1);
    EXPECT_TRUE(finished.Remove(Callback::Bind<&Receiver::funcFirst>(target.get())));
    EXPECT_FALSE(finished.Remove(Callback::Bind<&Receiver::funcFirst>(target.get())));
    EXPECT_EQ(finished.Count(), 1u);
}

TEST(CallbackIdentity, AnObjectWithoutSharedOwnershipCannotBeBound) {
    engine::Log::Capture log;
    Receiver onTheStack;
    const Callback c = Callback::Bind<&Receiver::funcFirst>(&onTheStack);
    EXPECT_FALSE(c);
    c(nullptr, nullptr);
    EXPECT_EQ(onTheStack.firstCalls, 0);
    EXPECT_EQ(log.Count("not owned"), 1u);
}

TEST(CallbackIdentity, ActionsRunLambdasAndMayReplaceThemselvesWhileRunning) {
    int runs = 0;
    engine::Action<> action;
    EXPECT_FALSE(action);
    action(); // empty: nothing
    action = [&] {
        ++runs;
        action = nullptr; // the running lambda's captures must survive this
        ++runs;
    };
    action();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(action);

    engine::Action<int> add = [&](int n) { runs += n; };
    add(5);
    EXPECT_EQ(runs, 7);
    EXPECT_FALSE(engine::Action<>(static_cast<void (*)()>(nullptr)));
}

} // namespace
