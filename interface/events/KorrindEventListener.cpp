#include "interface/events/KorrindEventListener.h"

#include "engine/core/ComponentType.h"
#include "engine/platform/PublisherSdk.h"

void KorrindEventListener::Awake() {
    instance = this;
    engine::Ref<KorrindEventListener> self(this);
    // The SDK may answer later than this call; a listener gone by then is not touched.
    engine::platform::PublisherSdk::Initialize([self] {
        if (KorrindEventListener* listener = self.Get()) listener->OnSdkReady();
    });
}

void KorrindEventListener::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

void KorrindEventListener::OnSdkReady() { bReady = true; }

bool KorrindEventListener::IsConnect() {
    KorrindEventListener* listener = instance.Get();
    return listener && listener->bReady;
}

bool KorrindEventListener::Is() { return static_cast<bool>(instance); }

SCOPESHOT_COMPONENT(KorrindEventListener, engine::Component) {}
