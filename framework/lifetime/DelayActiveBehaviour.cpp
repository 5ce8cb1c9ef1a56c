/*
 * Posts a delayed reactivation to the message queue, then hides the object and drops this
 * component. The queue does the waiting, so nothing on the hidden object has to run for it to
 * return.
 */
#include "framework/lifetime/DelayActiveBehaviour.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/util/Utility.h"

void DelayActiveBehaviour::Start() {
    if (delay > 0.0f) {
        engine::GameObject* own = GameObject();
        MessageDispatcher::Post(engine::Callback::Static<&Utility::ActivateCallback>(), engine::Box::Of(own), nullptr,
                                delay, 0);
        Utility::Deactivate(own);
    }
    engine::Destroy(this);
}

SCOPESHOT_COMPONENT(DelayActiveBehaviour, TransformBehaviour) { type.Field("delay", &DelayActiveBehaviour::delay); }
