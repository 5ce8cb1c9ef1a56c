#pragma once
/// A marker on the interface canvas that follows a world object: shown only while the object is off screen or at
/// its edge, pinned inside the screen border, with the distance from the player in metres ("12m"). It removes itself
/// once its object is gone.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshText.h"
#include "framework/shell/RectTransformBehaviour.h"

class TargetIndicator : public RectTransformBehaviour {
public:
    /// Opens the template "TargetIndicator" under the interface canvas and makes it follow `target`; nothing for none.
    static void ON(engine::Transform* target);
    /// The last created indicator still alive, or none.
    static TargetIndicator* Get() { return instance.Get(); }

    /// Registers itself, the rectangle's initialisation, every active graphic on its object and below, and the
    /// first text-mesh text below it.
    void Awake() override;
    /// The first frame: moves far off screen and clears the label.
    void Start() override;
    /// Follows the target: pinned at the border and shown when it is off screen or at the edge, hidden inside;
    /// writes the distance from the player. Destroys its own object once the target is gone.
    void Update() override;
    /// Clears the instance when it holds this indicator.
    void OnDestroy() override;

    /// `m_target` = `target`, only when it is not none.
    void SetTarget(engine::Transform* target);
    /// The followed object, or none.
    engine::Transform* Target() const { return m_target.Get(); }
    /// Enables every collected graphic.
    void ShowGraphics();
    /// Disables every collected graphic.
    void HideGraphics();

protected:
    std::vector<engine::Ref<engine::ui::Graphic>> m_graphics;
    engine::Ref<engine::Transform> m_target;
    engine::Ref<engine::ui::MeshText> m_text;

private:
    inline static engine::Ref<TargetIndicator> instance;
};
