// Events: listeners run in the order they were added, over the list as it was when the call began, and removal takes
// out the first equal listener (bound methods and static functions by identity, lambdas by their token).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

using engine::Delegate;
using engine::Event;
using engine::ListenerToken;

namespace {

// Each listener appends one text here when it runs, so comparing the whole vector checks at once
// which listeners ran, in what order and with which argument. The texts start with the listener's
// name: "a:7" is the method on m_a called with 7.
std::vector<std::string> g_calls;

class Listener : public engine::Object {
public:
    explicit Listener(std::string name) : m_name(std::move(name)) {}
    void OnValue(int value) { g_calls.push_back(m_name + ":" + std::to_string(value)); }
    void OnOther(int) { g_calls.push_back(m_name + ":other"); }

private:
    std::string m_name;
};

void StaticListener(int value) { g_calls.push_back("static:" + std::to_string(value)); }

using IntEvent = Event<int>;
using IntListener = Delegate<void(int)>;

// GoogleTest builds a new fixture for each test, so the event and both listeners start fresh. Only
// g_calls outlives a test, which is why the constructor empties it.
class EventInvocation : public ::testing::Test {
protected:
    EventInvocation() { g_calls.clear(); }
    // Builds a new delegate on every call. A later Remove(On(x)) therefore works only because
    // delegates compare by target and method, not by being the same delegate object.
    IntListener On(Listener& l) { return IntListener::Bind<&Listener::OnValue>(&l); }

    // Shared ownership lets a test drop this reference and see whether the event still holds the
    // target.
    std::shared_ptr<Listener> m_a = std::make_shared<Listener>("a");
    std::shared_ptr<Listener> m_b = std::make_shared<Listener>("b");
    IntEvent m_event;
};

TEST_F(EventInvocation, ListenersRunInOrderOfAdditionWithTheArguments) {
    m_event.Add(On(*m_a));
    m_event.Add(IntListener::Static<&StaticListener>());
    m_event.Add([](int v) { g_calls.push_back("lambda:" + std::to_string(v)); });
    m_event.Add(On(*m_b));
    m_event.Add(On(*m_a)); // added twice: runs twice
    EXPECT_EQ(m_event.Count(), 5u);
    m_event.Invoke(7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7", "static:7", "lambda:7", "b:7", "a:7"}));

    g_calls.clear();
    IntEvent().Invoke(1); // no listeners: nothing
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventInvocation, RemoveTakesOutTheFirstEqualListenerOnly) {
    m_event.Add(On(*m_a));
    m_event.Add(On(*m_b));
    m_event.Add(On(*m_a));
    m_event.Add(IntListener::Static<&StaticListener>());

    EXPECT_TRUE(m_event.Remove(On(*m_a))); // a fresh binding equals the one added
    // From a, b, a, static the first a is gone and the second keeps its place, so the call runs b,
    // a, static.
    m_event.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1", "a:1", "static:1"}));

    struct Case {
        const char* what;
        IntListener listener;
        bool removed;
    };
    auto other = std::make_shared<Listener>("c");
    // The cases run in order on one event that now holds b, a and the static function. The fifth
    // case takes the static function out, so the sixth, with an equal delegate, finds nothing;
    // swapping the two would break the expectations. The four refused cases leave the list alone,
    // and b and a remain for the count of 2.
    const std::vector<Case> cases = {
        {"another method of a listed target", IntListener::Bind<&Listener::OnOther>(m_a.get()), false},
        {"the method on a target never added", On(*other), false},
        {"a lambda (no identity)", IntListener([](int) {}), false},
        {"an empty listener", IntListener(), false},
        {"the static function", IntListener::Static<&StaticListener>(), true},
        {"the static function again, now gone", IntListener::Static<&StaticListener>(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(m_event.Remove(c.listener), c.removed) << c.what;
    EXPECT_EQ(m_event.Count(), 2u);
}

TEST_F(EventInvocation, LambdasAreRemovedByTheirToken) {
    const ListenerToken first = m_event.Add([](int) { g_calls.push_back("first"); });
    const ListenerToken second = m_event.Add([](int) { g_calls.push_back("second"); });
    const ListenerToken bound = m_event.Add(On(*m_a));
    EXPECT_TRUE(first && second && bound);
    EXPECT_FALSE(first == second);

    EXPECT_TRUE(m_event.Remove(first));
    EXPECT_FALSE(m_event.Remove(first)); // that addition is gone
    EXPECT_TRUE(m_event.Remove(bound));  // bound listeners have tokens too
    m_event.Invoke(0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"second"});

    // Adding an empty listener is refused rather than stored: its token tests false, removing by
    // that token reports false, and the count stays at 1 for "second".
    const ListenerToken refused = m_event.Add(IntListener());
    EXPECT_FALSE(refused);
    EXPECT_FALSE(m_event.Remove(refused));
    EXPECT_EQ(m_event.Count(), 1u);
}

TEST_F(EventInvocation, ChangesDuringInvokeTakeEffectAtTheNextInvoke) {
    ListenerToken late;
    m_event.Add([&](int v) {
        g_calls.push_back("adder:" + std::to_string(v));
        // Adds only when the value is 1, so the second call does not add another listener and
        // "late:2" appears once.
        if (v == 1) late = m_event.Add([](int w) { g_calls.push_back("late:" + std::to_string(w)); });
    });
    m_event.Add([&](int v) {
        g_calls.push_back("remover:" + std::to_string(v));
        if (v == 1) m_event.Remove(On(*m_a));
    });
    m_event.Add(On(*m_a)); // removed by the listener before it, yet still runs this time

    // The first call works through adder, remover and a, the list as it stood when the call began.
    // The removal of a and the addition of the late listener show only in the second call, which
    // runs adder, remover, late.
    m_event.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder:1", "remover:1", "a:1"}));
    g_calls.clear();
    m_event.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"adder:2", "remover:2", "late:2"}));
}

TEST_F(EventInvocation, ClearDuringInvokeLetsTheRunningCallFinish) {
    m_event.Add([&](int) {
        g_calls.push_back("clearer");
        // Empties the list while its first listener is still running. The call in progress goes on
        // to b, but the count is already 0 afterwards and the next call reaches nobody.
        m_event.Clear();
    });
    m_event.Add(On(*m_b));
    m_event.Invoke(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"clearer", "b:3"}));
    EXPECT_EQ(m_event.Count(), 0u);
    g_calls.clear();
    m_event.Invoke(4);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventInvocation, ABoundListenerKeepsItsTargetCallable) {
    // Watches the target without owning it, so it expires as soon as the last owner lets go.
    std::weak_ptr<Listener> memory = m_a;
    m_event.Add(On(*m_a));
    m_a->MarkGone();
    m_a.reset();
    // The fixture's reference is gone by now, so only the delegate in the event can be keeping the
    // target alive. The assertion ends the test here if it does not, before Invoke would call a
    // method on a destroyed object.
    ASSERT_FALSE(memory.expired());
    m_event.Invoke(5);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:5"});
    // Clearing drops the delegate and with it the last reference, so the event keeps a target no
    // longer than it keeps the listener.
    m_event.Clear();
    EXPECT_TRUE(memory.expired());
}

} // namespace
