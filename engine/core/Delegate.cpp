/*
 * Screens a callback target before `Delegate::Bind` pins it: null is refused silently, one without
 * a shared owner with a warning.
 */
#include "engine/core/Delegate.h"

#include "engine/core/Log.h"

namespace engine::detail {

Object* PinnableTarget(Object* target) {
    if (!target) return nullptr;
    if (target->weak_from_this().expired()) {
        Log::Warning("cannot bind a callback to " + target->ToString() + ": it is not owned by the engine");
        return nullptr;
    }
    return target;
}

} // namespace engine::detail
