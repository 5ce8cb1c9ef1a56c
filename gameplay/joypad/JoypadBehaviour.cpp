/*
 * Passes the pad's events to whichever player is live at that moment. The player is looked up for
 * each event and not kept, so a new one needs no wiring and events without one are dropped.
 */
#include "gameplay/joypad/JoypadBehaviour.h"

#include "engine/core/ComponentType.h"
#include "gameplay/hosts/PlayerBehaviour.h"

void JoypadBehaviour::Awake() {
    instance = this;
    JoypadBehaviourBase::Awake();
}

void JoypadBehaviour::OnDestroy() {
    // A newer pad may have taken the instance over, and its entry must survive.
    if (instance.Raw() == this) instance = nullptr;
}

void JoypadBehaviour::OnPress() {
    PlayerBehaviour* player = PlayerBehaviour::Get();
    if (player && player->IsReady()) player->OnPush();
}

void JoypadBehaviour::OnStick(const engine::Vector2& stick, bool held) {
    PlayerBehaviour* player = PlayerBehaviour::Get();
    if (player && player->IsReady()) player->OnStick(stick.x, stick.y, held);
}

void JoypadBehaviour::OnRelease(const engine::Vector2& stick) {
    if (PlayerBehaviour* player = PlayerBehaviour::Get()) player->OnRelease(stick.x, stick.y);
}

SCOPESHOT_COMPONENT(JoypadBehaviour, JoypadBehaviourBase) {}
