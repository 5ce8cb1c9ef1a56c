#pragma once
/// Base of the game's touch receivers (the snipe controller, the player controllers). Each live receiver is in one
/// static list in the order of creation; the touch poller offers every press, move and release to the list in that
/// order until a receiver answers true. A receiver that takes a press owns that finger's record until the release.
///
/// Moves and releases are offered to every receiver, owner or not: a receiver checks `IsOwner` of the record itself.
/// The poller does not ask whether a receiver is enabled or active (deliberate), so a disabled receiver still hears
/// touches.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/shell/FrameworkBehaviour.h"

class tagTouch;

class TouchBehaviour : public FrameworkBehaviour {
public:
    /// The creation step: the framework's, then joins the receiver list unless it is already there.
    void Awake() override;
    /// A release at `position` (screen pixels) of `touch`; true takes it. False in the base.
    virtual bool ONTOUCHUP(const engine::Vector2& position, tagTouch* touch);
    /// A wheel turn; false in the base. Nothing dispatches it.
    virtual bool ONWHEEL(float amount);
    /// The destruction step: leaves the receiver list.
    void OnDestroy() override;
    /// True when no interface object is selected in the interface event system. Offered; the dispatch does not ask.
    virtual bool CanTouch();
    /// A move of `touch` to `position`; `touch->vLast` still holds the previous position. True takes it.
    virtual bool ONDRAG(const engine::Vector2& position, tagTouch* touch);
    /// A press at `position`; true takes it and makes this receiver the record's owner.
    virtual bool ONTOUCHDOWN(const engine::Vector2& position, tagTouch* touch);

    /// The live receivers in registration order (entries of receivers gone without their destruction step read
    /// as missing and are skipped).
    static const std::vector<engine::Ref<TouchBehaviour>>& GetList();

private:
    inline static std::vector<engine::Ref<TouchBehaviour>> m_receivers;
};
