#pragma once
/// Initialises the publisher's SDK when its scene starts and records when the SDK reports ready.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class KorrindEventListener : public engine::Component {
public:
    /// The live listener, or none.
    inline static engine::Ref<KorrindEventListener> instance;
    /// The SDK has reported ready.
    bool bReady = false;

    /// Registers itself, then asks the SDK to initialise with `OnSdkReady` as its ready listener.
    void Awake() override;
    /// Clears the instance when it holds this listener.
    void OnDestroy() override;
    /// The SDK's ready callback: sets `bReady`.
    void OnSdkReady();

    /// A listener is live and its SDK has reported ready.
    static bool IsConnect();
    /// A listener is live.
    static bool Is();
};
