/*
 * Lays out the aim line as a row of copied dots that grows or shrinks to the length asked for on
 * each call. `ON` fills `m_dots` from the far end towards the origin, so the first entry marks the
 * far end and `GetEndPoint` needs to read just that one. `Awake` hides the template, and `NewDot`
 * switches each copy on again.
 */
#include "gameplay/launcher/GuidelineBehaviour.h"

#include <cstddef>

#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "framework/util/Utility.h"

namespace {
constexpr float kSpacing = 0.35f;
}

void GuidelineBehaviour::Awake() {
    TransformBehaviour::Awake();
    if (engine::GameObject* sample = m_sample.Get()) sample->SetActive(false);
}

TransformBehaviour* GuidelineBehaviour::NewDot() {
    engine::GameObject* sample = m_sample.Get();
    engine::Transform* own = Transform();
    if (!sample || !own) return nullptr;
    engine::GameObject* copy = engine::Instantiate(sample, own, false);
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* dot = copy->GetComponent<TransformBehaviour>();
    if (!dot) dot = copy->AddComponent<TransformBehaviour>();
    return dot;
}

void GuidelineBehaviour::ON(float length) {
    std::size_t placed = 0;
    // Each distance from the far end, not a running sum, so rounding never adds or drops a dot.
    for (int i = 0;; ++i) {
        const float distance = length - kSpacing * static_cast<float>(i);
        // A length of 1.0 gives dots at 1.0, 0.65 and 0.3; the next would lie at -0.05 and ends
        // the row. A negative length places none.
        if (distance < 0.0f) break;
        TransformBehaviour* dot = placed < m_dots.size() ? m_dots[placed].Get() : nullptr;
        // A slot whose dot is gone is refilled in place below, so the farthest-first order holds.
        if (!dot) {
            dot = NewDot();
            if (!dot) {
                if (!m_saidNoDot) engine::Log::Warning("GuidelineBehaviour: no dot template; the line is not drawn");
                m_saidNoDot = true;
                break;
            }
            if (placed < m_dots.size())
                m_dots[placed] = dot;
            else
                m_dots.emplace_back(dot);
        }
        if (engine::Transform* at = dot->Transform()) at->SetLocalPosition({0.0f, 0.0f, distance});
        ++placed;
    }
    // This also runs after a failed copy, so `m_dots` ends up holding just the dots placed in this
    // call.
    while (m_dots.size() > placed) {
        if (TransformBehaviour* extra = m_dots.back().Get()) Utility::Destroy(extra->GameObject());
        m_dots.pop_back();
    }
}

engine::Vector3 GuidelineBehaviour::GetEndPoint() {
    if (m_dots.empty()) return engine::Vector3();
    TransformBehaviour* first = m_dots.front().Get();
    engine::Transform* at = first ? first->Transform() : nullptr;
    return at ? at->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(GuidelineBehaviour, TransformBehaviour) {
    type.Field("m_sample", &GuidelineBehaviour::m_sample);
}
