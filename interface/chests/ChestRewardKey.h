#pragma once
/// One key icon of the chest screen's key row: available until a chest opening spends it, then tinted red.

#include "framework/shell/TransformBehaviour.h"

class ChestRewardKey : public TransformBehaviour {
public:
    /// The key is still available.
    bool bFilled = true;

    /// Spends the key: clears `bFilled` and tints the interface image on the key's object pure red when it has one.
    void Consume();
    /// `bFilled`.
    bool Is() const { return bFilled; }
};
