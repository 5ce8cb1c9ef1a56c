/*
 * Shows the score on a panel, merges it into the stored best and holds the game clock at 0 until
 * the panel is destroyed. An opening runs through ON, called directly or by the message that
 * ONAndDelay queues, into the template loader. Awake then publishes the view in the shared
 * instance, which ON, OFF and Is consult. Start stops the clock and OnDestroy restarts it, so the
 * two must stay paired.
 */
#include "interface/views/ViewFailedLegacy.h"

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/queue/MessageDispatcher.h"
#include "gameplay/controllers/PlayerController.h"

namespace {

constexpr const char* kBestScoreKey = "BestScore";

// The queue check and the post both build their callback here, so the check looks for the same
// function that was posted.
engine::Callback Opening() { return engine::Callback::Static<&ViewFailedLegacy::funcON>(); }

std::int32_t ControllerScore() {
    if (PlayerController* controller = PlayerController::Get()) return controller->m_score;
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::Log::Warning("ViewFailedLegacy: no player controller; the score reads 0");
    }
    return 0;
}

} // namespace

void ViewFailedLegacy::ON() {
    if (Is()) return;
    InterfaceLoader::Open("Failed");
}

void ViewFailedLegacy::ONAndDelay(float delay) {
    // Covers a view that is live and one still waiting in the queue, so repeated calls during the
    // delay leave one opening. If a view comes up by other means meanwhile, the queued call ends
    // at the check in ON.
    if (Is() || MessageDispatcher::Is(Opening(), nullptr, nullptr)) return;
    MessageDispatcher::Post(Opening(), delay, 0);
}

void ViewFailedLegacy::OFF() {
    if (ViewFailedLegacy* view = instance.Get()) view->Release();
}

bool ViewFailedLegacy::Is() { return static_cast<bool>(instance); }

void ViewFailedLegacy::funcON(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { ON(); }

void ViewFailedLegacy::Awake() {
    instance = this;
    InterfaceBehaviour::Awake();
}

void ViewFailedLegacy::Start() {
    const std::int32_t score = ControllerScore();
    // The best is raised before it is read back, so a new record shows at once: with 120 stored
    // and a score of 150, both labels show 150. An equal score writes nothing.
    if (engine::Preferences::GetInt(kBestScoreKey, 0) < score) engine::Preferences::SetInt(kBestScoreKey, score);
    const std::int32_t best = engine::Preferences::GetInt(kBestScoreKey, 0);
    if (engine::ui::Text* label = m_best_score.Get()) label->SetContent(" BEST : " + std::to_string(best));
    if (engine::ui::Text* label = m_score.Get()) label->SetContent(" SCORE : " + std::to_string(score));
    engine::Time::SetTimeScale(0.0f);
}

void ViewFailedLegacy::OnDestroy() {
    InterfaceBehaviour::OnDestroy();
    // A later view may already have registered itself in Awake; the comparison keeps that
    // registration intact.
    if (instance.Raw() == this) instance = nullptr;
    engine::Time::SetTimeScale(1.0f);
}

SCOPESHOT_COMPONENT(ViewFailedLegacy, ViewBehaviour) {
    type.Field("m_best_score", &ViewFailedLegacy::m_best_score);
    type.Field("m_score", &ViewFailedLegacy::m_score);
    type.Static("ON", &ViewFailedLegacy::ON);
    type.Static("ONAndDelay", &ViewFailedLegacy::ONAndDelay);
    type.Static("OFF", &ViewFailedLegacy::OFF);
}
