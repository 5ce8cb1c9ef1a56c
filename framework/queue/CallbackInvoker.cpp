/*
 * Passes two boxed arguments to a callback, skipping an empty one.
 */
#include "framework/queue/CallbackInvoker.h"

void CallbackInvoker::Invoke(const engine::Callback& callback, const engine::BoxPtr& wParam,
                             const engine::BoxPtr& lParam) {
    if (callback) callback(wParam, lParam);
}
