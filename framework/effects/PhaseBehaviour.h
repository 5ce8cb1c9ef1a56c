#pragma once
/// A phase: one component that `CPhase` holds at a time on its own object. The game defines no concrete phase; the
/// content may derive from it.

#include "framework/shell/FrameworkBehaviour.h"

class PhaseBehaviour : public FrameworkBehaviour {
public:
    /// Called just before the phase is destroyed by `CPhase`; nothing in the base.
    virtual void Close() {}
};
