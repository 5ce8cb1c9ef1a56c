/*
 * Counts a stage timer down in game time, writes what is left to its label and asks the stage to
 * clear at zero. `ON` loads the seconds and enables the component; `Update` then runs until it
 * disables itself.
 */
#include "interface/level/TimerBehaviour.h"

#include <cmath>
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"
#include "gameplay/stage/StageBehaviour.h"

void TimerBehaviour::Awake() {
    instance = this;
    TextBehaviour::Awake();
}

// Deliberate: the instance is cleared whatever timer it holds, so a second timer dying leaves none live.
void TimerBehaviour::OnDestroy() { instance = nullptr; }

void TimerBehaviour::Update() {
    fRemaining -= engine::Time::DeltaTime();
    if (fRemaining <= 0.0f) {
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->Clear(0.0f);
        // Held at zero before the label is written: a long frame could leave -1.5, which `Format`
        // would show as negative seconds.
        fRemaining = 0.0f;
        SetEnabled(false);
    }
    Set(Format(fRemaining));
}

void TimerBehaviour::ON(float seconds) {
    fRemaining = seconds;
    if (seconds > 0.0f) SetEnabled(true);
}

void TimerBehaviour::Active() { Utility::Activate(GameObject()); }

void TimerBehaviour::Inactive() { Utility::Deactivate(GameObject()); }

std::string TimerBehaviour::Format(float seconds) {
    // Both parts truncate: 125.9 gives 2 minutes and a remainder of 5.9, so "02:05". The label
    // already reads "00:00" during the last second.
    const auto minutes = static_cast<std::int32_t>(seconds / 60.0f);
    const auto rest = static_cast<std::int32_t>(std::fmod(seconds, 60.0f));
    return Utility::ZeroPad(minutes, 2) + ":" + Utility::ZeroPad(rest, 2);
}

SCOPESHOT_COMPONENT(TimerBehaviour, TextBehaviour) {
    type.RequiresRect();
    type.Field("fRemaining", &TimerBehaviour::fRemaining);
    type.Method("ON", &TimerBehaviour::ON);
    type.Method("Active", &TimerBehaviour::Active);
    type.Method("Inactive", &TimerBehaviour::Inactive);
}
