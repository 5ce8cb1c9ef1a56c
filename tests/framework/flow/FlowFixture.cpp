/*
 * Polls frame by frame for a finished stage change.
 */
#include "framework/flow/FlowFixture.h"

#include "engine/core/Find.h"
#include "framework/transition/CaptureSceneChanger.h"

namespace flowtest {

bool FlowTest::RunUntilStage(int buildIndex, int limit) {
    for (int i = 0; i < limit; ++i) {
        Step();
        const engine::Scene active = engine::Scenes::Active();
        // During a change the target can already be active, so the overlay must be gone too.
        if (active.IsLoaded() && active.BuildIndex() == buildIndex &&
            engine::FindObjectsOfType<CaptureSceneChanger>().empty())
            return true;
    }
    return false;
}

} // namespace flowtest
