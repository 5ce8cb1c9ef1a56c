/*
 * Opens the result view at once or through a delayed message, then runs its count-up. A delayed ON
 * posts funcON, which comes back to ON with no delay, and the shared instance keeps a second view
 * from opening. Once live, Awake passes the score to the roulette, and Update waits out fDelay
 * before it drives fCount from 0 to 1.
 */
#include "interface/finish/ViewFinish.h"

#include <cmath>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtil.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "framework/util/Utility.h"
#include "gameplay/snipe/ButtonShoot.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/rewards/FinishRoulette.h"
#include "interface/views/InterfaceEventListener.h"

namespace {
// Post and Cancel both build the callback here, so the cancel names the same function that was
// queued.
engine::Callback Opening() { return engine::Callback::Static<&ViewFinish::funcON>(); }
} // namespace

std::int32_t ViewFinish::StageScore() {
    if (StageBehaviour* stage = StageBehaviour::Get()) return stage->GetScore();
    // With no live stage there is nothing to count: the view shows 0.
    if (!m_noStageLogged) {
        // Update asks for the score on every frame of the count-up, so without this flag the
        // warning would repeat each time.
        m_noStageLogged = true;
        engine::Log::Warning("ViewFinish: no live stage; the score shows 0");
    }
    return 0;
}

void ViewFinish::ON(float delay) {
    if (delay > 0.0f) {
        // Every call queues its own opening; the later ones find the view live and do nothing (deliberate).
        MessageDispatcher::Post(Opening(), delay, 0);
        return;
    }
    if (instance) return;
    // An opening left in the queue could bring the view up again after this one has been released.
    MessageDispatcher::Cancel(Opening(), nullptr, nullptr);
    InterfaceLoader::Open("Finish");
}

void ViewFinish::OFF() {
    if (ViewFinish* view = instance.Get()) view->Release();
}

void ViewFinish::funcON(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { ON(0.0f); }

std::int32_t ViewFinish::CountedValue(std::int32_t score, float count) {
    // The last step usually overshoots 1, and returning the score itself avoids losing a point to
    // float rounding and truncation.
    if (count >= 1.0f) return score;
    // The sine's first quarter rises fast and flattens out: a score of 1000 at count 0.5 gives a
    // factor of about 0.707 and shows 707.
    const float factor = engine::Math::Clamp01(std::sin(count * engine::Math::Pi * 0.5f));
    return static_cast<std::int32_t>(static_cast<float>(score) * factor);
}

void ViewFinish::funcNextStage(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) {
    ApplicationBehaviour* application = ApplicationBehaviourBase::Get();
    CGame* game = application ? application->Game.Get() : nullptr;
    if (!game) {
        engine::Log::Warning("ViewFinish: no game controller for the next stage");
        return;
    }
    game->NextStage(false);
}

void ViewFinish::Awake() {
    instance = this;
    ViewBehaviour::Awake();
    if (engine::GameObject* own = GameObject())
        if (FinishRoulette* roulette = own->GetComponentInChildren<FinishRoulette>(true))
            roulette->m_score = StageScore();
}

void ViewFinish::Start() {
    InterfaceEventListener::Play(false);
    if (ButtonShoot* shoot = ButtonShoot::Get()) shoot->OFF();
}

void ViewFinish::Update() {
    const float dt = engine::Time::DeltaTime();
    if (fDelay > 0.0f) {
        // The frame that uses up the wait still returns, so counting begins one frame later.
        fDelay -= dt;
        return;
    }
    engine::ui::Text* label = m_score.Get();
    // Without a label fCount stands still; with one, the count-up ends after about a second of
    // game time.
    if (fCount >= 1.0f || !label) return;
    fCount += dt;
    label->SetContent(Utility::FormatThousands(CountedValue(StageScore(), fCount)));
}

void ViewFinish::OnDestroy() {
    ViewBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(ViewFinish, ViewBehaviour) {
    type.Field("m_score", &ViewFinish::m_score);
    type.Field("fDelay", &ViewFinish::fDelay);
    type.Static("ON", &ViewFinish::ON);
    type.Static("OFF", &ViewFinish::OFF);
}
