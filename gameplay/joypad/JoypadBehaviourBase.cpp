/*
 * Turns the primary pointer into a stick vector and three hooks: OnPress, OnStick and OnRelease.
 * Update works in a fixed order: it judges a new press, follows a held pointer, ends a lifted one
 * and only then eases the knob home. m_touch is the shared state, set when a touch begins and
 * cleared by EndTouch or Reset. Both Update and OnPointerUp may end a touch, and whichever comes
 * second finds no record and reports nothing.
 */
#include "gameplay/joypad/JoypadBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/input/InputState.h"
#include "framework/input/TouchTable.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/joypad/JoystickBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"

JoypadBehaviourBase::~JoypadBehaviourBase() = default;

namespace {

// Passes a missing knob on as a missing rectangle, so callers need a single test.
engine::ui::RectTransform* KnobRect(JoystickBehaviour* knob) { return knob ? knob->Transform() : nullptr; }

engine::Vector2 Pointer() {
    const engine::Vector3 mouse = engine::input::Input::MousePosition();
    return {mouse.x, mouse.y};
}

} // namespace

void JoypadBehaviourBase::Awake() {
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    // Searches only when no knob is set, so one assigned beforehand is kept.
    if (!m_joystick) m_joystick = own->GetComponentInChildren<JoystickBehaviour>(true);
    if (!m_canvas) m_canvas = own->GetComponentInParent<CanvasBehaviour>(true);
}

void JoypadBehaviourBase::Start() {
    if (engine::ui::RectTransform* pad = Transform()) vHome = pad->Position();
}

void JoypadBehaviourBase::Update() {
    using engine::input::Input;
    engine::ui::RectTransform* pad = Transform();
    if (!pad) return;
    const engine::Vector2 pointer = Pointer();
    // Decided once, at the moment of the press: a press that starts on the interface and slides
    // off it still cannot start free tracking.
    if (Input::GetMouseButtonDown(0)) m_pressAllowed = !InputState::IsPointerOverUI();
    if (isFreeTouch) {
        if (Input::GetMouseButtonDown(0) && m_pressAllowed) {
            BeginTouch(TouchTable::Get(0), pointer);
        } else if (Input::GetMouseButtonUp(0)) {
            // Moving the pad home does not disturb the release, because the stick vector is read
            // from the knob's offset within the pad.
            pad->SetPosition(vHome);
            EndTouch();
        }
    }
    const bool held = Input::GetMouseButton(0);
    JoystickBehaviour* knob = m_joystick.Get();
    if (held && IsTracking()) {
        // Reached when the record was dropped during a held press, for instance by Reset: free
        // touch then begins again and OnPress is sent once more.
        if (!m_touch) BeginTouch(TouchTable::Get(0), pointer);
        if (engine::ui::RectTransform* rect = KnobRect(knob)) {
            // The knob is first put right under the pointer, then its offset is read back and
            // shortened to the pad's radius.
            rect->SetPosition(Utility::ScreenToCanvas(m_canvas.Get(), pointer));
            const engine::Vector2 v = rect->AnchoredPosition();
            const float r = pad->Rect().width * pad->LocalScale().x * 0.5f;
            const float length = v.Magnitude();
            // With a pad 200 wide at scale 1 the radius is 100: an offset of (120, 160) has length
            // 200 and is halved to (60, 80), while one inside the radius is multiplied by 1. The
            // test on length avoids dividing by zero at the centre.
            if (length > 0.0f) rect->SetAnchoredPosition(v * (std::min(length, r) / length));
        }
        NotifyStick(true);
    } else if (m_touch && !held) {
        // Covers a lift that neither the free touch branch nor OnPointerUp has ended, such as one
        // away from the pad.
        EndTouch();
    }
    if (!held) m_pressAllowed = false;
    if (knob && isStickReturn && !held) {
        if (engine::ui::RectTransform* rect = KnobRect(knob)) {
            // Each frame removes a share of the offset: 0.02 s gives 0.1, taking 50 to 45. The
            // clamp matters on slow frames, where 0.5 s would give 2.5 and throw the knob past the
            // centre.
            const float k = engine::Math::Clamp01(engine::Time::DeltaTime() * 5.0f);
            const engine::Vector2 v = rect->AnchoredPosition();
            rect->SetAnchoredPosition(v + (engine::Vector2() - v) * k);
        }
        // Deliberate: an idle pad sends its (easing) stick with held false every frame.
        NotifyStick(false);
    }
}

void JoypadBehaviourBase::OnPointerDown(engine::ui::PointerEventData& data) {
    // The pointer's own record only decides whether tracking begins; BeginTouch then stores the
    // primary record in its place when there is one.
    m_touch = TouchTable::Get(&data);
    if (m_touch) BeginTouch(TouchTable::Get(0), data.Position());
    StageBehaviour* stage = StageBehaviour::Get();
    if (stage && !stage->IsPlay()) stage->OnStart();
}

void JoypadBehaviourBase::OnPointerUp(engine::ui::PointerEventData& /*data*/) { EndTouch(); }

void JoypadBehaviourBase::EndTouch() {
    if (!m_touch) return;
    // Cleared before the hook runs, so a nested call ends at the test above. The vector still
    // holds the last pull, as Update eases the knob only after this.
    m_touch = nullptr;
    OnRelease(GetStickVector());
}

void JoypadBehaviourBase::ON(const engine::Vector2& screen) {
    if (engine::ui::RectTransform* pad = Transform()) pad->SetPosition(Utility::ScreenToCanvas(screen));
    if (engine::ui::RectTransform* rect = KnobRect(m_joystick.Get())) rect->SetAnchoredPosition({0.0f, 0.0f});
    Active();
}

void JoypadBehaviourBase::OFF() {
    if (engine::ui::RectTransform* rect = KnobRect(m_joystick.Get())) rect->SetLocalPosition(engine::Vector3());
    // Sent after the knob is centred and before the pad is hidden, so the listener's last stick is
    // zero.
    NotifyStick(true);
    Inactive();
}

void JoypadBehaviourBase::BeginTouch(tagTouch* touch, const engine::Vector2& screen) {
    if (!touch) return;
    if (isFreeTouch) {
        // The free pad appears over the player; without a player it stays where it is.
        if (PlayerBehaviour* player = PlayerBehaviour::Get())
            if (engine::ui::RectTransform* pad = Transform())
                pad->SetPosition(Utility::ScreenToCanvas(
                    Utility::WorldToScreen(player->GetPosition() + engine::Vector3(0.0f, 1.0f, 0.0f))));
    }
    touch->Capture(this, screen);
    m_touch = touch;
    OnPress();
}

void JoypadBehaviourBase::Active() {
    if (engine::GameObject* own = GameObject()) own->SetActive(true);
}

void JoypadBehaviourBase::Inactive() {
    if (engine::GameObject* own = GameObject()) own->SetActive(false);
}

void JoypadBehaviourBase::Reset() {
    if (engine::ui::RectTransform* rect = KnobRect(m_joystick.Get())) rect->SetAnchoredPosition({0.0f, 0.0f});
    // Unlike EndTouch this reports no release, so the listener never hears that the touch ended.
    m_touch = nullptr;
}

void JoypadBehaviourBase::OnStick(const engine::Vector2& stick, bool held) {
    engine::Log::Info("Joypad stick " + engine::TextForm::ToText(stick.x) + ", " + engine::TextForm::ToText(stick.y) +
                      (held ? " held" : ""));
}

bool JoypadBehaviourBase::IsTracking() { return m_touch || (isFreeTouch && m_pressAllowed); }

engine::Vector2 JoypadBehaviourBase::GetStickVector() {
    engine::ui::RectTransform* pad = Transform();
    engine::ui::RectTransform* rect = KnobRect(m_joystick.Get());
    if (!pad || !rect) return {};
    const engine::Vector2 v = rect->AnchoredPosition();
    const engine::Vector3 scale = pad->LocalScale();
    const engine::Rect size = pad->Rect();
    // Each axis is divided by its own half size: on a pad of 200 by 100 at scale 1, an offset of
    // (60, 20) gives (0.6, 0.4). On a square, evenly scaled pad the radius limit in Update keeps
    // the length at 1 or less.
    return {Utility::SafeDivide(v.x, size.width * scale.x * 0.5f), Utility::SafeDivide(v.y, size.height * scale.y * 0.5f)};
}

void JoypadBehaviourBase::NotifyStick(bool held) {
    if (m_joystick) OnStick(GetStickVector(), held);
}

SCOPESHOT_COMPONENT(JoypadBehaviourBase, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("isStickReturn", &JoypadBehaviourBase::isStickReturn);
    type.Field("isFreeTouch", &JoypadBehaviourBase::isFreeTouch);
}
