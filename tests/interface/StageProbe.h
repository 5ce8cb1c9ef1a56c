#pragma once
// A stage for the interface tests: the real stage, counting the view hooks it receives.

#include "gameplay/stage/GenericStageBehaviour.h"

namespace uitest {

class StageProbe : public GenericStageBehaviour {
public:
    int clears = 0;
    int fails = 0;
    int starts = 0;

    void OnClear() override {
        ++clears;
        GenericStageBehaviour::OnClear();
    }
    void OnFailed() override {
        ++fails;
        GenericStageBehaviour::OnFailed();
    }
    bool OnStart() override {
        ++starts;
        return GenericStageBehaviour::OnStart();
    }
};

} // namespace uitest
