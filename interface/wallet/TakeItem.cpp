/*
 * Moves a reward token through a hop and a flight and hands its gold to the store. Start fixes the
 * first leg; it reads fDelay and bRandBound, so these must be set before it runs. Update then
 * spends the delay and advances fTime, with the hop below 1 and the flight from there to 2, and
 * reuses fDelay for the pause between them. Landing, ending without a target and outside
 * destruction all lead to Settle, whose flag limits the credit to one.
 */
#include "interface/wallet/TakeItem.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "framework/sound/SoundPlayer.h"
#include "framework/util/Utility.h"
#include "interface/wallet/GoldStore.h"

const std::vector<std::pair<const char*, TakeItemKind>>& engine::EnumNames<TakeItemKind>::Table() {
    static const std::vector<std::pair<const char*, TakeItemKind>> names = {
        {"NOTHING", TakeItemKind::NOTHING}, {"META", TakeItemKind::META}, {"END", TakeItemKind::END}};
    return names;
}

namespace {
constexpr float kFlightPause = 0.25f;

// A value in 0..bound with a random sign, even odds.
float Scatter(float bound) {
    const float value = engine::Random::Range(0.0f, bound);
    return engine::Random::Range(0, 100) < 50 ? -value : value;
}
} // namespace

void TakeItem::ON(const engine::Vector3& target, float value, float delay, TakeItemKind kind) {
    vTarget = target;
    fValue = value;
    fDelay = delay;
    nKind = kind;
}

void TakeItem::SetLerp(float t) { fTime = t; }

void TakeItem::SetSpeed(float s) { fSpeed = s; }

void TakeItem::NotRandBound() { bRandBound = false; }

engine::ui::Graphic* TakeItem::Graphic() { return m_graphic.Get(); }

void TakeItem::Awake() {
    RectTransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_graphic = own->GetComponentInChildren<engine::ui::Graphic>(true);
}

void TakeItem::Start() {
    engine::ui::RectTransform* rect = Transform();
    vFrom = rect ? rect->AnchoredPosition() : engine::Vector2(0.0f, 0.0f);
    vTo = bRandBound ? vFrom + engine::Vector2(Scatter(300.0f), Scatter(100.0f)) : vFrom;
    // The image is hidden just when a delay is pending, because the end of that delay in Update is
    // what shows it again; hidden without a delay, it would stay invisible.
    if (fDelay > 0.0f)
        if (engine::ui::Graphic* graphic = m_graphic.Get()) graphic->SetEnabled(false);
}

void TakeItem::Update() {
    // Set when the token has asked for its own destruction, so an Update that still arrives
    // neither moves it nor plays the tick again.
    if (m_ended) return;
    const float dt = engine::Time::DeltaTime();
    if (fDelay > 0.0f) {
        // The frame that ends the delay returns without moving, and its leftover time is not
        // carried into the motion.
        fDelay -= dt;
        if (fDelay <= 0.0f)
            if (engine::ui::Graphic* graphic = m_graphic.Get()) graphic->SetEnabled(true);
        return;
    }
    // The progress before this step picks the leg, so the frame that reaches 1 still finishes the
    // hop and prepares the flight.
    const float old = fTime;
    fTime = old + dt * fSpeed;
    const float t = fTime;
    constexpr float halfPi = engine::Math::Pi * 0.5f;

    if (old < 1.0f) {
        // Eases the way across: with power 2, t = 0.5 gives sin(22.5°), about 0.38 of the
        // distance.
        const float d = engine::Math::Clamp01(std::sin(std::pow(t, fPower) * halfPi));
        float b = 0.0f;
        float height = 0.0f;
        // b restarts from 0 in each of the three windows while the height halves: 150, 75, 37.5 by
        // default. At t = 0.675 b is 0.5, and the lift is 75 * sin(45°), about 53.
        if (t < 0.5f) {
            b = t / 0.5f;
            height = fHeight;
        } else if (t < 0.85f) {
            b = (t - 0.5f) / 0.35f;
            height = fHeight * 0.5f;
        } else if (t < 1.0f) {
            b = (t - 0.85f) / 0.15f;
            height = fHeight * 0.25f;
        }
        const float lift = height * engine::Math::Clamp01(std::sin(std::pow(b, fPower) * engine::Math::Pi));
        if (engine::ui::RectTransform* rect = Transform())
            rect->SetAnchoredPosition(vFrom + (vTo - vFrom) * d + engine::Vector2(0.0f, lift));
        if (fTime >= 1.0f) {
            // A target at or very near the world origin counts as none.
            if (vTarget.SqrMagnitude() >= 1e-10f) {
                // The hop works in anchored coordinates and the flight in world coordinates, so
                // the start is read again as a world position. fTime is not reset: it stays at 1
                // or just above, which selects the flight after the pause.
                const engine::Vector3 here = Transform() ? Transform()->Position() : engine::Vector3(0.0f, 0.0f, 0.0f);
                vFrom = engine::Vector2(here.x, here.y);
                vTo = engine::Vector2(vTarget.x, vTarget.y);
                fDelay = kFlightPause;
                return;
            }
            // No target to fly to: the token ends here; any gold it carries is still credited, by the destruction hook.
            m_ended = true;
            Utility::Destroy(GameObject());
        }
        return;
    }

    const float d = engine::Math::Clamp01(std::sin(std::pow(t - 1.0f, fPower) * halfPi));
    if (engine::ui::RectTransform* rect = Transform()) {
        // The token keeps its own depth; the target's z plays no part in the flight.
        const engine::Vector3 here = rect->Position();
        const engine::Vector2 at = vFrom + (vTo - vFrom) * d;
        rect->SetPosition(engine::Vector3(at.x, at.y, here.z));
    }
    if (fTime >= 2.0f) {
        m_ended = true;
        // Settling here credits the gold at the moment of landing; the later call from OnDestroy
        // finds the flag set and does nothing.
        Settle();
        SoundPlayer::PlayProgressTick();
        Utility::Destroy(GameObject());
    }
}

void TakeItem::OnDestroy() {
    Settle();
    RectTransformBehaviour::OnDestroy();
}

void TakeItem::Settle() {
    if (m_settled) return;
    m_settled = true;
    // The cast drops any fraction, so 49.9 credits 49. Empty and META tokens are marked as settled
    // too, without a credit.
    if (fValue > 0.0f && nKind != TakeItemKind::META) GoldStore::Add(static_cast<std::int32_t>(fValue));
}

SCOPESHOT_COMPONENT(TakeItem, RectTransformBehaviour) {
    type.Field("fHeight", &TakeItem::fHeight);
    type.Field("fSpeed", &TakeItem::fSpeed);
    type.Field("fPower", &TakeItem::fPower);
    type.Field("fDelay", &TakeItem::fDelay);
    type.Field("nKind", &TakeItem::nKind);
    type.Field("fValue", &TakeItem::fValue);
    type.Field("vTarget", &TakeItem::vTarget);
    type.Field("bRandBound", &TakeItem::bRandBound);
}
