#pragma once
/// The studio library's device settings. For now only what the start-up flow uses: the single instance and the
/// stored vibration switch.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ardentix::Standard {

class DeviceManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<DeviceManager> Instance;

    /// Stored "UseVibrate" is exactly 1 (absent reads 1, so true).
    static bool UseVibrate();
    /// Stores "UseVibrate" as 1 or 0.
    static void SetUseVibrate(bool use);

    /// The creation step: a second manager makes its own object inactive; the first becomes `Instance`.
    void Awake() override;
};

} // namespace Ardentix::Standard
