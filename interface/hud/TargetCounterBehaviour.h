#pragma once
/// The play screen's target counter: "X" and the number of live targets, and a row of icons, one per target, made
/// from a template icon below it and greyed as targets fall. Icons are never un-greyed; only `Reset` removes them.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/MeshText.h"
#include "framework/shell/RectTransformBehaviour.h"
#include "interface/hud/TargetCounterItemBehaviour.h"

class TargetCounterBehaviour : public RectTransformBehaviour {
public:
    /// The live counter, or none.
    static TargetCounterBehaviour* Get() { return instance.Get(); }

    /// Registers itself, the rectangle's initialisation, the first text-mesh text and the first icon below it; the
    /// icon is the template and is hidden.
    void Awake() override;
    /// The counter refreshes itself whenever it is shown.
    void OnEnable() override;
    /// Clears the instance when it holds this counter.
    void OnDestroy() override;

    /// Shows "X" and the live target count, adds icons up to that count, and greys every icon from that index on.
    void Refresh();
    /// Destroys every icon made so far and forgets them.
    void Reset();
    /// Copies the template under the counter until there is one icon per live target; a copy without the icon
    /// component is skipped and left in place (deliberate).
    void AddItems();

    /// The icons made so far, in order.
    const std::vector<engine::Ref<TargetCounterItemBehaviour>>& Items() const { return m_items; }

protected:
    engine::Ref<engine::ui::MeshText> m_text;
    engine::Ref<TargetCounterItemBehaviour> m_template;
    std::vector<engine::Ref<TargetCounterItemBehaviour>> m_items;

private:
    inline static engine::Ref<TargetCounterBehaviour> instance;
};
