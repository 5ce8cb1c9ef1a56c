// A callback stored with its arguments: set only with a callback, invoked with the very boxes it holds, and cleared
// by an invoke that asks for it, even of values the call itself stored again.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/queue/CallbackInvoker.h"
#include "framework/queue/GameCallbackInvoker.h"
#include "framework/queue/tagCallback.h"

namespace {

using fwtest::Call;
using fwtest::Names;

class CallbackArguments : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe = fwtest::MakeProbe(calls);
    }
    fwtest::CallProbe* probe = nullptr;
    std::vector<Call> calls;
};

TEST_F(CallbackArguments, ARecordIsSetOnlyWithACallback) {
    const engine::BoxPtr w = engine::Box::Of(1);
    const engine::BoxPtr l = engine::Box::Of(2);
    EXPECT_FALSE(tagCallback().IsSet());
    EXPECT_FALSE(tagCallback(engine::Callback(), w, l).IsSet());
    EXPECT_EQ(tagCallback(engine::Callback(), w, l).wParam, nullptr);

    tagCallback record(probe->A(), w, l);
    ASSERT_TRUE(record.IsSet());
    record.Set(engine::Callback(), engine::Box::Of(9), nullptr);  // a missing callback changes nothing
    EXPECT_EQ(record.func, probe->A());
    EXPECT_EQ(record.wParam, w);
    EXPECT_EQ(record.lParam, l);
}

TEST_F(CallbackArguments, InvokeHandsOverTheStoredBoxesThemselves) {
    const engine::BoxPtr w = engine::Box::Of(std::string("w"));
    tagCallback record(probe->A(), w, nullptr);
    record.Invoke(false);
    record.Invoke(false);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].w, w);  // the same box, not a copy of its value
    EXPECT_EQ(calls[0].l, nullptr);
    EXPECT_TRUE(record.IsSet());

    record.Invoke(true);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(record.IsSet());
    EXPECT_EQ(record.wParam, nullptr);
    record.Invoke(true);  // not set: nothing
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(CallbackArguments, AClearingInvokeAlsoClearsWhatTheCallStoredAgain) {
    tagCallback record(probe->A(), nullptr, nullptr);
    probe->during = [&](const std::string& name) {
        if (name == "A") record.Set(probe->B(), engine::Box::Of(7), nullptr);
    };
    record.Invoke(true);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@0"}));
    EXPECT_FALSE(record.IsSet());  // deliberate: the new values go too
    EXPECT_EQ(record.wParam, nullptr);

    record.Set(probe->A(), nullptr, nullptr);
    record.Invoke(false);  // without clearing, the values set inside the call stay
    EXPECT_EQ(record.func, probe->B());
    EXPECT_TRUE(engine::Box::IsExactly<std::int32_t>(record.wParam));
}

TEST_F(CallbackArguments, TheTextNamesTheCallbackAndBothArguments) {
    struct Case {
        tagCallback record;
        std::string text;
    };
    const Case cases[] = {
        {tagCallback(probe->A(), engine::Box::Of(5), engine::Box::Of(true)), "Callback( 5, True)"},
        {tagCallback(probe->A(), nullptr, engine::Box::Of(std::string("x"))), "Callback( , x)"},
        {tagCallback(), "( , )"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.record.ToString(), c.text);
}

TEST_F(CallbackArguments, TheInvokerCallsOnlyAnExistingCallback) {
    const engine::BoxPtr l = engine::Box::Of(0.5f);
    CallbackInvoker::Invoke(engine::Callback(), nullptr, l);
    GameCallbackInvoker::Invoke(probe->C(), nullptr, l);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "C");
    EXPECT_EQ(calls[0].l, l);
}

} // namespace
