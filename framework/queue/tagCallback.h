#pragma once
/// A callback stored with its two arguments, kept by components that call back when they finish (tweens, fades,
/// the transition overlay). It counts as set while it holds a callback; it is only ever set with one.

#include <string>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"

class tagCallback {
public:
    engine::Callback func;
    engine::BoxPtr wParam;
    engine::BoxPtr lParam;

    /// Not set.
    tagCallback() = default;
    /// As `Set`.
    tagCallback(engine::Callback callback, engine::BoxPtr w, engine::BoxPtr l);

    /// Stores the three values when `callback` exists; a missing callback changes nothing (old values stay).
    void Set(engine::Callback callback, engine::BoxPtr w, engine::BoxPtr l);
    /// `func` exists.
    bool IsSet() const { return static_cast<bool>(func); }
    /// Calls `func` (w, l) when set; then, when `clear` is asked, empties all three fields, including values that
    /// the call itself stored again.
    void Invoke(bool clear);
    /// "Callback", "( ", the text of w, ", ", the text of l, ")"; a missing part gives empty text.
    std::string ToString() const;
};
