#pragma once
/// Blinks an interface graphic on the game clock: shown during the first second of every 2-second period, hidden
/// during the second. It stops changing while the game clock stands.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class Flicker : public engine::Component {
public:
    /// Takes the first interface graphic in the object or its active children.
    void Awake() override;
    /// Shows or hides the graphic by the game time.
    void Update() override;

protected:
    engine::Ref<engine::ui::Graphic> m_graphic;

private:
    bool m_missingLogged = false;
};
