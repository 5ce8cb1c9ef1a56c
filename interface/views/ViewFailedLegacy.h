#pragma once
/// An older failed view that shows the score and the best score and keeps the stored best score "BestScore". It
/// shares the template "Failed" with the failed view and stops the game clock while it is open (deliberate).
/// Nothing in the game opens it; it is offered to the content.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "interface/views/ViewBehaviour.h"

class ViewFailedLegacy : public ViewBehaviour {
public:
    /// The live view, or none.
    inline static engine::Ref<ViewFailedLegacy> instance;

    /// The best-score label, set in the template.
    engine::Ref<engine::ui::Text> m_best_score;
    /// The score label, set in the template.
    engine::Ref<engine::ui::Text> m_score;

    /// Opens the template "Failed" when no legacy view is live.
    static void ON();
    /// When no legacy view is live and no opening is queued: queues `ON` after `delay` seconds of game time.
    static void ONAndDelay(float delay);
    /// Releases the live view.
    static void OFF();
    /// A legacy view is live.
    static bool Is();
    /// The queued opening: `ON`.
    static void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The first frame: keeps the higher of the stored "BestScore" and the player controller's score, shows both
    /// (a missing controller counts as score 0, logged once), then sets the game time scale to 0.
    void Start() override;
    /// The base hook, clears the instance when it holds this view, then the game time scale back to 1.
    void OnDestroy() override;
};
