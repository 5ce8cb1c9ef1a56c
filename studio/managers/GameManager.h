#pragma once
/// The studio library's root manager on the persistent root object, whose children hold the other managers and the
/// common canvas. For now only its single instance and keeping the root across scene loads.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ardentix::Standard {

class GameManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<GameManager> Instance;

    /// The creation step: a second manager makes its own object inactive; the first becomes `Instance` and keeps
    /// its object, with everything below it, across scene loads.
    void Awake() override;
};

} // namespace Ardentix::Standard
