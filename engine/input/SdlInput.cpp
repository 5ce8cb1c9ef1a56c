#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <array>
#include <map>

#include "engine/input/Input.h"

namespace engine::input {

namespace {
/// Finger ids handed out; -1 marks a finger pressed on a bar, whose events are ignored until it lifts.
std::map<SDL_FingerID, int>& Fingers() {
    static std::map<SDL_FingerID, int> fingers;
    return fingers;
}

/// Mouse buttons pressed on a bar: their release is ignored too.
std::array<bool, 3>& BarButtons() {
    static std::array<bool, 3> buttons{};
    return buttons;
}

KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

int ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}
} // namespace

Vector2 PointerSpace::FromWindow(float x, float y) const {
    const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    // Drawable rows count from the top; the frame's from its own bottom row.
    return Vector2(x * sx - static_cast<float>(frameX),
                   static_cast<float>(drawableHeight - 1 - frameY) - y * sy);
}

Vector2 PointerSpace::FromNormalised(float x, float y) const {
    return Vector2(x * static_cast<float>(drawableWidth) - static_cast<float>(frameX),
                   static_cast<float>(drawableHeight - 1 - frameY) - y * static_cast<float>(drawableHeight));
}

bool PointerSpace::Inside(const Vector2& p) const {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(frameWidth) && p.y < static_cast<float>(frameHeight);
}

bool SdlInput::Translate(const SDL_Event& e, const PointerSpace& space) {
    auto fromWindow = [&](int x, int y) { return space.FromWindow(static_cast<float>(x), static_cast<float>(y)); };
    auto fromNormalised = [&](float x, float y) { return space.FromNormalised(x, y); };
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return true;
        const KeyCode key = FromSdl(e.key.keysym.sym);
        if (key != KeyCode::None) Input::Queue(InputEvent::Key(key, e.type == SDL_KEYDOWN));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        const int b = ButtonIndex(e.button.button);
        if (b < 0) return true;
        const Vector2 at = fromWindow(e.button.x, e.button.y);
        bool& onBar = BarButtons()[static_cast<std::size_t>(b)];
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            onBar = !space.Inside(at);
            if (onBar) return true;
        } else if (onBar) {
            onBar = false;
            return true;
        }
        Input::Queue(InputEvent::Button(b, e.type == SDL_MOUSEBUTTONDOWN, at));
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        Input::Queue(InputEvent::MouseMove(fromWindow(e.motion.x, e.motion.y)));
        return true;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::Queue(InputEvent::Scroll(Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip)));
        return true;
    }
    case SDL_FINGERDOWN: {
        auto& fingers = Fingers();
        int id = 0;
        for (;; ++id) {
            bool taken = Input::IsFingerDown(id);
            for (const auto& [sdl, ours] : fingers) taken = taken || ours == id;
            if (!taken) break;
        }
        const Vector2 at = fromNormalised(e.tfinger.x, e.tfinger.y);
        if (!space.Inside(at)) {
            fingers[e.tfinger.fingerId] = -1;
            return true;
        }
        fingers[e.tfinger.fingerId] = id;  // ids of 10 and more are kept so that their moves are dropped too
        Input::Queue(InputEvent::Finger(InputEvent::Kind::FingerDown, id, at));
        return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto& fingers = Fingers();
        const auto it = fingers.find(e.tfinger.fingerId);
        if (it == fingers.end()) return true;
        const bool up = e.type == SDL_FINGERUP;
        if (it->second < 0) {
            if (up) fingers.erase(it);
            return true;
        }
        Input::Queue(InputEvent::Finger(up ? InputEvent::Kind::FingerUp : InputEvent::Kind::FingerMove, it->second,
                                        fromNormalised(e.tfinger.x, e.tfinger.y)));
        if (up) fingers.erase(it);
        return true;
    }
    default: return false;
    }
}

void SdlInput::Reset() {
    Fingers().clear();
    BarButtons() = {};
}

} // namespace engine::input
