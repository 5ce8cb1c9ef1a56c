#pragma once
/// The name tag that hosts carry. Its per-frame step does nothing, so once shown the tag stays shown (deliberate:
/// the 3 seconds its showing sets have no effect).

#include "gameplay/tags/HostInfoBehaviourBase.h"

class HostInfoBehaviour : public HostInfoBehaviourBase {
public:
    /// Does nothing.
    void Update() override {}
};
