#pragma once
/// A result view for a finished stage: after a short wait it counts the stage score up on its label with an
/// ease-out, hands the score to the finish roulette inside it, and moves on to the next stage when a button asks.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "interface/views/ViewBehaviour.h"

class ViewFinish : public ViewBehaviour {
public:
    /// The live finish view, or none.
    inline static engine::Ref<ViewFinish> instance;
    /// The label that shows the counted score (set in the template).
    engine::Ref<engine::ui::Text> m_score;
    /// Seconds of game time to wait before the count-up.
    float fDelay = 0.5f;
    /// Progress of the count-up, 0 to 1.
    float fCount = 0.0f;

    /// With `delay` above 0: queues an opening after that many seconds of game time, every call. Otherwise, when no
    /// view is live, drops every queued opening and opens the template "Finish"; nothing when one is live.
    static void ON(float delay);
    /// Releases the live finish view.
    static void OFF();
    /// The live finish view, or none.
    static ViewFinish* Get() { return instance.Get(); }
    /// The queued opening: `ON` with no delay.
    static void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// The score shown `count` (0 to 1) into the count-up of `score`: eased out, truncated, exact at the end.
    static std::int32_t CountedValue(std::int32_t score, float count);

    /// Queued bound to the view: `NextStage` (false) of the application's game controller; logged and skipped
    /// without one.
    void funcNextStage(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, the interface initialisation, then hands the live stage's score to a roulette on the view.
    void Awake() override;
    /// Hides the play screen and turns the shoot button off.
    void Start() override;
    /// The wait, then the count-up on the game clock.
    void Update() override;
    /// The base hook, then clears the instance when it holds this view.
    void OnDestroy() override;

private:
    /// The live stage's score; 0 without a live stage, logged once for this view.
    std::int32_t StageScore();
    bool m_noStageLogged = false;
};
