#pragma once
// Shared pieces of the framework tests: an application root built in code, and a probe component whose callback
// methods record what ran, in which frame and with which arguments.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/queue/CMessageQueue.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "support/EngineTest.h"

namespace fwtest {

struct Call {
    std::string name;
    int frame;
    engine::BoxPtr w;
    engine::BoxPtr l;
};

/// Records every call of its callback methods; `during` runs inside a call (to post, cancel or clear from there).
class CallProbe : public engine::Component {
public:
    std::vector<Call>* calls = nullptr;
    std::function<void(const std::string&)> during;

    void funcA(engine::BoxPtr w, engine::BoxPtr l) { Record("A", std::move(w), std::move(l)); }
    void funcB(engine::BoxPtr w, engine::BoxPtr l) { Record("B", std::move(w), std::move(l)); }
    void funcC(engine::BoxPtr w, engine::BoxPtr l) { Record("C", std::move(w), std::move(l)); }

    engine::Callback A() { return engine::Callback::Bind<&CallProbe::funcA>(this); }
    engine::Callback B() { return engine::Callback::Bind<&CallProbe::funcB>(this); }
    engine::Callback C() { return engine::Callback::Bind<&CallProbe::funcC>(this); }

private:
    void Record(const std::string& name, engine::BoxPtr w, engine::BoxPtr l) {
        if (calls) calls->push_back({name, engine::Time::FrameCount(), std::move(w), std::move(l)});
        if (during) during(name);
    }
};

/// The names of the calls, in order, as "A@3".
inline std::vector<std::string> Names(const std::vector<Call>& calls) {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.name + "@" + std::to_string(c.frame));
    return out;
}

/// One entry of `Names`.
inline std::string At(const std::string& name, int frame) { return name + "@" + std::to_string(frame); }

/// An "Application" object with the root on it and, unless told otherwise, a "MessageQueue" child with the queue.
inline ApplicationBehaviour* MakeRoot(bool withQueue = true) {
    engine::GameObject* app = engine::GameObject::Create("Application");
    if (withQueue) {
        engine::GameObject* queue = engine::GameObject::Create("MessageQueue");
        queue->Transform()->SetParent(app->Transform());
        queue->AddComponent<CMessageQueue>();
    }
    return app->AddComponent<ApplicationBehaviour>();
}

/// A probe on its own object, recording into `calls`.
inline CallProbe* MakeProbe(std::vector<Call>& calls, const char* name = "Probe") {
    auto* probe = engine::GameObject::Create(name)->AddComponent<CallProbe>();
    probe->calls = &calls;
    return probe;
}

} // namespace fwtest
