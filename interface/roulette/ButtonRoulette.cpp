#include "interface/roulette/ButtonRoulette.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "framework/util/PlatformUtility.h"
#include "framework/util/Utility.h"
#include "interface/rewards/RewardClock.h"
#include "interface/roulette/RouletteReward.h"

std::string ButtonRoulette::Caption(std::int64_t seconds) {
    if (seconds <= 0) return "SPIN!";
    // A clock moved back far can make the minutes huge; they are shown as they are.
    const std::int64_t most = std::numeric_limits<std::int32_t>::max();
    const auto minutes = static_cast<std::int32_t>(std::min<std::int64_t>(seconds / 60, most));
    return Utility::ZeroPad(minutes, 2) + ":" + Utility::ZeroPad(static_cast<std::int32_t>(seconds % 60), 2);
}

void ButtonRoulette::Resume() {
    bReady = false;
    StopAnimation();
    SetEnabled(true);
}

void ButtonRoulette::Awake() {
    ButtonBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_text = own->GetComponentInChildren<engine::ui::Text>();
    m_animation = own->GetComponentInChildren<engine::render::AnimationPlayer>();
}

void ButtonRoulette::Start() {
    if (!engine::Preferences::HasKey("Roulette.Time") || PlatformUtility::IsEditor())
        RewardClock::Store("Roulette.Time", RewardClock::Now() - engine::platform::TimeSpan::FromSeconds(
                                                                      RouletteReward::needsTime));
}

void ButtonRoulette::OnEnable() {
    StopAnimation();
    // Once ready the countdown no longer runs, so nothing else would start the pulse again after the button has been
    // hidden and shown.
    if (bReady) PlayAnimation();
}

void ButtonRoulette::Update() {
    if (bReady) return;
    const std::int64_t left = RouletteReward::needsTime - RouletteReward::ElapsedSeconds();
    if (engine::ui::Text* label = m_text.Get()) label->SetContent(Caption(left));
    if (left > 0) return;
    PlayAnimation();
    bReady = true;
}

bool ButtonRoulette::Execute() {
    RouletteReward::ON();
    return true;
}

void ButtonRoulette::PlayAnimation() {
    if (engine::render::AnimationPlayer* animation = m_animation.Get()) animation->Play();
}

void ButtonRoulette::StopAnimation() {
    engine::render::AnimationPlayer* animation = m_animation.Get();
    if (!animation) return;
    animation->Stop();
    // A stopped clip leaves its pose; the pulse starts again from the button's rest size.
    if (engine::GameObject* pulsed = animation->GameObject())
        pulsed->Transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

SCOPESHOT_COMPONENT(ButtonRoulette, ButtonBehaviour) {}
