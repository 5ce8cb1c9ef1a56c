/*
 * Fills a settings button with its icon, label and click action, skipping whichever of the three
 * parts is not assigned.
 */
#include "studio/screens/SettingsButton.h"

#include "engine/core/ComponentType.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Ardentix::Standard {

void SettingsButton::Init(const std::string& name, engine::render::Sprite* icon, engine::Action<> clickAction,
                          const engine::Color& iconColor, const engine::Color& textColor) {
    if (engine::ui::Image* image = iconImage.Get()) {
        image->SetSprite(icon);
        image->SetColor(iconColor);
    }
    if (engine::ui::Text* label = nameText.Get()) {
        label->SetContent(name);
        label->SetColor(textColor);
    }
    // The listener keeps its own copy of `clickAction`, since the parameter is gone once `Init`
    // returns and the click comes later.
    if (engine::ui::Button* target = button.Get())
        target->OnClick().AddListener([clickAction] { clickAction(); });
}

void SettingsButton::SetIcon(engine::render::Sprite* icon) {
    // Leaves the colour set by `Init` untouched, so a swapped icon keeps its tint.
    if (engine::ui::Image* image = iconImage.Get()) image->SetSprite(icon);
}

SCOPESHOT_COMPONENT(SettingsButton, engine::Component) {
    type.RequiresRect();
    type.Field("iconImage", &SettingsButton::iconImage);
    type.Field("nameText", &SettingsButton::nameText);
    type.Field("button", &SettingsButton::button);
}

} // namespace Ardentix::Standard
