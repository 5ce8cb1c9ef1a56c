#pragma once
/// One labelled icon button of a settings panel, set up in code.

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Ardentix::Standard {

class SettingsButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Button> button;

    /// Sets the icon sprite and colour and the label and its colour, and adds `clickAction` to the button's
    /// listeners (each call adds one more, deliberately).
    void Init(const std::string& name, engine::render::Sprite* icon, engine::Action<> clickAction,
              const engine::Color& iconColor, const engine::Color& textColor);
    /// Sets the icon sprite.
    void SetIcon(engine::render::Sprite* icon);
};

} // namespace Ardentix::Standard
