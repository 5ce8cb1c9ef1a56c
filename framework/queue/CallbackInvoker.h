#pragma once
/// Invokes a callback when there is one.

#include "engine/core/Box.h"
#include "engine/core/Callback.h"

class CallbackInvoker {
public:
    /// Calls `callback` (w, l) when it exists. Offered; nothing in the game calls it.
    static void Invoke(const engine::Callback& callback, const engine::BoxPtr& wParam, const engine::BoxPtr& lParam);
};
