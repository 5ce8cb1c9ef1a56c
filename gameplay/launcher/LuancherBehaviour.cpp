/*
 * Turns aiming into a guideline at the muzzle, and firing into a missile, a flash and the
 * guideline's removal. `Guideline` makes the line on first use, then resizes and places it again
 * on each call, while `Fire` takes the line's far end as the missile's aim point. Showing and
 * firing need the muzzle that `Awake` looks up; hiding works without it.
 */
#include "gameplay/launcher/LuancherBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/util/Utility.h"
#include "gameplay/launcher/GuidelineBehaviour.h"
#include "gameplay/launcher/MissileBehaviour.h"
#include "gameplay/launcher/MuzzleBehaviour.h"

void LuancherBehaviour::Awake() {
    TransformBehaviour::Awake();
    // A muzzle that is already set is kept; the search runs when there is none.
    if (!m_muzzle)
        if (engine::GameObject* own = GameObject()) m_muzzle = own->GetComponentInChildren<MuzzleBehaviour>();
}

MuzzleBehaviour* LuancherBehaviour::Muzzle() {
    MuzzleBehaviour* muzzle = m_muzzle.Get();
    if (!muzzle && !m_saidNoMuzzle) {
        m_saidNoMuzzle = true;
        engine::Log::Warning("LuancherBehaviour: no muzzle below the launcher; it neither aims nor fires");
    }
    return muzzle;
}

void LuancherBehaviour::Guideline(bool show, float factor) {
    if (!show) {
        if (GuidelineBehaviour* shown = m_guideline.Get()) Utility::Destroy(shown->GameObject());
        // Cleared at once, so the next show makes a new line instead of reusing the one being
        // destroyed.
        m_guideline = nullptr;
        return;
    }
    MuzzleBehaviour* muzzle = Muzzle();
    engine::Transform* at = muzzle ? muzzle->Transform() : nullptr;
    if (!at) return;
    if (!m_guideline && !m_noGuideline) {
        engine::Transform* copy = Utility::Instantiate(at->Position(), at->Rotation(), "Guideline");
        GuidelineBehaviour* line = copy ? copy->GameObject()->GetComponent<GuidelineBehaviour>() : nullptr;
        if (line) {
            m_guideline = line;
        } else {
            // Without a guideline component a copy would be made on every aiming frame: stop copying.
            if (copy) Utility::Destroy(copy->GameObject());
            m_noGuideline = true;
            engine::Log::Warning("LuancherBehaviour: the \"Guideline\" template is missing or carries no "
                                 "GuidelineBehaviour; no guideline is shown");
        }
    }
    GuidelineBehaviour* line = m_guideline.Get();
    if (!line) return;
    const float lo = std::min(vRange.x, vRange.y);
    const float hi = std::max(vRange.x, vRange.y);
    // With the default range of 1 to 10, a factor of 0.5 gives 4.5, while 0.05 gives 0.45 and is
    // raised to the shortest length, 1.
    line->ON(std::max(lo, (hi - lo) * factor));
    // The dots sit in the line's local space, so moving and turning the line carries them all
    // along the muzzle's forward axis.
    if (engine::Transform* placed = line->Transform()) {
        placed->SetPosition(at->Position());
        placed->SetForward(at->Forward());
    }
}

void LuancherBehaviour::Fire() {
    MuzzleBehaviour* muzzle = Muzzle();
    engine::Transform* at = muzzle ? muzzle->Transform() : nullptr;
    engine::Transform* own = Transform();
    if (!at || !own) return;
    if (engine::Transform* copy = Utility::Instantiate(at->Position(), own->Rotation(), m_missile.Get())) {
        if (auto* missile = copy->GameObject()->GetComponent<MissileBehaviour>()) {
            copy->SetForward(at->Forward());
            // Deliberate: without a guideline the aim point stays at the world origin.
            if (GuidelineBehaviour* line = m_guideline.Get()) missile->vTarget = line->GetEndPoint();
        }
    }
    // The flash and the hiding follow whether or not a missile was made.
    if (engine::Transform* flash = EffectSpawner::Spawn(at->Position(), "Effects/Fire"))
        flash->SetForward(-at->Forward());
    // Must stay behind the missile's set-up: hiding clears `m_guideline`, and the aim point could
    // no longer be read from it.
    Guideline(false, 0.0f);
}

SCOPESHOT_COMPONENT(LuancherBehaviour, TransformBehaviour) {
    type.Field("vRange", &LuancherBehaviour::vRange);
    type.Field("m_missile", &LuancherBehaviour::m_missile);
}
