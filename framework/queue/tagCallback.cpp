#include "framework/queue/tagCallback.h"

#include <utility>

tagCallback::tagCallback(engine::Callback callback, engine::BoxPtr w, engine::BoxPtr l) {
    Set(std::move(callback), std::move(w), std::move(l));
}

void tagCallback::Set(engine::Callback callback, engine::BoxPtr w, engine::BoxPtr l) {
    if (!callback) return;
    func = std::move(callback);
    wParam = std::move(w);
    lParam = std::move(l);
}

void tagCallback::Invoke(bool clear) {
    if (!IsSet()) return;
    // A copy runs, so the call may set this record again without pulling the running callback away.
    const engine::Callback call = func;
    call(wParam, lParam);
    if (clear) {
        // Deliberate: values set inside the call are cleared too; the record ends empty.
        func = engine::Callback();
        wParam = nullptr;
        lParam = nullptr;
    }
}

std::string tagCallback::ToString() const {
    const std::string callback = func ? "Callback" : "";
    return callback + "( " + engine::Box::ToString(wParam) + ", " + engine::Box::ToString(lParam) + ")";
}
